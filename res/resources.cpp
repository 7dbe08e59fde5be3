#include "platform/ids.h"
#include "res/res.h"
#include "texts/user_texts.h"

namespace res {

namespace {

constexpr platform::StringEntry kStrings[] = {
    {kIdsAboutItem, user_texts::strings::kAboutItem},
    {kIdsMainsTitle, user_texts::strings::kMainsTitle},
    {kIdsPulseTitle, user_texts::strings::kPulseTitle},
    {kIdsNothingToPrint, user_texts::strings::kNothingToPrint},
    {kIdsMainsHelp, user_texts::strings::kMainsHelp},
    {kIdsPulseHelp, user_texts::strings::kPulseHelp},
    {kIdsMainsPowerLimit, user_texts::strings::kMainsPowerLimit},
    {kIdsPulsePowerLimit, user_texts::strings::kPulsePowerLimit},
    {platform::kScMinimize, user_texts::strings::kMinimize},
    {platform::kScClose, user_texts::strings::kClose},
};

constexpr platform::IconEntry kIcons[] = {
    {kIconMain, ":/icons/rivkam-32.png"},
    {kIconRingWarning, ":/icons/warning-32.png"},
    {kIconAbout, ":/icons/rivkam-32.png"},
};

}  // namespace

const platform::ResourceTable& Resources() {
    static const platform::DialogTemplate dialogs[] = {kAboutDialog, kMainDialog, kMainsPageDialog,
                                                       kPulsePageDialog};
    static const platform::MenuTemplate menus[] = {kMainMenu};
    static const platform::ResourceTable table{
        dialogs, menus, kStrings, kIcons, {DialogAccessibleName, ControlAccessibleName}};
    return table;
}

}  // namespace res
