// The decimal entry filter's text rules on any text and any caret.
// Input: the field's text, then optionally '\x1f' and the caret index in decimal (a minus
// sign allowed); without it the caret stands at the end of the text, as after typing.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/decimal_entry_filter_pass.h"
#include "fuzz/fuzz_support.h"

namespace {

// Far longer texts only slow the full replay of the field's rewrites below.
constexpr std::size_t kLongestReplayedText = 512;

struct FilterInput {
    std::string_view text;
    int caret = 0;
};

FilterInput ParseInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t split = all.rfind('\x1f');
    FilterInput input;
    input.text = all.substr(0, split);
    input.caret = static_cast<int>(input.text.size());
    if (split == std::string_view::npos) return input;

    std::string_view caret = all.substr(split + 1);
    const bool negative = !caret.empty() && caret.front() == '-';
    if (negative) caret.remove_prefix(1);
    long long value = 0;
    for (const char c : caret) {
        if (c < '0' || c > '9') break;
        value = std::min(value * 10 + (c - '0'), 1LL << 40);
    }
    value = std::min(value, 1LL << 30);
    input.caret = static_cast<int>(negative ? -value : value);
    return input;
}

bool IsSubsequence(std::string_view part, std::string_view whole) {
    std::size_t i = 0;
    for (const char c : whole) {
        if (i < part.size() && part[i] == c) ++i;
    }
    return i == part.size();
}

// Nothing but what was there, in its order, and perhaps one "0" put before a point.
bool TakesOnlyFrom(std::string_view result, std::string_view text) {
    if (IsSubsequence(result, text)) return true;
    return result.size() >= 2 && result[0] == '0' && result[1] == '.' &&
           IsSubsequence(result.substr(1), text);
}

bool HasDigitsAndOnePoint(std::string_view text) {
    return text.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

// Digits and at most one point, no leading zero before a digit, no bare leading point.
bool IsCleanText(std::string_view text) {
    if (!HasDigitsAndOnePoint(text)) return false;
    if (text.size() >= 2 && text[0] == '0' && text[1] != '.') return false;
    if (!text.empty() && text[0] == '.' && (text.size() < 2 || text[1] != '0')) return false;
    return true;
}

std::string Described(const FilterInput& input) {
    return "text " + Quoted(input.text) + ", caret " + std::to_string(input.caret);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FilterInput input = ParseInput(data, size);

    const calc::DecimalFilterPass pass = calc::RunDecimalFilterPass(input.text, input.caret);
    FUZZ_CHECK(pass.writes >= 0 && (pass.writes > 0) == (pass.text != input.text),
               Described(input) + ": one pass gives " + Quoted(pass.text) + " with " +
                   std::to_string(pass.writes) + " writes");
    FUZZ_CHECK(TakesOnlyFrom(pass.text, input.text),
               Described(input) + ": one pass adds characters: " + Quoted(pass.text));

    const std::string clean = calc::CleanDecimalText(input.text, input.caret);
    FUZZ_CHECK(IsCleanText(clean), Described(input) + ": clean text " + Quoted(clean));
    FUZZ_CHECK(TakesOnlyFrom(clean, input.text),
               Described(input) + ": clean text adds characters: " + Quoted(clean));

    // Filtering the clean text again changes nothing, wherever the caret stands.
    const int length = static_cast<int>(clean.size());
    const int point = static_cast<int>(std::min(clean.find('.'), clean.size()));
    for (const int caret :
         {input.caret, -1, 0, 1, point, point + 1, length - 1, length, length + 1}) {
        const calc::DecimalFilterPass again = calc::RunDecimalFilterPass(clean, caret);
        FUZZ_CHECK(again.writes == 0 && again.text == clean,
                   Described(input) + ": clean text " + Quoted(clean) + " filtered at caret " +
                       std::to_string(caret) + " gives " + Quoted(again.text) + " with " +
                       std::to_string(again.writes) + " writes");
        FUZZ_CHECK(calc::CleanDecimalText(clean, caret) == clean,
                   Described(input) + ": clean text " + Quoted(clean) + " is not settled");
    }

    // Long texts clean quickly: each pass at least halves every run of unwanted characters
    // or of points, so the field holds only digits and at most one point after a number of
    // passes that grows with the logarithm of the length.
    const int passLimit = 2 * static_cast<int>(std::bit_width(input.text.size())) + 2;
    calc::DecimalFilterPass field = pass;
    int passes = 1;
    while (field.writes > 0 && !HasDigitsAndOnePoint(field.text)) {
        FUZZ_CHECK(passes < passLimit, Described(input) + ": still " + Quoted(field.text) +
                                           " after " + std::to_string(passes) + " passes");
        field = calc::RunDecimalFilterPass(field.text, static_cast<int>(field.text.size()));
        ++passes;
    }

    // The clean text is where the field's own rewrites end: the first pass at the user's
    // caret, each later one at the end of the text just written. From here on a pass only
    // drops a leading zero, so the replay is kept to texts of moderate length.
    if (input.text.size() <= kLongestReplayedText) {
        while (field.writes > 0) {
            FUZZ_CHECK(passes <= 2 * static_cast<int>(input.text.size()) + 4,
                       Described(input) + ": the rewrites do not settle");
            field = calc::RunDecimalFilterPass(field.text, static_cast<int>(field.text.size()));
            ++passes;
        }
        FUZZ_CHECK(field.text == clean, Described(input) + ": the rewrites settle on " +
                                            Quoted(field.text) + ", the clean text is " +
                                            Quoted(clean));
    }
    return 0;
}
