#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

struct RingPower {
    float windowArea = 0.0f;    // cm2, the ring's hole
    float coreSection = 0.0f;   // cm2
    float overallPower = 0.0f;  // W
    std::string overallPowerText;
};

// The report's judgement of the ring, from the two texts shown at print time.
struct RingVerdict {
    bool adequate = false;
    std::string verdictLine;
    std::string comparisonLine;
};

// Whether the ferrite ring can carry the power the windings use.
class RingCoreCheck {
public:
    static constexpr float kRingPowerFactor = 1.0f / 150.0f;

    static RingPower OverallPower(std::int32_t frequency, double maxInduction, double outerDiameter,
                                  double innerDiameter, double ringHeight);
    // The verdicts take both powers as judged (JudgedValue): as shown, or infinite.
    // True when the warning icon must show: the overall power (as a float) is below the used.
    static bool RingTooSmall(double overallPower, double usedPower);
    // Equal powers count as inadequate here, unlike the page's warning; an infinite overall
    // power is adequate even against an infinite used power, which is over its limit anyway.
    static RingVerdict ReportVerdict(std::string_view overallPowerText, double overallPower,
                                     std::string_view usedPowerText, double usedPower);
};

}  // namespace calc
