// The pulse page in the real main window, typed into with real keys.

#include <QColor>
#include <QPalette>

#include "tests/platform/controls.h"
#include "tests/ui/page_fixture.h"

namespace {

using ids::kRowControls;
const int kRow1Voltage = kRowControls[0].voltage;
const int kRow1Current = kRowControls[0].current;
const QString kFiveHundredWatts = "Расчет ведется до мощности 500 Вт";

class PulsePage : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Choose(ids::kCmdPulseTransformer);
    }
    bool WarningShown() { return test_controls::Control(page, ids::kIdcRingWarning)->isVisible(); }

    ui::CTransPulse& page = dlg.m_pulsePage;
};

TEST_F(PulsePage, StartsFreshWithTheSaturationVoltage) {
    EXPECT_EQ(Text(page, ids::kIdcSaturation), "1.6");
    EXPECT_EQ(Text(page, ids::kIdcOverallPower), "0.0");
    for (const int id : {ids::kIdcPower, ids::kIdcPrimaryTurns, ids::kIdcPrimaryWire}) {
        EXPECT_EQ(Text(page, id), "#####") << id;
    }
    for (const ids::RowControls& row : kRowControls) {
        EXPECT_EQ(Text(page, row.wire), "#####");
        EXPECT_EQ(Text(page, row.turns), "#####");
    }
    for (const int id : {ids::kIdcSupply, ids::kIdcFrequency, ids::kIdcInduction,
                         ids::kIdcOuterDiameter, ids::kIdcInnerDiameter, ids::kIdcRingHeight}) {
        EXPECT_EQ(Text(page, id), "") << id;
    }
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(Text(page, ids::kIdcPulseHelp).size(), 600);
    EXPECT_EQ(Text(page, ids::kIdcAtLeastSign), ">=");
    EXPECT_EQ(test_controls::Control(page, ids::kIdcAtLeastSign)->font().family(), "Arial Black");
    EXPECT_EQ(test_controls::Control(page, ids::kIdcPower)->palette().color(QPalette::WindowText),
              QColor(100, 0, 0));
}

TEST_F(PulsePage, TypingTheExampleGivesItsFiguresAfterEveryKeystroke) {
    TypePulseExample();
    EXPECT_EQ(Text(page, ids::kIdcPower), "124.8");
    EXPECT_EQ(Text(page, ids::kIdcOverallPower), "270.0");
    EXPECT_EQ(Text(page, ids::kIdcPrimaryTurns), "47");
    EXPECT_EQ(Text(page, ids::kIdcPrimaryWire), "0.54/0.23");
    EXPECT_EQ(Text(page, kRowControls[0].turns), "3");
    EXPECT_EQ(Text(page, kRowControls[0].wire), "1.34/1.41");
    EXPECT_EQ(Text(page, kRowControls[1].turns), "7");
    EXPECT_EQ(Text(page, kRowControls[1].wire), "0.73/0.42");
    EXPECT_FALSE(WarningShown());
    ExpectPulseConsistent();
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PulsePage, RingWarningFollowsTheUsedPower) {
    Type(page, kRowControls[2].voltage, "12");
    Type(page, kRowControls[2].current, "2");
    EXPECT_EQ(Text(page, ids::kIdcOverallPower), "0.0");
    EXPECT_TRUE(WarningShown());  // a used power and no ring
    TypePulseExample();
    EXPECT_EQ(Text(page, ids::kIdcPower), "156.0");
    EXPECT_FALSE(WarningShown());
    // Editing only a row re-judges the ring against the new power and leaves 1073 alone.
    Type(page, kRowControls[2].current, "0");
    EXPECT_EQ(Text(page, ids::kIdcPower), "436.8");
    EXPECT_EQ(Text(page, ids::kIdcOverallPower), "270.0");
    EXPECT_TRUE(WarningShown());
    ExpectPulseConsistent();
}

TEST_F(PulsePage, CommaEntersEveryDecimalFieldAsAPoint) {
    for (const int id : {ids::kIdcInduction, ids::kIdcSaturation, ids::kIdcOuterDiameter,
                         ids::kIdcInnerDiameter, ids::kIdcRingHeight, kRow1Current}) {
        SCOPED_TRACE(id);
        test_controls::WriteTo(test_controls::Control(page, id), "");
        Type(page, id, "0,2");
        EXPECT_EQ(Text(page, id), "0.2");
    }
    for (const int id : {ids::kIdcSupply, ids::kIdcFrequency, kRow1Voltage}) {
        SCOPED_TRACE(id);
        Type(page, id, "1,.a2");
        EXPECT_EQ(Text(page, id), "12");
    }
    ExpectPulseConsistent();
}

TEST_F(PulsePage, RingsWithHalfMillimetresCanBeTyped) {
    Type(page, ids::kIdcFrequency, "50000");
    Type(page, ids::kIdcInduction, "0.2");
    Type(page, ids::kIdcOuterDiameter, "31");
    Type(page, ids::kIdcInnerDiameter, "18.5");
    Type(page, ids::kIdcRingHeight, "7");
    EXPECT_EQ(Text(page, ids::kIdcInnerDiameter), "18.5");
    EXPECT_EQ(Text(page, ids::kIdcOverallPower), "78.4");
    ExpectPulseConsistent();
}

TEST_F(PulsePage, UsedPowerAbove600RollsTheFieldBackWithThe500WattMessage) {
    Type(page, kRow1Voltage, "100");
    Type(page, kRow1Current, "4.7");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, kFiveHundredWatts);
    EXPECT_EQ(Text(page, kRow1Current), "4.");
    EXPECT_EQ(Text(page, ids::kIdcPower), "520.0");
    ExpectPulseConsistent();
}

TEST_F(PulsePage, PastedCurrentRollsBackOneCharacterAndOneMessageAtATime) {
    Type(page, kRow1Voltage, "100");
    Paste(page, kRow1Current, "4700");
    EXPECT_EQ(messages.boxes.size(), 3u);
    EXPECT_EQ(Text(page, kRow1Current), "4");
    EXPECT_EQ(Text(page, ids::kIdcPower), "520.0");
    ExpectPulseConsistent();
}

// A pasted negative voltage can leave the page above its limit: shortening it raises the
// power, down to the empty field. Then any entry rolls back to nothing, a long pasted one
// too, one character and one message at a time, however many characters it has.
TEST_F(PulsePage, PageAboveItsLimitRollsALongPasteBackToNothing) {
    Paste(page, kRow1Voltage, "-100");
    Type(page, kRow1Current, "9");
    Type(page, kRowControls[1].voltage, "100");
    Type(page, kRowControls[1].current, "9");
    ASSERT_TRUE(messages.boxes.empty());
    QTest::keyClick(Focus(page, kRow1Voltage), Qt::Key_Backspace);
    EXPECT_EQ(Text(page, kRow1Voltage), "");
    EXPECT_EQ(messages.boxes.size(), 3u);  // for -10, -1 and -
    EXPECT_EQ(Text(page, ids::kIdcPower), "1170.0");

    const int length = 3000;
    Paste(page, ids::kIdcFrequency, QString(length, u'7'));
    EXPECT_EQ(Text(page, ids::kIdcFrequency), "");
    EXPECT_EQ(messages.boxes.size(), 3u + length);
    EXPECT_EQ(messages.boxes.back().text, kFiveHundredWatts);
    ExpectPulseConsistent();
}

// A current of forty digits, written where a paste would be cut to the field's width, makes
// a used power beyond any float: "#####" on the page, yet over the limit, and rolled back.
TEST_F(PulsePage, InfiniteUsedPowerRollsTheFieldBack) {
    TypePulseExample();
    Type(page, kRowControls[2].voltage, "100");
    test_controls::WriteTo(Focus(page, kRowControls[2].current), "1" + QString(40, u'0'));
    EXPECT_EQ(messages.boxes.size(), 40u);
    EXPECT_EQ(Text(page, kRowControls[2].current), "1");
    EXPECT_EQ(Text(page, ids::kIdcPower), "254.8");
    EXPECT_FALSE(WarningShown());
    ExpectPulseConsistent();
}

// A ring beyond any float shows "#####" as its overall power, and carries any used power.
TEST_F(PulsePage, InfiniteRingShowsNoWarning) {
    TypePulseExample();
    Paste(page, ids::kIdcOuterDiameter, "1" + QString(40, u'0'));
    EXPECT_EQ(Text(page, ids::kIdcOverallPower), "#####");
    EXPECT_EQ(Text(page, ids::kIdcPower), "124.8");
    EXPECT_FALSE(WarningShown());
    ExpectPulseConsistent();
}

TEST_F(PulsePage, UsedPowerOf600PassesWithoutMessage) {
    Type(page, kRow1Voltage, "100");
    Type(page, kRow1Current, "4.615");
    EXPECT_EQ(Text(page, ids::kIdcPower), "600.0");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PulsePage, LongPastedTextIsCleanedAtOnce) {
    const QString junk(10000, QLatin1Char('x'));
    test_controls::WriteTo(test_controls::Control(page, ids::kIdcSaturation), "");
    Paste(page, ids::kIdcSaturation, junk + "0.3" + junk);
    EXPECT_EQ(Text(page, ids::kIdcSaturation), "0.3");
    Paste(page, kRow1Current, QString(10000, QChar(0x0436)));  // Cyrillic letters
    EXPECT_EQ(Text(page, kRow1Current), "");
    ExpectPulseConsistent();
}

TEST_F(PulsePage, SwitchingPagesChangesNoText) {
    TypePulseExample();
    Choose(ids::kCmdMainsTransformer);
    Choose(ids::kCmdPulseTransformer);
    EXPECT_EQ(Text(page, ids::kIdcPower), "124.8");
    EXPECT_EQ(Text(page, ids::kIdcInduction), "0.2");
    ExpectPulseConsistent();
}

}  // namespace
