#pragma once
// One A4 portrait page written as a PDF file, drawn on the same canvas as a printed
// page. The file appears whole or not at all: it is written beside its final name and
// renamed into place only when everything is written.

#include <functional>
#include <optional>

#include <QFileDevice>
#include <QString>

#include "platform/canvas.h"

namespace platform {

// Why a file was not written: the file layer's kind of failure and the system's error
// number at that moment, 0 where the system named none.
struct FileFailure {
    QFileDevice::FileError error = QFileDevice::UnspecifiedError;
    int systemError = 0;
};

// Writes the page that draw draws to path, under the document title; returns why it could
// not be written, or nothing. The printable area is the whole page.
std::optional<FileFailure> WritePdfPage(const QString& path, const QString& title,
                                        const std::function<void(Canvas& canvas)>& draw);

// The save dialog for a PDF file: the path chosen, or empty when the user cancelled.
// suggestedName: the file name it proposes, in the user's documents folder where there is
// one, else in the home folder.
QString GetSavePdfFileName(const QString& caption, const QString& suggestedName);

// The seam: while set, the hook answers in place of the save dialog.
using SaveFileNameHook = std::function<QString(const QString& caption, const QString& suggested)>;
SaveFileNameHook SetSaveFileNameHook(SaveFileNameHook hook);

}  // namespace platform
