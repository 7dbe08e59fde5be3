// The pulse transformer page: template 135.

#include "res/page_template.h"
#include "res/res.h"
#include "texts/user_texts.h"

namespace res {

namespace {

namespace pages = user_texts::pages;

using platform::ControlKind;
using platform::kNoId;
using namespace page_template;
namespace dialog_style = platform::dialog_style;

constexpr std::uint32_t kScrollingEntry = kEntry | style::kAutoHScroll;

constexpr std::array<platform::ControlTemplate, 31> kFixed = {{
    {ControlKind::kGroupBox, 1028, pages::kPrimaryWinding, 2, 3, 143, 50, kFrame},
    {ControlKind::kGroupBox, kNoId, pages::kCommonData, 2, 53, 143, 158, kFrame},
    {ControlKind::kGroupBox, kNoId, pages::kCoreDesign, 5, 95, 136, 113, kFrame},
    {ControlKind::kGroupBox, 1029, pages::kSecondaryWindings, 148, 3, 194, 208, kFrame},
    {ControlKind::kGroupBox, 1031, pages::kEfficiency, 344, 3, 100, 19, kFrame},
    {ControlKind::kGroupBox, 1030, pages::kHelp, 344, 24, 99, 187, kFrame},
    {ControlKind::kStatic, 1036, pages::kPulseSupply, 10, 12, 47, 18, kLabel},
    {ControlKind::kStatic, 1041, pages::kWire, 58, 12, 40, 25, kLabel},
    {ControlKind::kStatic, 1042, pages::kPulseTurns, 99, 12, 43, 16, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseFrequency, 5, 62, 71, 16, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseSaturation, 78, 62, 60, 16, kLabel},
    {ControlKind::kStatic, kNoId, "Размеры кольца сердечника", 28, 102, 97, 8,
     style::kVisible | style::kLeft},
    // Two lines of the dialog font need 16 units: at 15 the second line's letters were cut
    // at the bottom. The text hangs from the top, so nothing moves.
    {ControlKind::kStatic, kNoId, pages::kPulseOuter, 8, 110, 46, 16, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseInner, 57, 110, 42, 16, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseHeight, 107, 110, 29, 16, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseInduction, 10, 143, 127, 9, kLabel},
    {ControlKind::kStatic, kNoId, "------------- Проверка --------------", 20, 169, 110, 8, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseOverallPower, 12, 176, 50, 16, kLabel},
    {ControlKind::kStatic, kNoId, pages::kPulseUsedPower, 80, 176, 51, 17, kLabel},
    {ControlKind::kStatic, 1037, pages::kRowVoltage, 152, 14, 45, 16, kLabel},
    {ControlKind::kStatic, 1038, pages::kPulseRowCurrent, 210, 14, 37, 16, kLabel},  // as above
    {ControlKind::kStatic, 1034, pages::kWire, 253, 14, 40, 25, kLabel},
    {ControlKind::kStatic, 1035, pages::kPulseTurns, 295, 14, 43, 16, kLabel},
    {ControlKind::kStatic, kNoId, "КПД 0.77", 379, 11, 31, 8, kLabel},
    {ControlKind::kStatic, kIdcPrimaryWire, "#####", 54, 39, 44, 8, kResult},
    {ControlKind::kStatic, kIdcPrimaryTurns, "#####", 104, 39, 34, 8, kResult},
    {ControlKind::kStatic, kIdcOverallPower, "#####", 14, 194, 42, 8, kResult},
    {ControlKind::kStatic, kIdcAtLeastSign, ">=", 66, 194, 11, 8, kResult},
    {ControlKind::kStatic, kIdcPower, "#####", 83, 194, 42, 8, kResult},
    {ControlKind::kIcon, kIdcRingWarning, "", 59, 176, 20, 20,
     style::kCentreImage | style::kTransparent, kIconRingWarning},
    {ControlKind::kStatic, kIdcPulseHelp, "Static", 346, 34, 96, 176,
     style::kVisible | style::kLeft},
}};

// The entry fields in tab order. The ring sizes take decimals, so they are filtered
// rather than digit-only.
constexpr std::array<platform::ControlTemplate, 7> kEntries = {{
    {ControlKind::kEdit, kIdcFrequency, "", 20, 81, 35, 12, kScrollingEntry | style::kDigitsOnly},
    {ControlKind::kEdit, kIdcSaturation, "", 89, 81, 35, 12, kScrollingEntry},
    {ControlKind::kEdit, kIdcOuterDiameter, "", 14, 129, 30, 12, kScrollingEntry},
    {ControlKind::kEdit, kIdcInnerDiameter, "", 60, 129, 30, 12, kScrollingEntry},
    {ControlKind::kEdit, kIdcRingHeight, "", 104, 129, 30, 12, kScrollingEntry},
    {ControlKind::kEdit, kIdcInduction, "", 58, 154, 34, 12, kScrollingEntry},
    {ControlKind::kEdit, kIdcSupply, "", 12, 37, 35, 12, kEntry | style::kDigitsOnly},
}};

constexpr auto kControls = Join(kFixed, kEntries, RowEntries(), RowResults());

}  // namespace

constinit const platform::DialogTemplate kPulsePageDialog = {
    kIddPulsePage,
    0,
    0,
    448,
    215,
    "",
    {"Arial Narrow", 10, 400, false},
    dialog_style::kChild | dialog_style::kSysMenu,
    0,
    kControls,
};

}  // namespace res
