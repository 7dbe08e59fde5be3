#pragma once
// Every text of design files: the reasons a file is refused or not written, and the words
// of a suggested file name. "%1", "%2"... stand for what Filled() puts in.

#include <cerrno>
#include <string_view>

namespace design_texts {

// The pages' power-limit messages, which also refuse a design over the limit.
inline constexpr std::string_view kMainsOverLimit = "Расчет ведется до мощности 10 кВт";
inline constexpr std::string_view kPulseOverLimit = "Расчет ведется до мощности 500 Вт";

// The first word of a suggested file name, by page.
inline constexpr std::string_view kMainsNameWord = "Сетевой";
inline constexpr std::string_view kPulseNameWord = "Импульсный";

// Opening and saving, followed by the file's path and the reason.
inline constexpr std::string_view kNotOpened = "Не удалось открыть проект «%1»: %2";
inline constexpr std::string_view kNotSaved = "Не удалось сохранить проект в файл «%1»: %2";

// What is wrong with a file.
inline constexpr std::string_view kTooLarge = "Файл больше 64 КБ: это не проект трансформатора";
inline constexpr std::string_view kNotJson = "Файл не в формате JSON (ошибка около байта %1)";
inline constexpr std::string_view kNumberOutOfRange =
    "Файл не в формате JSON: в нем число за пределами допустимых";
inline constexpr std::string_view kNotObject = "В файле нет объекта JSON с данными проекта";
inline constexpr std::string_view kNoFormat =
    "В файле нет отметки формата «format»: это не проект трансформатора";
inline constexpr std::string_view kOtherFormat = "Файл другого формата: «%1»";
inline constexpr std::string_view kNewerFormat =
    "Файл записан более новой версией программы (формат «%1»), эта читает только «%2»";
inline constexpr std::string_view kNoPage = "В проекте не указана страница «page»";
inline constexpr std::string_view kUnknownPage =
    "Неизвестная страница «%1»: ожидается «mains» или «pulse»";
inline constexpr std::string_view kUnknownKey = "Неизвестное поле «%1» для страницы «%2»";
inline constexpr std::string_view kWindingsNotArray = "Обмотки «windings» должны быть массивом";
inline constexpr std::string_view kRowNotObject = "Строка %1 обмоток должна быть объектом";
inline constexpr std::string_view kTooManyWindings = "Обмоток %1, а на странице их не больше %2";

// A field, then what is wrong with its text.
inline constexpr std::string_view kField = "«%1»";
inline constexpr std::string_view kRowField = "«%1» в строке %2 обмоток";
inline constexpr std::string_view kUnknownRowKey = "Неизвестное поле %1";
inline constexpr std::string_view kNotText = "Значение %1 должно быть строкой";
inline constexpr std::string_view kOnlyDigits = "%1: поле принимает только цифры, а не «%2»";
inline constexpr std::string_view kDigitsAndPoint =
    "%1: поле принимает только цифры и десятичную точку, а не «%2»";
inline constexpr std::string_view kSecondPoint = "%1: вторая десятичная точка в «%2»";
inline constexpr std::string_view kRewritten = "%1: поле показало бы «%2» как «%3»";

// The reasons, by the system's error number.
struct SystemErrorText {
    int number;
    std::string_view text;
};
inline constexpr std::string_view kAccessDenied = "Отказано в доступе";
inline constexpr SystemErrorText kSystemErrors[] = {
    {EACCES, kAccessDenied},
    {EPERM, kAccessDenied},
    {ENOENT, "Нет такого файла или каталога"},
    {ENOTDIR, "Часть пути не является каталогом"},
    {EISDIR, "Это каталог"},
    {ENOSPC, "Нет места на устройстве"},
    {EDQUOT, "Превышена дисковая квота"},
    {EROFS, "Файловая система доступна только для чтения"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много символьных ссылок в пути"},
    {EMFILE, "Слишком много открытых файлов"},
    {ENFILE, "Слишком много открытых файлов"},
    {EFBIG, "Файл слишком велик"},
    {EIO, "Ошибка ввода-вывода"},
};
// Followed by the system's error number.
inline constexpr std::string_view kOtherSystemError = "Системная ошибка %1";

}  // namespace design_texts
