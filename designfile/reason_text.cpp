#include "designfile/reason_text.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace {

// Enough to recognise a text; a file may hold texts of any length.
constexpr std::size_t kShownCodePoints = 24;

}  // namespace

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                text += values[n];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string ShownText(std::string_view text) {
    std::size_t end = 0;
    std::size_t points = 0;
    while (end < text.size() && points <= kShownCodePoints) {
        if ((static_cast<unsigned char>(text[end]) & 0xc0) != 0x80) ++points;
        if (points <= kShownCodePoints) ++end;
    }
    const bool cut = end < text.size();
    // The JSON form of the text, less its quotes: a control character becomes "\n" and the
    // like, and invalid UTF-8 its replacement character.
    const std::string quoted = nlohmann::json(std::string(text.substr(0, end)))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string shown = quoted.substr(1, quoted.size() - 2);
    if (cut) shown += "…";
    return shown;
}
