#pragma once
// One design: the entry texts of one page, and the texts that page shows for them.

#include <string_view>
#include <variant>

#include "calc/page_mapping.h"

namespace designfile {

// The entry texts of one page.
using Design = std::variant<calc::MainsEntryTexts, calc::PulseEntryTexts>;
// The result texts of one page, all twelve rows taking part.
using DesignResults = std::variant<calc::MainsPageTexts, calc::PulsePageTexts>;

inline constexpr std::string_view kMainsPageName = "mains";
inline constexpr std::string_view kPulsePageName = "pulse";

// One design with the texts its page shows: everything an output needs.
struct Calculation {
    Design design;
    DesignResults results;
};

Calculation Calculate(Design design);

bool IsOverLimit(const DesignResults& results);
// The page's own power-limit message.
std::string_view OverLimitMessage(const DesignResults& results);

}  // namespace designfile
