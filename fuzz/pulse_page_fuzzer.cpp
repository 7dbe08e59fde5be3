// The pulse page's mapping from any entry texts to its result texts.
// Input: entry texts split at '\x1f' in the order supply, saturation, frequency, induction,
// outer diameter, inner diameter, height, then voltage and current of rows 1 to 12; after
// an optional '\x1e', one byte a row: odd if the row takes part.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/page_mapping.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kRingFields = 7;

struct PulseInput {
    calc::PulseEntryTexts entries;
    calc::RowsTakingPart takesPart = calc::kAllRowsTakePart;
};

PulseInput ParseInput(const std::uint8_t* data, std::size_t size) {
    const EntryInput split = SplitEntryInput(data, size);
    PulseInput input;
    std::string* const ringFields[kRingFields] = {
        &input.entries.supply,    &input.entries.saturation, &input.entries.frequency,
        &input.entries.induction, &input.entries.outer,      &input.entries.inner,
        &input.entries.height};
    for (std::size_t field = 0; field < split.fields.size(); ++field) {
        if (field < kRingFields) {
            *ringFields[field] = split.fields[field];
            continue;
        }
        const std::size_t rowField = field - kRingFields;
        if (rowField >= 2 * calc::kWindingRows) break;
        calc::RowEntryTexts& row = input.entries.rows[rowField / 2];
        (rowField % 2 == 0 ? row.voltage : row.current) = split.fields[field];
    }
    for (std::size_t i = 0; i < split.takesPart.size() && i < calc::kWindingRows; ++i) {
        input.takesPart[i] = (split.takesPart[i] & 1) != 0;
    }
    return input;
}

bool SameTexts(const calc::PulsePageTexts& a, const calc::PulsePageTexts& b) {
    if (a.overallPower != b.overallPower || a.usedPower != b.usedPower ||
        a.primaryTurns != b.primaryTurns || a.primaryWire != b.primaryWire ||
        a.ringTooSmall != b.ringTooSmall || a.overLimit != b.overLimit) {
        return false;
    }
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        if (a.rows[i].has_value() != b.rows[i].has_value()) return false;
        if (a.rows[i] &&
            (a.rows[i]->turns != b.rows[i]->turns || a.rows[i]->wire != b.rows[i]->wire)) {
            return false;
        }
    }
    return true;
}

std::string Described(const PulseInput& input, const calc::PulsePageTexts& texts) {
    const calc::PulseEntryTexts& e = input.entries;
    std::string out = "supply " + Quoted(e.supply) + ", saturation " + Quoted(e.saturation) +
                      ", frequency " + Quoted(e.frequency) + ", induction " + Quoted(e.induction) +
                      ", ring " + Quoted(e.outer) + " " + Quoted(e.inner) + " " + Quoted(e.height);
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        const calc::RowEntryTexts& row = e.rows[i];
        out += "\n  row " + std::to_string(i + 1) +
               (input.takesPart[i] ? "" : " (not taking part)") + ": " + Quoted(row.voltage) + " " +
               Quoted(row.current);
        if (texts.rows[i])
            out += " -> " + Quoted(texts.rows[i]->turns) + " " + Quoted(texts.rows[i]->wire);
    }
    out += "\n  overall " + Quoted(texts.overallPower) + ", used " + Quoted(texts.usedPower) +
           ", primary " + Quoted(texts.primaryTurns) + " " + Quoted(texts.primaryWire) +
           ", ring too small " + (texts.ringTooSmall ? "yes" : "no") + ", over the limit " +
           (texts.overLimit ? "yes" : "no");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PulseInput input = ParseInput(data, size);
    const calc::PulsePageTexts texts = calc::ComputePulsePage(input.entries, input.takesPart);
    const auto what = [&] { return Described(input, texts); };

    FUZZ_CHECK(IsResultText(texts.overallPower, TextForm::kOneDecimal), what());
    FUZZ_CHECK(IsResultText(texts.usedPower, TextForm::kOneDecimal), what());
    FUZZ_CHECK(IsResultText(texts.primaryTurns, TextForm::kWhole), what());
    FUZZ_CHECK(IsResultText(texts.primaryWire, TextForm::kWire), what());
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        FUZZ_CHECK(texts.rows[i].has_value() == input.takesPart[i], what());
        if (!texts.rows[i]) continue;
        FUZZ_CHECK(IsResultText(texts.rows[i]->turns, TextForm::kCount), what());
        FUZZ_CHECK(IsResultText(texts.rows[i]->wire, TextForm::kWire), what());
    }

    // Both powers judged as shown, except that an infinite one, shown as "#####", is infinite.
    const double used = JudgedShownValue(texts.usedPower, texts.usedPowerJudged);
    const double overall = JudgedShownValue(texts.overallPower, texts.overallPowerJudged);
    FUZZ_CHECK(!std::isnan(used) && !std::isnan(overall),
               what() + ", judged as " + Number(texts.overallPowerJudged) + " and " +
                   Number(texts.usedPowerJudged));
    FUZZ_CHECK(texts.overLimit == (used > 600.0), what());
    // The warning compares the overall power as a single with the used power as shown.
    if (std::isinf(overall) || std::fabs(overall) <= std::numeric_limits<float>::max()) {
        FUZZ_CHECK(texts.ringTooSmall == (static_cast<double>(static_cast<float>(overall)) < used),
                   what());
    }

    // What a row that does not take part holds is not even read.
    PulseInput blanked = input;
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        if (!input.takesPart[i]) blanked.entries.rows[i] = calc::RowEntryTexts{"1", "1"};
    }
    FUZZ_CHECK(SameTexts(texts, calc::ComputePulsePage(blanked.entries, blanked.takesPart)),
               what() + "\n  differs once the rows not taking part are changed");
    return 0;
}
