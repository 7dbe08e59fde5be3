#pragma once
// The save and open dialogs of files: a report's PDF, a design file.

#include <functional>

#include <QString>

namespace platform {

// The save dialog: the path chosen, ending in ".suffix", or empty when the user cancelled.
// filter: the dialog's name filter, "PDF (*.pdf)"; suffix: added to a name typed without
// it, before the dialog asks whether to replace an existing file; suggestedName: the file
// name it proposes.
QString GetSaveFileName(const QString& caption, const QString& filter, const QString& suffix,
                        const QString& suggestedName);

// The open dialog of an existing file: its path, or empty when the user cancelled.
QString GetOpenFileName(const QString& caption, const QString& filter);

// The seam: while set, the hook answers in place of either dialog (the save dialog's answer
// gets its suffix as a typed name would); suggested is empty for the open dialog.
using FileNameHook = std::function<QString(const QString& caption, const QString& suggested)>;
FileNameHook SetFileNameHook(FileNameHook hook);

}  // namespace platform
