// What a screen reader calls the pages and the controls whose own text does not name them:
// the entry fields, the result fields and the icons. Labels and frames go by their text.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "res/page_controls.h"
#include "res/res.h"

namespace res {

namespace {

struct NamedControl {
    int dialog;  // kBothPages: the same control on either page
    int control;
    std::string_view name;
};

constexpr int kBothPages = 0;

constexpr NamedControl kNamedControls[] = {
    {kBothPages, kIdcPrimaryWire, "Первичная обмотка, диаметр и сечение провода"},
    {kBothPages, kIdcPrimaryTurns, "Первичная обмотка, количество витков"},

    {kIddMainsPage, kIdcSupply, "Напряжение сети, В"},
    {kIddMainsPage, kIdcCoreSection, "Сечение сердечника, кв. см"},
    {kIddMainsPage, kIdcPower, "Потребляемая мощность, Вт"},
    {kIddMainsPage, kIdcMainsHelp, "Помощь"},

    {kIddPulsePage, kIdcSupply, "Напряжение питания, В"},
    {kIddPulsePage, kIdcFrequency, "Частота напряжения питания, Гц"},
    {kIddPulsePage, kIdcSaturation, "Напряжение насыщения КЭ, В"},
    {kIddPulsePage, kIdcOuterDiameter, "Внешний диаметр кольца, мм"},
    {kIddPulsePage, kIdcInnerDiameter, "Внутренний диаметр кольца, мм"},
    {kIddPulsePage, kIdcRingHeight, "Высота кольца, мм"},
    {kIddPulsePage, kIdcInduction, "Максимальное значение индукции, Тл"},
    {kIddPulsePage, kIdcOverallPower, "Габаритная мощность, Вт"},
    {kIddPulsePage, kIdcPower, "Используемая мощность, Вт"},
    {kIddPulsePage, kIdcAtLeastSign, "не меньше"},
    {kIddPulsePage, kIdcRingWarning, "Кольцо мало для используемой мощности"},
    {kIddPulsePage, kIdcPulseHelp, "Помощь"},
};

// "Обмотка 3, напряжение, В": the row's number as the page shows the rows, top to bottom.
std::optional<std::string> RowControlName(int control) {
    for (int k = 0; k < kWindingRows; ++k) {
        const RowControls& row = kRowControls[k];
        std::string_view what;
        if (control == row.voltage) {
            what = "напряжение, В";
        } else if (control == row.current) {
            what = "сила тока, А";
        } else if (control == row.wire) {
            what = "диаметр и сечение провода";
        } else if (control == row.turns) {
            what = "количество витков";
        } else {
            continue;
        }
        return "Обмотка " + std::to_string(k + 1) + ", " + std::string(what);
    }
    return std::nullopt;
}

}  // namespace

std::string DialogAccessibleName(int dialogId) {
    switch (dialogId) {
        case kIddMainsPage:
            return "Расчет сетевого трансформатора";
        case kIddPulsePage:
            return "Расчет импульсного трансформатора";
        default:
            return {};
    }
}

std::string ControlAccessibleName(int dialogId, const platform::ControlTemplate& control) {
    if (control.kind == platform::ControlKind::kIcon && control.icon == kIconAbout) {
        return "Значок программы";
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
