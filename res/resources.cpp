#include <QtGlobal>

#include "platform/ids.h"
#include "res/res.h"

// Outside any namespace, as the resource initialiser's name requires.
static void InitCompiledInFiles() {
    Q_INIT_RESOURCE(res);
}

namespace res {

namespace {

constexpr platform::StringEntry kStrings[] = {
    {kIdsAboutItem, "&About Rivkam..."},
    {kIdsMainsTitle, "Расчет сетевого трансформатора (~50 Гц однофазного)"},
    {kIdsPulseTitle, "Расчет импульсного трансформатора"},
    {kIdsNothingToPrint, "Нет данных!"},
    // The window commands of the system menu, in the desktop's language.
    {platform::kScMinimize, "Свернуть"},
    {platform::kScClose, "Закрыть\tAlt+F4"},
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
    static const platform::ResourceTable table = [] {
        InitCompiledInFiles();
        return platform::ResourceTable{dialogs, menus, kStrings, kIcons};
    }();
    return table;
}

}  // namespace res
