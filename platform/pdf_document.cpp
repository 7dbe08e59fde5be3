#include "platform/pdf_document.h"

#include <cerrno>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modal_run.h"
#include "platform/page_canvas.h"

namespace platform {

namespace {

// Fine enough that glyph positions come out as exact as on a printer.
constexpr int kPdfDotsPerInch = 1200;

SaveFileNameHook& Hook() {
    static SaveFileNameHook hook;
    return hook;
}

QWidget* DialogParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    return MainWindow();
}

}  // namespace

std::optional<FileFailure> WritePdfPage(const QString& path, const QString& title,
                                        const std::function<void(Canvas& canvas)>& draw) {
    QSaveFile file(path);
    // errno is cleared before each step so that a failure reads the number its own step
    // left, not one from an earlier call that failed harmlessly (a file not there yet).
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int number = errno;
        // Qt refuses a folder's name itself, before the system is asked for anything.
        if (number == 0 && QFileInfo(path).isDir()) return FileFailure{file.error(), EISDIR};
        return FileFailure{file.error(), number};
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) return FileFailure{};
        PageCanvas canvas(painter, writer.resolution());
        draw(canvas);
        errno = 0;
        if (!painter.end()) return FileFailure{file.error(), errno};
    }
    errno = 0;
    if (!file.commit()) return FileFailure{file.error(), errno};
    return std::nullopt;
}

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
