#pragma once
// A design and its results as a table under the page's own captions.

#include <ostream>

#include "cli/design.h"

namespace cli {

void WriteTable(std::ostream& out, const designfile::Calculation& calculation);

}  // namespace cli
