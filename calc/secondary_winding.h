#pragma once

#include <array>
#include <cstdint>

namespace calc {

inline constexpr int kWindingRows = 12;

// One secondary row of a page. The caller fills the inputs; the engine fills the results,
// and only for a row that takes part.
struct SecondaryWinding {
    // Inputs.
    bool takesPart = false;
    std::int32_t voltage = 0;
    double current = 0.0;

    // Results.
    float power = 0.0f;  // voltage x current, mains page only
    std::int32_t turns = 0;
    bool turnsInRange = true;  // false when the turns do not fit a 32-bit integer
    float wireDiameter = 0.0f;
    float wireArea = 0.0f;
    bool hasValue = false;  // voltage and current (as single) are both non-zero
};

using Windings = std::array<SecondaryWinding, kWindingRows>;

}  // namespace calc
