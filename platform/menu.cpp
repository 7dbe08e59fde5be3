#include "platform/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/resources.h"

namespace platform {

namespace {

QAction* AddCommand(QWidget* menu, const QString& text, unsigned command, const CommandSink& sink) {
    // "Text\tKeys": the keys become the item's shortcut, so that the menu still shows them
    // and a screen reader speaks the item's name without them.
    auto* action = new QAction(text.section(u'\t', 0, 0), menu);
    if (const QString keys = text.section(u'\t', 1); !keys.isEmpty()) {
        action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setObjectName(QString::number(command));
    menu->addAction(action);
    QObject::connect(action, &QAction::triggered, menu, [sink, command] { sink(command); });
    return action;
}

}  // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent, CommandSink sink) {
    auto* bar = new QMenuBar(parent);
    // The bar belongs in the window, also where the desktop would lift it into a panel.
    bar->setNativeMenuBar(false);
    for (const MenuEntryTemplate& entry : menu.entries) {
        if (entry.items.empty()) {
            AddCommand(bar, FromUtf8(entry.text), entry.command, sink);
            continue;
        }
        QMenu* popup = bar->addMenu(FromUtf8(entry.text));
        for (const MenuItemTemplate& item : entry.items) {
            if (item.command == 0) {
                popup->addSeparator();
            } else {
                AddCommand(popup, FromUtf8(item.text), item.command, sink);
            }
        }
    }
    return bar;
}

void SystemMenu::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (flags & menu_flag::kSeparator) {
        m_items.push_back({0, {}});
    } else {
        m_items.push_back({id, text});
    }
}

void SystemMenu::Popup(QWidget* owner, const QPoint& globalPos, const CommandSink& sink) const {
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("system-menu"));
    for (const Item& item : m_items) {
        if (item.id == 0) {
            menu->addSeparator();
        } else {
            AddCommand(menu, item.text, item.id, sink);
        }
    }
    menu->popup(globalPos);
}

}  // namespace platform
