#pragma once
// A design's entry texts beside the page fields they fill, in the order a design file holds
// them: whether each fits its field, and writing them in as typing would.

#include <optional>
#include <string>
#include <vector>

#include "designfile/design_keys.h"
#include "platform/edit_control.h"
#include "ui/entry_field.h"
#include "ui/secondary_rows.h"

namespace ui {

struct DesignField {
    std::string where;  // as a design file's reasons name the field
    platform::EditControl* field;
    const std::string* text;
};

// The page's own entries, then the rows.
template <class Entries>
std::vector<DesignField> DesignFields(const EntryFields<Entries>& fields, const SecondaryRows& rows,
                                      const Entries& entries);

// The first text wider than its field where the field does not scroll; nothing when every
// text fits.
std::optional<std::string> FirstTooWide(const std::vector<DesignField>& fields);

// Empties the fields, the last first, then writes the texts in order. The focused field is
// emptied first and written last, so that the page's limit check, which cuts only the
// focused entry, never shows its message on the way, whatever the old texts were. The page
// ends as typing the texts would leave it.
void EnterTexts(std::vector<DesignField> fields);

extern template std::vector<DesignField> DesignFields(const EntryFields<calc::MainsEntryTexts>&,
                                                      const SecondaryRows&,
                                                      const calc::MainsEntryTexts&);
extern template std::vector<DesignField> DesignFields(const EntryFields<calc::PulseEntryTexts>&,
                                                      const SecondaryRows&,
                                                      const calc::PulseEntryTexts&);

}  // namespace ui
