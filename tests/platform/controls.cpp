#include "tests/platform/controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/result_label.h"

namespace test_controls {

namespace {

// Reading only: the client area is where the controls are.
QWidget* ClientArea(const platform::Dialog& window) {
    return const_cast<platform::Dialog&>(window).ClientArea();
}

}  // namespace

QWidget* Control(const platform::Dialog& window, int id) {
    return ClientArea(window)->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

std::vector<std::pair<int, QWidget*>> Controls(const platform::Dialog& window) {
    std::vector<std::pair<int, QWidget*>> controls;
    for (QWidget* widget : ClientArea(window)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool isNumber = false;
        const int id = widget->objectName().toInt(&isNumber);
        if (isNumber && qobject_cast<platform::Dialog*>(widget) == nullptr) {
            controls.emplace_back(id, widget);
        }
    }
    return controls;
}

QString TextOf(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return control == nullptr ? QString() : control->windowTitle();
}

void WriteTo(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<platform::EditControl*>(control)) {
        edit->WriteText(text);
    } else if (auto* result = qobject_cast<platform::ResultLabel*>(control)) {
        result->SetText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    }
}

}  // namespace test_controls
