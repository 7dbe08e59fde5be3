// A request to end from outside closes the windows from the top down, as their close
// boxes would, and the main window's run ends normally.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <csignal>

#include "platform/termination.h"

namespace {

TEST(Termination, ClosesTheOpenWindowsFromTheTopDown) {
    platform::CloseWindowsOnTerminationSignals();
    QDialog mainWindow;
    int boxResult = -2;
    bool secondBoxClosed = false;
    QTimer::singleShot(0, &mainWindow, [&] {
        // A box whose closing makes its caller open another one, with a menu over it.
        QTimer::singleShot(0, &mainWindow, [&] {
            auto* menu = new QMenu(QApplication::activeModalWidget());
            menu->addAction(QStringLiteral("x"));
            menu->popup(QPoint(0, 0));
            std::raise(SIGTERM);
        });
        QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("first"), QMessageBox::Ok,
                        &mainWindow);
        boxResult = box.exec();
        QMessageBox second(QMessageBox::Warning, QString(), QStringLiteral("second"),
                           QMessageBox::Ok, &mainWindow);
        second.exec();
        secondBoxClosed = true;
    });
    QTimer::singleShot(10000, &mainWindow, [&] { mainWindow.done(99); });

    EXPECT_EQ(mainWindow.exec(), QDialog::Rejected);
    EXPECT_NE(boxResult, -2);
    EXPECT_TRUE(secondBoxClosed);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
