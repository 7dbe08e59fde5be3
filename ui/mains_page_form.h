#pragma once
// The mains page's controls, each made from one row in Setup.

#include "calc/page_mapping.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/result_label.h"
#include "ui/entry_field.h"
#include "ui/secondary_rows.h"

namespace ui {

struct MainsPageForm {
    void Setup(platform::Dialog& page);

    EntryFields<calc::MainsEntryTexts> entries;
    platform::EditControl* supply = nullptr;
    platform::ResultLabel* help = nullptr;
    platform::ResultLabel* primaryWire = nullptr;
    platform::ResultLabel* primaryTurns = nullptr;
    platform::ResultLabel* coreSection = nullptr;
    platform::ResultLabel* power = nullptr;
    SecondaryRows rows;
};

}  // namespace ui
