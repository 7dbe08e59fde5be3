#include "ui/secondary_rows.h"

#include "platform/window.h"
#include "res/page_controls.h"
#include "ui/page_behaviours.h"

using res::kRowControls;

void SecondaryRows::Find(const platform::Dialog& page) {
    for (int i = 0; i < kWindingRows; ++i) {
        voltages[i] = page.FindControl<platform::EditControl>(kRowControls[i].voltage);
        currents[i] = page.FindControl<platform::EditControl>(kRowControls[i].current);
        wires[i] = page.FindControl<QLabel>(kRowControls[i].wire);
        turns[i] = page.FindControl<QLabel>(kRowControls[i].turns);
    }
}

RowsTakingPart SecondaryRows::TakingPart() const {
    RowsTakingPart takesPart{};
    for (int i = 0; i < kWindingRows; ++i) takesPart[i] = platform::IsWindowVisible(voltages[i]);
    return takesPart;
}

void SecondaryRows::Read(const RowsTakingPart& takesPart,
                         std::array<RowEntryTexts, kWindingRows>& entries) const {
    for (int i = 0; i < kWindingRows; ++i) {
        if (takesPart[i]) entries[i] = {FieldText(voltages[i]), FieldText(currents[i])};
    }
}

RowResults SecondaryRows::Shown() const {
    RowResults rows;
    for (int i = 0; i < kWindingRows; ++i)
        rows[i] = RowResultTexts{FieldText(turns[i]), FieldText(wires[i])};
    return rows;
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
