#pragma once
// The entry keys of each page as design files and batch lines name them, in the order a
// file is written, with the rule of the field each one fills.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "calc/page_mapping.h"

namespace designfile {

// What a field holds as typed.
enum class FieldRule {
    kDigits,          // digit-only: a typed character other than a digit is refused
    kDecimal,         // the decimal filter: digits and one point, as the filter leaves them
    kFilteredDigits,  // digit-only, and the filter runs on it too
};

template <class Entries>
struct TextKey {
    std::string_view key;
    std::string Entries::*member;
    FieldRule rule;
};

inline constexpr std::array<TextKey<calc::MainsEntryTexts>, 1> kMainsKeys = {{
    {"supply", &calc::MainsEntryTexts::supply, FieldRule::kDigits},
}};

// In the order the page shows them.
inline constexpr std::array<TextKey<calc::PulseEntryTexts>, 7> kPulseKeys = {{
    {"supply", &calc::PulseEntryTexts::supply, FieldRule::kFilteredDigits},
    {"frequency", &calc::PulseEntryTexts::frequency, FieldRule::kDigits},
    {"saturation", &calc::PulseEntryTexts::saturation, FieldRule::kDecimal},
    {"outer", &calc::PulseEntryTexts::outer, FieldRule::kDecimal},
    {"inner", &calc::PulseEntryTexts::inner, FieldRule::kDecimal},
    {"height", &calc::PulseEntryTexts::height, FieldRule::kDecimal},
    {"induction", &calc::PulseEntryTexts::induction, FieldRule::kDecimal},
}};

// The rows of both pages.
inline constexpr std::array<TextKey<calc::RowEntryTexts>, 2> kRowKeys = {{
    {"voltage", &calc::RowEntryTexts::voltage, FieldRule::kDigits},
    {"current", &calc::RowEntryTexts::current, FieldRule::kDecimal},
}};

// The keys of a page's entries.
template <class Entries>
constexpr std::span<const TextKey<Entries>> DesignKeys() {
    if constexpr (std::is_same_v<Entries, calc::MainsEntryTexts>) {
        return kMainsKeys;
    } else if constexpr (std::is_same_v<Entries, calc::PulseEntryTexts>) {
        return kPulseKeys;
    } else {
        return kRowKeys;
    }
}

// The rule of the field that holds member; a member without a key has none.
template <class Entries>
constexpr std::optional<FieldRule> RuleOf(std::string Entries::*member) {
    for (const TextKey<Entries>& key : DesignKeys<Entries>()) {
        if (key.member == member) return key.rule;
    }
    return std::nullopt;
}

}  // namespace designfile
