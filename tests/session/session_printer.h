#pragma once
// The printers of a session: a recording printer that keeps its job and its lines, or a
// real printer context writing PDF into a folder of its own; a print-setup dialog that
// answers as told; the save dialog of the PDF export, answering with a path in that
// folder. Installs its seams while it lives.

#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "platform/pdf_document.h"
#include "platform/printer.h"
#include "tests/print/recording_canvas.h"

class SessionPrinter {
public:
    // A printer that keeps its job: the document's calls in order and the lines drawn.
    class Recorder : public platform::PrinterStandIn {
    public:
        bool StartDoc(const QString& docName) override;
        void StartPage() override { events.emplace_back("StartPage"); }
        void EndPage() override { events.emplace_back("EndPage"); }
        void EndDoc() override { events.emplace_back("EndDoc"); }
        platform::Canvas& GetCanvas() override { return canvas; }

        std::vector<std::string> events;
        RecordingCanvas canvas;
    };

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

    bool DialogShown() const { return m_dialogShown; }
    const Recorder& Recorded() const { return *m_recorder; }
    // The file the last real print or save wrote to, or empty.
    const QString& LastFile() const { return m_lastFile; }

private:
    QString NextPath(const char* kind);

    QTemporaryDir m_folder;
    int m_files = 0;
    bool m_hasPrinter = true;
    bool m_confirms = true;
    bool m_dialogShown = false;
    SaveAnswer m_saveAnswer = SaveAnswer::kNewFile;
    QString m_lastFile;
    std::unique_ptr<Recorder> m_recorder;
    platform::PrinterSource m_previousSource;
    platform::PrintDialogHook m_previousDialog;
    platform::SaveFileNameHook m_previousSave;
    platform::PrinterStandIn* m_previousStandIn = nullptr;
};

// The first bytes of a PDF file, or why the file is not one.
std::string PdfProblem(const QString& path);
