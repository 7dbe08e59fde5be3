#pragma once
// Reading a design from one batch line of JSON.

#include <string>
#include <string_view>
#include <variant>

#include "cli/design.h"

struct BadLine {
    std::string reason;  // names the key at fault
};

// A JSON object with "page" and that page's entry texts. Every value is an entry text, taken
// as it is; a key left out keeps the page's starting text.
std::variant<Design, BadLine> ReadDesignLine(std::string_view line);
