#pragma once
// The text rules of the decimal entry fields, without any window: one pass of the filter
// as a field's update notification runs it, and the clean text that repeated passes
// settle on.

#include <string>
#include <string_view>

namespace calc {

struct DecimalFilterPass {
    std::string text;  // the text the pass leaves
    int writes = 0;    // how many times the pass rewrote the field
};

// One pass over `text` with the caret at `caret`: drops unwanted characters, extra points
// (never the one at the caret) and a needless leading zero, and puts "0" before a bare
// leading point. Within a run of unwanted characters a pass drops every other one.
DecimalFilterPass RunDecimalFilterPass(std::string_view text, int caret);

// The text on which a pass changes nothing, reached from `text` the way the field's own
// rewrites reach it: the first pass sees the user's caret, every later pass sees the caret
// at the end of the rewritten text.
std::string CleanDecimalText(std::string_view text, int caret);

}  // namespace calc
