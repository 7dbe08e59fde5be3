#include "designfile/design.h"

#include "texts/user_texts.h"

namespace designfile {

Calculation Calculate(Design design) {
    DesignResults results;
    if (const auto* mains = std::get_if<calc::MainsEntryTexts>(&design)) {
        results = calc::ComputeMainsPage(*mains);
    } else {
        results = calc::ComputePulsePage(std::get<calc::PulseEntryTexts>(design));
    }
    return Calculation{std::move(design), std::move(results)};
}

bool IsOverLimit(const DesignResults& results) {
    return std::visit([](const auto& texts) { return texts.overLimit; }, results);
}

std::string_view OverLimitMessage(const DesignResults& results) {
    return std::holds_alternative<calc::MainsPageTexts>(results)
               ? user_texts::design::kMainsOverLimit
               : user_texts::design::kPulseOverLimit;
}

}  // namespace designfile
