#pragma once
// The worked examples as the entry texts a page holds once they are typed: one place for
// every test that checks them without typing them.

#include "calc/page_mapping.h"

namespace worked_examples {

// Supply 220 (the page's own start), row 1 with 12 V and 2 A.
inline calc::MainsEntryTexts Mains() {
    calc::MainsEntryTexts entries;
    entries.rows[0] = {"12", "2"};
    return entries;
}

// The pulse example's supply and ring, without its rows.
inline calc::PulseEntryTexts PulseRing() {
    calc::PulseEntryTexts entries;
    entries.supply = "310";
    entries.frequency = "50000";
    entries.induction = "0.2";
    entries.outer = "40";
    entries.inner = "25";
    entries.height = "11";
    return entries;
}

// Rows 12 V at 5 A and 24 V at 1.5 A on that ring.
inline calc::PulseEntryTexts Pulse() {
    calc::PulseEntryTexts entries = PulseRing();
    entries.rows[0] = {"12", "5"};
    entries.rows[1] = {"24", "1.5"};
    return entries;
}

}  // namespace worked_examples
