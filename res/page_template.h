#pragma once
// Building blocks shared by the two page templates: the twelve secondary rows and the
// joining of control lists at compile time.

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/resources.h"
#include "res/page_controls.h"

namespace res::page_template {

namespace style = platform::style;

inline constexpr std::uint32_t kEntry =
    style::kVisible | style::kBorder | style::kTabStop | style::kCentre;
inline constexpr std::uint32_t kLabel = style::kVisible | style::kCentre;
inline constexpr std::uint32_t kResult = style::kVisible | style::kCentre | style::kNoPrefix;
inline constexpr std::uint32_t kFrame = style::kVisible | style::kCentre | style::kTransparent;

// The rows' entry fields in tab order: voltage, current, next row.
constexpr std::array<platform::ControlTemplate, 2 * kWindingRows> RowEntries() {
    std::array<platform::ControlTemplate, 2 * kWindingRows> controls{};
    for (int k = 0; k < kWindingRows; ++k) {
        const int y = 41 + 14 * k;
        controls[2 * k] = {
            platform::ControlKind::kEdit, kRowControls[k].voltage, "", 154, y, 35, 12,
            kEntry | style::kDigitsOnly};
        controls[2 * k + 1] = {
            platform::ControlKind::kEdit, kRowControls[k].current, "", 208, y, 35, 12, kEntry};
    }
    return controls;
}

// The rows' result fields: wire, then turns, each row; they start with no value.
constexpr std::array<platform::ControlTemplate, 2 * kWindingRows> RowResults() {
    std::array<platform::ControlTemplate, 2 * kWindingRows> controls{};
    for (int k = 0; k < kWindingRows; ++k) {
        const int y = 43 + 14 * k;
        controls[2 * k] = {
            platform::ControlKind::kStatic, kRowControls[k].wire, "#####", 248, y, 50, 8, kResult};
        controls[2 * k + 1] = {
            platform::ControlKind::kStatic, kRowControls[k].turns, "#####", 300, y, 34, 8, kResult};
    }
    return controls;
}

template <std::size_t... N>
constexpr auto Join(const std::array<platform::ControlTemplate, N>&... parts) {
    std::array<platform::ControlTemplate, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N),
     ...);
    return all;
}

}  // namespace res::page_template
