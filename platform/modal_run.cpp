#include "platform/modal_run.h"

#include <QApplication>
#include <QPointer>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/termination.h"

namespace platform {

int RunModal(QDialog& dialog) {
    if (TerminationRequested()) {
        dialog.reject();
        return dialog.result();
    }
    const QPointer<QWidget> window = QApplication::activeWindow();
    // Opened from the keyboard menu, the focus is on the menu bar, which keeps it.
    const QPointer<QWidget> focus = FocusBeforeMenu(QApplication::focusWidget());
    const int result = dialog.exec();
    if (window != nullptr && window->isVisible()) {
        if (!window->isActiveWindow()) window->activateWindow();
        if (focus != nullptr && focus->isVisible() && focus->window() == window) {
            focus->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return result;
}

QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return MainWindow();
}

}  // namespace platform
