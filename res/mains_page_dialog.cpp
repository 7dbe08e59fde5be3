// The mains transformer page: template 134.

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

constexpr std::array<platform::ControlTemplate, 20> kFixed = {{
    {ControlKind::kGroupBox, 1028, pages::kPrimaryWinding, 2, 3, 143, 208, kFrame},
    {ControlKind::kGroupBox, 1029, pages::kSecondaryWindings, 148, 3, 194, 208, kFrame},
    {ControlKind::kGroupBox, kNoId, pages::kCommonData, 5, 102, 137, 107, kFrame},
    {ControlKind::kGroupBox, 1032, pages::kMainsCore, 9, 114, 130, 37, kFrame},
    {ControlKind::kGroupBox, 1031, pages::kMainsPower, 9, 154, 130, 51, kFrame},
    {ControlKind::kGroupBox, kNoId, pages::kEfficiency, 344, 3, 98, 31, kFrame},
    {ControlKind::kGroupBox, 1030, pages::kHelp, 344, 37, 99, 174, kFrame},
    {ControlKind::kStatic, 1036, "Напряжение, сети В", 10, 14, 47, 17, kLabel},
    {ControlKind::kStatic, 1041, pages::kWire, 58, 14, 40, 25, kLabel},
    {ControlKind::kStatic, 1042, pages::kMainsTurns, 99, 14, 43, 16, kLabel},
    {ControlKind::kStatic, 1037, pages::kRowVoltage, 152, 14, 45, 16, kLabel},
    // Two lines of the dialog font need 16 units: at 14 the second line was cut at the
    // bottom. The text hangs from the top, so nothing moves.
    {ControlKind::kStatic, 1038, pages::kMainsRowCurrent, 210, 14, 37, 16, kLabel},
    {ControlKind::kStatic, 1034, pages::kWire, 253, 14, 40, 25, kLabel},
    {ControlKind::kStatic, 1035, pages::kMainsTurns, 295, 14, 43, 16, kLabel},
    {ControlKind::kStatic, kNoId, "КПД 0.85", 377, 17, 31, 8, kLabel},
    {ControlKind::kStatic, kIdcMainsHelp, "Описание работы с программой", 345, 47, 96, 162,
     style::kVisible | style::kLeft},
    {ControlKind::kStatic, kIdcPrimaryWire, "#####", 54, 43, 44, 8, kResult},
    {ControlKind::kStatic, kIdcPrimaryTurns, "#####", 104, 43, 34, 8, kResult},
    {ControlKind::kStatic, kIdcCoreSection, "#####", 39, 131, 66, 8, kResult},
    {ControlKind::kStatic, kIdcPower, "#####", 39, 179, 66, 8, kResult},
}};

// The supply first: the tab order is the order of the entry fields.
constexpr std::array<platform::ControlTemplate, 1> kSupply = {{
    {ControlKind::kEdit, kIdcSupply, "", 12, 41, 35, 12, kEntry | style::kDigitsOnly},
}};

constexpr auto kControls = Join(kFixed, kSupply, RowEntries(), RowResults());

}  // namespace

constinit const platform::DialogTemplate kMainsPageDialog = {
    kIddMainsPage,        0, 0,         448, 215, "", {"Arial Narrow", 10, 400, false},
    dialog_style::kChild, 0, kControls,
};

}  // namespace res
