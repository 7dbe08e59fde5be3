#pragma once
// The message of a report that could not be saved as a PDF, all in Russian: the system's
// own reasons come in English, so they are said again from a table of our own.

#include <QString>

#include "platform/pdf_document.h"

namespace print {

// The reason: by the system's error number where it is one we know, else by what failed.
QString FileFailureReason(const platform::FileFailure& failure);

// "Не удалось сохранить отчет в файл «path»:" and, on the next line, the reason.
QString PdfNotWrittenMessage(const QString& path, const platform::FileFailure& failure);

}  // namespace print
