#include "platform/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/resources.h"

namespace platform {

namespace {

QAction* AddCommand(QWidget* menu, const QString& text, unsigned command) {
    // "Text\tKeys": the keys become the item's shortcut, so that the menu still shows them
    // and a screen reader speaks the item's name without them.
    auto* action = new QAction(text.section(u'\t', 0, 0), menu);
    if (const QString keys = text.section(u'\t', 1); !keys.isEmpty()) {
        action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setObjectName(QString::number(command));
    menu->addAction(action);
    return action;
}

}  // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    // The bar belongs in the window, also where the desktop would lift it into a panel.
    bar->setNativeMenuBar(false);
    for (const MenuEntryTemplate& entry : menu.entries) {
        if (entry.items.empty()) {
            AddCommand(bar, FromUtf8(entry.text), entry.command);
            continue;
        }
        QMenu* popup = bar->addMenu(FromUtf8(entry.text));
        for (const MenuItemTemplate& item : entry.items) {
            if (item.command == 0) {
                popup->addSeparator();
            } else {
                AddCommand(popup, FromUtf8(item.text), item.command);
            }
        }
    }
    return bar;
}

SystemMenu::SystemMenu(QWidget* owner) : m_menu(new QMenu(owner)) {
    m_menu->setObjectName(QStringLiteral("system-menu"));
}

SystemMenu::~SystemMenu() {
    delete m_menu;
}

QAction* SystemMenu::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (flags & menu_flag::kSeparator) {
        m_menu->addSeparator();
        return nullptr;
    }
    return AddCommand(m_menu, text, id);
}

void SystemMenu::Popup(const QPoint& globalPos) const {
    m_menu->popup(globalPos);
}

}  // namespace platform
