#include "platform/ids.h"
#include "res/res.h"

namespace res {

namespace {

constexpr platform::StringEntry kStrings[] = {
    {kIdsAboutItem, "&About Rivkam..."},
    {kIdsMainsTitle, "Расчет сетевого трансформатора (~50 Гц однофазного)"},
    {kIdsPulseTitle, "Расчет импульсного трансформатора"},
    {kIdsNothingToPrint, "Нет данных!"},
    // The runs of blanks and the "рас- чет" breaks lay the words out in the narrow panel.
    {kIdsMainsHelp,
     "Расчет может начинаться с  вводом   данных   в   любое поле-ввода. При  этом  "
     "рас- чет  производится   практи- чески мгновенно. Для ввода напряжения   на  "
     "первичной обмотке    отведенно   одно поле-ввода. Для ввода дан- ных    "
     "вторичной    обмотки имеется    12   полей-ввода, для    возможного    расчета "
     "многообмоточного     транс- форматора. Индикаторные поля    имеющие    символы  "
     "##### предназначены для вывода   результатов   рас- чета. Диапазон допустимых "
     "мощностей  от  1Вт - 10кВт. Расчетные  данные   можно распечатать."},
    {kIdsPulseHelp,
     "Расчет может начинаться с  вводом   данных   в   любое поле-ввода. При  этом  "
     "рас- чет  производится   практи- чески мгновенно. Для ввода напряжения   на  "
     "первичной обмотке    отведенно   одно поле-ввода. Для ввода дан- ных    "
     "вторичной    обмотки имеется    12   полей-ввода, для    возможного    расчета "
     "многообмоточного     транс- форматора. Индикаторные поля    имеющие    символы  "
     "##### предназначены для вывода   результатов   рас- чета. Габаритная мощность "
     "должна  быть   больше   или равна используемой.Расчет осуществляется до  мощно- "
     "сти    500   Вт.    Расчетные  данные можно распечатать."},
    {kIdsMainsPowerLimit, "Расчет ведется до мощности 10 кВт"},
    // The check itself lets the used power reach 600 W.
    {kIdsPulsePowerLimit, "Расчет ведется до мощности 500 Вт"},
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
    static const platform::ResourceTable table{
        dialogs, menus, kStrings, kIcons, {DialogAccessibleName, ControlAccessibleName}};
    return table;
}

}  // namespace res
