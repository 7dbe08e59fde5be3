#include "calc/decimal_entry_filter_pass.h"

#include "calc/result_text.h"

namespace calc {

namespace {

bool IsWanted(char c) {
    return IsAsciiDigit(c) || c == '.';
}

bool HasOnlyDigitsAndOnePoint(std::string_view text) {
    int points = 0;
    for (const char c : text) {
        if (!IsWanted(c)) return false;
        if (c == '.') ++points;
    }
    return points <= 1;
}

// A bare leading point gets a "0" before it; ".0" is left as it is.
bool WantsZeroBeforePoint(std::string_view text) {
    return !text.empty() && text[0] == '.' && (text.size() < 2 || text[1] != '0');
}

}  // namespace

DecimalFilterPass RunDecimalFilterPass(std::string_view text, int caret) {
    DecimalFilterPass pass;

    // Character step. A character that moves into the place of a removed one is not tested,
    // so walking the original text, the one after a removal is kept unseen.
    std::string kept;
    kept.reserve(text.size());
    int points = 0;
    bool movedIn = false;
    for (const char c : text) {
        if (!movedIn && !IsWanted(c)) {
            ++pass.writes;
            movedIn = true;
            continue;
        }
        movedIn = false;
        kept.push_back(c);
        if (c == '.') ++points;
    }

    // Point step: extra points go from the left, except the one at the caret; again the
    // character that moves into a freed place is not examined.
    std::string t;
    t.reserve(kept.size());
    movedIn = false;
    for (const char c : kept) {
        if (!movedIn && points > 1 && c == '.' && static_cast<int>(t.size()) != caret) {
            --points;
            ++pass.writes;
            movedIn = true;
            continue;
        }
        movedIn = false;
        t.push_back(c);
    }

    // Leading step.
    if (WantsZeroBeforePoint(t)) {
        t.insert(t.begin(), '0');
        ++pass.writes;
    } else if (t.size() >= 2 && t[0] == '0' && t[1] != '.') {
        t.erase(t.begin());
        ++pass.writes;
    }
    pass.text = std::move(t);
    return pass;
}

std::string CleanDecimalText(std::string_view text, int caret) {
    DecimalFilterPass pass = RunDecimalFilterPass(text, caret);
    // Every pass at least halves each run of unwanted characters or of points, so only a
    // few passes are needed before the text holds digits and at most one point.
    while (pass.writes > 0 && !HasOnlyDigitsAndOnePoint(pass.text)) {
        const int end = static_cast<int>(pass.text.size());
        pass = RunDecimalFilterPass(pass.text, end);
    }
    // From there on each pass would only drop one leading zero: drop them all at once.
    std::string t = std::move(pass.text);
    std::size_t zeros = 0;
    while (zeros + 1 < t.size() && t[zeros] == '0' && t[zeros + 1] != '.') ++zeros;
    t.erase(0, zeros);
    if (WantsZeroBeforePoint(t)) t.insert(t.begin(), '0');
    return t;
}

}  // namespace calc
