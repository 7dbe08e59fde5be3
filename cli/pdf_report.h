#pragma once
// The printed report of one design as a PDF file, the same page the program prints.

#include <string>

#include "cli/design.h"

namespace cli {

// Writes the report of the design's page to path; returns the program's message when it
// could not (the path and the reason, in Russian), or nothing.
// Starts the toolkit without a display for the fonts when nothing else has.
std::string WriteReportPdf(const designfile::Calculation& calculation, const std::string& path);

}  // namespace cli
