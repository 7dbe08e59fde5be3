// The entry reading rules and the result text forms, on any text and any number.
// Input: the text to read; its first bytes also serve as raw doubles and 32-bit integers,
// so infinities, NaNs and extreme values reach the formats.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/result_text.h"
#include "fuzz/fuzz_support.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// The longest leading part that forms a plain decimal number (sign, digits, fraction,
// exponent) after blanks; empty when there is none.
std::string_view LeadingDecimalPart(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t intEnd = SkipDigits(text, i);
    bool anyDigit = intEnd > i;
    std::size_t end = intEnd;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!anyDigit) return {};
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const std::size_t expEnd = SkipDigits(text, e);
        if (expEnd > e) end = expEnd;
    }
    return text.substr(start, end - start);
}

// atoi's rule, held to the 32-bit range by the count of significant digits.
std::int32_t ExpectedLeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && text[i] == '0') ++i;
    const std::size_t end = SkipDigits(text, i);
    if (end - i > 10) {
        return negative ? std::numeric_limits<std::int32_t>::min()
                        : std::numeric_limits<std::int32_t>::max();
    }
    std::int64_t value = 0;
    for (; i < end; ++i) value = value * 10 + (text[i] - '0');
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

void CheckReading(std::string_view text) {
    const std::int32_t integer = calc::ReadLeadingInteger(text);
    FUZZ_CHECK(integer == ExpectedLeadingInteger(text),
               "ReadLeadingInteger(" + Quoted(text) + ") = " + std::to_string(integer) +
                   ", expected " + std::to_string(ExpectedLeadingInteger(text)));

    const double decimal = calc::ReadLeadingDecimal(text);
    FUZZ_CHECK(!std::isnan(decimal), "ReadLeadingDecimal(" + Quoted(text) + ") is NaN");
    const std::string_view part = LeadingDecimalPart(text);
    const double fromPart = calc::ReadLeadingDecimal(part);
    const double expected = part.empty() ? 0.0 : std::strtod(std::string(part).c_str(), nullptr);
    FUZZ_CHECK(decimal == fromPart && decimal == expected,
               "ReadLeadingDecimal(" + Quoted(text) + ") = " + Number(decimal) +
                   ", of its leading part " + Quoted(part) + " = " + Number(fromPart) +
                   ", strtod of that part = " + Number(expected));
}

void CheckDecimalForm(const char* name, std::string (*format)(double), double value, TextForm form,
                      double halfUnit) {
    const std::string text = format(value);
    const auto what = [&] {
        return std::string(name) + "(" + Number(value) + ") = " + Quoted(text);
    };
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == calc::kNoValueText, what());
        return;
    }
    FUZZ_CHECK(IsNumberText(text, form), what());
    // The text must be the value rounded to the form, not merely look like a number.
    const double shown = ShownValue(text);
    const double slack = std::fabs(value) * std::numeric_limits<double>::epsilon();
    FUZZ_CHECK(std::fabs(shown - value) <= halfUnit + slack, what());
}

void CheckFormats(double value) {
    CheckDecimalForm("FormatWhole", calc::FormatWhole, value, TextForm::kWhole, 0.5);
    CheckDecimalForm("FormatOneDecimal", calc::FormatOneDecimal, value, TextForm::kOneDecimal,
                     0.05);
    CheckDecimalForm("FormatTwoDecimals", calc::FormatTwoDecimals, value, TextForm::kTwoDecimals,
                     0.005);

    const std::optional<std::int32_t> truncated = calc::TruncateToInt32(value);
    const double whole = std::trunc(value);
    const bool fits = whole >= -2147483648.0 && whole <= 2147483647.0;  // false for NaN
    FUZZ_CHECK(truncated.has_value() == fits && (!fits || *truncated == whole),
               "TruncateToInt32(" + Number(value) + ")");
}

void CheckWire(double diameter, double area) {
    const std::string text = calc::FormatWire(diameter, area);
    const auto what = [&] {
        return "FormatWire(" + Number(diameter) + ", " + Number(area) + ") = " + Quoted(text);
    };
    if (!std::isfinite(diameter) || !std::isfinite(area)) {
        FUZZ_CHECK(text == calc::kNoValueText, what());
        return;
    }
    FUZZ_CHECK(IsNumberText(text, TextForm::kWire), what());
    FUZZ_CHECK(text == calc::FormatTwoDecimals(diameter) + "/" + calc::FormatTwoDecimals(area),
               what());
}

void CheckCount(std::int32_t value) {
    const std::string text = calc::FormatCount(value);
    FUZZ_CHECK(IsNumberText(text, TextForm::kCount) && text == std::to_string(value),
               "FormatCount(" + std::to_string(value) + ") = " + Quoted(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReading(text);

    const double read = calc::ReadLeadingDecimal(text);
    CheckFormats(read);
    if (std::fabs(read) <= std::numeric_limits<float>::max()) {
        CheckFormats(static_cast<double>(static_cast<float>(read)));  // the engines store singles
    }
    CheckCount(calc::ReadLeadingInteger(text));

    double raw[2] = {read, read};
    std::memcpy(raw, data, std::min(size, sizeof raw));
    CheckFormats(raw[0]);
    CheckFormats(raw[1]);
    CheckWire(raw[0], raw[1]);
    CheckWire(read, raw[1]);
    float rawSingle = 0.0f;
    std::memcpy(&rawSingle, data, std::min(size, sizeof rawSingle));
    CheckFormats(static_cast<double>(rawSingle));
    std::int32_t rawInteger = 0;
    std::memcpy(&rawInteger, data, std::min(size, sizeof rawInteger));
    CheckCount(rawInteger);
    return 0;
}
