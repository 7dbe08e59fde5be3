#pragma once
// The main window as the program shows it, with its menu commands at hand.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "app/calc_app.h"
#include "app/main_dlg.h"
#include "platform/application.h"
#include "tests/control_ids.h"
#include "tests/platform/controls.h"

class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        platform::SetMainWindow(&dlg);
        ASSERT_TRUE(dlg.Create());
        ASSERT_TRUE(dlg.isVisible());
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    void TearDown() override { platform::SetMainWindow(nullptr); }

    QAction* Command(unsigned command) const {
        return dlg.GetMenu()->findChild<QAction*>(QString::number(command));
    }
    void Choose(unsigned command) const {
        QAction* action = Command(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    // Types keys at the end of the field's text, as after a click into it.
    static void TypeAtEnd(platform::Dialog& page, int id, const QString& keys) {
        auto* edit = qobject_cast<QLineEdit*>(test_controls::Control(page, id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus(Qt::MouseFocusReason);
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        QTest::keyClicks(edit, keys);
    }

    // 310 V, 1.6 V (the page's own start), 50000 Hz, 0.2 T, ring 40 x 25 x 11, rows of
    // 12 V 5 A and 24 V 1.5 A.
    void TypePulseExample() {
        platform::Dialog& page = dlg.m_pulsePage;
        TypeAtEnd(page, ids::kIdcSupply, "310");
        TypeAtEnd(page, ids::kIdcFrequency, "50000");
        TypeAtEnd(page, ids::kIdcInduction, "0.2");
        TypeAtEnd(page, ids::kIdcOuterDiameter, "40");
        TypeAtEnd(page, ids::kIdcInnerDiameter, "25");
        TypeAtEnd(page, ids::kIdcRingHeight, "11");
        TypeAtEnd(page, ids::kRowControls[0].voltage, "12");
        TypeAtEnd(page, ids::kRowControls[0].current, "5");
        TypeAtEnd(page, ids::kRowControls[1].voltage, "24");
        TypeAtEnd(page, ids::kRowControls[1].current, "1.5");
    }

    app::CCalcApp app;
    app::CMainDlg dlg{app};
};
