#include "tests/session/session_printer.h"

#include <QFile>
#include <QPrinter>

#include "platform/ids.h"

bool SessionPrinter::Recorder::StartDoc(const QString& docName) {
    events.push_back("StartDoc " + docName.toStdString());
    return true;
}

SessionPrinter::SessionPrinter() : m_recorder(std::make_unique<Recorder>()) {
    m_previousSource = platform::SetPrinterSourceHook([this]() -> std::unique_ptr<QPrinter> {
        if (!m_hasPrinter) return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    });
    m_previousDialog = platform::SetPrintDialogHook([this](QPrinter& printer) {
        m_dialogShown = true;
        if (!m_confirms) return platform::kIdCancel;
        // The user's printer writes its pages into the session's folder.
        m_lastFile = NextPath("printed");
        printer.setOutputFileName(m_lastFile);
        return platform::kIdOk;
    });
    m_previousSave = platform::SetSaveFileNameHook([this](const QString&, const QString&) {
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
    m_previousStandIn = platform::SetPrinterStandIn(nullptr);
}

SessionPrinter::~SessionPrinter() {
    platform::SetPrinterStandIn(m_previousStandIn);
    platform::SetSaveFileNameHook(std::move(m_previousSave));
    platform::SetPrintDialogHook(std::move(m_previousDialog));
    platform::SetPrinterSourceHook(std::move(m_previousSource));
}

void SessionPrinter::Prepare(bool hasPrinter, bool userConfirms, bool toRecorder) {
    if (hasPrinter != m_hasPrinter) {
        // Setting the source again forgets the defaults held so far, as a printer that
        // appears or goes away would.
        m_hasPrinter = hasPrinter;
        platform::SetPrinterSourceHook(platform::SetPrinterSourceHook(nullptr));
    }
    m_confirms = userConfirms;
    m_dialogShown = false;
    m_lastFile.clear();
    m_recorder = std::make_unique<Recorder>();
    platform::SetPrinterStandIn(toRecorder ? m_recorder.get() : nullptr);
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
