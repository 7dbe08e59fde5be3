#pragma once
// Every text of printing: the lines of both reports, the messages of the print command
// and of the PDF export.

#include <cerrno>
#include <string_view>

namespace print_texts {

// The print job and the PDF document.
inline constexpr std::string_view kDocumentName = "Transformer";

// Both reports.
inline constexpr std::string_view kHeader = "Программа для расчета трансформаторов Vemsor";
inline constexpr std::string_view kSecondaryWindings = "Вторичные обмотки";
inline constexpr std::string_view kWinding = "Обмотка №";
inline constexpr std::string_view kWindingVoltage = "Напряжение на обмотке - ";
inline constexpr std::string_view kWindingCurrent = "Сила тока в обмотке - ";
inline constexpr std::string_view kTurns = "Количество витков - ";
inline constexpr std::string_view kWindingWire = "Диаметр/сечение провода - ";
inline constexpr std::string_view kVolts = " В";
inline constexpr std::string_view kAmperes = " А";
inline constexpr std::string_view kWireUnits = " мм/кв.мм";

// The mains report.
inline constexpr std::string_view kMainsTitle = "Расчет трансформатора питания сети ~50Гц";
inline constexpr std::string_view kMainsPower = "Потребляемая мощность - ";
inline constexpr std::string_view kWatts = " Вт";
inline constexpr std::string_view kCoreSection = "Сечение сердечника не менее - ";
inline constexpr std::string_view kSquareCm = " кв.см";
inline constexpr std::string_view kPrimaryWinding = "Первичная обмотка";
inline constexpr std::string_view kMainsVoltage = "Напряжение сети - ";
inline constexpr std::string_view kMainsVoltageUnit = "В";  // no blank before it
inline constexpr std::string_view kPrimaryTurnsUnit = " витков";
inline constexpr std::string_view kPrimaryWire = "Диаметр провода/сечение - ";

// The pulse report.
inline constexpr std::string_view kPulseTitle = "РАСЧЕТ ИМПУЛЬСНОГО ТРАНСФОРМАТОРА ПИТАНИЯ";
inline constexpr std::string_view kCommonData = "Общие данные";
inline constexpr std::string_view kFrequency = "Частота напряжения питания - ";
inline constexpr std::string_view kHertz = " Гц";
inline constexpr std::string_view kSaturation =
    "Напряжение насыщения коллектор-эмиттер транзисторов - ";
inline constexpr std::string_view kInduction =
    "Магнитопровод(ферритовое кольцо) максимальное значение индукции - ";
inline constexpr std::string_view kTesla = " T";  // a Latin T
inline constexpr std::string_view kRingOuter = "Размеры кольца - внешний диаметр ";
inline constexpr std::string_view kRingInner = " мм, внутренний диаметр ";
inline constexpr std::string_view kRingHeight = " мм, высота ";
inline constexpr std::string_view kMm = " мм";

// The print command.
inline constexpr std::string_view kNoPrinter = "Возможно, не установлен ни один принтер.";

// The PDF export.
inline constexpr std::string_view kSavePdfCaption = "Сохранить отчет в PDF";
inline constexpr std::string_view kSuggestedPdfName = "Transformer.pdf";
// Followed by the file's path and the reason.
inline constexpr std::string_view kPdfNotWritten = "Не удалось сохранить отчет в файл";

// The reasons, by the system's error number.
struct SystemErrorText {
    int number;
    std::string_view text;
};
inline constexpr std::string_view kAccessDenied = "Отказано в доступе";
inline constexpr std::string_view kNoSpace = "Нет места на устройстве";
inline constexpr SystemErrorText kSystemErrors[] = {
    {EACCES, kAccessDenied},
    {EPERM, kAccessDenied},
    {ENOENT, "Нет такого файла или каталога"},
    {ENOTDIR, "Часть пути не является каталогом"},
    {EISDIR, "Это каталог"},
    {ENOSPC, kNoSpace},
    {EDQUOT, "Превышена дисковая квота"},
    {EROFS, "Файловая система доступна только для чтения"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много символьных ссылок в пути"},
    {EMFILE, "Слишком много открытых файлов"},
    {ENFILE, "Слишком много открытых файлов"},
    {EFBIG, "Файл слишком велик"},
    {EIO, "Ошибка ввода-вывода"},
};
// The reasons where the system named none, by what failed.
inline constexpr std::string_view kOpenFailed = "Файл не открывается для записи";
inline constexpr std::string_view kWriteFailed = "Ошибка записи";
inline constexpr std::string_view kRenameFailed = "Не удалось переименовать временный файл";
inline constexpr std::string_view kUnknownFailure = "Неизвестная ошибка";

}  // namespace print_texts
