#include "ui/design_fields.h"

#include <algorithm>
#include <ranges>

#include "designfile/reason_text.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "texts/user_texts.h"

namespace ui {

namespace {

namespace texts = user_texts::design;

}  // namespace

template <class Entries>
std::vector<DesignField> DesignFields(const EntryFields<Entries>& fields, const SecondaryRows& rows,
                                      const Entries& entries) {
    std::vector<DesignField> out;
    for (const designfile::TextKey<Entries>& key : designfile::DesignKeys<Entries>()) {
        if (platform::EditControl* field = fields.Field(key.member)) {
            out.push_back(
                {designfile::Filled(texts::kField, {key.key}), field, &(entries.*(key.member))});
        }
    }
    static_assert(designfile::kRowKeys[0].member == &calc::RowEntryTexts::voltage &&
                  designfile::kRowKeys[1].member == &calc::RowEntryTexts::current);
    for (std::size_t row = 0; row < calc::kWindingRows; ++row) {
        const std::array<platform::EditControl*, 2> rowFields = {rows.voltages[row],
                                                                 rows.currents[row]};
        for (std::size_t i = 0; i < designfile::kRowKeys.size(); ++i) {
            out.push_back({designfile::Filled(texts::kRowField, {designfile::kRowKeys[i].key,
                                                                 std::to_string(row + 1)}),
                           rowFields[i], &(entries.rows[row].*(designfile::kRowKeys[i].member))});
        }
    }
    return out;
}

template std::vector<DesignField> DesignFields(const EntryFields<calc::MainsEntryTexts>&,
                                               const SecondaryRows&, const calc::MainsEntryTexts&);
template std::vector<DesignField> DesignFields(const EntryFields<calc::PulseEntryTexts>&,
                                               const SecondaryRows&, const calc::PulseEntryTexts&);

std::optional<std::string> FirstTooWide(const std::vector<DesignField>& fields) {
    for (const DesignField& entry : fields) {
        if (!entry.field->Scrolls() && !entry.field->Fits(platform::FromUtf8(*entry.text))) {
            return designfile::Filled(texts::kTooWide,
                                      {entry.where, designfile::ShownText(*entry.text)});
        }
    }
    return std::nullopt;
}

// The page's limit check only ever cuts the focused entry, and never an empty one. So the
// focused entry goes to the end of the list: emptied first and written last. In between, no
// state of the page can show the limit message or cut a text, however its old texts pass the
// limit on the way (emptying the row of a pasted negative voltage raises the power). The
// page ends as typing the texts leaves it: its results follow from its texts alone.
void EnterTexts(std::vector<DesignField> fields) {
    const QWidget* focused = platform::GetFocus();
    std::stable_partition(fields.begin(), fields.end(),
                          [focused](const DesignField& entry) { return entry.field != focused; });
    for (const DesignField& entry : fields | std::views::reverse) {
        if (!entry.field->text().isEmpty()) entry.field->WriteText({});
    }
    for (const DesignField& entry : fields) {
        if (!entry.text->empty()) entry.field->WriteText(platform::FromUtf8(*entry.text));
    }
}

}  // namespace ui
