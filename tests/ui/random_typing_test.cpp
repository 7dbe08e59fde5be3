// Random keystrokes into the fields of a shown page: after each one, every result field
// shows what the calculation gives for the entries on screen, and the power stays within
// the page's limit.

#include <random>

#include "calc/result_text.h"
#include "tests/ui/page_fixture.h"

namespace {

using ids::kRowControls;

constexpr Qt::Key kKeys[] = {Qt::Key_0,     Qt::Key_1,         Qt::Key_2,      Qt::Key_5,
                             Qt::Key_9,     Qt::Key_Period,    Qt::Key_Comma,  Qt::Key_A,
                             Qt::Key_Minus, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                             Qt::Key_End,   Qt::Key_Left};

class RandomTyping : public PageFixture {
protected:
    // Keys land in the fields in bursts, so the numbers grow large enough to hit the limit.
    template <class Check>
    void TypeAtRandom(platform::Dialog& page, const std::vector<int>& fields, double limit,
                      Check check) {
        std::mt19937 random(20261217);
        for (int burst = 0; burst < 120; ++burst) {
            const int id = fields[random() % fields.size()];
            platform::EditControl* edit = Focus(page, id);
            for (int k = 0; k < 4; ++k) {
                const Qt::Key key = kKeys[random() % std::size(kKeys)];
                SCOPED_TRACE(testing::Message()
                             << "burst " << burst << " field " << id << " key " << key);
                QTest::keyClick(edit, key);
                check();
                const std::string power = Utf8(page, ids::kIdcPower);
                EXPECT_LE(calc::ReadLeadingDecimal(power), limit);
            }
        }
    }
};

TEST_F(RandomTyping, MainsPageAlwaysShowsTheCalculationOfItsEntries) {
    Choose(ids::kCmdMainsTransformer);
    std::vector<int> fields = {ids::kIdcSupply};
    for (int i = 0; i < 3; ++i) {
        fields.push_back(kRowControls[i].voltage);
        fields.push_back(kRowControls[i].current);
    }
    TypeAtRandom(dlg.m_mainsPage, fields, 10000.0, [this] { ExpectMainsConsistent(); });
    EXPECT_FALSE(messages.boxes.empty()) << "the sequence should reach the limit";
}

TEST_F(RandomTyping, PulsePageAlwaysShowsTheCalculationOfItsEntries) {
    Choose(ids::kCmdPulseTransformer);
    std::vector<int> fields = {ids::kIdcSupply,    ids::kIdcSaturation,    ids::kIdcFrequency,
                               ids::kIdcInduction, ids::kIdcOuterDiameter, ids::kIdcInnerDiameter,
                               ids::kIdcRingHeight};
    for (int i = 0; i < 3; ++i) {
        fields.push_back(kRowControls[i].voltage);
        fields.push_back(kRowControls[i].current);
    }
    TypeAtRandom(dlg.m_pulsePage, fields, 600.0, [this] { ExpectPulseConsistent(); });
    EXPECT_FALSE(messages.boxes.empty()) << "the sequence should reach the limit";
}

}  // namespace
