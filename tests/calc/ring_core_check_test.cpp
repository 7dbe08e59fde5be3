#include <gtest/gtest.h>

#include <string>

#include "calc/page_mapping.h"
#include "calc/result_text.h"
#include "calc/ring_core_check.h"

namespace {

TEST(RingCoreCheck, OverallPowerOfTheExampleRing) {
    const calc::RingPower ring = calc::RingCoreCheck::OverallPower(50000, 0.2, 40, 25, 11);
    EXPECT_NEAR(ring.coreSection, 0.825f, 1e-6f);
    EXPECT_NEAR(ring.windowArea, 4.908739f, 1e-6f);
    EXPECT_EQ(ring.overallPowerText, "270.0");
}

TEST(RingCoreCheck, OverallPowerTexts) {
    const struct {
        const char* name;
        const char* frequency;
        const char* induction;
        const char* outer;
        const char* inner;
        const char* height;
        const char* expected;
    } cases[] = {
        {"no entries", "", "", "", "", "", "0.0"},
        {"hole wider than the ring", "50000", "0.2", "25", "40", "11", "-691.2"},
        {"hole wider, no frequency: no minus zero", "", "0.2", "25", "40", "11", "0.0"},
        {"decimal sizes", "50000", "0.2", "31", "18.5", "7", "78.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc::PulseEntryTexts entries;
        entries.frequency = c.frequency;
        entries.induction = c.induction;
        entries.outer = c.outer;
        entries.inner = c.inner;
        entries.height = c.height;
        EXPECT_EQ(calc::ComputeOverallPowerText(entries), c.expected);
    }
}

TEST(RingCoreCheck, WarningComparesTheShownTexts) {
    const struct {
        const char* overall;
        const char* used;
        bool tooSmall;
    } cases[] = {
        {"0.0", "#####", false},  // fresh page
        {"0.0", "31.2", true},    // used power, no ring
        {"270.0", "124.8", false}, {"270.0", "611.0", true},
        {"100.4", "100.4", false},  // the float of 100.4 lies above it
        {"100.7", "100.7", true},   // the float of 100.7 lies below it
        {"-5.0", "#####", true},    // a hole wider than the ring
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.overall) + " vs " + c.used);
        EXPECT_EQ(calc::RingCoreCheck::RingTooSmall(calc::ReadLeadingDecimal(c.overall),
                                                    calc::ReadLeadingDecimal(c.used)),
                  c.tooSmall);
    }
}

TEST(RingCoreCheck, ReportVerdictCountsEqualPowersAsInadequate) {
    const std::string good = "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!";
    const std::string bad = "ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!";
    const struct {
        const char* overall;
        const char* used;
        const std::string& verdict;
        const char* comparison;
    } cases[] = {
        {"120.5", "#####", good,
         "Габаритная мощность - 120.5 Вт >  используемой мощности - ##### Вт"},
        {"100.4", "100.4", bad,
         "Габаритная мощность - 100.4 Вт <  используемой мощности - 100.4 Вт"},
        {"50.0", "124.8", bad, "Габаритная мощность - 50.0 Вт <  используемой мощности - 124.8 Вт"},
        {"", "#####", bad, "Габаритная мощность -  Вт <  используемой мощности - ##### Вт"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.overall) + " vs " + c.used);
        const calc::RingVerdict verdict =
            calc::RingCoreCheck::ReportVerdict(c.overall, calc::ReadLeadingDecimal(c.overall),
                                               c.used, calc::ReadLeadingDecimal(c.used));
        EXPECT_EQ(verdict.verdictLine, c.verdict);
        EXPECT_EQ(verdict.comparisonLine, c.comparison);
        EXPECT_EQ(verdict.adequate, &c.verdict == &good);
    }
}

TEST(RingCoreCheck, PulsePageJudgesTheRingAgainstItsUsedPower) {
    calc::PulseEntryTexts entries;
    entries.frequency = "50000";
    entries.induction = "0.2";
    entries.outer = "40";
    entries.inner = "25";
    entries.height = "11";
    entries.rows[0] = {"100", "4.7"};
    calc::PulsePageTexts texts = calc::ComputePulsePage(entries);
    EXPECT_EQ(texts.overallPower, "270.0");
    EXPECT_EQ(texts.usedPower, "611.0");
    EXPECT_TRUE(texts.ringTooSmall);

    // The saturation voltage does not enter the ring's power.
    entries.saturation = "3.3";
    entries.rows[0] = {"12", "5"};
    texts = calc::ComputePulsePage(entries);
    EXPECT_EQ(texts.overallPower, "270.0");
    EXPECT_FALSE(texts.ringTooSmall);
}

}  // namespace
