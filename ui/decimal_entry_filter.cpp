#include "ui/decimal_entry_filter.h"

#include "calc/decimal_entry_filter_pass.h"
#include "platform/window.h"

namespace ui {

void DecimalEntryFilter(platform::EditControl* field) {
    const QString text = field->text();
    // One byte per character, so that a pasted letter outside Latin-1 counts as one
    // unwanted character, as any other.
    const QByteArray bytes = text.toLatin1();
    const std::string clean = calc::CleanDecimalText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        platform::CaretIndex(field));
    const QString cleanText =
        QString::fromLatin1(clean.data(), static_cast<qsizetype>(clean.size()));
    if (cleanText != text) field->WriteText(cleanText);
}

QString CommaToPoint(const QString& typed) {
    QString translated = typed;
    translated.replace(QLatin1Char(','), QLatin1Char('.'));
    return translated;
}

}  // namespace ui
