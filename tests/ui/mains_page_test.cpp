// The mains page in the real main window, typed into with real keys.

#include <QColor>
#include <QInputMethodEvent>
#include <QPalette>

#include "platform/message_box.h"
#include "tests/platform/controls.h"
#include "tests/ui/page_fixture.h"

namespace {

using ids::kRowControls;
const int kRow1Voltage = kRowControls[0].voltage;
const int kRow1Current = kRowControls[0].current;
const QString kTenKilowatts = "Расчет ведется до мощности 10 кВт";

class MainsPage : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Choose(ids::kCmdMainsTransformer);
    }
    ui::CDalgor& page = dlg.m_mainsPage;
};

TEST_F(MainsPage, StartsWith220AndNoResults) {
    EXPECT_EQ(Text(page, ids::kIdcSupply), "220");
    for (const int id :
         {ids::kIdcPower, ids::kIdcCoreSection, ids::kIdcPrimaryTurns, ids::kIdcPrimaryWire}) {
        EXPECT_EQ(Text(page, id), "#####") << id;
    }
    for (const ids::RowControls& row : kRowControls) {
        EXPECT_EQ(Text(page, row.voltage), "");
        EXPECT_EQ(Text(page, row.current), "");
        EXPECT_EQ(Text(page, row.wire), "#####");
        EXPECT_EQ(Text(page, row.turns), "#####");
    }
    EXPECT_TRUE(Text(page, ids::kIdcMainsHelp).startsWith("Расчет может начинаться с  вводом"));
    EXPECT_TRUE(Text(page, ids::kIdcMainsHelp).endsWith("Расчетные  данные   можно распечатать."));
    EXPECT_EQ(test_controls::Control(page, ids::kIdcPower)->palette().color(QPalette::WindowText),
              QColor(0, 80, 0));
}

TEST_F(MainsPage, TypingTheExampleGivesItsFiguresAfterEveryKeystroke) {
    Type(page, kRow1Voltage, "12");
    ExpectMainsConsistent();
    Type(page, kRow1Current, "2");
    EXPECT_EQ(Text(page, ids::kIdcPower), "28.2");
    EXPECT_EQ(Text(page, ids::kIdcCoreSection), "6.11");
    EXPECT_EQ(Text(page, ids::kIdcPrimaryTurns), "1800");
    EXPECT_EQ(Text(page, ids::kIdcPrimaryWire), "0.29/0.06");
    EXPECT_EQ(Text(page, kRowControls[0].turns), "98");
    EXPECT_EQ(Text(page, kRowControls[0].wire), "1.13/1.01");
    EXPECT_EQ(Text(page, kRowControls[1].turns), "#####");
    ExpectMainsConsistent();

    // Deleting the supply leaves the power and the rows, and takes the primary away.
    Focus(page, ids::kIdcSupply);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(test_controls::Control(page, ids::kIdcSupply), Qt::Key_Backspace);
        ExpectMainsConsistent();
    }
    EXPECT_EQ(Text(page, ids::kIdcPower), "28.2");
    EXPECT_EQ(Text(page, ids::kIdcPrimaryTurns), "#####");
    EXPECT_EQ(Text(page, ids::kIdcPrimaryWire), "#####");
    EXPECT_EQ(Text(page, kRowControls[0].turns), "98");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(MainsPage, CommaEntersCurrentsAsAPointAndNeverReachesWholeNumbers) {
    Type(page, kRow1Current, "1,5");
    EXPECT_EQ(Text(page, kRow1Current), "1.5");
    Type(page, kRow1Voltage, "1,2.4");
    EXPECT_EQ(Text(page, kRow1Voltage), "124");
    Type(page, ids::kIdcSupply, ",.");
    EXPECT_EQ(Text(page, ids::kIdcSupply), "220");
    // A point first into an empty current.
    Type(page, kRowControls[1].current, ".");
    EXPECT_EQ(Text(page, kRowControls[1].current), "0.");
    ExpectMainsConsistent();
}

TEST_F(MainsPage, FilterEndsOnACleanTextWhateverIsWritten) {
    const struct {
        const char* written;
        const char* shown;
    } cases[] = {
        {"007", "7"}, {"ab", ""}, {"a.b", "0."}, {"..5", "0.5"}, {"1,5", "15"}, {"x1y2.5z", "12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        test_controls::WriteTo(test_controls::Control(page, kRow1Current), c.written);
        EXPECT_EQ(Text(page, kRow1Current), c.shown);
        ExpectMainsConsistent();
    }
}

TEST_F(MainsPage, CaretStandsAtTheEndAfterTypingInTheMiddle) {
    Type(page, kRow1Current, "125");
    platform::EditControl* current = Edit(page, kRow1Current);
    current->setCursorPosition(1);
    QTest::keyClick(current, Qt::Key_0);
    EXPECT_EQ(Text(page, kRow1Current), "1025");
    EXPECT_EQ(current->cursorPosition(), 4);
}

TEST_F(MainsPage, PowerAboveTenKilowattsRollsTheFieldBack) {
    Type(page, kRow1Voltage, "100");
    Type(page, kRow1Current, "85");
    EXPECT_EQ(Text(page, ids::kIdcPower), "10000.0");
    EXPECT_TRUE(messages.boxes.empty());

    test_controls::WriteTo(test_controls::Control(page, kRow1Current), "");
    Type(page, kRow1Current, "86");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, kTenKilowatts);
    EXPECT_EQ(messages.boxes[0].caption, platform::ApplicationTitle());
    EXPECT_EQ(Text(page, kRow1Current), "8");
    EXPECT_EQ(Text(page, ids::kIdcPower), "941.2");
    ExpectMainsConsistent();
}

TEST_F(MainsPage, RollBackRemovesTheLastCharacterNotTheTypedOne) {
    Type(page, kRow1Voltage, "100");
    Type(page, kRow1Current, "50");
    platform::EditControl* current = Edit(page, kRow1Current);
    current->setCursorPosition(0);
    QTest::keyClick(current, Qt::Key_9);  // 950 A, then 95 A: both over the limit
    EXPECT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(Text(page, kRow1Current), "9");
    EXPECT_EQ(current->cursorPosition(), 1);
    ExpectMainsConsistent();
}

// A current of forty digits, written where a paste would be cut to the field's width, makes
// a power beyond any float: it shows "#####" but is far over the limit, and rolls back.
TEST_F(MainsPage, InfinitePowerRollsTheFieldBack) {
    Type(page, kRow1Voltage, "100");
    test_controls::WriteTo(Focus(page, kRow1Current), "1" + QString(40, u'0'));
    EXPECT_EQ(messages.boxes.size(), 39u);
    EXPECT_EQ(Text(page, kRow1Current), "10");
    EXPECT_EQ(Text(page, ids::kIdcPower), "1176.5");
    ExpectMainsConsistent();
}

// A real message box takes the keyboard focus with it until the window system gives the
// main window back; the roll-back goes on with the field it started on all the same, and
// the field keeps the focus of its window.
TEST_F(MainsPage, RollBackGoesOnWhenTheBoxTakesTheFocusAway) {
    Type(page, kRow1Voltage, "100");
    Type(page, kRow1Current, "50");
    platform::EditControl* current = Edit(page, kRow1Current);
    current->setCursorPosition(0);
    const platform::MessageBoxHook recorder =
        platform::SetMessageBoxHook([this](const QString& text, const QString& caption) {
            messages.boxes.push_back({text, caption});
            QApplication::setActiveWindow(nullptr);
        });
    QTest::keyClick(current, Qt::Key_9);
    platform::SetMessageBoxHook(recorder);
    EXPECT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(Text(page, kRow1Current), "9");
    EXPECT_EQ(current->cursorPosition(), 1);
    EXPECT_EQ(current->window()->focusWidget(), current);
    ExpectMainsConsistent();
}

// An input method commits its text without a key press; a comma is still a point.
TEST_F(MainsPage, CommaFromAnInputMethodEntersAsAPoint) {
    platform::EditControl* current = Focus(page, kRow1Current);
    for (const QString& commit : {QStringLiteral("1"), QStringLiteral(","), QStringLiteral("5")}) {
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(current, &event);
    }
    EXPECT_EQ(Text(page, kRow1Current), "1.5");
    ExpectMainsConsistent();
}

// One message for each character removed, whole characters only: a pasted character
// beyond the basic plane goes at once, and the field never holds half of it.
TEST_F(MainsPage, RollBackRemovesWholeCharacters) {
    Type(page, kRow1Current, "86");
    for (const QString& pasted : {QStringLiteral("100😀"), QStringLiteral("100e\u0301")}) {
        SCOPED_TRACE(pasted.toStdString());
        messages.boxes.clear();
        test_controls::WriteTo(test_controls::Control(page, kRow1Voltage), "");
        Paste(page, kRow1Voltage, pasted);
        EXPECT_EQ(messages.boxes.size(), 2u);  // for the pasted text and for 100
        EXPECT_EQ(Text(page, kRow1Voltage), "10");
        ExpectMainsConsistent();
    }
}

TEST_F(MainsPage, EnterAndEscapeHideThePageAndKeepItsTexts) {
    Type(page, kRow1Voltage, "12");
    Type(page, kRow1Current, "2");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QTest::keyClick(Edit(page, kRow1Current), key);
        EXPECT_FALSE(platform::IsWindowVisible(&page));
        Choose(ids::kCmdMainsTransformer);
        EXPECT_TRUE(platform::IsWindowVisible(&page));
        EXPECT_EQ(Text(page, kRow1Current), "2");
        EXPECT_EQ(Text(page, ids::kIdcPower), "28.2");
    }
}

TEST_F(MainsPage, SwitchingPagesChangesNoText) {
    Type(page, kRow1Voltage, "12");
    Type(page, kRow1Current, "2.5");
    Choose(ids::kCmdPulseTransformer);
    EXPECT_FALSE(platform::IsWindowVisible(&page));
    Choose(ids::kCmdMainsTransformer);
    EXPECT_EQ(Text(page, kRow1Current), "2.5");
    EXPECT_EQ(Text(page, ids::kIdcPower), "35.3");
    ExpectMainsConsistent();
}

}  // namespace
