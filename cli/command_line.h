#pragma once

namespace cli {

// The command line of rivkam-calc: a page with its entries as options, or --batch.

// Returns the exit status, one of the kExit... of cli/design.h.
int RunRivkamCalc(int argc, const char* const* argv);

}  // namespace cli
