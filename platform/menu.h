#pragma once
// Menus: the menu bar built from a menu template, and the system menu of a top-level
// window. The window manager owns the real title-bar menu, so ours is offered in the
// client area (right click, Alt+Space). Every action carries its command number as its
// objectName; the window connects the actions it answers to its handlers.

#include <QMenuBar>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace platform {

struct MenuTemplate;

// The menu bar of a window.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent);

// Where the keyboard goes back to once a command of the menu is done: with the focus on
// a menu bar, the widget that had it before Alt gave it to the bar; else focus itself.
QWidget* FocusBeforeMenu(QWidget* focus);

namespace menu_flag {
inline constexpr unsigned kString = 0;
inline constexpr unsigned kSeparator = 0x800;
}  // namespace menu_flag

class SystemMenu {
public:
    explicit SystemMenu(QWidget* owner);
    ~SystemMenu();
    SystemMenu(const SystemMenu&) = delete;
    SystemMenu& operator=(const SystemMenu&) = delete;

    // The item's action, for its owner to connect; null for a separator.
    QAction* AppendMenu(unsigned flags, unsigned id = 0, const QString& text = {});

    // Opens the menu at globalPos.
    void Popup(const QPoint& globalPos) const;

private:
    QPointer<QMenu> m_menu;
};

}  // namespace platform
