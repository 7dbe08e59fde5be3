// The mains page's mapping from any entry texts to its result texts.
// Input: entry texts split at '\x1f' in the order supply, then voltage and current of rows 1
// to 12; after an optional '\x1e', one byte a row: odd if the row takes part.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/page_mapping.h"
#include "calc/result_text.h"
#include "fuzz/fuzz_support.h"

namespace {

struct MainsInput {
    calc::MainsEntryTexts entries;
    calc::RowsTakingPart takesPart = calc::kAllRowsTakePart;
};

MainsInput ParseInput(const std::uint8_t* data, std::size_t size) {
    const EntryInput split = SplitEntryInput(data, size);
    MainsInput input;
    input.entries.supply = split.fields[0];
    for (std::size_t field = 1; field < split.fields.size() && field <= 2 * calc::kWindingRows;
         ++field) {
        calc::RowEntryTexts& row = input.entries.rows[(field - 1) / 2];
        (field % 2 == 1 ? row.voltage : row.current) = split.fields[field];
    }
    for (std::size_t i = 0; i < split.takesPart.size() && i < calc::kWindingRows; ++i) {
        input.takesPart[i] = (split.takesPart[i] & 1) != 0;
    }
    return input;
}

bool SameTexts(const calc::MainsPageTexts& a, const calc::MainsPageTexts& b) {
    if (a.power != b.power || a.coreSection != b.coreSection || a.primaryTurns != b.primaryTurns ||
        a.primaryWire != b.primaryWire || a.overLimit != b.overLimit) {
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

std::string Described(const MainsInput& input, const calc::MainsPageTexts& texts) {
    std::string out = "supply " + Quoted(input.entries.supply);
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        const calc::RowEntryTexts& row = input.entries.rows[i];
        out += "\n  row " + std::to_string(i + 1) +
               (input.takesPart[i] ? "" : " (not taking part)") + ": " + Quoted(row.voltage) + " " +
               Quoted(row.current);
        if (texts.rows[i])
            out += " -> " + Quoted(texts.rows[i]->turns) + " " + Quoted(texts.rows[i]->wire);
    }
    out += "\n  power " + Quoted(texts.power) + ", core " + Quoted(texts.coreSection) +
           ", primary " + Quoted(texts.primaryTurns) + " " + Quoted(texts.primaryWire) +
           ", over the limit " + (texts.overLimit ? "yes" : "no");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MainsInput input = ParseInput(data, size);
    const calc::MainsPageTexts texts = calc::ComputeMainsPage(input.entries, input.takesPart);
    const auto what = [&] { return Described(input, texts); };

    FUZZ_CHECK(IsResultText(texts.power, TextForm::kOneDecimal), what());
    FUZZ_CHECK(IsResultText(texts.coreSection, TextForm::kTwoDecimals), what());
    FUZZ_CHECK(IsResultText(texts.primaryTurns, TextForm::kCount), what());
    FUZZ_CHECK(IsResultText(texts.primaryWire, TextForm::kWire), what());
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        FUZZ_CHECK(texts.rows[i].has_value() == input.takesPart[i], what());
        if (!texts.rows[i]) continue;
        FUZZ_CHECK(IsResultText(texts.rows[i]->turns, TextForm::kCount), what());
        FUZZ_CHECK(IsResultText(texts.rows[i]->wire, TextForm::kWire), what());
    }

    // Without a power there is no core and no primary. (A negative power, from a pasted
    // minus sign, may leave the core without a value too: it has no square root.)
    if (texts.power == calc::kNoValueText) {
        FUZZ_CHECK(texts.coreSection == calc::kNoValueText &&
                       texts.primaryTurns == calc::kNoValueText &&
                       texts.primaryWire == calc::kNoValueText,
                   what());
    }

    // Judged as shown, except that an infinite power, shown as "#####", is over the limit.
    const double power = JudgedShownValue(texts.power, texts.powerJudged);
    FUZZ_CHECK(!std::isnan(power), what() + ", judged as " + Number(texts.powerJudged));
    FUZZ_CHECK(texts.overLimit == (power > 10000.0), what());

    // What a row that does not take part holds is not even read.
    MainsInput blanked = input;
    for (std::size_t i = 0; i < calc::kWindingRows; ++i) {
        if (!input.takesPart[i]) blanked.entries.rows[i] = calc::RowEntryTexts{"1", "1"};
    }
    FUZZ_CHECK(SameTexts(texts, calc::ComputeMainsPage(blanked.entries, blanked.takesPart)),
               what() + "\n  differs once the rows not taking part are changed");
    return 0;
}
