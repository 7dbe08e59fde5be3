#include "ui/secondary_rows.h"

#include "res/page_controls.h"
#include "ui/page_behaviours.h"

using res::kRowControls;

void SecondaryRows::Attach(const platform::Dialog& page) {
    for (int i = 0; i < kWindingRows; ++i)
        voltages[i].Attach(page.GetDlgItem(kRowControls[i].voltage));
    for (int i = 0; i < kWindingRows; ++i)
        currents[i].Attach(page.GetDlgItem(kRowControls[i].current));
    for (int i = 0; i < kWindingRows; ++i) wires[i].Attach(page.GetDlgItem(kRowControls[i].wire));
    for (int i = 0; i < kWindingRows; ++i) turns[i].Attach(page.GetDlgItem(kRowControls[i].turns));
}

void SecondaryRows::Detach() {
    for (int i = 0; i < kWindingRows; ++i) {
        voltages[i].Detach();
        currents[i].Detach();
        wires[i].Detach();
        turns[i].Detach();
    }
}

RowsTakingPart SecondaryRows::TakingPart() const {
    RowsTakingPart takesPart{};
    for (int i = 0; i < kWindingRows; ++i) takesPart[i] = voltages[i].IsWindowVisible();
    return takesPart;
}

void SecondaryRows::Read(const RowsTakingPart& takesPart,
                         std::array<RowEntryTexts, kWindingRows>& entries) const {
    for (int i = 0; i < kWindingRows; ++i) {
        if (takesPart[i]) entries[i] = {FieldText(voltages[i]), FieldText(currents[i])};
    }
}

void SecondaryRows::WriteTurns(const RowResults& results) {
    for (int i = 0; i < kWindingRows; ++i) {
        if (results[i]) WriteResult(turns[i], results[i]->turns);
    }
}

void SecondaryRows::WriteWires(const RowResults& results) {
    for (int i = 0; i < kWindingRows; ++i) {
        if (results[i]) WriteResult(wires[i], results[i]->wire);
    }
}
