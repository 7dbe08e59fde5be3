// Making a dialog's controls from its template.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace platform {

namespace {

// The size of an icon as the window system draws it.
constexpr int kIconSize = 32;

Qt::Alignment HorizontalAlignment(std::uint32_t controlStyle) {
    if (controlStyle & style::kCentre) return Qt::AlignHCenter;
    if (controlStyle & style::kRight) return Qt::AlignRight;
    return Qt::AlignLeft;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent) {
    auto* edit = new EditControl(control.id, control.style, parent);
    edit->setText(FromUtf8(control.text));
    edit->setFrame((control.style & style::kBorder) != 0);
    edit->setAlignment(HorizontalAlignment(control.style) | Qt::AlignVCenter);
    edit->setFocusPolicy((control.style & style::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    return edit;
}

QWidget* MakeStatic(const ControlTemplate& control, const QString& accessibleName,
                    QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(HorizontalAlignment(control.style) | Qt::AlignTop);
    // Named first, so that the text is also given as the value of a named static.
    label->setAccessibleName(accessibleName);
    SetWindowText(label, FromUtf8(control.text));
    return label;
}

QWidget* MakeGroupBox(const ControlTemplate& control, QWidget* parent) {
    auto* group = new QGroupBox(FromUtf8(control.text), parent);
    group->setAlignment(HorizontalAlignment(control.style));
    return group;
}

QWidget* MakeIcon(const ControlTemplate& control, QWidget* parent, QRect& rect) {
    auto* label = new QLabel(parent);
    label->setPixmap(LoadIcon(control.icon).pixmap(kIconSize, kIconSize));
    if (control.style & style::kCentreImage) {
        label->setAlignment(Qt::AlignCenter);
    } else {
        // The control takes the size of its icon.
        rect.setSize(QSize(kIconSize, kIconSize));
    }
    return label;
}

QWidget* MakeButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(FromUtf8(control.text), parent);
    const bool isDefault = (control.style & style::kDefaultButton) != 0;
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    button->setFocusPolicy((control.style & style::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

}  // namespace

void Dialog::BuildControls(const DialogTemplate& dialogTemplate) {
    QWidget* parent = ClientArea();
    std::vector<QWidget*> groups;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QRect rect = MapDialogRect(QRect(control.x, control.y, control.cx, control.cy));
        const QString accessibleName = LoadAccessibleName(dialogTemplate.id, control);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::kEdit: {
                widget = MakeEdit(control, parent);
                const int id = control.id;
                auto* edit = static_cast<EditControl*>(widget);
                edit->SetTypedTextTranslator(
                    [this, id](const QString& typed) { return PreTranslateChar(id, typed); });
                break;
            }
            case ControlKind::kStatic:
                widget = MakeStatic(control, accessibleName, parent);
                break;
            case ControlKind::kGroupBox:
                widget = MakeGroupBox(control, parent);
                groups.push_back(widget);
                break;
            case ControlKind::kIcon:
                widget = MakeIcon(control, parent, rect);
                break;
            case ControlKind::kPushButton: {
                widget = MakeButton(control, parent);
                const int id = control.id;
                connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                        [this, id] { OnButton(id); });
                break;
            }
        }
        if (control.kind != ControlKind::kEdit && control.kind != ControlKind::kPushButton) {
            // Labels and frames are painted, never clicked: a click reaches what lies below.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->setFocusPolicy(Qt::NoFocus);
        }
        widget->setObjectName(QString::number(control.id));
        if (!accessibleName.isEmpty()) widget->setAccessibleName(accessibleName);
        widget->setGeometry(rect);
        if (!(control.style & style::kVisible)) widget->hide();
        m_controls.emplace_back(control.id, widget);
    }
    // Frames stay beneath the controls they frame.
    for (QWidget* group : groups) group->lower();
}

}  // namespace platform
