#include "platform/pdf_document.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"

namespace platform {

namespace {

SaveFileNameHook& Hook() {
    static SaveFileNameHook hook;
    return hook;
}

}  // namespace

QString GetSavePdfFileName(const QString& caption, const QString& suggestedName) {
    if (const SaveFileNameHook& hook = Hook()) return hook(caption, suggestedName);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder =
        !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    QFileDialog dialog(DialogParent());
    // Qt's own dialog, not the desktop's: it speaks Russian with the rest of the program,
    // and desktop dialogs record the files they save in the user's recent documents. Set
    // first, as the other settings go to whichever dialog is chosen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(caption);
    dialog.setDirectory(folder);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

SaveFileNameHook SetSaveFileNameHook(SaveFileNameHook hook) {
    SaveFileNameHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace platform
