#pragma once
// What a page may do with any window or control: its text, its visibility, the focus and
// the caret of an edit. Controls are plain Qt widgets; these functions give each kind the
// behaviour the pages count on (an edit's write notifies its owner, statics send nothing).

#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

// The whole text: an edit's or a static's text, a group box's caption, a window's title.
QString GetWindowText(const QWidget* window);

// Writing an edit's text runs its update and change notifications before this returns.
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

// A handle to one window, as a page keeps its controls; it never owns the widget.
class Window {
public:
    Window() = default;
    explicit Window(QWidget* window) : m_window(window) {}

    QWidget* GetSafeHwnd() const { return m_window; }
    void Attach(QWidget* window) { m_window = window; }
    QWidget* Detach() {
        QWidget* window = m_window;
        m_window = nullptr;
        return window;
    }

    QString GetWindowText() const { return platform::GetWindowText(m_window); }
    void SetWindowText(const QString& text) { platform::SetWindowText(m_window, text); }
    bool IsWindowVisible() const { return platform::IsWindowVisible(m_window); }
    void ShowWindow(Show show) { platform::ShowWindow(m_window, show); }
    int GetDlgCtrlID() const { return platform::GetDlgCtrlID(m_window); }

private:
    QPointer<QWidget> m_window;
};

class Static : public Window {};

class Edit : public Window {
public:
    int CaretIndex() const { return platform::CaretIndex(GetSafeHwnd()); }
    void SetSel(int start, int end) { platform::SetSel(GetSafeHwnd(), start, end); }
    void ScrollCaret() { platform::ScrollCaret(GetSafeHwnd()); }
};

}  // namespace platform
