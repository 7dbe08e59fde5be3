#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/page_mapping.h"
#include "calc/pulse_calculator.h"
#include "calc/result_text.h"

namespace {

const std::string kNone = "#####";

struct Ring {
    std::string supply, frequency, induction, outer, inner, height;
    std::string saturation = "1.6";
};

calc::PulseEntryTexts Entries(const Ring& ring, const std::vector<calc::RowEntryTexts>& rows) {
    calc::PulseEntryTexts entries;
    entries.supply = ring.supply;
    entries.saturation = ring.saturation;
    entries.frequency = ring.frequency;
    entries.induction = ring.induction;
    entries.outer = ring.outer;
    entries.inner = ring.inner;
    entries.height = ring.height;
    for (std::size_t i = 0; i < rows.size(); ++i) entries.rows[i] = rows[i];
    return entries;
}

const Ring kExample = {"310", "50000", "0.2", "40", "25", "11"};
const std::vector<calc::RowEntryTexts> kExampleRows = {{"12", "5"}, {"24", "1.5"}};

Ring With(Ring ring, std::string Ring::*field, std::string value) {
    ring.*field = std::move(value);
    return ring;
}

struct ExpectedRow {
    std::string turns;
    std::string wire;
};

struct PulseCase {
    const char* name;
    calc::PulseEntryTexts entries;
    std::string used, primaryTurns, primaryWire;
    std::vector<ExpectedRow> rows;  // the first rows; the rest show "#####"
};

TEST(PulsePage, ResultTextsFromEntryTexts) {
    const PulseCase cases[] = {
        {"no entries", Entries({}, {}), kNone, kNone, kNone, {}},
        {"one row and nothing else",
         Entries({}, {{"12", "2"}}),
         "31.2",
         kNone,
         kNone,
         {{"0", "0.85/0.57"}}},
        {"the worked example",
         Entries(kExample, kExampleRows),
         "124.8",
         "47",
         "0.54/0.23",
         {{"3", "1.34/1.41"}, {"7", "0.73/0.42"}}},
        {"supply of 300 V: shown 46 turns, rows from 45",
         Entries(With(kExample, &Ring::supply, "300"), kExampleRows),
         "124.8",
         "46",
         "0.55/0.24",
         {{"3", "1.34/1.41"}, {"7", "0.73/0.42"}}},
        {"no induction",
         Entries(With(kExample, &Ring::induction, ""), kExampleRows),
         "124.8",
         kNone,
         "0.54/0.23",
         {{"0", "1.34/1.41"}, {"0", "0.73/0.42"}}},
        {"rows missing a current or a voltage",
         Entries(kExample, {{"12", ""}, {"", "1.5"}, {"24", "1.5"}}),
         "46.8",
         "47",
         "0.33/0.09",
         {{kNone, kNone}, {kNone, kNone}, {"7", "0.73/0.42"}}},
        {"exact half of the used power",
         Entries({}, {{"5", "2.5"}}),
         "16.2",
         kNone,
         kNone,
         {{"0", "0.95/0.71"}}},
        {"saturation equal to half the supply",
         Entries(With(kExample, &Ring::supply, "3"), kExampleRows),
         "124.8",
         kNone,
         kNone,
         {{"0", "1.34/1.41"}, {"0", "0.73/0.42"}}},
        // Beyond what can be typed: results stay defined and never wrap around.
        {"saturation beyond 32 bits",
         Entries(With(kExample, &Ring::saturation, "1e300"), kExampleRows),
         "124.8",
         kNone,
         kNone,
         {{kNone, "1.34/1.41"}, {kNone, "0.73/0.42"}}},
        {"primary turns beyond 32 bits",
         Entries(With(kExample, &Ring::induction, "0.0000000001"), kExampleRows),
         "124.8",
         "92727263233",
         "0.54/0.23",
         {{kNone, "1.34/1.41"}, {kNone, "0.73/0.42"}}},
        {"turns times voltage beyond 32 bits",
         Entries(With(kExample, &Ring::induction, "0.00001"), {{"2000000", "0.00001"}}),
         "26.0",
         "927274",
         "0.25/0.05",
         {{kNone, "0.00/0.00"}}},
        {"negative current pasted in",
         Entries(kExample, {{"12", "-2"}}),
         "-31.2",
         "47",
         kNone,
         {{"3", kNone}}},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::PulsePageTexts texts = calc::ComputePulsePage(c.entries);
        EXPECT_EQ(texts.usedPower, c.used);
        EXPECT_EQ(texts.primaryTurns, c.primaryTurns);
        EXPECT_EQ(texts.primaryWire, c.primaryWire);
        for (int i = 0; i < calc::kWindingRows; ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            ASSERT_TRUE(texts.rows[i].has_value());
            const ExpectedRow expected =
                i < static_cast<int>(c.rows.size()) ? c.rows[i] : ExpectedRow{kNone, kNone};
            EXPECT_EQ(texts.rows[i]->turns, expected.turns);
            EXPECT_EQ(texts.rows[i]->wire, expected.wire);
        }
    }
}

TEST(PulseCalculator, IntermediatesOfTheWorkedExamples) {
    calc::PulseInputs inputs;
    inputs.supplyVoltage = 310;
    inputs.saturationVoltage = 1.6;
    inputs.frequency = 50000;
    inputs.maxInduction = 0.2;
    inputs.outerDiameter = 40;
    inputs.innerDiameter = 25;
    inputs.ringHeight = 11;
    inputs.windings[0] = {.takesPart = true, .voltage = 12, .current = 5};
    inputs.windings[1] = {.takesPart = true, .voltage = 24, .current = 1.5};
    calc::PulseResults r = calc::PulseCalculator::Calculate(inputs);
    EXPECT_EQ(r.primaryVoltage, 153);
    EXPECT_NEAR(r.coreSection, 0.825f, 1e-6f);
    EXPECT_NEAR(r.primaryTurns, 46.3636f, 1e-4f);
    EXPECT_EQ(r.ratioTurns, 47);
    EXPECT_EQ(r.loadPower, 96.0f);

    inputs.supplyVoltage = 300;
    r = calc::PulseCalculator::Calculate(inputs);
    EXPECT_EQ(r.primaryVoltage, 148);
    EXPECT_NEAR(r.primaryTurns, 44.848f, 1e-3f);
    EXPECT_EQ(r.primaryTurnsText, "46");
    EXPECT_EQ(r.ratioTurns, 45);

    inputs.supplyVoltage = 311;  // the half of 311 counts as 155
    EXPECT_EQ(calc::PulseCalculator::Calculate(inputs).primaryVoltage, 153);
    inputs.supplyVoltage = 0;
    EXPECT_EQ(calc::PulseCalculator::Calculate(inputs).primaryVoltage, -1);
}

TEST(PulseCalculator, PowerLimitIsJudgedOnTheShownUsedPower) {
    const struct {
        const char* current;
        const char* used;
        bool exceeds;
    } cases[] = {
        {"4.615", "600.0", false},
        {"4.616", "600.1", true},
        {"4.7", "611.0", true},
        {"", "#####", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const calc::PulsePageTexts texts =
            calc::ComputePulsePage(Entries({}, {{"100", c.current}}));
        EXPECT_EQ(texts.usedPower, c.used);
        EXPECT_EQ(texts.overLimit, c.exceeds);
        EXPECT_EQ(calc::PulseCalculator::ExceedsPowerLimit(calc::ReadLeadingDecimal(c.used)),
                  c.exceeds);
    }
}

TEST(PulseCalculator, HiddenPageFindsNoRowAndShowsTheFreshPage) {
    const calc::PulsePageTexts texts =
        calc::ComputePulsePage(calc::PulseEntryTexts{}, calc::RowsTakingPart{});
    EXPECT_EQ(texts.overallPower, "0.0");
    EXPECT_EQ(texts.usedPower, kNone);
    EXPECT_EQ(texts.primaryTurns, kNone);
    EXPECT_EQ(texts.primaryWire, kNone);
    EXPECT_FALSE(texts.ringTooSmall);
    for (const auto& row : texts.rows) EXPECT_FALSE(row.has_value());
}

}  // namespace
