#include "ui/entry_field.h"

#include "ui/decimal_entry_filter.h"

namespace ui {

platform::EditControl* MakeEntry(platform::FormBuilder& form, int id, platform::DialogRect rect,
                                 designfile::FieldRule rule, Width width,
                                 std::string_view accessibleName) {
    const bool digitsOnly = rule != designfile::FieldRule::kDecimal;
    platform::EditControl* edit =
        form.Edit(id, rect, {digitsOnly, width == Width::kScrolls}, accessibleName);
    if (rule == designfile::FieldRule::kDecimal) edit->SetTypedTextTranslator(CommaToPoint);
    // A digit-only field may still be filtered: a pasted text is cleaned.
    if (rule != designfile::FieldRule::kDigits) {
        QObject::connect(edit, &platform::EditControl::updated, edit,
                         [edit] { DecimalEntryFilter(edit); });
    }
    return edit;
}

}  // namespace ui
