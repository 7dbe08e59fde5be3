#pragma once
// A design and its results as a table under the page's own captions.

#include <ostream>

#include "cli/design.h"

void WriteTable(std::ostream& out, const Calculation& calculation);
