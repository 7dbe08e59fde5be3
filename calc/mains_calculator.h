#pragma once

#include <cstdint>

#include "calc/secondary_winding.h"

namespace calc {

struct MainsInputs {
    std::int32_t supplyVoltage = 0;
    Windings windings{};
};

struct MainsResults {
    float power = 0.0f;  // drawn from the mains, W
    bool powerHasValue = false;
    float coreSection = 0.0f;  // cm2
    std::int32_t primaryTurns = 0;
    bool primaryTurnsHasValue = false;
    float primaryWireDiameter = 0.0f;  // mm
    float primaryWireArea = 0.0f;      // mm2
    bool primaryWireHasValue = false;
    Windings windings{};
    double powerJudged = 0.0;  // as the verdicts judge it (JudgedValue): as shown, or infinite
    bool overLimit = false;
};

// The 50 Hz mains transformer: efficiency 0.85, up to 10 kW.
class MainsCalculator {
public:
    static constexpr double kEfficiencyMultiplier = 1.1764705882352942;  // nearest double to 1/0.85
    static constexpr double kCoreFactor = 1.15;
    static constexpr std::int32_t kPrimaryTurnsFactor = 50;
    static constexpr double kSecondaryTurnsFactor = 50.05;
    static constexpr double kWireFactor = 0.8;
    static constexpr float kHalf = 0.5f;
    static constexpr double kCircle = 3.1415926536;  // ten decimals on purpose, not full pi
    static constexpr double kPowerLimit = 10000.0;

    static MainsResults Calculate(const MainsInputs& inputs);
    // Takes the power as a verdict judges it (JudgedValue): as shown, or infinite.
    static bool ExceedsPowerLimit(double judgedPower) { return judgedPower > kPowerLimit; }
};

}  // namespace calc
