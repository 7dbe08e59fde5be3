#pragma once
// The main window as the program shows it, with its menu commands at hand.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "app/calc_app.h"
#include "app/main_dlg.h"

class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        theApp.m_pMainWnd = &dlg;
        ASSERT_TRUE(dlg.Create());
        ASSERT_TRUE(dlg.isVisible());
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    void TearDown() override { theApp.m_pMainWnd = nullptr; }

    QAction* Command(unsigned command) const {
        return dlg.GetMenu()->findChild<QAction*>(QString::number(command));
    }
    void Choose(unsigned command) const {
        QAction* action = Command(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    CMainDlg dlg;
};
