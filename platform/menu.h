#pragma once
// The system menu of a top-level window. The window manager owns the real title-bar menu,
// so ours is offered in the client area (right click, Alt+Space). Each item carries its
// system command as its objectName; the window connects the items it answers.

#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace platform {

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
