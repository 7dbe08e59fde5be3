#include "platform/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"

namespace platform {

namespace {

FileNameHook& Hook() {
    static FileNameHook hook;
    return hook;
}

// Both dialogs start in the user's documents folder where there is one, else in the home.
QString StartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString RunFileDialog(QFileDialog& dialog) {
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Qt's own dialog, not the desktop's: it speaks Russian with the rest of the program, and
// desktop dialogs record the files they touch in the user's recent documents. The option is
// set first, as the other settings go to whichever dialog is chosen.
void SetUp(QFileDialog& dialog, const QString& caption, const QString& filter) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(caption);
    dialog.setDirectory(StartFolder());
    dialog.setNameFilter(filter);
}

}  // namespace

QString GetSaveFileName(const QString& caption, const QString& filter, const QString& suffix,
                        const QString& suggestedName) {
    if (const FileNameHook& hook = Hook()) return hook(caption, suggestedName);
    QFileDialog dialog(DialogParent());
    SetUp(dialog, caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    return RunFileDialog(dialog);
}

QString GetOpenFileName(const QString& caption, const QString& filter) {
    if (const FileNameHook& hook = Hook()) return hook(caption, {});
    QFileDialog dialog(DialogParent());
    SetUp(dialog, caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

FileNameHook SetFileNameHook(FileNameHook hook) {
    FileNameHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace platform
