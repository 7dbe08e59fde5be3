#include "platform/window.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>

namespace platform {

bool IsWindowVisible(const QWidget* window) {
    return window != nullptr && window->isVisible();
}

void ShowWindow(QWidget* window, Show show) {
    if (window == nullptr) return;
    if (show == Show::kShow) {
        window->show();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus != nullptr && (focus == window || window->isAncestorOf(focus));
    window->hide();
    // Hiding only hides: the focus it held goes to no other control.
    if (hadFocus) {
        if (QWidget* moved = QApplication::focusWidget(); moved != nullptr && moved != focus) {
            moved->clearFocus();
        }
    }
}

QWidget* GetFocus() {
    return QApplication::focusWidget();
}

int CaretIndex(const QWidget* edit) {
    const auto* lineEdit = qobject_cast<const QLineEdit*>(edit);
    return lineEdit == nullptr ? -1 : lineEdit->cursorPosition();
}

void SetSel(QWidget* edit, int start, int end) {
    auto* lineEdit = qobject_cast<QLineEdit*>(edit);
    if (lineEdit == nullptr) return;
    const int length = static_cast<int>(lineEdit->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (start == end) {
        lineEdit->setCursorPosition(end);
    } else {
        lineEdit->setSelection(start, end - start);
    }
}

void ScrollCaret(QWidget* edit) {
    // A line edit keeps its caret in view whenever it paints; a repaint is all it needs.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(edit)) lineEdit->update();
}

}  // namespace platform
