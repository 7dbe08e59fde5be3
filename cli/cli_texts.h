#pragma once
// Every text rivkam-calc shows: the pages' own captions and messages, and its own lines.

#include <string_view>

namespace cli_texts {

// Titles of the two pages, as the main window names them.
inline constexpr std::string_view kMainsTitle = "Расчет сетевого трансформатора";
inline constexpr std::string_view kPulseTitle = "Расчет импульсного трансформатора";

// The pages' power-limit messages.
inline constexpr std::string_view kMainsOverLimit = "Расчет ведется до мощности 10 кВт";
inline constexpr std::string_view kPulseOverLimit = "Расчет ведется до мощности 500 Вт";

// Frames.
inline constexpr std::string_view kPrimaryWinding = "Первичная обмотка";
inline constexpr std::string_view kSecondaryWindings = "Вторичные обмотки";
inline constexpr std::string_view kCommonData = "Общие данные";
inline constexpr std::string_view kCoreDesign = "Расчет магнитопровода";
inline constexpr std::string_view kCheck = "Проверка";

// Mains page.
inline constexpr std::string_view kMainsSupply = "Напряжение сети, В";
inline constexpr std::string_view kMainsPower = "Потребляемая мощность, Вт";
inline constexpr std::string_view kMainsCore = "Сечение сердечника, кв см";
inline constexpr std::string_view kMainsTurns = "Количество витков, шт";
inline constexpr std::string_view kMainsRowCurrent = "Сила тока, А";

// Pulse page.
inline constexpr std::string_view kPulseSupply = "Напряжение питания, В";
inline constexpr std::string_view kPulseFrequency = "Частота напряжения питания, Гц";
inline constexpr std::string_view kPulseSaturation = "Напряжение насыщения КЭ, В";
inline constexpr std::string_view kPulseOuter = "Внешний диаметр, мм";
inline constexpr std::string_view kPulseInner = "Внутренний диаметр, мм";
inline constexpr std::string_view kPulseHeight = "Высота, мм";
inline constexpr std::string_view kPulseInduction = "Максимальное значение индукции, T";
inline constexpr std::string_view kPulseOverallPower = "Габаритная мощность, Вт";
inline constexpr std::string_view kPulseUsedPower = "Используемая мощность, Вт";
inline constexpr std::string_view kPulseTurns = "Количество витков";
inline constexpr std::string_view kPulseRowCurrent = "Сила тока,  A";
inline constexpr std::string_view kRingTooSmall =
    "Внимание: кольцо мало для этой мощности (габаритная мощность меньше используемой)";

// Both pages.
inline constexpr std::string_view kWire = "Диаметр/ сечение мм/кв.мм";
inline constexpr std::string_view kRowVoltage = "Напряжение, В";
inline constexpr std::string_view kRowNumber = "№";

}  // namespace cli_texts
