// A request to end from outside closes the windows from the top down, as their close
// boxes would, and the main window's run ends normally, however many boxes the code
// beneath the closed one goes on to open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "platform/message_box.h"
#include "platform/modal_run.h"
#include "platform/termination.h"

namespace {

// Counts the message boxes that came on the screen.
class ShownBoxes : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
            ++count;
        }
        return false;
    }
};

TEST(Termination, OneSignalDuringTheSecondBoxOfARunOfBoxesEndsTheMainWindowsRun) {
    platform::CloseWindowsOnTerminationSignals();
    ShownBoxes shown;
    qApp->installEventFilter(&shown);
    QDialog mainWindow;
    int returned = 0;
    QTimer::singleShot(0, &mainWindow, [&] {
        // As a roll-back answers a pasted text: a box a character, each from the same place
        // and so, as often as not, at the same address. The user answers the first; the
        // signal comes during the second, with a menu open over it.
        for (int i = 0; i < 4; ++i) {
            QTimer::singleShot(0, &mainWindow, [i] {
                if (i == 0) {
                    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
                } else if (i == 1) {
                    auto* menu = new QMenu(QApplication::activeModalWidget());
                    menu->addAction(QStringLiteral("x"));
                    menu->popup(QPoint(0, 0));
                    std::raise(SIGTERM);
                }
            });
            platform::AfxMessageBox(QStringLiteral("box %1").arg(i + 1));
            ++returned;
        }
    });
    // Should the signal not end the run, the windows are closed here, the main one last with
    // a result of its own, so that the test fails instead of waiting for ever.
    QTimer giveUp;
    QObject::connect(&giveUp, &QTimer::timeout, &mainWindow, [&] {
        giveUp.setInterval(10);
        QWidget* top = QApplication::activeModalWidget();
        if (top != nullptr && top != &mainWindow) {
            top->close();
        } else {
            mainWindow.done(99);
        }
    });
    giveUp.start(10000);

    EXPECT_EQ(mainWindow.exec(), QDialog::Rejected);
    EXPECT_EQ(returned, 4);
    EXPECT_EQ(shown.count, 2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(platform::TerminationRequested());

    // A window asked for afterwards ends at once, cancelled, and is never shown.
    QDialog late;
    EXPECT_EQ(platform::RunModal(late), QDialog::Rejected);
    EXPECT_EQ(shown.count, 2);
}

}  // namespace
