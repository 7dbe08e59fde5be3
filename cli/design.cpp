#include "cli/design.h"

#include "calc/result_text.h"

RowResultTexts RowTexts(const RowResults& rows, int row) {
    const std::optional<RowResultTexts>& texts = rows[static_cast<std::size_t>(row)];
    if (texts) return *texts;
    return RowResultTexts{std::string(kNoValueText), std::string(kNoValueText)};
}

std::optional<RowEntryTexts> SplitWinding(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return RowEntryTexts{std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

void ReportOneLine(std::ostream& err, std::string_view message) {
    std::string line = std::string(kProgramName) + ": " + std::string(message);
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    err << line << '\n';
}
