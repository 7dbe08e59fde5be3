#include "app/design_entry.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <vector>

#include "designfile/design_keys.h"
#include "designfile/reason_text.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "texts/user_texts.h"

namespace {

namespace texts = user_texts::design;

struct EntryField {
    std::string where;
    platform::EditControl* field;
    const std::string* text;
};

// The page's entry fields with the design's texts, in the order a design file holds them.
// fields: the page's own entries, in the order of keys.
template <class Entries, std::size_t N>
std::vector<EntryField> Fields(const std::array<TextKey<Entries>, N>& keys,
                               const std::array<platform::EditControl*, N>& fields,
                               const SecondaryRows& rows, const Entries& entries) {
    std::vector<EntryField> out;
    for (std::size_t i = 0; i < N; ++i) {
        out.push_back(
            {Filled(texts::kField, {keys[i].key}), fields[i], &(entries.*(keys[i].member))});
    }
    static_assert(kRowKeys[0].member == &RowEntryTexts::voltage &&
                  kRowKeys[1].member == &RowEntryTexts::current);
    for (std::size_t row = 0; row < kWindingRows; ++row) {
        const std::array<platform::EditControl*, 2> rowFields = {rows.voltages[row],
                                                                 rows.currents[row]};
        for (std::size_t i = 0; i < kRowKeys.size(); ++i) {
            out.push_back({Filled(texts::kRowField, {kRowKeys[i].key, std::to_string(row + 1)}),
                           rowFields[i], &(entries.rows[row].*(kRowKeys[i].member))});
        }
    }
    return out;
}

std::vector<EntryField> Fields(const CDalgor& page, const MainsEntryTexts& entries) {
    return Fields(kMainsKeys, {page.m_supply}, page.m_rows, entries);
}

std::vector<EntryField> Fields(const CTransPulse& page, const PulseEntryTexts& entries) {
    return Fields(kPulseKeys,
                  {page.m_supply, page.m_frequency, page.m_saturation, page.m_outerDiameter,
                   page.m_innerDiameter, page.m_ringHeight, page.m_induction},
                  page.m_rows, entries);
}

std::optional<std::string> FirstTooWide(const std::vector<EntryField>& fields) {
    for (const EntryField& entry : fields) {
        if (!entry.field->Scrolls() && !entry.field->Fits(platform::FromUtf8(*entry.text))) {
            return Filled(texts::kTooWide, {entry.where, ShownText(*entry.text)});
        }
    }
    return std::nullopt;
}

// The page's limit check only ever cuts the focused entry, and never an empty one. So the
// focused entry goes to the end of the list: emptied first and written last. In between, no
// state of the page can show the limit message or cut a text, however its old texts pass the
// limit on the way (emptying the row of a pasted negative voltage raises the power). The
// page ends as typing the texts leaves it: its results follow from its texts alone.
void Enter(std::vector<EntryField> fields) {
    const QWidget* focused = platform::GetFocus();
    std::stable_partition(fields.begin(), fields.end(),
                          [focused](const EntryField& entry) { return entry.field != focused; });
    for (const EntryField& entry : fields | std::views::reverse) {
        if (!entry.field->text().isEmpty()) entry.field->WriteText({});
    }
    for (const EntryField& entry : fields) {
        if (!entry.text->empty()) entry.field->WriteText(platform::FromUtf8(*entry.text));
    }
}

}  // namespace

std::optional<std::string> WidthFault(const CDalgor& page, const MainsEntryTexts& entries) {
    return FirstTooWide(Fields(page, entries));
}

std::optional<std::string> WidthFault(const CTransPulse& page, const PulseEntryTexts& entries) {
    return FirstTooWide(Fields(page, entries));
}

void EnterDesign(CDalgor& page, const MainsEntryTexts& entries) {
    Enter(Fields(page, entries));
}

void EnterDesign(CTransPulse& page, const PulseEntryTexts& entries) {
    Enter(Fields(page, entries));
}
