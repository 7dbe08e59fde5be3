#include <gtest/gtest.h>

#include <string>

#include "calc/decimal_entry_filter_pass.h"

namespace {

TEST(DecimalFilterPass, OnePassAsTheFieldRunsIt) {
    const struct {
        const char* text;
        int caret;
        const char* after;
        int writes;
    } cases[] = {
        {"1.2.5", 1, "1.25", 1},
        {"1.2.5", 2, "12.5", 1},
        {"1.2.5", 3, "12.5", 1},
        {"1.5.", 4, "15.", 1},
        {"1..5", 2, "1.5", 1},
        {".5", 0, "0.5", 1},
        {".", 1, "0.", 1},
        {".05", 0, ".05", 0},
        {"05", 2, "5", 1},
        {"007", 3, "07", 1},
        {"0", 1, "0", 0},
        {"0.5", 3, "0.5", 0},
        {"1a2", 2, "12", 1},
        {"a.b", 0, "0.", 3},
        {"..5", 1, "0.5", 2},
        {"", 0, "", 0},
        {"ab", 0, "b", 1},    // the letter that moves into a freed place is
                              // not tested
        {"1,5", 3, "15", 1},  // a pasted comma is just an unwanted character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " caret " + std::to_string(c.caret));
        const calc::DecimalFilterPass pass = calc::RunDecimalFilterPass(c.text, c.caret);
        EXPECT_EQ(pass.text, c.after);
        EXPECT_EQ(pass.writes, c.writes);
    }
}

TEST(DecimalFilterPass, RepeatedPassesSettleOnTheCleanText) {
    const struct {
        const char* text;
        int caret;
        const char* clean;
    } cases[] = {
        {"007", 3, "7"},     {"ab", 0, ""},          {"a.b", 0, "0."},
        {"..5", 1, "0.5"},   {"1.2.5", 1, "1.25"},   {"x1y2z.w5", 0, "12.5"},
        {"0aa.5", 0, "0.5"}, {"000000.5", 0, "0.5"}, {"12 345", 6, "12345"},
        {"...", 0, "0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string clean = calc::CleanDecimalText(c.text, c.caret);
        EXPECT_EQ(clean, c.clean);
        EXPECT_EQ(calc::RunDecimalFilterPass(clean, static_cast<int>(clean.size())).writes, 0)
            << "a clean text must be left alone";
    }
}

TEST(DecimalFilterPass, LongPastedTextsAreCleanedAtOnce) {
    // Taken literally, each unwanted character doubles the work; these must finish at once.
    EXPECT_EQ(calc::CleanDecimalText(std::string(10000, 'x'), 0), "");
    EXPECT_EQ(calc::CleanDecimalText("4" + std::string(10000, 'x') + "7", 0), "47");
    EXPECT_EQ(calc::CleanDecimalText(std::string(10000, '0') + "5", 0), "5");
    EXPECT_EQ(calc::CleanDecimalText(std::string(10000, '.'), 0), "0.");
    std::string mixed;
    for (int i = 0; i < 5000; ++i) mixed += "a.";
    EXPECT_EQ(calc::CleanDecimalText(mixed, 0), "0.");
}

}  // namespace
