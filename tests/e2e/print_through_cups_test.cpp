// Printing end to end: a private CUPS scheduler with a cups-pdf queue as the default
// printer, the real main window with a worked example typed in, "Печать расчетов" with
// the real print dialog confirmed, and the job read back with poppler: the document the
// spooler received and the PDF that cups-pdf made of it, A4 portrait, named
// "Transformer", every line in order and in place. The PDF export and rivkam-calc --pdf
// must carry the same lines.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractPrintDialog>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include "calc/page_mapping.h"
#include "platform/file_dialogs.h"
#include "platform/ids.h"
#include "print/mains_report.h"
#include "print/pulse_report.h"
#include "tests/e2e/pdf_words.h"
#include "tests/e2e/private_cupsd.h"
#include "tests/e2e/report_on_page.h"
#include "tests/platform/message_box_recorder.h"
#include "tests/platform/modal_probe.h"
#include "tests/print/print_fixture.h"
#include "tests/print/recording_canvas.h"

namespace {

const QString kQueue = QStringLiteral("VemsorPDF");
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
constexpr int kSpoolTimeoutMs = 90000;
// A queue that is empty this long (in rounds of 0.2 s) with no file has lost the job.
constexpr int kIdleRoundsWithoutFile = 25;

// Where cups-pdf writes a job of this user: its "Out" setting, ${HOME} and ${USER} filled
// in from the user's account.
QString CupsPdfFolder() {
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : conf.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QStringLiteral("Out "))) out = line.mid(4).trimmed();
        }
    }
    const passwd* account = getpwuid(geteuid());
    if (account != nullptr) {
        out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(account->pw_dir));
        out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(account->pw_name));
    }
    return out;
}

// cups-pdf names the file after the job's title, with the job's number; the title comes
// back in the document information as PostScript wrote it, a string in parentheses.
void ExpectNamedTransformer(const QString& output) {
    EXPECT_TRUE(QFileInfo(output).fileName().startsWith(QStringLiteral("Transformer-job_")))
        << output.toStdString();
    const auto info = PdfInfo(output);
    ASSERT_TRUE(info.has_value());
    std::string title = info->at("Title");
    if (title.size() >= 2 && title.front() == '(' && title.back() == ')') {
        title = title.substr(1, title.size() - 2);
    }
    EXPECT_EQ(title, "Transformer");
}

class PrintThroughCups : public PrintFixture {
protected:
    static void SetUpTestSuite() {
        if (geteuid() != 0) {
            s_skipReason = "the cups-pdf backend runs only under a scheduler started as root";
            return;
        }
        s_cupsd = std::make_unique<PrivateCupsd>();
        if (!s_cupsd->Start(s_setUpError)) return;
        s_folderExisted = QDir(CupsPdfFolder()).exists();
        // Cairo's PostScript is the one whose text cups-pdf can read back; the file is named
        // after the job's title; cups-pdf's own log keeps to errors.
        if (!s_cupsd->AddDefaultPrinter(
                kQueue, QStringLiteral("cups-pdf:/"), kCupsPdfPpd,
                {QStringLiteral("pdftops-renderer-default=pdftocairo"),
                 QStringLiteral("TitlePref=1"), QStringLiteral("LogType=1")},
                s_setUpError)) {
            return;
        }
        // Before the toolkit asks CUPS anything: from now on it asks this scheduler.
        qputenv("CUPS_SERVER", s_cupsd->Socket().toLocal8Bit());
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }
    static void TearDownTestSuite() {
        s_cupsd.reset();
        // cups-pdf made the folder for us: it goes when we leave nothing in it.
        if (!s_folderExisted) QDir().rmdir(CupsPdfFolder());
    }

    void SetUp() override {
        if (!s_skipReason.empty()) GTEST_SKIP() << s_skipReason;
        ASSERT_TRUE(s_setUpError.empty()) << s_setUpError;
        ASSERT_EQ(QPrinterInfo::defaultPrinterName(), kQueue);
        PrintFixture::SetUp();
        ASSERT_TRUE(m_exports.isValid());
    }
    void TearDown() override {
        for (const QString& path : m_printed) QFile::remove(path);
        PrintFixture::TearDown();
    }

    struct Job {
        QString document;  // as the spooler received it
        QString output;    // the PDF cups-pdf made
    };

    // "Печать расчетов", the print dialog checked and confirmed as the user would; then the
    // job's document and the PDF cups-pdf made of it, once the queue is empty.
    Job PrintAndWait() {
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        const bool dialogShown =
            RunWithModal([this] { Choose(ids::kCmdFilePrint); }, InspectPrintDialog,
                         [](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        EXPECT_TRUE(dialogShown);
        EXPECT_TRUE(messages.boxes.empty());

        const QDir folder(CupsPdfFolder());
        const QDeadlineTimer deadline(kSpoolTimeoutMs);
        int idleRounds = 0;
        while (!deadline.hasExpired() && idleRounds < kIdleRoundsWithoutFile) {
            QThread::msleep(200);
            if (!s_cupsd->Idle()) continue;
            ++idleRounds;
            for (const QFileInfo& file :
                 folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
                if (file.lastModified() >= started) {
                    m_printed.push_back(file.absoluteFilePath());
                    const QStringList documents = s_cupsd->JobDocuments();
                    return {documents.isEmpty() ? QString() : documents.back(),
                            file.absoluteFilePath()};
                }
            }
        }
        ADD_FAILURE() << "no PDF came to " << folder.path().toStdString() << "\n"
                      << s_cupsd->LogTail().toStdString();
        return {};
    }

    static void InspectPrintDialog(QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        const QPrinter* printer = dialog->printer();
        EXPECT_EQ(printer->printerName(), kQueue);
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
        for (const auto option :
             {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
              QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCollateCopies,
              QAbstractPrintDialog::PrintCurrentPage}) {
            EXPECT_FALSE(dialog->testOption(option)) << option;
        }
        if (const auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))) {
            EXPECT_FALSE(copies->isVisibleTo(dialog));
        }
    }

    QString ExportPdf(const QString& name) {
        const QString path = m_exports.filePath(name);
        const platform::FileNameHook previous =
            platform::SetFileNameHook([&path](const QString&, const QString&) { return path; });
        Choose(ids::kCmdSaveReportPdf);
        platform::SetFileNameHook(previous);
        EXPECT_TRUE(messages.boxes.empty());
        return path;
    }

    QString RunCalcPdf(const QString& name, QStringList arguments) {
        const QString path = m_exports.filePath(name);
        arguments << QStringLiteral("--pdf") << path;
        QProcess calc;
        calc.start(QStringLiteral(RIVKAM_CALC_PATH), arguments);
        EXPECT_TRUE(calc.waitForFinished(60000));
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        return path;
    }

    MessageBoxRecorder messages;

private:
    static inline std::unique_ptr<PrivateCupsd> s_cupsd;
    static inline std::string s_setUpError;
    static inline std::string s_skipReason;
    static inline bool s_folderExisted = true;
    QTemporaryDir m_exports;
    std::vector<QString> m_printed;
};

TEST_F(PrintThroughCups, MainsExampleComesOutOfTheSpoolerAsItsReport) {
    const calc::MainsEntryTexts entries = worked_examples::Mains();
    RecordingCanvas expected;
    ReportCursorPosition cursor;
    print::PrintMainsReport(expected, entries, calc::ComputeMainsPage(entries), cursor);

    ShowMainsExample();
    const Job job = PrintAndWait();
    ASSERT_FALSE(job.output.isEmpty());
    ExpectOnePageA4Portrait(job.document);
    ExpectReportOnPage(job.document, expected.Lines());
    ExpectNamedTransformer(job.output);
    ExpectOnePageA4Portrait(job.output);
    ExpectLettersOnPage(job.output, expected.Lines());

    const QString exported = ExportPdf(QStringLiteral("exported.pdf"));
    ExpectOnePageA4Portrait(exported);
    ExpectReportOnPage(exported, expected.Lines());
    const QString fromCalc =
        RunCalcPdf(QStringLiteral("calc.pdf"), {"mains", "--supply", "220", "--winding", "12:2"});
    ExpectOnePageA4Portrait(fromCalc);
    ExpectReportOnPage(fromCalc, expected.Lines());
}

TEST_F(PrintThroughCups, PulseExampleComesOutOfTheSpoolerAsItsReport) {
    const calc::PulseEntryTexts entries = worked_examples::Pulse();
    RecordingCanvas expected;
    ReportCursorPosition cursor;
    print::PrintPulseReport(expected, entries, calc::ComputePulsePage(entries), cursor);

    ShowPulseExample();
    const Job job = PrintAndWait();
    ASSERT_FALSE(job.output.isEmpty());
    ExpectOnePageA4Portrait(job.document);
    ExpectReportOnPage(job.document, expected.Lines());
    ExpectNamedTransformer(job.output);
    ExpectOnePageA4Portrait(job.output);
    ExpectLettersOnPage(job.output, expected.Lines());

    const QString exported = ExportPdf(QStringLiteral("exported.pdf"));
    ExpectReportOnPage(exported, expected.Lines());
    const QString fromCalc = RunCalcPdf(
        QStringLiteral("calc.pdf"),
        {"pulse", "--supply", "310", "--frequency", "50000", "--induction", "0.2", "--outer", "40",
         "--inner", "25", "--height", "11", "--winding", "12:5", "--winding", "24:1.5"});
    ExpectReportOnPage(fromCalc, expected.Lines());
}

}  // namespace
