#include "platform/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

#include "platform/resources.h"

namespace platform {

namespace {

// The desktop's own bindings where the keys are those of a standard command, so that a
// desktop that binds Open to more keys is honoured too.
QList<QKeySequence> Shortcuts(const QKeySequence& keys) {
    for (const QKeySequence::StandardKey standard :
         {QKeySequence::Open, QKeySequence::Save, QKeySequence::Print}) {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
        if (bindings.contains(keys)) return bindings;
    }
    return {keys};
}

// "Text\tKeys": the keys become the item's shortcut, so that the menu still shows them
// and a screen reader speaks the item's name without them. context: where the keys work.
QAction* AddCommand(QWidget* menu, const QString& text, unsigned command,
                    Qt::ShortcutContext context) {
    auto* action = new QAction(text.section(u'\t', 0, 0), menu);
    if (const QString keys = text.section(u'\t', 1); !keys.isEmpty()) {
        action->setShortcuts(Shortcuts(QKeySequence::fromString(keys, QKeySequence::PortableText)));
        action->setShortcutContext(context);
    }
    action->setObjectName(QString::number(command));
    menu->addAction(action);
    return action;
}

// The menu bar takes the keyboard focus on Alt, and when one of its items opens a modal
// window it never gives the focus back: it remembers where the focus came from.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent) : QMenuBar(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == this && old != nullptr && old->window() == window()) m_focusBefore = old;
        });
    }
    QWidget* FocusBefore() const { return m_focusBefore; }

private:
    QPointer<QWidget> m_focusBefore;
};

}  // namespace

QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent) {
    auto* bar = new MenuBar(parent);
    // The bar belongs in the window, also where the desktop would lift it into a panel.
    bar->setNativeMenuBar(false);
    for (const MenuEntryTemplate& entry : menu.entries) {
        if (entry.items.empty()) {
            AddCommand(bar, FromUtf8(entry.text), entry.command, Qt::WindowShortcut);
            continue;
        }
        QMenu* popup = bar->addMenu(FromUtf8(entry.text));
        for (const MenuItemTemplate& item : entry.items) {
            if (item.command == 0) {
                popup->addSeparator();
            } else {
                // Anywhere in the window: in a field of a page as on the window itself.
                AddCommand(popup, FromUtf8(item.text), item.command, Qt::WindowShortcut);
            }
        }
    }
    return bar;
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

QAction* SystemMenu::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (flags & menu_flag::kSeparator) {
        m_menu->addSeparator();
        return nullptr;
    }
    // Only shown: the window manager answers Alt+F4, and a second answer would close twice.
    return AddCommand(m_menu, text, id, Qt::WidgetShortcut);
}

void SystemMenu::Popup(const QPoint& globalPos) const {
    m_menu->popup(globalPos);
}

}  // namespace platform
