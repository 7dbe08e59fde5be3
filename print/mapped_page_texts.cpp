#include "print/mapped_page_texts.h"

#include <cstddef>

#include "calc/result_text.h"
#include "res/page_controls.h"

namespace print {

namespace {

void SetRows(TextMap& map, const std::array<RowEntryTexts, kWindingRows>& entries,
             const RowResults& results) {
    for (std::size_t i = 0; i < res::kRowControls.size(); ++i) {
        const res::RowControls& row = res::kRowControls[i];
        map.Set(row.voltage, entries[i].voltage);
        map.Set(row.current, entries[i].current);
        const std::optional<RowResultTexts>& texts = results[i];
        map.Set(row.turns, texts ? texts->turns : std::string(kNoValueText));
        map.Set(row.wire, texts ? texts->wire : std::string(kNoValueText));
    }
}

}  // namespace

std::string TextMap::Text(int id) const {
    const auto found = m_texts.find(id);
    return found == m_texts.end() ? std::string() : found->second;
}

TextMap MainsPageTextMap(const MainsEntryTexts& entries, const MainsPageTexts& results) {
    TextMap map;
    map.Set(res::kIdcSupply, entries.supply);
    map.Set(res::kIdcPower, results.power);
    map.Set(res::kIdcCoreSection, results.coreSection);
    map.Set(res::kIdcPrimaryTurns, results.primaryTurns);
    map.Set(res::kIdcPrimaryWire, results.primaryWire);
    SetRows(map, entries.rows, results.rows);
    return map;
}

TextMap PulsePageTextMap(const PulseEntryTexts& entries, const PulsePageTexts& results) {
    TextMap map;
    map.Set(res::kIdcSupply, entries.supply);
    map.Set(res::kIdcSaturation, entries.saturation);
    map.Set(res::kIdcFrequency, entries.frequency);
    map.Set(res::kIdcInduction, entries.induction);
    map.Set(res::kIdcOuterDiameter, entries.outer);
    map.Set(res::kIdcInnerDiameter, entries.inner);
    map.Set(res::kIdcRingHeight, entries.height);
    map.Set(res::kIdcOverallPower, results.overallPower);
    map.Set(res::kIdcPower, results.usedPower);
    map.Set(res::kIdcPrimaryTurns, results.primaryTurns);
    map.Set(res::kIdcPrimaryWire, results.primaryWire);
    SetRows(map, entries.rows, results.rows);
    return map;
}

PulseEntryTexts PulseEntriesOf(const PageTexts& page) {
    PulseEntryTexts entries;
    entries.supply = page.Text(res::kIdcSupply);
    entries.saturation = page.Text(res::kIdcSaturation);
    entries.frequency = page.Text(res::kIdcFrequency);
    entries.induction = page.Text(res::kIdcInduction);
    entries.outer = page.Text(res::kIdcOuterDiameter);
    entries.inner = page.Text(res::kIdcInnerDiameter);
    entries.height = page.Text(res::kIdcRingHeight);
    for (std::size_t i = 0; i < res::kRowControls.size(); ++i) {
        entries.rows[i] = {page.Text(res::kRowControls[i].voltage),
                           page.Text(res::kRowControls[i].current)};
    }
    return entries;
}

}  // namespace print
