#pragma once
// The real main window with the first worked example of a page typed in with real keys.

#include <QLineEdit>
#include <QTest>

#include "calc/page_mapping.h"
#include "platform/dialog.h"
#include "res/page_controls.h"
#include "res/resource_ids.h"
#include "tests/app/main_window_fixture.h"

class PrintFixture : public MainWindowFixture {
protected:
    // Supply 220 (the page's own start), row 1 with 12 V and 2 A.
    void ShowMainsExample() {
        Choose(res::kCmdMainsTransformer);
        TypeAtEnd(dlg.m_mainsPage, res::kRowControls[0].voltage, "12");
        TypeAtEnd(dlg.m_mainsPage, res::kRowControls[0].current, "2");
    }

    void ShowPulseExample() {
        Choose(res::kCmdPulseTransformer);
        TypePulseExample();
    }

    // The entries the two examples leave on their pages.
    static MainsEntryTexts MainsExampleEntries() {
        MainsEntryTexts mains;
        mains.rows[0] = {"12", "2"};
        return mains;
    }
    static PulseEntryTexts PulseExampleEntries() {
        PulseEntryTexts pulse;
        pulse.supply = "310";
        pulse.frequency = "50000";
        pulse.induction = "0.2";
        pulse.outer = "40";
        pulse.inner = "25";
        pulse.height = "11";
        pulse.rows[0] = {"12", "5"};
        pulse.rows[1] = {"24", "1.5"};
        return pulse;
    }
};
