#include "platform/modal_run.h"

#include <QApplication>
#include <QPointer>

#include "platform/application.h"
#include "platform/dialog.h"

namespace platform {

int RunModal(QDialog& dialog) {
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = dialog.exec();
    if (window != nullptr && window->isVisible() && !window->isActiveWindow()) {
        window->activateWindow();
        if (focus != nullptr && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return MainWindow();
}

}  // namespace platform
