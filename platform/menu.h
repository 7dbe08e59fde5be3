#pragma once
// Menus: the menu bar of a window, which gives the keyboard back to where it came from, and
// the system menu of a top-level window. The window manager owns the real title-bar menu,
// so ours is offered in the client area (right click, Alt+Space). Each system-menu item
// carries its system command as its objectName; the window connects the items it answers.

#include <QMenuBar>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace platform {

// The menu bar takes the keyboard focus on Alt, and when one of its items opens a modal
// window it never gives the focus back: it remembers where the focus came from. It belongs
// in the window, also where the desktop would lift it into a panel.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent);
    QWidget* FocusBefore() const { return m_focusBefore; }

private:
    QPointer<QWidget> m_focusBefore;
};

// Where the keyboard goes back to once a command of the menu is done: with the focus on
// a menu bar, the widget that had it before Alt gave it to the bar; else focus itself.
QWidget* FocusBeforeMenu(QWidget* focus);

class SystemMenu {
public:
    explicit SystemMenu(QWidget* owner);
    ~SystemMenu();
    SystemMenu(const SystemMenu&) = delete;
    SystemMenu& operator=(const SystemMenu&) = delete;

    // "Text\tKeys": the keys are shown beside the item and work while the menu is open.
    QAction* AddItem(unsigned command, const QString& text);
    void AddSeparator();

    // Opens the menu at globalPos.
    void Popup(const QPoint& globalPos) const;

private:
    QPointer<QMenu> m_menu;
};

}  // namespace platform
