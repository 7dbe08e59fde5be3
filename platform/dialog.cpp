#include "platform/dialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/ids.h"
#include "platform/menu.h"
#include "platform/modal_run.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace platform {

namespace {

Qt::WindowFlags TopLevelFlags(std::uint32_t dialogStyle) {
    Qt::WindowFlags flags = (dialogStyle & dialog_style::kAppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (dialogStyle & dialog_style::kCaption) flags |= Qt::WindowTitleHint;
    if (dialogStyle & dialog_style::kSysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (dialogStyle & dialog_style::kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

QString TextOr(const QString& text, const char* fallback) {
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

}  // namespace

Dialog::Dialog(int templateId, Dialog* parent) : m_templateId(templateId), m_owner(parent) {
    setObjectName(QString::number(templateId));
}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
    if (!m_built) {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
        if (dialogTemplate == nullptr) return -1;
        Dialog* owner = m_owner;
        if (owner == nullptr && MainWindow() != this) owner = MainWindow();
        if (!Build(*dialogTemplate, owner)) return -1;
        OnInitDialog();
    }
    return RunModal(*this);
}

bool Dialog::Create(Dialog* parent) {
    return Create(m_templateId, parent);
}

bool Dialog::Create(int templateId, Dialog* parent) {
    if (m_built) return false;
    m_templateId = templateId;
    setObjectName(QString::number(templateId));
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr || !Build(*dialogTemplate, parent)) return false;
    OnInitDialog();
    if (dialogTemplate->style & dialog_style::kVisible) show();
    return true;
}

bool Dialog::Build(const DialogTemplate& dialogTemplate, Dialog* parent) {
    const bool child = (dialogTemplate.style & dialog_style::kChild) != 0;
    if (child && parent == nullptr) return false;
    if (child) {
        setParent(parent->ClientArea(), Qt::Widget);
        // A page hides whatever lies beneath it, as a window of its own would.
        setAutoFillBackground(true);
    } else {
        setParent(parent == nullptr ? nullptr : parent->window(),
                  TopLevelFlags(dialogTemplate.style));
        setWindowTitle(FromUtf8(dialogTemplate.caption));
    }
    // A page has no caption to be known by.
    if (const QString name = LoadAccessibleName(dialogTemplate.id); !name.isEmpty()) {
        setAccessibleName(name);
    }
    m_owner = parent;
    m_built = true;

    m_font = platform::DialogFont(dialogTemplate.font);
    m_units = DialogBaseUnits(m_font);
    const QSize clientSize =
        MapDialogRect(QRect(0, 0, dialogTemplate.cx, dialogTemplate.cy)).size();

    const MenuTemplate* menu = dialogTemplate.menu != 0 ? FindMenu(dialogTemplate.menu) : nullptr;
    if (menu != nullptr && !child) {
        m_menuBar = BuildMenuBar(*menu, this);
        m_client = new QWidget(this);
        m_client->setObjectName(QStringLiteral("client"));
        m_client->setFixedSize(clientSize);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setMenuBar(m_menuBar);
        layout->addWidget(m_client);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        setFixedSize(clientSize);
    }
    ClientArea()->setFont(m_font);

    if (!child && (dialogTemplate.style & dialog_style::kSysMenu)) {
        GetSystemMenu(true);
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { ShowSystemMenu(ClientArea()->mapToGlobal(QPoint(0, 0))); });
    }

    BuildControls(dialogTemplate);

    if (child) {
        // A page sits at its template position; moving it also keeps it from being centred.
        move(MapDialogRect(QRect(dialogTemplate.x, dialogTemplate.y, 0, 0)).topLeft());
        hide();
    }
    return true;
}

QWidget* Dialog::ClientArea() {
    return m_client != nullptr ? m_client : this;
}

SystemMenu* Dialog::GetSystemMenu(bool revert) {
    if (revert && m_built && isWindow()) {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
        if (dialogTemplate != nullptr && (dialogTemplate->style & dialog_style::kSysMenu)) {
            m_systemMenu = std::make_unique<SystemMenu>(this);
            if (dialogTemplate->style & dialog_style::kMinimizeBox) {
                connect(m_systemMenu->AppendMenu(menu_flag::kString, kScMinimize,
                                                 TextOr(LoadString(kScMinimize), "Minimize")),
                        &QAction::triggered, this, &QWidget::showMinimized);
            }
            connect(m_systemMenu->AppendMenu(menu_flag::kString, kScClose,
                                             TextOr(LoadString(kScClose), "Close\tAlt+F4")),
                    &QAction::triggered, this, &QWidget::close);
        }
    }
    return m_systemMenu.get();
}

QWidget* Dialog::GetDlgItem(int id) const {
    for (const auto& [controlId, widget] : m_controls) {
        if (controlId == id) return widget;
    }
    return nullptr;
}

QAction* Dialog::MenuCommand(unsigned command) const {
    if (m_menuBar == nullptr) return nullptr;
    return m_menuBar->findChild<QAction*>(QString::number(command));
}

QRect Dialog::MapDialogRect(const QRect& units) const {
    return platform::MapDialogRect(units, m_units);
}

void Dialog::SetTextColour(const QColor& colour) {
    QWidget* client = ClientArea();
    QPalette palette = client->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colour);
    }
    client->setPalette(palette);
}

void Dialog::EndDialog(int result) {
    if (isWindow()) {
        done(result);
    } else {
        setResult(result);
        ShowWindow(this, Show::kHide);
    }
}

void Dialog::setVisible(bool visible) {
    if (isWindow()) {
        QDialog::setVisible(visible);
    } else {
        QWidget::setVisible(visible);
    }
}

void Dialog::DestroyWindow() {
    EndDialog(-1);
}

bool Dialog::OnInitDialog() {
    return true;
}

void Dialog::OnOK() {
    EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

QString Dialog::PreTranslateChar(int /*controlId*/, const QString& typed) {
    return typed;
}

void Dialog::accept() {
    OnOK();
}

void Dialog::reject() {
    OnCancel();
}

void Dialog::OnButton(int id) {
    if (id == kIdOk) {
        OnOK();
    } else if (id == kIdCancel) {
        OnCancel();
    }
}

void Dialog::SendSysCommand(unsigned id) {
    OnSysCommand(id);
}

void Dialog::OnSysCommand(unsigned id) {
    switch (id & 0xFFF0) {
        case kScMinimize:
            showMinimized();
            break;
        case kScRestore:
            showNormal();
            break;
        case kScClose:
            close();
            break;
        default:
            break;
    }
}

void Dialog::ShowSystemMenu(const QPoint& globalPos) {
    if (m_systemMenu != nullptr) m_systemMenu->Popup(globalPos);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                event->accept();
                for (const auto& [controlId, widget] : m_controls) {
                    auto* button = qobject_cast<QPushButton*>(widget);
                    if (button != nullptr && button->isDefault() && button->isVisible()) {
                        button->click();
                        return;
                    }
                }
                OnOK();
                return;
            }
            case Qt::Key_Escape:
                event->accept();
                OnCancel();
                return;
            default:
                break;
        }
    }
    event->ignore();
}

void Dialog::contextMenuEvent(QContextMenuEvent* event) {
    if (m_systemMenu == nullptr) {
        // A page leaves the click to the window that holds it.
        event->ignore();
        return;
    }
    event->accept();
    ShowSystemMenu(event->globalPos());
}

}  // namespace platform
