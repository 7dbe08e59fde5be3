#pragma once
// The printers of a session: a recording device that keeps its job and its texts, or the
// printer's own settings writing PDF into a folder of its own; a print dialog that answers
// as told; the save dialog of the PDF export, answering with a path in that folder.
// Installs its seams while it lives.

#include <memory>
#include <string>

#include <QString>
#include <QTemporaryDir>

#include "platform/file_dialogs.h"
#include "tests/print/recording_device.h"
#include "tests/print/stand_in_printers.h"

class SessionPrinter {
public:
    SessionPrinter();
    ~SessionPrinter();
    SessionPrinter(const SessionPrinter&) = delete;
    SessionPrinter& operator=(const SessionPrinter&) = delete;

    // How the next print command finds the system. A fresh recorder each time.
    void Prepare(bool hasPrinter, bool userConfirms, bool toRecorder);
    // How the next save dialog answers: a new file in the folder, nothing, or a path that
    // cannot be written.
    enum class SaveAnswer { kNewFile, kCancel, kUnwritable };
    void PrepareSave(SaveAnswer answer);

    bool DialogShown() const { return !m_printers.dialogs.empty(); }
    const RecordingDevice& Recorded() const { return *m_recorder; }
    // The file the last real print or save wrote to, or empty.
    const QString& LastFile() const { return m_lastFile; }

private:
    QString NextPath(const char* kind);

    QTemporaryDir m_folder;
    int m_files = 0;
    SaveAnswer m_saveAnswer = SaveAnswer::kNewFile;
    QString m_lastFile;
    StandInPrinters m_printers;
    std::unique_ptr<RecordingDevice> m_recorder;
    platform::FileNameHook m_previousSave;
};

// The first bytes of a PDF file, or why the file is not one.
std::string PdfProblem(const QString& path);
