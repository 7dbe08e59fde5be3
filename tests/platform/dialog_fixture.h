#pragma once
// The tests' dialog, built, shown and active, with its controls at hand.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/edit_control.h"

#include "tests/platform/controls.h"
#include "tests/platform/test_dialogs.h"

class DialogFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(test_controls::Control(dialog, id)); }
    QLineEdit* PageEdit() {
        return qobject_cast<QLineEdit*>(
            test_controls::Control(dialog.page, test_dialogs::kIdcPageEdit));
    }

    // Opens the edit's context menu as a right click does: the menu shown, or null.
    static QMenu* OpenContextMenu(QLineEdit* edit) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // After clip was pasted into the empty field that does not scroll: its text is the
    // start of the clip that fits, not nothing and not the whole clip.
    static void ExpectStartThatFits(const QLineEdit* edit, const QString& clip) {
        const QString text = edit->text();
        EXPECT_GT(text.size(), 2);
        EXPECT_TRUE(clip.startsWith(text));
        EXPECT_TRUE(dynamic_cast<const platform::EditControl*>(edit)->Fits(text));
    }

    test_dialogs::TestDialog dialog;
};
