// What the two pages' fields show, as calc's page texts: what a report prints. Every row
// is read, shown or not, as the report reads the rows by what their turns show.

#include <cstddef>

#include "res/page_controls.h"
#include "ui/mains_page.h"
#include "ui/page_behaviours.h"
#include "ui/pulse_page.h"

namespace {

std::array<RowEntryTexts, kWindingRows> RowEntries(const platform::Dialog& page) {
    std::array<RowEntryTexts, kWindingRows> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {FieldText(page.GetDlgItem(res::kRowControls[i].voltage)),
                   FieldText(page.GetDlgItem(res::kRowControls[i].current))};
    }
    return rows;
}

RowResults RowResultsShown(const platform::Dialog& page) {
    RowResults rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = RowResultTexts{FieldText(page.GetDlgItem(res::kRowControls[i].turns)),
                                 FieldText(page.GetDlgItem(res::kRowControls[i].wire))};
    }
    return rows;
}

}  // namespace

MainsEntryTexts CDalgor::Entries() const {
    MainsEntryTexts entries;
    entries.supply = FieldText(GetDlgItem(res::kIdcSupply));
    entries.rows = RowEntries(*this);
    return entries;
}

// The texts only: what the page judged of them its fields do not show.
MainsPageTexts CDalgor::ShownTexts() const {
    MainsPageTexts texts;
    texts.power = FieldText(GetDlgItem(res::kIdcPower));
    texts.coreSection = FieldText(GetDlgItem(res::kIdcCoreSection));
    texts.primaryTurns = FieldText(GetDlgItem(res::kIdcPrimaryTurns));
    texts.primaryWire = FieldText(GetDlgItem(res::kIdcPrimaryWire));
    texts.rows = RowResultsShown(*this);
    return texts;
}

PulseEntryTexts CTransPulse::Entries() const {
    PulseEntryTexts entries;
    entries.supply = FieldText(GetDlgItem(res::kIdcSupply));
    entries.saturation = FieldText(GetDlgItem(res::kIdcSaturation));
    entries.frequency = FieldText(GetDlgItem(res::kIdcFrequency));
    entries.induction = FieldText(GetDlgItem(res::kIdcInduction));
    entries.outer = FieldText(GetDlgItem(res::kIdcOuterDiameter));
    entries.inner = FieldText(GetDlgItem(res::kIdcInnerDiameter));
    entries.height = FieldText(GetDlgItem(res::kIdcRingHeight));
    entries.rows = RowEntries(*this);
    return entries;
}

PulsePageTexts CTransPulse::ShownTexts() const {
    PulsePageTexts texts;
    texts.overallPower = FieldText(GetDlgItem(res::kIdcOverallPower));
    texts.usedPower = FieldText(GetDlgItem(res::kIdcPower));
    texts.primaryTurns = FieldText(GetDlgItem(res::kIdcPrimaryTurns));
    texts.primaryWire = FieldText(GetDlgItem(res::kIdcPrimaryWire));
    texts.rows = RowResultsShown(*this);
    return texts;
}
