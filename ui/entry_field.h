#pragma once
// The entry fields of a page, each made from its row: the member of the page's entry texts
// it holds, whether it scrolls, and what a screen reader calls it. What it takes as typed
// is the rule a design file checks that member's text by: a decimal field turns a typed
// comma into a point and runs the decimal filter on every write; a digit-only field refuses
// typed characters other than digits, and a filtered one also cleans a pasted text.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "designfile/design_keys.h"
#include "platform/edit_control.h"
#include "platform/form_builder.h"

namespace ui {

enum class Width { kFixed, kScrolls };

platform::EditControl* MakeEntry(platform::FormBuilder& form, int id, platform::DialogRect rect,
                                 designfile::FieldRule rule, Width width,
                                 std::string_view accessibleName);

template <class Entries>
class EntryFields {
public:
    using Member = std::string Entries::*;

    // The field that holds member, in tab order after the fields made before it.
    template <Member member>
    platform::EditControl* Make(platform::FormBuilder& form, int id, platform::DialogRect rect,
                                Width width, std::string_view accessibleName) {
        constexpr std::optional<designfile::FieldRule> rule = designfile::RuleOf<Entries>(member);
        static_assert(rule.has_value(), "every entry field holds a design file's key");
        platform::EditControl* field = MakeEntry(form, id, rect, *rule, width, accessibleName);
        m_fields.emplace_back(member, field);
        return field;
    }

    // Every field's text into its member.
    void Read(Entries& entries) const {
        for (const auto& [member, field] : m_fields) entries.*member = field->text().toStdString();
    }

    // Every field, in the order made.
    std::vector<platform::EditControl*> All() const {
        std::vector<platform::EditControl*> fields;
        for (const auto& [member, field] : m_fields) fields.push_back(field);
        return fields;
    }

    // The field that holds member; null for none.
    platform::EditControl* Field(Member member) const {
        for (const auto& [held, field] : m_fields) {
            if (held == member) return field;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<Member, platform::EditControl*>> m_fields;
};

}  // namespace ui
