#pragma once
// The program's texts are UTF-8 string views; Qt wants QString.

#include <string_view>

#include <QString>

namespace platform {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
