#pragma once
// The pulse page's controls, each made from one row in Setup.

#include <QLabel>

#include "calc/page_mapping.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/result_label.h"
#include "ui/entry_field.h"
#include "ui/secondary_rows.h"

namespace ui {

struct PulsePageForm {
    void Setup(platform::Dialog& page);

    platform::ResultLabel* primaryWire = nullptr;
    platform::ResultLabel* primaryTurns = nullptr;
    platform::ResultLabel* overallPower = nullptr;
    platform::ResultLabel* atLeastSign = nullptr;
    platform::ResultLabel* usedPower = nullptr;
    QLabel* ringWarning = nullptr;
    platform::ResultLabel* help = nullptr;
    EntryFields<calc::PulseEntryTexts> entries;
    platform::EditControl* frequency = nullptr;
    platform::EditControl* saturation = nullptr;
    platform::EditControl* outerDiameter = nullptr;
    platform::EditControl* innerDiameter = nullptr;
    platform::EditControl* ringHeight = nullptr;
    platform::EditControl* induction = nullptr;
    platform::EditControl* supply = nullptr;
    SecondaryRows rows;
};

}  // namespace ui
