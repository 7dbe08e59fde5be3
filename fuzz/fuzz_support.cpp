#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view kNoValue = "#####";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?digits, then a point and exactly `decimals` digits when `decimals` is not 0.
bool IsPlainNumber(std::string_view text, std::size_t decimals) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::size_t intDigits = i - intStart;
    if (intDigits == 0) return false;
    if (intDigits > 1 && text[intStart] == '0') return false;
    if (decimals > 0) {
        if (i >= text.size() || text[i] != '.') return false;
        ++i;
        const std::size_t fracStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i - fracStart != decimals) return false;
    }
    if (i != text.size()) return false;
    // A number that shows as zero carries no minus sign.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string_view::npos) return false;
    return true;
}

}  // namespace

void FuzzFail(const char* file, int line, const char* condition, std::string_view detail) {
    std::fprintf(stderr, "\n%s:%d: check failed: %s\n  %.*s\n", file, line, condition,
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool IsNumberText(std::string_view text, TextForm form) {
    switch (form) {
        case TextForm::kCount:
        case TextForm::kWhole:
            return IsPlainNumber(text, 0);
        case TextForm::kOneDecimal:
            return IsPlainNumber(text, 1);
        case TextForm::kTwoDecimals:
            return IsPlainNumber(text, 2);
        case TextForm::kWire: {
            const std::size_t slash = text.find('/');
            if (slash == std::string_view::npos) return false;
            return IsPlainNumber(text.substr(0, slash), 2) &&
                   IsPlainNumber(text.substr(slash + 1), 2);
        }
    }
    return false;
}

bool IsResultText(std::string_view text, TextForm form) {
    return text == kNoValue || IsNumberText(text, form);
}

double ShownValue(std::string_view text) {
    if (text == kNoValue) return 0.0;
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

double JudgedShownValue(std::string_view text, double judged) {
    if (text != kNoValue) return judged == ShownValue(text) ? judged : std::nan("");
    return judged == 0.0 || std::isinf(judged) ? judged : std::nan("");
}

EntryInput SplitEntryInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t flagsAt = all.find('\x1e');
    const std::string_view entries = all.substr(0, flagsAt);

    EntryInput input;
    if (flagsAt != std::string_view::npos) input.takesPart = std::string(all.substr(flagsAt + 1));
    std::size_t start = 0;
    while (true) {
        const std::size_t end = entries.find('\x1f', start);
        input.fields.emplace_back(entries.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return input;
}

std::string Number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}
