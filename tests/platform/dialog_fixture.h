#pragma once
// The tests' dialog, built, shown and active, with its controls at hand.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "tests/platform/test_dialogs.h"

class DialogFixture : public testing::Test {
protected:
    DialogFixture() { test_dialogs::UseTestResources(); }

    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)); }
    QLineEdit* PageEdit() const {
        return qobject_cast<QLineEdit*>(dialog.page.GetDlgItem(test_dialogs::kIdcPageEdit));
    }

    test_dialogs::TestDialog dialog;
};
