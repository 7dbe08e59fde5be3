// An edit's write, typed or from code, notifies its owner before the write returns;
// writes made inside a handler nest.

#include <vector>

#include "platform/window.h"
#include "tests/platform/controls.h"
#include "tests/platform/dialog_fixture.h"

namespace {

using test_dialogs::kIdcDigits;
using test_dialogs::kIdcNoScroll;
using test_dialogs::kIdcScrolls;
using test_dialogs::kIdcStatic;
using Log = std::vector<test_dialogs::Notification>;

using EditNotifications = DialogFixture;

TEST_F(EditNotifications, BuildingTheDialogSendsNothing) {
    EXPECT_EQ(dialog.log, Log{});
}

TEST_F(EditNotifications, TypedCharacterSendsUpdateThenChange) {
    QTest::keyClick(Edit(kIdcDigits), Qt::Key_7);
    EXPECT_EQ(dialog.log, (Log{{'U', kIdcDigits, "7"}, {'C', kIdcDigits, "7"}}));
}

TEST_F(EditNotifications, WriteInsideAHandlerCompletesBeforeTheOuterRunGoesOn) {
    QTest::keyClick(Edit(kIdcNoScroll), Qt::Key_1);
    dialog.log.clear();

    // The update handler drops the "x": its write runs update and change at once, and
    // only then does the typed character's own change arrive, reading the field anew.
    QTest::keyClick(Edit(kIdcNoScroll), Qt::Key_X);
    EXPECT_EQ(dialog.log, (Log{{'U', kIdcNoScroll, "1x"},
                               {'U', kIdcNoScroll, "1"},
                               {'C', kIdcNoScroll, "1"},
                               {'C', kIdcNoScroll, "1"}}));
    EXPECT_EQ(Edit(kIdcNoScroll)->text(), "1");
}

TEST_F(EditNotifications, CodeWritesNestAsDeepAsTheHandlersWrite) {
    test_controls::WriteTo(Edit(kIdcNoScroll), "xx5");
    EXPECT_EQ(dialog.log, (Log{{'U', kIdcNoScroll, "xx5"},
                               {'U', kIdcNoScroll, "x5"},
                               {'U', kIdcNoScroll, "5"},
                               {'C', kIdcNoScroll, "5"},
                               {'C', kIdcNoScroll, "5"},
                               {'C', kIdcNoScroll, "5"}}));
}

TEST_F(EditNotifications, CodeWriteNotifiesBeforeReturningEvenWithTheSameText) {
    for (int write = 1; write <= 2; ++write) {
        SCOPED_TRACE(write);
        dialog.log.clear();
        test_controls::WriteTo(Edit(kIdcScrolls), "abc");
        EXPECT_EQ(dialog.log, (Log{{'U', kIdcScrolls, "abc"}, {'C', kIdcScrolls, "abc"}}));
    }
}

TEST_F(EditNotifications, DeletingByKeyNotifiesToo) {
    test_controls::WriteTo(Edit(kIdcScrolls), "12");
    dialog.log.clear();
    QTest::keyClick(Edit(kIdcScrolls), Qt::Key_Backspace);
    EXPECT_EQ(dialog.log, (Log{{'U', kIdcScrolls, "1"}, {'C', kIdcScrolls, "1"}}));
}

TEST_F(EditNotifications, StaticsSendNothing) {
    test_controls::WriteTo(test_controls::Control(dialog, kIdcStatic), "Новый текст");
    EXPECT_EQ(test_controls::TextOf(test_controls::Control(dialog, kIdcStatic)), "Новый текст");
    EXPECT_EQ(dialog.log, Log{});
}

}  // namespace
