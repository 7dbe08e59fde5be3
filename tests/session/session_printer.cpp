#include "tests/session/session_printer.h"

#include <QFile>
#include <QPrinter>

SessionPrinter::SessionPrinter() : m_recorder(std::make_unique<RecordingDevice>()) {
    // The user's printer writes its pages into the session's folder.
    m_printers.userChoice = [this](QPrinter& printer) {
        m_lastFile = NextPath("printed");
        printer.setOutputFileName(m_lastFile);
    };
    m_previousSave = platform::SetFileNameHook([this](const QString&, const QString&) {
        switch (m_saveAnswer) {
            case SaveAnswer::kNewFile:
                m_lastFile = NextPath("saved");
                return m_lastFile;
            case SaveAnswer::kCancel:
                return QString();
            case SaveAnswer::kUnwritable:
                break;
        }
        return m_folder.filePath(QStringLiteral("no-such-folder/report.pdf"));
    });
}

SessionPrinter::~SessionPrinter() {
    platform::SetFileNameHook(std::move(m_previousSave));
}

void SessionPrinter::Prepare(bool hasPrinter, bool userConfirms, bool toRecorder) {
    m_printers.hasPrinter = hasPrinter;
    m_printers.confirms = userConfirms;
    m_printers.dialogs.clear();
    m_lastFile.clear();
    m_recorder = std::make_unique<RecordingDevice>();
    m_printers.device = toRecorder ? m_recorder.get() : nullptr;
}

void SessionPrinter::PrepareSave(SaveAnswer answer) {
    m_saveAnswer = answer;
    m_lastFile.clear();
}

QString SessionPrinter::NextPath(const char* kind) {
    return m_folder.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(kind)).arg(++m_files));
}

std::string PdfProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "cannot be opened";
    const QByteArray start = file.read(5);
    if (start != "%PDF-") return "does not start as a PDF file";
    if (file.size() < 500) return "is too short for a page";
    return {};
}
