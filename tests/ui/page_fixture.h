#pragma once
// The real main window with a real page shown, typed into with real key events.

#include <string>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "calc/page_mapping.h"
#include "platform/edit_control.h"
#include "platform/window.h"
#include "tests/app/main_window_fixture.h"
#include "tests/control_ids.h"
#include "tests/platform/controls.h"
#include "tests/platform/message_box_recorder.h"

class PageFixture : public MainWindowFixture {
protected:
    platform::EditControl* Edit(platform::Dialog& page, int id) {
        auto* edit = dynamic_cast<platform::EditControl*>(test_controls::Control(page, id));
        EXPECT_NE(edit, nullptr) << id;
        return edit;
    }
    static QString Text(platform::Dialog& page, int id) {
        return test_controls::TextOf(test_controls::Control(page, id));
    }
    static std::string Utf8(platform::Dialog& page, int id) { return Text(page, id).toStdString(); }

    // Focuses the field as a click would, with the caret at the end of its text.
    platform::EditControl* Focus(platform::Dialog& page, int id) {
        platform::EditControl* edit = Edit(page, id);
        edit->setFocus(Qt::MouseFocusReason);
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        return edit;
    }
    void Type(platform::Dialog& page, int id, const QString& keys) {
        QTest::keyClicks(Focus(page, id), keys);
    }
    void Paste(platform::Dialog& page, int id, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(Focus(page, id), QKeySequence::Paste);
    }

    // Every result field of the page shows what the calculation gives for the entries on
    // screen: the page and rivkam-calc cannot disagree.
    void ExpectMainsConsistent() {
        auto& page = dlg.m_mainsPage;
        const calc::MainsPageTexts texts = calc::ComputeMainsPage(page.Entries());
        EXPECT_EQ(Utf8(page, ids::kIdcPower), texts.power);
        EXPECT_EQ(Utf8(page, ids::kIdcCoreSection), texts.coreSection);
        EXPECT_EQ(Utf8(page, ids::kIdcPrimaryTurns), texts.primaryTurns);
        EXPECT_EQ(Utf8(page, ids::kIdcPrimaryWire), texts.primaryWire);
        for (int i = 0; i < calc::kWindingRows; ++i) {
            EXPECT_EQ(Utf8(page, ids::kRowControls[i].turns), texts.rows[i]->turns) << i;
            EXPECT_EQ(Utf8(page, ids::kRowControls[i].wire), texts.rows[i]->wire) << i;
        }
    }

    void ExpectPulseConsistent() {
        auto& page = dlg.m_pulsePage;
        const calc::PulsePageTexts texts = calc::ComputePulsePage(page.Entries());
        EXPECT_EQ(Utf8(page, ids::kIdcOverallPower), texts.overallPower);
        EXPECT_EQ(Utf8(page, ids::kIdcPower), texts.usedPower);
        EXPECT_EQ(Utf8(page, ids::kIdcPrimaryTurns), texts.primaryTurns);
        EXPECT_EQ(Utf8(page, ids::kIdcPrimaryWire), texts.primaryWire);
        for (int i = 0; i < calc::kWindingRows; ++i) {
            EXPECT_EQ(Utf8(page, ids::kRowControls[i].turns), texts.rows[i]->turns) << i;
            EXPECT_EQ(Utf8(page, ids::kRowControls[i].wire), texts.rows[i]->wire) << i;
        }
        EXPECT_EQ(test_controls::Control(page, ids::kIdcRingWarning)->isVisible(),
                  texts.ringTooSmall);
    }

    MessageBoxRecorder messages;
};
