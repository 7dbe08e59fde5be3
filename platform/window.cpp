#include "platform/window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/edit_control.h"

namespace platform {

QString GetWindowText(const QWidget* window) {
    if (window == nullptr) return {};
    if (const auto* edit = qobject_cast<const QLineEdit*>(window)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(window)) return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(window)) return group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(window)) return button->text();
    return window->windowTitle();
}

void SetWindowText(QWidget* window, const QString& text) {
    if (window == nullptr) return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(window)) {
        // Only a line edit can be one of ours; a result label skips the costlier cast.
        if (auto* edit = dynamic_cast<EditControl*>(lineEdit)) {
            edit->WriteText(text);
        } else {
            lineEdit->setText(text);
        }
    } else if (auto* label = qobject_cast<QLabel*>(window)) {
        label->setText(text);
        // A label named apart from its text shows a value. Qt announces a label's text only
        // as its name, so the value goes into the description: a screen reader reads it
        // there and hears of every new value as a change of the description.
        if (!label->accessibleName().isEmpty()) label->setAccessibleDescription(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(window)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(window)) {
        button->setText(text);
    } else {
        window->setWindowTitle(text);
    }
}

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

int GetDlgCtrlID(const QWidget* window) {
    if (window == nullptr) return -1;
    bool ok = false;
    const int id = window->objectName().toInt(&ok);
    return ok ? id : -1;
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
