#include "calc/ring_core_check.h"

#include <limits>

#include "calc/pulse_calculator.h"
#include "calc/result_text.h"
#include "texts/user_texts.h"

namespace calc {

RingPower RingCoreCheck::OverallPower(std::int32_t frequency, double maxInduction,
                                      double outerDiameter, double innerDiameter,
                                      double ringHeight) {
    constexpr float kMmToCm = PulseCalculator::kMmToCm;
    RingPower ring;
    const double d = innerDiameter * kMmToCm;
    const float dAsFloat = static_cast<float>(d);
    ring.windowArea = static_cast<float>(d * dAsFloat * PulseCalculator::kQuarterPi);
    ring.coreSection = PulseCalculator::CoreSection(outerDiameter, innerDiameter, ringHeight);
    // The induction enters unrounded here, unlike in the turns.
    ring.overallPower = static_cast<float>(static_cast<double>(frequency) * maxInduction *
                                           ring.coreSection * ring.windowArea * kRingPowerFactor);
    ring.overallPowerText = FormatOneDecimal(ring.overallPower);
    return ring;
}

bool RingCoreCheck::RingTooSmall(double overallPower, double usedPower) {
    return static_cast<double>(static_cast<float>(overallPower)) < usedPower;
}

RingVerdict RingCoreCheck::ReportVerdict(std::string_view overallPowerText, double overallPower,
                                         std::string_view usedPowerText, double usedPower) {
    RingVerdict verdict;
    verdict.adequate = overallPower == std::numeric_limits<double>::infinity() ||
                       static_cast<float>(overallPower) > static_cast<float>(usedPower);
    namespace texts = user_texts::ring;
    verdict.verdictLine = std::string(verdict.adequate ? texts::kAdequate : texts::kInadequate);
    verdict.comparisonLine = std::string(texts::kOverallPower) + std::string(overallPowerText) +
                             std::string(texts::kWatts) + (verdict.adequate ? " > " : " < ") +
                             std::string(texts::kUsedPower) + std::string(usedPowerText) +
                             std::string(texts::kWatts);
    return verdict;
}

}  // namespace calc
