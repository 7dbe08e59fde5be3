// The About box: template 100.

#include "platform/ids.h"
#include "res/res.h"

namespace res {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::kNoId;
namespace style = platform::style;
namespace dialog_style = platform::dialog_style;

constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::kIcon, kNoId, "", 7, 4, 20, 20, style::kVisible, kIconAbout},
    {ControlKind::kStatic, kNoId, "Vemsor    Версия 1.0 ", 38, 7, 73, 8,
     style::kLeft | style::kNoPrefix | style::kVisible | style::kGroup},
    {ControlKind::kStatic, kNoId, "Программа для расчета трансформаторов", 38, 28, 148, 8,
     style::kLeft | style::kVisible | style::kGroup},
    {ControlKind::kPushButton, platform::kIdOk, "OK", 200, 4, 28, 12,
     style::kDefaultButton | style::kVisible | style::kGroup | style::kTabStop},
    {ControlKind::kStatic, kNoId, "Vemsor, vemsor@example.org", 38, 18, 101, 8,
     style::kLeft | style::kVisible | style::kGroup},
};

}  // namespace

constinit const platform::DialogTemplate kAboutDialog = {
    kIddAbout,
    0,
    0,
    235,
    43,
    "О программе Vemsor",
    {"MS Shell Dlg", 8, 400, false},
    dialog_style::kPopup | dialog_style::kCaption | dialog_style::kSysMenu |
        dialog_style::kModalFrame,
    0,
    kAboutControls,
};

}  // namespace res
