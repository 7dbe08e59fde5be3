#include "cli/table_output.h"

#include <string>
#include <vector>

#include "cli/text_table.h"
#include "texts/user_texts.h"

namespace cli {

namespace {

namespace texts = user_texts::cli;

void AddPrimary(TextTable& table, std::string_view turnsCaption, const std::string& turns,
                const std::string& wire) {
    table.AddBlank();
    table.AddHeading(texts::kPrimaryWinding);
    table.AddPair(turnsCaption, turns);
    table.AddPair(texts::kWire, wire);
}

// All twelve rows, entries and results, in the page's column order.
void AddSecondaries(TextTable& table, std::string_view currentCaption,
                    std::string_view turnsCaption,
                    const std::array<calc::RowEntryTexts, calc::kWindingRows>& entries,
                    const calc::RowResults& results) {
    std::vector<std::vector<std::string>> grid;
    grid.push_back({std::string(texts::kRowNumber), std::string(texts::kRowVoltage),
                    std::string(currentCaption), std::string(texts::kWire),
                    std::string(turnsCaption)});
    for (int row = 0; row < calc::kWindingRows; ++row) {
        const calc::RowEntryTexts& entry = entries[static_cast<std::size_t>(row)];
        calc::RowResultTexts result = RowTexts(results, row);
        grid.push_back({std::to_string(row + 1), entry.voltage, entry.current,
                        std::move(result.wire), std::move(result.turns)});
    }
    table.AddBlank();
    table.AddHeading(texts::kSecondaryWindings);
    table.AddGrid(std::move(grid));
}

TextTable MainsTable(const calc::MainsEntryTexts& entries, const calc::MainsPageTexts& results) {
    TextTable table;
    table.AddHeading(texts::kMainsTitle);
    table.AddBlank();
    table.AddHeading(texts::kCommonData);
    table.AddPair(texts::kMainsSupply, entries.supply);
    table.AddPair(texts::kMainsPower, results.power);
    table.AddPair(texts::kMainsCore, results.coreSection);
    AddPrimary(table, texts::kMainsTurns, results.primaryTurns, results.primaryWire);
    AddSecondaries(table, texts::kMainsRowCurrent, texts::kMainsTurns, entries.rows, results.rows);
    return table;
}

TextTable PulseTable(const calc::PulseEntryTexts& entries, const calc::PulsePageTexts& results) {
    TextTable table;
    table.AddHeading(texts::kPulseTitle);
    table.AddBlank();
    table.AddHeading(texts::kCommonData);
    table.AddPair(texts::kPulseSupply, entries.supply);
    table.AddPair(texts::kPulseFrequency, entries.frequency);
    table.AddPair(texts::kPulseSaturation, entries.saturation);
    table.AddBlank();
    table.AddHeading(texts::kCoreDesign);
    table.AddPair(texts::kPulseOuter, entries.outer);
    table.AddPair(texts::kPulseInner, entries.inner);
    table.AddPair(texts::kPulseHeight, entries.height);
    table.AddPair(texts::kPulseInduction, entries.induction);
    table.AddBlank();
    table.AddHeading(texts::kCheck);
    table.AddPair(texts::kPulseOverallPower, results.overallPower);
    table.AddPair(texts::kPulseUsedPower, results.usedPower);
    if (results.ringTooSmall) table.AddLine(texts::kRingTooSmall);
    AddPrimary(table, texts::kPulseTurns, results.primaryTurns, results.primaryWire);
    AddSecondaries(table, texts::kPulseRowCurrent, texts::kPulseTurns, entries.rows, results.rows);
    return table;
}

}  // namespace

void WriteTable(std::ostream& out, const designfile::Calculation& calculation) {
    if (const auto* mains = std::get_if<calc::MainsEntryTexts>(&calculation.design)) {
        MainsTable(*mains, std::get<calc::MainsPageTexts>(calculation.results)).Write(out);
    } else {
        PulseTable(std::get<calc::PulseEntryTexts>(calculation.design),
                   std::get<calc::PulsePageTexts>(calculation.results))
            .Write(out);
    }
}

}  // namespace cli
