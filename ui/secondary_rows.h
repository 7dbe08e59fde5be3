#pragma once
// The twelve secondary rows that both pages share: their four fields, made by one loop at
// the same places on either page.

#include <array>

#include "calc/page_mapping.h"
#include "platform/edit_control.h"
#include "platform/form_builder.h"
#include "platform/result_label.h"

namespace ui {

using RowEdits = std::array<platform::EditControl*, calc::kWindingRows>;
using RowResultLabels = std::array<platform::ResultLabel*, calc::kWindingRows>;

struct SecondaryRows {
    RowEdits voltages{};
    RowEdits currents{};
    RowResultLabels wires{};
    RowResultLabels turns{};

    // The entry fields in tab order (voltage, current, next row), then the results.
    void MakeEntries(platform::FormBuilder& form);
    void MakeResults(platform::FormBuilder& form);

    // A row takes part while its voltage field is visible, so none does while the page is
    // hidden.
    calc::RowsTakingPart TakingPart() const;
    // The entry texts of the rows that take part.
    void Read(const calc::RowsTakingPart& takesPart,
              std::array<calc::RowEntryTexts, calc::kWindingRows>& entries) const;
    // The result texts every row shows.
    calc::RowResults Shown() const;
    // A row without results (not taking part) keeps what its fields show.
    void WriteTurns(const calc::RowResults& results);
    void WriteWires(const calc::RowResults& results);
};

}  // namespace ui
