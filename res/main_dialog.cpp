// The main window: template 102 and menu 129.

#include "platform/ids.h"
#include "res/res.h"
#include "texts/user_texts.h"

namespace res {

namespace {

namespace pages = user_texts::pages;

using platform::ControlKind;
using platform::ControlTemplate;
namespace style = platform::style;
namespace dialog_style = platform::dialog_style;

constexpr ControlTemplate kMainControls[] = {
    {ControlKind::kStatic, kIdcPrompt, "Выберите тип трансформатора", 169, 80, 108, 8,
     style::kLeft | style::kVisible | style::kGroup},
};

constexpr platform::MenuItemTemplate kFileItems[] = {
    {"Открыть расчет...\tCtrl+O", kCmdOpenDesign},
    {"Сохранить расчет...\tCtrl+S", kCmdSaveDesign},
    {"Печать расчетов\tCtrl+P", platform::kIdFilePrint},
    {"Сохранить отчет в PDF...", kCmdSaveReportPdf},
    {"Выход", kCmdExit},
};

constexpr platform::MenuItemTemplate kTypeItems[] = {
    {pages::kMainsTitle, kCmdMainsTransformer},
    {pages::kPulseTitle, kCmdPulseTransformer},
};

constexpr platform::MenuItemTemplate kHelpItems[] = {
    {"Теория расчетов", platform::kIdHelp},
};

constexpr platform::MenuEntryTemplate kMainMenuEntries[] = {
    {"Файл", 0, kFileItems},
    {"Типы трансформаторов", 0, kTypeItems},
    {pages::kHelp, 0, kHelpItems},
    {"О программе", kCmdAbout, {}},
};

}  // namespace

constinit const platform::DialogTemplate kMainDialog = {
    kIddMain,
    0,
    0,
    445,
    212,
    "Расчет трансформаторов питания",
    {"Arial Narrow", 10, 400, false},
    dialog_style::kVisible | dialog_style::kCaption | dialog_style::kSysMenu |
        dialog_style::kMinimizeBox | dialog_style::kModalFrame | dialog_style::kAppWindow |
        dialog_style::kClientEdge,
    kMenuMain,
    kMainControls,
};

constinit const platform::MenuTemplate kMainMenu = {kMenuMain, kMainMenuEntries};

}  // namespace res
