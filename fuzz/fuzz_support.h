#pragma once
// What the fuzz targets share: a check that stops the run (libFuzzer then keeps the
// input), the text forms of result fields, and the split of an input into entry texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Prints what failed with the texts involved and aborts, which libFuzzer treats as a crash.
[[noreturn]] void FuzzFail(const char* file, int line, const char* condition,
                           std::string_view detail);

#define FUZZ_CHECK(condition, detail)                                       \
    do {                                                                    \
        if (!(condition)) FuzzFail(__FILE__, __LINE__, #condition, detail); \
    } while (false)

// The forms a result field may show, besides "#####".
enum class TextForm {
    kCount,        // -?digits
    kWhole,        // -?digits
    kOneDecimal,   // -?digits.d
    kTwoDecimals,  // -?digits.dd
    kWire,         // two two-decimal numbers joined by "/"
};

// A number as printf writes it in the form: no blank, no needless leading zero, no "-0".
bool IsNumberText(std::string_view text, TextForm form);

// "#####" or a number in the form.
bool IsResultText(std::string_view text, TextForm form);

// The value a result text shows: "#####" shows 0. Read with strtod, not with the rules
// under test.
double ShownValue(std::string_view text);

// The number a verdict may judge a shown power by: the value it shows, or for "#####" no
// value (0) or an infinity, which shows "#####" too. NaN when `judged` is none of these.
double JudgedShownValue(std::string_view text, double judged);

// The input as entry texts: fields split at '\x1f', then after an optional '\x1e' one byte
// a row telling whether that row takes part (odd: it does; rows without a byte do).
struct EntryInput {
    std::vector<std::string> fields;
    std::string takesPart;
};
EntryInput SplitEntryInput(const std::uint8_t* data, std::size_t size);

// A double with all its digits, for failure messages.
std::string Number(double value);

// Quotes a text for a failure message, with control and non-ASCII bytes escaped.
std::string Quoted(std::string_view text);
