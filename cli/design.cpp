#include "cli/design.h"

#include "calc/result_text.h"
#include "texts/user_texts.h"

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

Calculation Calculate(Design design) {
    DesignResults results = std::visit(Overloaded{
                                           [](const MainsEntryTexts& entries) -> DesignResults {
                                               return ComputeMainsPage(entries);
                                           },
                                           [](const PulseEntryTexts& entries) -> DesignResults {
                                               return ComputePulsePage(entries);
                                           },
                                       },
                                       design);
    return Calculation{std::move(design), std::move(results)};
}

bool IsOverLimit(const DesignResults& results) {
    return std::visit([](const auto& texts) { return texts.overLimit; }, results);
}

std::string_view OverLimitMessage(const DesignResults& results) {
    return std::holds_alternative<MainsPageTexts>(results) ? user_texts::cli::kMainsOverLimit
                                                           : user_texts::cli::kPulseOverLimit;
}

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
