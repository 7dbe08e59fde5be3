#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/mains_calculator.h"
#include "calc/page_mapping.h"

namespace {

const std::string kNone = "#####";

calc::MainsEntryTexts Entries(const std::string& supply,
                              const std::vector<calc::RowEntryTexts>& rows) {
    calc::MainsEntryTexts entries;
    entries.supply = supply;
    for (std::size_t i = 0; i < rows.size(); ++i) entries.rows[i] = rows[i];
    return entries;
}

struct ExpectedRow {
    std::string turns;
    std::string wire;
};

struct MainsCase {
    const char* name;
    calc::MainsEntryTexts entries;
    std::string power, core, primaryTurns, primaryWire;
    std::vector<ExpectedRow> rows;  // the first rows; the rest show "#####"
    bool overLimit = false;
};

TEST(MainsPage, ResultTextsFromEntryTexts) {
    const MainsCase cases[] = {
        {"one winding",
         Entries("220", {{"12", "2"}}),
         "28.2",
         "6.11",
         "1800",
         "0.29/0.06",
         {{"98", "1.13/1.01"}}},
        {"two windings of the same power",
         Entries("220", {{"12", "1"}, {"24", "0.5"}}),
         "28.2",
         "6.11",
         "1800",
         "0.29/0.06",
         {{"98", "0.80/0.50"}, {"196", "0.57/0.25"}}},
        {"empty supply",
         Entries("", {{"12", "2"}}),
         "28.2",
         "6.11",
         kNone,
         kNone,
         {{"98", "1.13/1.01"}}},
        {"supply of 0",
         Entries("0", {{"12", "2"}}),
         "28.2",
         "6.11",
         kNone,
         kNone,
         {{"98", "1.13/1.01"}}},
        {"no complete row",
         Entries("220", {{"12", ""}, {"", "3"}}),
         kNone,
         kNone,
         kNone,
         kNone,
         {}},
        {"current of 0", Entries("220", {{"12", "0"}}), kNone, kNone, kNone, kNone, {}},
        {"current of 0.", Entries("220", {{"12", "0."}}), kNone, kNone, kNone, kNone, {}},
        {"a row without current beside one with",
         Entries("220", {{"5", ""}, {"12", "2"}}),
         "28.2",
         "6.11",
         "1800",
         "0.29/0.06",
         {{kNone, kNone}, {"98", "1.13/1.01"}}},
        {"exactly 10 kW is within the limit",
         Entries("220", {{"100", "85"}}),
         "10000.0",
         "115.00",
         "95",
         "5.39/22.85",
         {{"43", "7.38/42.73"}}},
        {"over 10 kW",
         Entries("220", {{"230", "37"}}),
         "10011.8",
         "115.07",
         "95",
         "5.40/22.87",
         {{"100", "4.87/18.60"}},
         true},
        // Beyond what can be typed: results stay defined and never wrap around.
        {"supply whose product with 50 overflows",
         Entries("42949673", {{"12", "2"}}),
         "28.2",
         "6.11",
         kNone,
         "0.00/0.00",
         {{"98", "1.13/1.01"}}},
        {"largest supply whose product with 50 fits",
         Entries("42949672", {{"12", "2"}}),
         "28.2",
         "6.11",
         "351427600",
         "0.00/0.00",
         {{"98", "1.13/1.01"}}},
        {"negative voltage pasted in",
         Entries("220", {{"-12", "2"}}),
         "-28.2",
         kNone,
         kNone,
         kNone,
         {{kNone, "1.13/1.01"}}},
        {"current of hundreds of digits: infinite power, over the limit",
         Entries("220", {{"12", std::string(400, '9')}}),
         kNone,
         kNone,
         kNone,
         kNone,
         {{kNone, kNone}},
         true},
        {"turns beyond 32 bits",
         Entries("220", {{"2000000000", "1e-30"}}),
         "0.0",
         "0.00",
         kNone,
         "0.00/0.00",
         {{kNone, "0.00/0.00"}}},
    };
    for (const MainsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::MainsPageTexts texts = calc::ComputeMainsPage(c.entries);
        EXPECT_EQ(texts.power, c.power);
        EXPECT_EQ(texts.coreSection, c.core);
        EXPECT_EQ(texts.primaryTurns, c.primaryTurns);
        EXPECT_EQ(texts.primaryWire, c.primaryWire);
        EXPECT_EQ(texts.overLimit, c.overLimit);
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

TEST(MainsCalculator, LimitIsJudgedOnThePowerAsShown) {
    const struct {
        double current;
        bool overLimit;
    } cases[] = {
        {85.0, false},        // 10000.0
        {85.0000034, false},  // 10000.0004, shown as 10000.0
        {85.0004, false},     // 10000.04, shown as 10000.0
        {85.0009, true},      // 10000.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        calc::MainsInputs inputs;
        inputs.supplyVoltage = 220;
        inputs.windings[0] = {.takesPart = true, .voltage = 100, .current = c.current};
        EXPECT_EQ(calc::MainsCalculator::Calculate(inputs).overLimit, c.overLimit);
    }
}

TEST(MainsCalculator, RowsThatDoNotTakePartAreNeitherReadNorWritten) {
    calc::MainsEntryTexts entries = Entries("220", {{"12", "2"}, {"230", "37"}});
    calc::RowsTakingPart takesPart{};
    takesPart[0] = true;
    const calc::MainsPageTexts texts = calc::ComputeMainsPage(entries, takesPart);
    EXPECT_EQ(texts.power, "28.2");
    EXPECT_FALSE(texts.overLimit);
    ASSERT_TRUE(texts.rows[0].has_value());
    for (int i = 1; i < calc::kWindingRows; ++i) EXPECT_FALSE(texts.rows[i].has_value());
}

TEST(MainsCalculator, HiddenPageFindsNoRow) {
    const calc::MainsPageTexts texts =
        calc::ComputeMainsPage(calc::MainsEntryTexts{}, calc::RowsTakingPart{});
    EXPECT_EQ(texts.power, kNone);
    EXPECT_EQ(texts.coreSection, kNone);
    EXPECT_EQ(texts.primaryTurns, kNone);
    EXPECT_EQ(texts.primaryWire, kNone);
}

TEST(MainsCalculator, SinglePrecisionStepsOfTheFirstExample) {
    calc::MainsInputs inputs;
    inputs.supplyVoltage = 220;
    inputs.windings[0] = {.takesPart = true, .voltage = 12, .current = 2.0};
    const calc::MainsResults r = calc::MainsCalculator::Calculate(inputs);
    EXPECT_EQ(r.power, static_cast<float>(24.0 * 1.1764705882352942));
    EXPECT_EQ(r.windings[0].power, 24.0f);
    EXPECT_EQ(r.primaryTurns, 1800);
    EXPECT_EQ(r.windings[0].turns, 98);
    EXPECT_TRUE(r.windings[0].hasValue);
}

}  // namespace
