#pragma once
// The twelve secondary rows that both pages share: their four fields, found on the page by
// identifier once it is built.

#include <array>

#include <QLabel>

#include "calc/page_mapping.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"

using RowEdits = std::array<platform::EditControl*, kWindingRows>;
using RowStatics = std::array<QLabel*, kWindingRows>;

struct SecondaryRows {
    RowEdits voltages{};
    RowEdits currents{};
    RowStatics wires{};
    RowStatics turns{};

    void Find(const platform::Dialog& page);

    // A row takes part while its voltage field is visible, so none does while the page is
    // hidden.
    RowsTakingPart TakingPart() const;
    // The entry texts of the rows that take part.
    void Read(const RowsTakingPart& takesPart,
              std::array<RowEntryTexts, kWindingRows>& entries) const;
    // The result texts every row shows.
    RowResults Shown() const;
    // A row without results (not taking part) keeps what its fields show.
    void WriteTurns(const RowResults& results);
    void WriteWires(const RowResults& results);
};
