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
#include "platform/utf8.h"
#include "platform/window.h"
#include "texts/user_texts.h"

namespace platform {

namespace {

Qt::WindowFlags TopLevelFlags(WindowKind kind) {
    Qt::WindowFlags flags = kind == WindowKind::kMainWindow ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (kind == WindowKind::kMainWindow) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

}  // namespace

Dialog::Dialog(const WindowShape& shape, Dialog* parent) : m_shape(shape), m_owner(parent) {
    setObjectName(QString::number(shape.id));
}

Dialog::~Dialog() = default;

void Dialog::SetMenuBar(QMenuBar* menuBar) {
    m_menuBar = menuBar;
}

int Dialog::DoModal() {
    if (!m_built) {
        Dialog* owner = m_owner;
        if (owner == nullptr && MainWindow() != this) owner = MainWindow();
        if (!Build(owner)) return -1;
        OnInitDialog();
    }
    return RunModal(*this);
}

bool Dialog::Create(Dialog* parent) {
    if (m_built || !Build(parent)) return false;
    OnInitDialog();
    if (m_shape.kind == WindowKind::kMainWindow) show();
    return true;
}

bool Dialog::Build(Dialog* parent) {
    const bool page = m_shape.kind == WindowKind::kPage;
    if (page && parent == nullptr) return false;
    if (page) {
        setParent(parent->ClientArea(), Qt::Widget);
        // A page hides whatever lies beneath it, as a window of its own would.
        setAutoFillBackground(true);
        // A page has no caption to be known by.
        setAccessibleName(FromUtf8(m_shape.caption));
    } else {
        setParent(parent == nullptr ? nullptr : parent->window(), TopLevelFlags(m_shape.kind));
        setWindowTitle(FromUtf8(m_shape.caption));
    }
    m_owner = parent;
    m_built = true;

    m_font = platform::DialogFont(m_shape.font);
    m_units = DialogBaseUnits(m_font);
    const QSize clientSize = MapDialogRect(QRect(0, 0, m_shape.rect.cx, m_shape.rect.cy)).size();

    if (m_menuBar != nullptr && !page) {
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

    if (!page) {
        BuildSystemMenu();
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { ShowSystemMenu(ClientArea()->mapToGlobal(QPoint(0, 0))); });
    } else {
        // A page sits at its own position; moving it also keeps it from being centred.
        move(MapDialogRect(QRect(m_shape.rect.x, m_shape.rect.y, 0, 0)).topLeft());
        hide();
    }
    return true;
}

QWidget* Dialog::ClientArea() {
    return m_client != nullptr ? m_client : this;
}

void Dialog::BuildSystemMenu() {
    m_systemMenu = std::make_unique<SystemMenu>(this);
    if (m_shape.kind == WindowKind::kMainWindow) {
        connect(m_systemMenu->AddItem(kScMinimize, FromUtf8(user_texts::strings::kMinimize)),
                &QAction::triggered, this, &QWidget::showMinimized);
    }
    connect(m_systemMenu->AddItem(kScClose, FromUtf8(user_texts::strings::kClose)),
            &QAction::triggered, this, &QWidget::close);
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

void Dialog::accept() {
    OnOK();
}

void Dialog::reject() {
    OnCancel();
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
                for (QPushButton* button :
                     ClientArea()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
                    if (button->isDefault() && button->isVisible()) {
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
