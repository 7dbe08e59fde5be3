#pragma once
// What every field of the two pages may show, as the program's edit styles, its entry
// filter and its result forms allow. These are the claims the random session checks
// after every action.

#include <string>
#include <vector>

#include <QString>

namespace platform {
class EditControl;
}

// How an entry field keeps its text.
enum class EntryRule {
    // The decimal filter runs on every write, typed, pasted or by the program: the text is
    // always one the filter leaves alone (digits, at most one point, no needless leading
    // zero, no bare leading point).
    kFiltered,
    // Digit-only without a filter: a typed character other than a digit is refused, but a
    // paste is not, and undo or redo bring back what a paste brought. So the text holds
    // only digits unless a paste, undo or redo reached the field since it last did.
    kDigitsWhenTyped,
};

struct EntryField {
    int id;
    EntryRule rule;
    // A field that does not scroll refuses a typed character, and cuts a paste, so that
    // the text fits its width; the filter may still put one "0" before a bare point.
    bool scrolls;
};

// The forms of result fields, each besides "#####".
enum class ResultForm {
    kCount,        // "%d" and "%.0f": -?digits
    kOneDecimal,   // "%.1f"
    kTwoDecimals,  // "%.2f"
    kWire,         // two "%.2f" joined by "/"
};

struct ResultField {
    int id;
    ResultForm form;
};

struct PageRules {
    std::vector<EntryField> entries;
    std::vector<ResultField> results;
    double limit;          // of the power field 1067
    QString limitMessage;  // shown once for every character the roll-back removes
};

const PageRules& MainsRules();
const PageRules& PulseRules();

// "#####" or a number in the form, as printf writes it, never "-0".
bool IsResultText(const QString& text, ResultForm form);

// Empty when the entry's text keeps its rule, else what is wrong with it.
// mayHoldPasted: a paste, undo or redo reached this field since it last held only digits.
std::string EntryViolation(const EntryField& field, const platform::EditControl& edit,
                           bool mayHoldPasted);

bool AllDigits(const QString& text);
