#include "cli/design.h"

#include <cerrno>

#include "calc/result_text.h"
#include "designfile/file_io.h"
#include "designfile/reason_text.h"
#include "texts/user_texts.h"

namespace cli {

calc::RowResultTexts RowTexts(const calc::RowResults& rows, int row) {
    const std::optional<calc::RowResultTexts>& texts = rows[static_cast<std::size_t>(row)];
    if (texts) return *texts;
    return calc::RowResultTexts{std::string(calc::kNoValueText), std::string(calc::kNoValueText)};
}

std::optional<calc::RowEntryTexts> SplitWinding(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return calc::RowEntryTexts{std::string(text.substr(0, colon)),
                               std::string(text.substr(colon + 1))};
}

void ReportOneLine(std::ostream& err, std::string_view message) {
    std::string line = std::string(kProgramName) + ": " + std::string(message);
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    err << designfile::ShownPath(line) << '\n';
}

std::optional<int> CheckOutput(std::ostream& out, std::ostream& err) {
    // The stream keeps no error number: the one the failed write left is read at once, or
    // the one of a write that failed earlier, as long as nothing has failed since.
    if (out) {
        errno = 0;
        if (out.flush()) return std::nullopt;
    }
    const int number = errno;
    const std::string reason = number != 0 ? designfile::SystemErrorReason(number)
                                           : std::string(user_texts::design::kWriteFailed);
    ReportOneLine(err, designfile::Filled(user_texts::cli::kOutputNotWritten, {reason}));
    return kExitOutputNotWritten;
}

}  // namespace cli
