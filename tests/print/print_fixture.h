#pragma once
// The real main window with the first worked example of a page typed in with real keys.

#include <QLineEdit>
#include <QTest>

#include "platform/dialog.h"
#include "res/page_controls.h"
#include "res/resource_ids.h"
#include "tests/app/main_window_fixture.h"

class PrintFixture : public MainWindowFixture {
protected:
    // Types keys at the end of the field's text, as after a click into it.
    static void Type(platform::Dialog& page, int id, const QString& keys) {
        auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus(Qt::MouseFocusReason);
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        QTest::keyClicks(edit, keys);
    }

    // Supply 220 (the page's own start), row 1 with 12 V and 2 A.
    void ShowMainsExample() {
        Choose(res::kCmdMainsTransformer);
        Type(dlg.m_mainsPage, res::kRowControls[0].voltage, "12");
        Type(dlg.m_mainsPage, res::kRowControls[0].current, "2");
    }

    // 310 V, 1.6 V (the page's own start), 50000 Hz, 0.2 T, ring 40 x 25 x 11, rows of
    // 12 V 5 A and 24 V 1.5 A.
    void ShowPulseExample() {
        Choose(res::kCmdPulseTransformer);
        platform::Dialog& page = dlg.m_pulsePage;
        Type(page, res::kIdcSupply, "310");
        Type(page, res::kIdcFrequency, "50000");
        Type(page, res::kIdcInduction, "0.2");
        Type(page, res::kIdcOuterDiameter, "40");
        Type(page, res::kIdcInnerDiameter, "25");
        Type(page, res::kIdcRingHeight, "11");
        Type(page, res::kRowControls[0].voltage, "12");
        Type(page, res::kRowControls[0].current, "5");
        Type(page, res::kRowControls[1].voltage, "24");
        Type(page, res::kRowControls[1].current, "1.5");
    }
};
