#pragma once
// rivkam-calc, the command-line front end: designs from options or JSON lines go through
// calc's page mappings, and the texts the page would show come out as a table or JSON.
// Uses calc, CLI11 and nlohmann-json; only the PDF report goes through print and Qt.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/page_mapping.h"

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitOverLimit = 3;
inline constexpr int kExitPdfNotWritten = 4;

// The entry texts of one page.
using Design = std::variant<MainsEntryTexts, PulseEntryTexts>;
// The result texts of one page, all twelve rows taking part.
using DesignResults = std::variant<MainsPageTexts, PulsePageTexts>;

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

// A row's result texts; a row without texts shows the no-value text.
RowResultTexts RowTexts(const RowResults& rows, int row);

// "V:I" split at the first ':'; no ':' gives nothing.
std::optional<RowEntryTexts> SplitWinding(std::string_view text);
