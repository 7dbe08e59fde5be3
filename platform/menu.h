#pragma once
// Menus: the menu bar built from a menu template, and the system menu of a top-level
// window. The window manager owns the real title-bar menu, so ours is offered in the
// client area (right click, Alt+Space). Every action carries its command number as its
// objectName.

#include <functional>
#include <vector>

#include <QMenuBar>
#include <QPointer>
#include <QString>

namespace platform {

struct MenuTemplate;

using CommandSink = std::function<void(unsigned command)>;

// The menu bar of a window; every command goes to sink.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent, CommandSink sink);

namespace menu_flag {
inline constexpr unsigned kString = 0;
inline constexpr unsigned kSeparator = 0x800;
}  // namespace menu_flag

class SystemMenu {
public:
    struct Item {
        unsigned id;  // 0 for a separator
        QString text;
    };

    void AppendMenu(unsigned flags, unsigned id = 0, const QString& text = {});
    const std::vector<Item>& Items() const { return m_items; }

    // Opens the menu at globalPos; a chosen item's identifier goes to sink.
    void Popup(QWidget* owner, const QPoint& globalPos, const CommandSink& sink) const;

private:
    std::vector<Item> m_items;
};

}  // namespace platform
