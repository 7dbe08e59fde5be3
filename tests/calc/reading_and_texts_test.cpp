#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/result_text.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(EntryReading, WholeNumberRuleReadsTheLeadingInteger) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"#####", 0},
        {"220", 220},
        {"12.5", 12},  // only by pasting: stops at the point
        {"  42x", 42},
        {"\t7", 7},
        {"+7", 7},
        {"-12", -12},
        {"- 12", 0},
        {"007", 7},
        {"2147483647", kMax},
        {"2147483648", kMax},  // a long frequency reads as the nearest 32-bit value
        {"99999999999999999999999999", kMax},
        {"-2147483648", kMin},
        {"-99999999999", kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::ReadLeadingInteger(c.text), c.expected);
    }
}

TEST(EntryReading, DecimalRuleReadsTheLongestLeadingDecimal) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"", 0.0},        {".", 0.0},       {"-", 0.0},    {"#####", 0.0}, {"abc1", 0.0},
        {"0.", 0.0},      {".5", 0.5},      {"1e1", 10.0}, {"1E-1", 0.1},  {"1e", 1.0},
        {"1e+", 1.0},     {"2.5x", 2.5},    {"  3", 3.0},  {"+4.5", 4.5},  {"-12", -12.0},
        {"1,5", 1.0},   // the comma is no decimal separator, whatever the locale
        {"0x10", 0.0},  // no hexadecimal
        {"inf", 0.0},   // nor words
        {"nan", 0.0},     {"1e-400", 0.0},  // underflows to zero
        {"4.615", 4.615}, {"270.0", 270.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::ReadLeadingDecimal(c.text), c.expected);
    }
}

TEST(EntryReading, HundredsOfDigitsReadAsInfinity) {
    EXPECT_EQ(calc::ReadLeadingDecimal(std::string(400, '9')),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(calc::ReadLeadingDecimal("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(calc::ReadLeadingDecimal("-1e999"), -std::numeric_limits<double>::infinity());
}

TEST(ResultTexts, FormsOfNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::string actual;
        const char* expected;
    } cases[] = {
        {"count", calc::FormatCount(1800), "1800"},
        {"negative count", calc::FormatCount(-5), "-5"},
        {"one decimal", calc::FormatOneDecimal(28.2352943420410156), "28.2"},
        {"exact half rounds as the C library does", calc::FormatOneDecimal(16.25), "16.2"},
        {"two decimals", calc::FormatTwoDecimals(6.1108999252319336), "6.11"},
        {"whole", calc::FormatWhole(47.3636360168457), "47"},
        {"whole, exact half", calc::FormatWhole(2.5), "2"},
        {"wire", calc::FormatWire(1.1313708, 1.0053096), "1.13/1.01"},
        {"negative zero", calc::FormatOneDecimal(-0.0), "0.0"},
        {"rounds to negative zero", calc::FormatTwoDecimals(-0.001), "0.00"},
        {"negative value keeps its sign", calc::FormatOneDecimal(-5.25), "-5.2"},
        {"infinity has no value", calc::FormatOneDecimal(inf), "#####"},
        {"NaN has no value", calc::FormatTwoDecimals(nan), "#####"},
        {"whole of NaN", calc::FormatWhole(-nan), "#####"},
        {"wire with a NaN half", calc::FormatWire(nan, 1.0), "#####"},
        {"wire with an infinite half", calc::FormatWire(1.0, inf), "#####"},
        {"largest double", calc::FormatTwoDecimals(std::numeric_limits<double>::max()).substr(0, 4),
         "1797"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The C library's "%.Nf" in the classic locale, the reference the result texts must match,
// with the same rule that a value rounding to zero shows no minus sign.
std::string ClassicPrintf(const char* format, double value) {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(classic);
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    std::string text(buffer, static_cast<std::size_t>(length));
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

const struct {
    const char* printf;
    std::string (*format)(double);
} kFixedForms[] = {
    {"%.0f", calc::FormatWhole},
    {"%.1f", calc::FormatOneDecimal},
    {"%.2f", calc::FormatTwoDecimals},
};

TEST(ResultTexts, RoundAsTheCLibraryDoesOnTrickyValues) {
    const double values[] = {
        0.05,
        0.15,
        0.25,
        0.35,
        0.45,
        2.675,
        1.005,
        4.35,
        9.995,
        999999.95,
        0.125,
        0.375,
        0.625,
        2.5,
        3.5,
        -2.5,
        0.5,
        1.5,
        99.5,  // exactly halfway in some form
        std::nextafter(0.125, 0.0),
        std::nextafter(0.125, 1.0),
        std::nextafter(2.5, 3.0),
        -0.04,
        -0.05,
        -0.5,
        -0.0,
        0.0,
        9007199254740992.0,
        9007199254740994.0,
        9223372036854775808.0,
        18446744073709551616.0,
        123456789012345678.0,
        1e22,
        1e23,
        1e300,
        1e308,
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        5e-324,
        -5e-324,
        std::numeric_limits<double>::min(),
    };
    for (const auto& form : kFixedForms) {
        for (const double value : values) {
            SCOPED_TRACE(std::string(form.printf) + " of " + ClassicPrintf("%.17g", value));
            EXPECT_EQ(form.format(value), ClassicPrintf(form.printf, value));
        }
    }
}

TEST(ResultTexts, RoundAsTheCLibraryDoesOnRandomValues) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<std::int64_t> eighths(-(std::int64_t{1} << 40),
                                                        std::int64_t{1} << 40);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> decade(-6, 12);
    int mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        double value;
        switch (i % 3) {
            case 0: {  // any finite double, from subnormals to the largest
                const std::uint64_t bits = random();
                std::memcpy(&value, &bits, sizeof value);
                if (!std::isfinite(value)) continue;
                break;
            }
            case 1:  // multiples of 1/8 hold exact ties for every form
                value = static_cast<double>(eighths(random)) / 8.0;
                break;
            default:  // the magnitudes a transformer gives
                value = mantissa(random) * std::pow(10.0, decade(random));
                break;
        }
        for (const auto& form : kFixedForms) {
            const std::string expected = ClassicPrintf(form.printf, value);
            if (form.format(value) != expected && ++mismatches <= 5) {
                ADD_FAILURE() << form.printf << " of " << ClassicPrintf("%.17g", value) << ": got "
                              << form.format(value) << ", printf gives " << expected;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ResultTexts, NoValueTextReadsBackAsZero) {
    EXPECT_EQ(calc::kNoValueText, "#####");
    EXPECT_EQ(calc::ReadLeadingDecimal(calc::kNoValueText), 0.0);
    EXPECT_EQ(calc::ReadLeadingInteger(calc::kNoValueText), 0);
}

TEST(ResultTexts, TruncationToInt32HasNoValueOutsideTheRange) {
    EXPECT_EQ(calc::TruncateToInt32(97.9), 97);
    EXPECT_EQ(calc::TruncateToInt32(-97.9), -97);
    EXPECT_EQ(calc::TruncateToInt32(2147483647.9), kMax);
    EXPECT_EQ(calc::TruncateToInt32(-2147483648.9), kMin);
    EXPECT_EQ(calc::TruncateToInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(calc::TruncateToInt32(-2147483649.0), std::nullopt);
    EXPECT_EQ(calc::TruncateToInt32(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(calc::TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

}  // namespace
