#include "calc/ring_core_check.h"

#include "calc/pulse_calculator.h"
#include "calc/result_text.h"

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

bool RingCoreCheck::RingTooSmall(std::string_view overallPowerText,
                                 std::string_view usedPowerText) {
    const float overall = static_cast<float>(ReadLeadingDecimal(overallPowerText));
    const double used = ReadLeadingDecimal(usedPowerText);
    return static_cast<double>(overall) < used;
}

RingVerdict RingCoreCheck::ReportVerdict(std::string_view overallPowerText,
                                         std::string_view usedPowerText) {
    const float overall = static_cast<float>(ReadLeadingDecimal(overallPowerText));
    const float used = static_cast<float>(ReadLeadingDecimal(usedPowerText));
    RingVerdict verdict;
    verdict.adequate = overall > used;
    verdict.verdictLine = verdict.adequate ? "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!"
                                           : "ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!";
    verdict.comparisonLine = "Габаритная мощность - " + std::string(overallPowerText) + " Вт" +
                             (verdict.adequate ? " > " : " < ") + " используемой мощности - " +
                             std::string(usedPowerText) + " Вт";
    return verdict;
}
