#include "designfile/design.h"

#include "texts/user_texts.h"

Calculation Calculate(Design design) {
    DesignResults results;
    if (const auto* mains = std::get_if<MainsEntryTexts>(&design)) {
        results = ComputeMainsPage(*mains);
    } else {
        results = ComputePulsePage(std::get<PulseEntryTexts>(design));
    }
    return Calculation{std::move(design), std::move(results)};
}

bool IsOverLimit(const DesignResults& results) {
    return std::visit([](const auto& texts) { return texts.overLimit; }, results);
}

std::string_view OverLimitMessage(const DesignResults& results) {
    return std::holds_alternative<MainsPageTexts>(results) ? user_texts::design::kMainsOverLimit
                                                           : user_texts::design::kPulseOverLimit;
}
