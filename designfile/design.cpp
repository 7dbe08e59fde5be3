#include "designfile/design.h"

#include "designfile/design_texts.h"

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
    return std::holds_alternative<MainsPageTexts>(results) ? design_texts::kMainsOverLimit
                                                           : design_texts::kPulseOverLimit;
}
