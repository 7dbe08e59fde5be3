#pragma once
// Results and errors as one-line JSON objects.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/design.h"

namespace cli {

nlohmann::ordered_json ResultsToJson(const designfile::DesignResults& results);
nlohmann::ordered_json ErrorToJson(std::string_view message);

// Compact, without a newline. Invalid UTF-8 (an echoed key, say) is replaced, never thrown on.
std::string DumpJsonLine(const nlohmann::ordered_json& value);

}  // namespace cli
