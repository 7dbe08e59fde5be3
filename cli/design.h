#pragma once
// rivkam-calc, the command-line front end: designs from options, design files or JSON lines
// go through calc's page mappings, and the texts the page would show come out as a table or
// JSON. Uses calc, designfile, CLI11 and nlohmann-json; only the PDF report goes through
// print and Qt.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "designfile/design.h"

namespace cli {

inline constexpr std::string_view kProgramName = "rivkam-calc";

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitOverLimit = 3;
inline constexpr int kExitPdfNotWritten = 4;
inline constexpr int kExitDesignNotSaved = 5;
inline constexpr int kExitOutputNotWritten = 6;

// A row's result texts; a row without texts shows the no-value text.
calc::RowResultTexts RowTexts(const calc::RowResults& rows, int row);

// "V:I" split at the first ':'; no ':' gives nothing.
std::optional<calc::RowEntryTexts> SplitWinding(std::string_view text);

// The program's name, then the message on one line whatever it holds, so that scripts can
// read it; control characters in it are escaped, never sent to the terminal.
void ReportOneLine(std::ostream& err, std::string_view message);

// Flushes out; when that or an earlier write failed, says so on err and gives
// kExitOutputNotWritten, else nothing.
std::optional<int> CheckOutput(std::ostream& out, std::ostream& err);

}  // namespace cli
