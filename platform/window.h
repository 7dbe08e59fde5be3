#pragma once
// What a page may do with any window or control: its visibility, the focus and the caret
// of an edit.

#include <QString>
#include <QWidget>

namespace platform {

// True only while the window and every window that contains it are shown.
bool IsWindowVisible(const QWidget* window);

enum class Show { kHide, kShow };
void ShowWindow(QWidget* window, Show show);

// The widget that has the keyboard focus, or null.
QWidget* GetFocus();

// The character index of an edit's caret; -1 for a window that is not an edit.
int CaretIndex(const QWidget* edit);
// Selects [start, end) of an edit, leaving the caret at end.
void SetSel(QWidget* edit, int start, int end);
void ScrollCaret(QWidget* edit);

}  // namespace platform
