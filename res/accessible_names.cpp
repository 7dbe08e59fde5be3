// What a screen reader calls the pages and the controls whose own text does not name them:
// the entry fields, the result fields and the icons. Labels and frames go by their text.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "res/page_controls.h"
#include "res/res.h"
#include "texts/user_texts.h"

namespace res {

namespace {

namespace texts = user_texts::accessible;

struct NamedControl {
    int dialog;  // kBothPages: the same control on either page
    int control;
    std::string_view name;
};

constexpr int kBothPages = 0;

constexpr NamedControl kNamedControls[] = {
    {kBothPages, kIdcPrimaryWire, texts::kPrimaryWire},
    {kBothPages, kIdcPrimaryTurns, texts::kPrimaryTurns},

    {kIddMainsPage, kIdcSupply, texts::kMainsSupply},
    {kIddMainsPage, kIdcCoreSection, texts::kMainsCore},
    {kIddMainsPage, kIdcPower, texts::kMainsPower},
    {kIddMainsPage, kIdcMainsHelp, texts::kHelp},

    {kIddPulsePage, kIdcSupply, texts::kPulseSupply},
    {kIddPulsePage, kIdcFrequency, texts::kPulseFrequency},
    {kIddPulsePage, kIdcSaturation, texts::kPulseSaturation},
    {kIddPulsePage, kIdcOuterDiameter, texts::kPulseOuter},
    {kIddPulsePage, kIdcInnerDiameter, texts::kPulseInner},
    {kIddPulsePage, kIdcRingHeight, texts::kPulseHeight},
    {kIddPulsePage, kIdcInduction, texts::kPulseInduction},
    {kIddPulsePage, kIdcOverallPower, texts::kPulseOverallPower},
    {kIddPulsePage, kIdcPower, texts::kPulseUsedPower},
    {kIddPulsePage, kIdcAtLeastSign, texts::kAtLeastSign},
    {kIddPulsePage, kIdcRingWarning, texts::kRingWarning},
    {kIddPulsePage, kIdcPulseHelp, texts::kHelp},
};

// "Обмотка 3, напряжение, В": the row's number as the page shows the rows, top to bottom.
std::optional<std::string> RowControlName(int control) {
    for (int k = 0; k < kWindingRows; ++k) {
        const RowControls& row = kRowControls[k];
        std::string_view what;
        if (control == row.voltage) {
            what = texts::kRowVoltage;
        } else if (control == row.current) {
            what = texts::kRowCurrent;
        } else if (control == row.wire) {
            what = texts::kRowWire;
        } else if (control == row.turns) {
            what = texts::kRowTurns;
        } else {
            continue;
        }
        return std::string(texts::kRow) + std::to_string(k + 1) + ", " + std::string(what);
    }
    return std::nullopt;
}

}  // namespace

std::string DialogAccessibleName(int dialogId) {
    switch (dialogId) {
        case kIddMainsPage:
            return std::string(texts::kMainsPage);
        case kIddPulsePage:
            return std::string(texts::kPulsePage);
        default:
            return {};
    }
}

std::string ControlAccessibleName(int dialogId, const platform::ControlTemplate& control) {
    if (control.kind == platform::ControlKind::kIcon && control.icon == kIconAbout) {
        return std::string(texts::kAboutIcon);
    }
    if (dialogId != kIddMainsPage && dialogId != kIddPulsePage) return {};
    if (std::optional<std::string> name = RowControlName(control.id)) return *std::move(name);
    for (const NamedControl& named : kNamedControls) {
        if ((named.dialog == dialogId || named.dialog == kBothPages) &&
            named.control == control.id) {
            return std::string(named.name);
        }
    }
    return {};
}

}  // namespace res
