#pragma once
// A design file's texts and the page fields they fill: whether each fits its field, and
// writing them in as typing would.

#include <optional>
#include <string>

#include "calc/page_mapping.h"
#include "ui/mains_page.h"
#include "ui/pulse_page.h"

// The first text wider than its field where the field does not scroll, named as a design
// file's reasons name it; nothing when every text fits.
std::optional<std::string> WidthFault(const CDalgor& page, const MainsEntryTexts& entries);
std::optional<std::string> WidthFault(const CTransPulse& page, const PulseEntryTexts& entries);

// Empties the page's entries, the rows first, then writes the texts: the supply, the other
// entries, the rows in order. The focused entry is emptied first and written last, so that
// the page's limit check, which cuts only the focused entry, never shows its message on the
// way, whatever the old texts were. The page ends as typing the texts would leave it.
void EnterDesign(CDalgor& page, const MainsEntryTexts& entries);
void EnterDesign(CTransPulse& page, const PulseEntryTexts& entries);
