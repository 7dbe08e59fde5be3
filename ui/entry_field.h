#pragma once
// An entry field of a page, made from its row: what it takes as typed (the rule a design
// file checks its text by), whether it scrolls, and what a screen reader calls it. A
// decimal field turns a typed comma into a point and runs the decimal filter on every
// write; a digit-only field refuses typed characters other than digits.

#include <string_view>

#include "designfile/design_keys.h"
#include "platform/edit_control.h"
#include "platform/form_builder.h"

enum class Width { kFixed, kScrolls };

platform::EditControl* MakeEntry(platform::FormBuilder& form, int id, platform::DialogRect rect,
                                 FieldRule rule, Width width, std::string_view accessibleName);
