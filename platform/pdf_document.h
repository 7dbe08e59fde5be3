#pragma once
// The save dialog of a report's PDF file.

#include <functional>

#include <QString>

namespace platform {

// The save dialog for a PDF file: the path chosen, or empty when the user cancelled.
// suggestedName: the file name it proposes, in the user's documents folder where there is
// one, else in the home folder.
QString GetSavePdfFileName(const QString& caption, const QString& suggestedName);

// The seam: while set, the hook answers in place of the save dialog.
using SaveFileNameHook = std::function<QString(const QString& caption, const QString& suggested)>;
SaveFileNameHook SetSaveFileNameHook(SaveFileNameHook hook);

}  // namespace platform
