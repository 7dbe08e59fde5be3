#pragma once
// The twelve secondary rows that both pages share: handles to their four fields, bound to
// the page's controls by identifier and released without destroying them.

#include <array>

#include "calc/page_mapping.h"
#include "platform/dialog.h"
#include "platform/window.h"

using RowEdits = std::array<platform::Edit, kWindingRows>;
using RowStatics = std::array<platform::Static, kWindingRows>;

struct SecondaryRows {
    RowEdits voltages;
    RowEdits currents;
    RowStatics wires;
    RowStatics turns;

    // Voltages in row order, then currents, wires and turns.
    void Attach(const platform::Dialog& page);
    void Detach();

    // A row takes part while its voltage field is visible, so none does while the page is
    // hidden.
    RowsTakingPart TakingPart() const;
    // The entry texts of the rows that take part.
    void Read(const RowsTakingPart& takesPart,
              std::array<RowEntryTexts, kWindingRows>& entries) const;
    // A row without results (not taking part) keeps what its fields show.
    void WriteTurns(const RowResults& results);
    void WriteWires(const RowResults& results);
};
