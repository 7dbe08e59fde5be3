#include "platform/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

namespace platform {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old != nullptr && old->window() == window()) m_focusBefore = old;
    });
}

QWidget* FocusBeforeMenu(QWidget* focus) {
    if (const auto* bar = dynamic_cast<const MenuBar*>(focus)) {
        QWidget* before = bar->FocusBefore();
        if (before != nullptr && before->isVisible()) return before;
    }
    return focus;
}

SystemMenu::SystemMenu(QWidget* owner) : m_menu(new QMenu(owner)) {
    m_menu->setObjectName(QStringLiteral("system-menu"));
}

SystemMenu::~SystemMenu() {
    delete m_menu;
}

QAction* SystemMenu::AddItem(unsigned command, const QString& text) {
    // The keys become the item's shortcut, so that the menu still shows them and a screen
    // reader speaks the item's name without them.
    auto* action = new QAction(text.section(u'\t', 0, 0), m_menu);
    if (const QString keys = text.section(u'\t', 1); !keys.isEmpty()) {
        action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
        // Only shown: the window manager answers Alt+F4, and a second answer would close twice.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setObjectName(QString::number(command));
    m_menu->addAction(action);
    return action;
}

void SystemMenu::AddSeparator() {
    m_menu->addSeparator();
}

void SystemMenu::Popup(const QPoint& globalPos) const {
    m_menu->popup(globalPos);
}

}  // namespace platform
