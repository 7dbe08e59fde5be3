// The main of every widget test: a QApplication on the offscreen platform, the program's
// own style and palette, and the C locale.

#include <clocale>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C.UTF-8");
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InitCommonControls();
    return RUN_ALL_TESTS();
}
