#pragma once
// One design given by options.

#include <ostream>

#include "cli/design.h"

// The outputs asked for on the command line.
struct SingleDesignOutput {
    bool json = false;  // one JSON object in place of the table
};

// Writes the results; over the page's power limit they are still written, the page's message
// goes to err and the status is kExitOverLimit.
int RunSingleDesign(Design design, const SingleDesignOutput& output, std::ostream& out,
                    std::ostream& err);
