#include "cli/pdf_report.h"

#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#include <QByteArray>
#include <QGuiApplication>

#include "platform/pdf_document.h"
#include "platform/resources.h"
#include "print/mains_report.h"
#include "print/mapped_page_texts.h"
#include "print/pdf_failure.h"
#include "print/pulse_report.h"
#include "texts/user_texts.h"

namespace {

// The toolkit's notes (a missing runtime folder and the like) would mix with our own
// messages on stderr, which scripts read; only its errors are let through.
void KeepToolkitErrors(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
}

print::TextMap PageTextsOf(const Calculation& calculation) {
    if (const auto* mains = std::get_if<MainsEntryTexts>(&calculation.design)) {
        return print::MainsPageTextMap(*mains, std::get<MainsPageTexts>(calculation.results));
    }
    return print::PulsePageTextMap(std::get<PulseEntryTexts>(calculation.design),
                                   std::get<PulsePageTexts>(calculation.results));
}

}  // namespace

std::string WriteReportPdf(const Calculation& calculation, const std::string& path) {
    std::unique_ptr<QGuiApplication> toolkit;
    if (QCoreApplication::instance() == nullptr) {
        // A command-line run has no display to ask for.
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        static int argc = 1;
        static char name[] = "rivkam-calc";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(KeepToolkitErrors);
        toolkit = std::make_unique<QGuiApplication>(argc, argv);
    }
    const print::TextMap page = PageTextsOf(calculation);
    const bool mains = std::holds_alternative<MainsEntryTexts>(calculation.design);
    ReportCursorPosition cursor;
    const std::optional<platform::FileFailure> failure = platform::WritePdfPage(
        QString::fromStdString(path), platform::FromUtf8(user_texts::print::kDocumentName),
        [&](platform::Canvas& canvas) {
            if (mains) {
                print::PrintMainsReport(canvas, page, cursor);
            } else {
                print::PrintPulseReport(canvas, page, cursor);
            }
        });
    if (!failure) return {};
    return print::PdfNotWrittenMessage(QString::fromStdString(path), *failure).toStdString();
}
