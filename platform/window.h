#pragma once
// What a page may do with any window or control: its text, its visibility, the focus and
// the caret of an edit. Controls are plain Qt widgets; these functions give each kind the
// behaviour the pages count on (an edit's write emits its signals, statics send nothing).

#include <QString>
#include <QWidget>

namespace platform {

// The whole text: an edit's or a static's text, a group box's caption, a window's title.
QString GetWindowText(const QWidget* window);

// Writing an edit's text emits its updated() and changed() signals before this returns.
void SetWindowText(QWidget* window, const QString& text);

// True only while the window and every window that contains it are shown.
bool IsWindowVisible(const QWidget* window);

enum class Show { kHide, kShow };
void ShowWindow(QWidget* window, Show show);

// The widget that has the keyboard focus, or null.
QWidget* GetFocus();

// The control identifier a widget was made with; -1 for a widget made otherwise.
int GetDlgCtrlID(const QWidget* window);

// The character index of an edit's caret; -1 for a window that is not an edit.
int CaretIndex(const QWidget* edit);
// Selects [start, end) of an edit, leaving the caret at end.
void SetSel(QWidget* edit, int start, int end);
void ScrollCaret(QWidget* edit);

}  // namespace platform
