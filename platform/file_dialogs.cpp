#include "platform/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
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

// The name with ".suffix" added unless it ends so already or names a folder, which the
// dialog would not answer with.
QString WithSuffix(const QString& path, const QString& suffix) {
    const QString ending = QLatin1Char('.') + suffix;
    return path.isEmpty() || path.endsWith(ending) || QFileInfo(path).isDir() ? path
                                                                              : path + ending;
}

// Qt adds the default suffix only to a name without a point: "Сетевой 220-12.6" would pass
// its check of an existing file as typed and then be saved under another name, replacing
// that file unasked. This dialog puts the suffix on the typed name first, so that the check,
// and the question whether to replace, see the name that is written. selectFile() drops the
// file picked in the list, which would win over the typed name, but leaves the name field
// alone while it has the focus: the field is set as well.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, QString suffix)
        : QFileDialog(parent), m_suffix(std::move(suffix)) {}

    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QStringList files = selectedFiles();
        if (name != nullptr && files.size() == 1) {
            const QFileInfo chosen(files.constFirst());
            const QString named = WithSuffix(chosen.filePath(), m_suffix);
            if (!chosen.fileName().isEmpty() && named != chosen.filePath()) {
                selectFile(named);
                name->setText(named);
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
};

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
    if (const FileNameHook& hook = Hook()) return WithSuffix(hook(caption, suggestedName), suffix);
    SaveDialog dialog(DialogParent(), suffix);
    SetUp(dialog, caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    return WithSuffix(RunFileDialog(dialog), suffix);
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
