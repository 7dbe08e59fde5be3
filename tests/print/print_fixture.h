#pragma once
// The real main window with the first worked example of a page typed in with real keys.

#include <QLineEdit>
#include <QTest>

#include "calc/page_mapping.h"
#include "platform/dialog.h"
#include "tests/app/main_window_fixture.h"
#include "tests/control_ids.h"
#include "tests/worked_examples.h"

class PrintFixture : public MainWindowFixture {
protected:
    // Supply 220 (the page's own start), row 1 with 12 V and 2 A.
    void ShowMainsExample() {
        Choose(ids::kCmdMainsTransformer);
        TypeAtEnd(dlg.m_mainsPage, ids::kRowControls[0].voltage, "12");
        TypeAtEnd(dlg.m_mainsPage, ids::kRowControls[0].current, "2");
    }

    void ShowPulseExample() {
        Choose(ids::kCmdPulseTransformer);
        TypePulseExample();
    }
};
