// The verdicts on a page's powers: the power limits, the ring warning and the report's ring
// verdict. A power that cannot be shown shows "#####" either way, but an infinite one is
// judged as infinite, while NaN counts as 0 like a power without a value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/page_mapping.h"

namespace {

const std::string kNone = "#####";
const std::string kHundredsOfDigits = "1" + std::string(400, '0');

template <class Entries>
Entries WithRows(Entries entries, const std::vector<calc::RowEntryTexts>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) entries.rows[i] = rows[i];
    return entries;
}

// The same windings on both pages, against 10 kW and 600 W.
TEST(PowerVerdicts, LimitsJudgeTheShownNumberOrAnInfinity) {
    const struct {
        const char* name;
        std::vector<calc::RowEntryTexts> rows;
        std::string mainsPower;
        bool mainsOver;
        std::string usedPower;
        bool pulseOver;
    } cases[] = {
        {"mains power shown at its limit", {{"100", "85"}}, "10000.0", false, "11050.0", true},
        {"mains power shown above it", {{"100", "85.0009"}}, "10000.1", true, "11050.1", true},
        {"used power shown at its limit", {{"100", "4.615"}}, "542.9", false, "600.0", false},
        {"no power", {}, kNone, false, kNone, false},
        {"infinite current, pasted", {{"100", kHundredsOfDigits}}, kNone, true, kNone, true},
        {"finite current, power beyond a float", {{"100", "1e39"}}, kNone, true, kNone, true},
        {"minus infinity is within", {{"-100", "1e40"}}, kNone, false, kNone, false},
        {"NaN counts as 0", {{"100", "1e400"}, {"-100", "1e400"}}, kNone, false, kNone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::MainsPageTexts mains =
            calc::ComputeMainsPage(WithRows(calc::MainsEntryTexts{}, c.rows));
        EXPECT_EQ(mains.power, c.mainsPower);
        EXPECT_EQ(mains.overLimit, c.mainsOver);
        const calc::PulsePageTexts pulse =
            calc::ComputePulsePage(WithRows(calc::PulseEntryTexts{}, c.rows));
        EXPECT_EQ(pulse.usedPower, c.usedPower);
        EXPECT_EQ(pulse.overLimit, c.pulseOver);
    }
}

// An infinite ring is adequate, even for an infinite used power (which the page rolls back
// anyway); an infinite used power is too much for any finite ring.
TEST(PowerVerdicts, RingVerdictsJudgeTheShownNumberOrAnInfinity) {
    const struct {
        const char* name;
        const char* frequency;
        const char* outer;
        const char* inner;
        std::vector<calc::RowEntryTexts> rows;
        std::string overall;
        std::string used;
        bool warned;
        bool adequateInReport;
    } cases[] = {
        {"finite ring and use", "50000", "40", "25", {{"12", "5"}}, "270.0", "78.0", false, true},
        {"infinite ring", "50000", "1e40", "25", {{"100", "4"}}, kNone, "520.0", false, true},
        {"infinite use", "50000", "40", "25", {{"100", "1e40"}}, "270.0", kNone, true, false},
        {"both infinite", "50000", "1e40", "25", {{"100", "1e40"}}, kNone, kNone, false, true},
        {"infinitely wide hole", "50000", "40", "1e40", {}, kNone, kNone, true, false},
        {"NaN ring counts as 0", "", "1e40", "25", {{"12", "5"}}, kNone, "78.0", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc::PulseEntryTexts entries = WithRows(calc::PulseEntryTexts{}, c.rows);
        entries.frequency = c.frequency;
        entries.induction = "0.2";
        entries.outer = c.outer;
        entries.inner = c.inner;
        entries.height = "11";
        const calc::PulsePageTexts texts = calc::ComputePulsePage(entries);
        EXPECT_EQ(texts.overallPower, c.overall);
        EXPECT_EQ(texts.usedPower, c.used);
        EXPECT_EQ(texts.ringTooSmall, c.warned);
        EXPECT_EQ(calc::PulseReportVerdict(entries, texts.overallPower, texts.usedPower).adequate,
                  c.adequateInReport);
    }
}

}  // namespace
