#include "tests/platform/modal_probe.h"

#include <QApplication>
#include <QTimer>

bool RunWithModal(const std::function<void()>& action,
                  const std::function<void(QWidget* modal)>& inspect,
                  const std::function<void(QWidget* modal)>& close) {
    bool opened = false;
    QTimer timer;
    timer.setInterval(0);
    timer.setSingleShot(false);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        timer.stop();
        opened = true;
        inspect(modal);
        close(modal);
    });
    timer.start();
    action();
    timer.stop();
    return opened;
}

void CloseWithCloseBox(QWidget* modal) {
    modal->close();
}
