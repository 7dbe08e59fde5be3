#pragma once

#include <cstdint>

// Left edge, right edge and base line of a printed report, in 0.1 mm; the reports set it
// when they start and lower the base line at each section.
struct ReportCursorPosition {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t baseLine = 0;
};
