// Dialogs built from templates: placement in dialog units, the defaults of Enter, Escape
// and the close box, visibility through containers, focus and caret, and the text colour.

#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include "platform/application.h"
#include "platform/ids.h"
#include "platform/window.h"
#include "tests/platform/controls.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/modal_probe.h"

namespace {

using test_dialogs::kIdcDigits;
using test_dialogs::kIdcPageEdit;
using test_dialogs::kIdcScrolls;
using test_dialogs::kIdcStatic;

TEST(MulDiv, RoundsHalfAwayFromZeroWithoutOverflow) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {10, 6, 4, 15}, {35, 6, 4, 53}, {445, 6, 4, 668},       {-5, 3, 2, -8},
        {5, -3, 2, -8}, {7, 1, 2, 4},   {2000000000, 3, 2, -1},  // the quotient does not fit
        {1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "*" + std::to_string(c.b) + "/" + std::to_string(c.c));
        EXPECT_EQ(platform::MulDiv(c.a, c.b, c.c), c.expected);
    }
}

using DialogLayout = DialogFixture;

TEST_F(DialogLayout, DialogUnitsComeFromTheDialogFont) {
    // "Arial Narrow" 10 pt at 96 dpi is a 13-pixel Liberation Sans Narrow: the 52 letters
    // average 6 pixels, and the font is 15 pixels high.
    EXPECT_EQ(dialog.DialogUnits().cx, 6);
    EXPECT_EQ(dialog.DialogUnits().cy, 15);
    EXPECT_EQ(dialog.size(), QSize(300, 225));
    EXPECT_EQ(test_controls::Control(dialog, kIdcDigits)->geometry(), QRect(15, 19, 53, 23));
    EXPECT_EQ(dialog.page.geometry(), QRect(15, 94, 150, 94));
    EXPECT_EQ(dialog.page.parentWidget(), &dialog);
}

TEST_F(DialogLayout, ControlsCarryTheirIdentifierAsObjectName) {
    for (const auto& [id, widget] : test_controls::Controls(dialog)) {
        SCOPED_TRACE(id);
        EXPECT_EQ(widget->objectName(), QString::number(id));
        EXPECT_EQ(widget->objectName().toInt(), id);
    }
    EXPECT_EQ(test_controls::Controls(dialog).size(), 6u);
}

// --- dialog defaults -------------------------------------------------------------------

struct EndingCase {
    const char* name;
    std::function<void(QWidget*)> end;
    int expected;
};

TEST(DialogDefaults, ModalDialogReturnsOkForEnterAndCancelForEscapeOrCloseBox) {
    const EndingCase cases[] = {
        {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, platform::kIdOk},
        {"keypad Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); },
         platform::kIdOk},
        {"OK button",
         [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("1"), Qt::LeftButton); },
         platform::kIdOk},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, platform::kIdCancel},
        {"close box", CloseWithCloseBox, platform::kIdCancel},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_dialogs::TestDialog dialog;
        int result = 0;
        const bool opened =
            RunWithModal([&] { result = dialog.DoModal(); }, [](QWidget*) {}, c.end);
        EXPECT_TRUE(opened);
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

using PageDefaults = DialogFixture;

TEST_F(PageDefaults, PageEndedByEnterOrEscapeHidesAndKeepsItsTexts) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        platform::ShowWindow(&dialog.page, platform::Show::kShow);
        PageEdit()->setFocus();
        QTest::keyClicks(PageEdit(), "42");
        QTest::keyClick(PageEdit(), key);

        EXPECT_FALSE(dialog.page.isVisible());
        EXPECT_TRUE(dialog.isVisible());
        platform::ShowWindow(&dialog.page, platform::Show::kShow);
        EXPECT_EQ(PageEdit()->text(), "42");
        test_controls::WriteTo(PageEdit(), "");
    }
}

// --- visibility ------------------------------------------------------------------------

TEST(Visibility, ControlIsVisibleOnlyWhileItAndEveryContainerAreShown) {
    struct Step {
        const char* name;
        bool dialogShown, pageShown, editShown, expected;
    };
    const Step steps[] = {
        {"nothing shown", false, false, true, false},
        {"page hidden in a shown dialog", true, false, true, false},
        {"all shown", true, true, true, true},
        {"shown page in a hidden dialog", false, true, true, false},
        {"hidden edit on a shown page", true, true, false, false},
        {"all shown again", true, true, true, true},
    };
    test_dialogs::TestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QWidget* edit = test_controls::Control(dialog.page, kIdcPageEdit);
    const auto show = [](bool shown) {
        return shown ? platform::Show::kShow : platform::Show::kHide;
    };
    EXPECT_FALSE(platform::IsWindowVisible(&dialog.page));  // a page starts hidden
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        platform::ShowWindow(&dialog, show(step.dialogShown));
        platform::ShowWindow(&dialog.page, show(step.pageShown));
        platform::ShowWindow(edit, show(step.editShown));
        EXPECT_EQ(platform::IsWindowVisible(edit), step.expected);
    }
}

// --- focus and caret -------------------------------------------------------------------

using FocusAndCaret = DialogFixture;

TEST_F(FocusAndCaret, SelectionAndCaretFollowTheCharacterIndices) {
    QLineEdit* edit = Edit(kIdcScrolls);
    edit->setFocus();
    EXPECT_EQ(platform::GetFocus(), edit);
    test_controls::WriteTo(edit, "12345");

    platform::SetSel(edit, 2, 2);
    EXPECT_EQ(platform::CaretIndex(edit), 2);
    EXPECT_FALSE(edit->hasSelectedText());

    platform::SetSel(edit, 0, 3);
    EXPECT_EQ(edit->selectedText(), "123");
    EXPECT_EQ(platform::CaretIndex(edit), 3);

    platform::SetSel(edit, 9, 9);  // past the end: the end
    EXPECT_EQ(platform::CaretIndex(edit), 5);

    EXPECT_EQ(platform::CaretIndex(test_controls::Control(dialog, kIdcStatic)), -1);
}

TEST_F(FocusAndCaret, HidingThePageThatHoldsTheFocusMovesItToNoOtherControl) {
    const std::function<void()> hiders[] = {
        [this] { platform::ShowWindow(&dialog.page, platform::Show::kHide); },
        [this] { QTest::keyClick(PageEdit(), Qt::Key_Escape); },
    };
    for (size_t i = 0; i < std::size(hiders); ++i) {
        SCOPED_TRACE(i);
        platform::ShowWindow(&dialog.page, platform::Show::kShow);
        PageEdit()->setFocus();
        ASSERT_EQ(platform::GetFocus(), PageEdit());
        hiders[i]();
        EXPECT_FALSE(dialog.page.isVisible());
        EXPECT_EQ(platform::GetFocus(), nullptr);
    }
}

TEST_F(FocusAndCaret, ShowingAPageLeavesTheFocusAndTheSelectionAlone) {
    QLineEdit* edit = Edit(kIdcScrolls);
    test_controls::WriteTo(edit, "123");
    platform::SetSel(edit, 1, 1);
    edit->setFocus();
    platform::ShowWindow(&dialog.page, platform::Show::kShow);
    EXPECT_EQ(platform::GetFocus(), edit);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(platform::CaretIndex(edit), 1);
}

// --- text colour -----------------------------------------------------------------------

bool HasPixelOfHue(const QImage& image, const std::function<bool(QColor)>& test) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y))) return true;
        }
    }
    return false;
}

using TextColour = DialogFixture;

TEST_F(TextColour, PageColourReachesEveryControl) {
    const QColor green(0, 80, 0);
    dialog.page.SetTextColour(green);
    dialog.SetTextColour(QColor(100, 0, 0));
    platform::ShowWindow(&dialog.page, platform::Show::kShow);
    for (const auto& [id, widget] : test_controls::Controls(dialog.page)) {
        SCOPED_TRACE(id);
        EXPECT_EQ(widget->palette().color(QPalette::Text), green);
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), green);
    }
    for (const auto& [id, widget] : test_controls::Controls(dialog)) {
        SCOPED_TRACE(id);
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(100, 0, 0));
    }

    // Drawn, the text of an edit and of a static shows the colour.
    test_controls::WriteTo(PageEdit(), "888");
    const auto greenish = [](QColor c) {
        return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    };
    const auto reddish = [](QColor c) {
        return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
    };
    EXPECT_TRUE(HasPixelOfHue(PageEdit()->grab().toImage(), greenish));
    EXPECT_TRUE(
        HasPixelOfHue(test_controls::Control(dialog, kIdcStatic)->grab().toImage(), reddish));
}

}  // namespace
