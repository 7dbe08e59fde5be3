#pragma once
// A design's entry texts beside the page fields they fill, in the order a design file holds
// them: whether each fits its field, and writing them in as typing would. Each page lists
// its own fields; the rows are the same on both.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "designfile/design_keys.h"
#include "platform/edit_control.h"
#include "ui/secondary_rows.h"

struct DesignField {
    std::string where;  // as a design file's reasons name the field
    platform::EditControl* field;
    const std::string& text;
};

// fields: the page's own entries, in the order of keys; then the rows.
template <class Entries, std::size_t N>
std::vector<DesignField> DesignFields(const std::array<TextKey<Entries>, N>& keys,
                                      const std::array<platform::EditControl*, N>& fields,
                                      const SecondaryRows& rows, const Entries& entries);

// The first text wider than its field where the field does not scroll; nothing when every
// text fits.
std::optional<std::string> FirstTooWide(const std::vector<DesignField>& fields);

// Empties the fields, the last first, then writes the texts in order. Power only grows on
// the way, so a design within the page's limit never passes it and the page ends as typing
// the texts would leave it.
void EnterTexts(const std::vector<DesignField>& fields);

extern template std::vector<DesignField> DesignFields(
    const std::array<TextKey<MainsEntryTexts>, kMainsKeys.size()>&,
    const std::array<platform::EditControl*, kMainsKeys.size()>&, const SecondaryRows&,
    const MainsEntryTexts&);
extern template std::vector<DesignField> DesignFields(
    const std::array<TextKey<PulseEntryTexts>, kPulseKeys.size()>&,
    const std::array<platform::EditControl*, kPulseKeys.size()>&, const SecondaryRows&,
    const PulseEntryTexts&);
