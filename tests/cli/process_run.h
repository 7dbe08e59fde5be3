#pragma once
// Runs rivkam-calc as a real process: arguments in, standard input fed, both outputs and the
// exit status captured.

#include <string>
#include <vector>

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; 128 + the signal when a signal ended it
};

// Locale variables are replaced by LANG and LC_ALL set to `locale`, so that runs do not
// depend on the desktop they start from.
ProcessResult RunCalcBinary(const std::vector<std::string>& args, const std::string& input = {},
                            const std::string& locale = "C.UTF-8");

// Lines without their '\n'; a last line without one counts too.
std::vector<std::string> SplitLines(const std::string& text);
