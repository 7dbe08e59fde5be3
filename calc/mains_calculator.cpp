#include "calc/mains_calculator.h"

#include <cmath>

#include "calc/result_text.h"

namespace calc {

namespace {

// (d x 0.5)^2 x pi with the ten-decimal pi, products in double.
float WireArea(float diameter) {
    const double radius = static_cast<double>(diameter) * MainsCalculator::kHalf;
    return static_cast<float>(radius * radius * MainsCalculator::kCircle);
}

float WireDiameter(double power, std::int32_t voltage) {
    return static_cast<float>(std::sqrt(power / static_cast<double>(voltage)) *
                              MainsCalculator::kWireFactor);
}

}  // namespace

MainsResults MainsCalculator::Calculate(const MainsInputs& inputs) {
    MainsResults results;
    results.windings = inputs.windings;

    float power = 0.0f;
    float currentAsSingle[kWindingRows] = {};
    for (int i = 0; i < kWindingRows; ++i) {
        SecondaryWinding& row = results.windings[i];
        if (!row.takesPart) continue;
        const double product = static_cast<double>(row.voltage) * row.current;
        row.power = static_cast<float>(product);
        power = static_cast<float>(product * kEfficiencyMultiplier + static_cast<double>(power));
        currentAsSingle[i] = static_cast<float>(row.current);
    }
    results.power = power;
    results.powerHasValue = power != 0.0f;
    results.coreSection = static_cast<float>(std::sqrt(static_cast<double>(power)) * kCoreFactor);

    // A core from an infinite power would give 0 turns: no value rather than a wrong count.
    const double core = results.coreSection;
    const bool coreIsFinite = std::isfinite(core);
    const std::int64_t supplyProduct =
        static_cast<std::int64_t>(inputs.supplyVoltage) * kPrimaryTurnsFactor;
    if (inputs.supplyVoltage != 0 && results.coreSection != 0.0f && coreIsFinite &&
        supplyProduct == static_cast<std::int32_t>(supplyProduct)) {
        const auto turns = TruncateToInt32(static_cast<double>(supplyProduct) / core);
        results.primaryTurns = turns.value_or(0);
        results.primaryTurnsHasValue = turns.has_value();
    }

    for (int i = 0; i < kWindingRows; ++i) {
        SecondaryWinding& row = results.windings[i];
        if (!row.takesPart) continue;
        const auto turns =
            coreIsFinite
                ? TruncateToInt32(static_cast<double>(row.voltage) * kSecondaryTurnsFactor / core)
                : std::nullopt;
        row.turns = turns.value_or(0);
        row.turnsInRange = turns.has_value();
        row.hasValue = row.voltage != 0 && currentAsSingle[i] != 0.0f;
    }

    results.primaryWireDiameter = WireDiameter(power, inputs.supplyVoltage);
    results.primaryWireArea = WireArea(results.primaryWireDiameter);
    results.primaryWireHasValue = inputs.supplyVoltage != 0 && power != 0.0f;

    for (SecondaryWinding& row : results.windings) {
        if (!row.takesPart) continue;
        row.wireDiameter = WireDiameter(row.power, row.voltage);
        row.wireArea = WireArea(row.wireDiameter);
    }

    results.powerJudged = JudgedValue(FormatOneDecimal(power), power);
    results.overLimit = ExceedsPowerLimit(results.powerJudged);
    return results;
}

}  // namespace calc
