// A whole session of the program in one process, started as main() starts it: start-up,
// both pages typed into up to their power limits, a report printed through the printer
// context and one saved as PDF, the About box and help opened and closed, then Exit from
// the menu. Only the message boxes, the print-setup dialog and the save dialog are
// answered through their seams. In the sanitizer build LeakSanitizer checks what is left
// when the process ends; the exit code tells whether the session went as it should.
//
// VEMSOR_PLANT_LEAK=1 leaves one block behind on purpose, to show that the check sees it.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/calc_app.h"
#include "app/main_dlg.h"
#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/ids.h"
#include "platform/message_box.h"
#include "tests/control_ids.h"
#include "tests/print/stand_in_printers.h"

namespace {

using ids::kRowControls;

struct Session {
    QTemporaryDir folder;
    std::vector<QString> boxes;
    std::vector<std::string> problems;
    bool exited = false;
};

Session* g_session = nullptr;
app::CCalcApp* g_app = nullptr;

void Expect(bool condition, const std::string& problem) {
    if (!condition) g_session->problems.push_back(problem);
}

void Choose(app::CMainDlg& dlg, unsigned command) {
    QAction* action = dlg.GetMenu()->findChild<QAction*>(QString::number(command));
    Expect(action != nullptr, "no menu command " + std::to_string(command));
    if (action != nullptr) action->trigger();
}

void Type(platform::Dialog& page, int id, const QString& keys) {
    auto* edit = page.findChild<QLineEdit*>(QString::number(id));
    edit->setFocus(Qt::MouseFocusReason);
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    QTest::keyClicks(edit, keys);
}

void Paste(platform::Dialog& page, int id, const QString& text) {
    QApplication::clipboard()->setText(text);
    auto* edit = page.findChild<QLineEdit*>(QString::number(id));
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(edit, QKeySequence::Paste);
}

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

void SaveAndPrint(app::CMainDlg& dlg, const QString& name) {
    const QString saved = g_session->folder.filePath(name + "-saved.pdf");
    platform::SetFileNameHook([saved](const QString&, const QString&) { return saved; });
    Choose(dlg, ids::kCmdSaveReportPdf);
    Expect(IsPdf(saved), "no PDF saved for " + name.toStdString());

    const QString printed = g_session->folder.filePath(name + "-printed.pdf");
    StandInPrinters printers;
    printers.settings.setOutputFileName(printed);
    Choose(dlg, ids::kCmdFilePrint);
    Expect(IsPdf(printed), "nothing printed for " + name.toStdString());
}

void CloseWhenModal(QTimer& timer) {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&timer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        timer.stop();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    timer.start();
}

// Runs inside the main window's modal run, as a user would act on it.
void RunSession() {
    auto& dlg = *static_cast<app::CMainDlg*>(platform::MainWindow());
    dlg.activateWindow();
    Expect(QTest::qWaitForWindowActive(&dlg), "the main window never became active");

    Choose(dlg, ids::kCmdMainsTransformer);
    Type(dlg.m_mainsPage, kRowControls[0].voltage, "12");
    Type(dlg.m_mainsPage, kRowControls[0].current, "2,5");
    Type(dlg.m_mainsPage, kRowControls[1].voltage, "100");
    Type(dlg.m_mainsPage, kRowControls[1].current, "86");
    SaveAndPrint(dlg, "mains");

    Choose(dlg, ids::kCmdPulseTransformer);
    platform::Dialog& pulse = dlg.m_pulsePage;
    Type(pulse, ids::kIdcSupply, "310");
    Type(pulse, ids::kIdcFrequency, "50000");
    Type(pulse, ids::kIdcInduction, "0,2");
    Type(pulse, ids::kIdcOuterDiameter, "40");
    Type(pulse, ids::kIdcInnerDiameter, "25");
    Type(pulse, ids::kIdcRingHeight, "11");
    Type(pulse, kRowControls[0].voltage, "100");
    Paste(pulse, kRowControls[0].current, QStringLiteral("4700"));
    Paste(pulse, ids::kIdcSaturation, QString(3000, u'ж'));
    SaveAndPrint(dlg, "pulse");

    QTimer closer;
    CloseWhenModal(closer);
    Choose(dlg, ids::kCmdAbout);
    Expect(!closer.isActive(), "the About box did not open");

    Choose(dlg, ids::kCmdHelp);
    platform::HelpViewer* viewer = g_app->GetHelpViewer();
    Expect(viewer != nullptr && viewer->isVisible(), "the help viewer did not open");
    if (viewer != nullptr) viewer->close();

    Choose(dlg, ids::kCmdExit);
    g_session->exited = true;
}

// Leaves a block behind that nothing points to any more.
[[gnu::noinline]] void LeakOneBlock() {
    char* volatile block = new char[4096];
    block[0] = 1;
}

}  // namespace

int main(int argc, char** argv) {
    app::CCalcApp app;
    g_app = &app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C.UTF-8");

    Session session;
    g_session = &session;
    platform::SetMessageBoxHook(
        [](const QString& text, const QString&) { g_session->boxes.push_back(text); });
    // The session starts once the program's own modal run has begun.
    qAddPreRoutine([] { QTimer::singleShot(0, RunSession); });

    // The program's own start-up, as its main() takes it.
    const int code = app::RunProgram(app, argc, argv);

    platform::SetFileNameHook(nullptr);
    platform::SetMessageBoxHook(nullptr);
    g_session = nullptr;
    g_app = nullptr;

    const std::vector<QString> limits = {QStringLiteral("Расчет ведется до мощности 10 кВт"),
                                         QStringLiteral("Расчет ведется до мощности 500 Вт"),
                                         QStringLiteral("Расчет ведется до мощности 500 Вт"),
                                         QStringLiteral("Расчет ведется до мощности 500 Вт")};
    if (session.boxes != limits) session.problems.emplace_back("unexpected message boxes");
    if (!session.exited) session.problems.emplace_back("the session never reached Exit");
    if (code != 0) session.problems.push_back("the program ended with " + std::to_string(code));
    for (const std::string& problem : session.problems) {
        std::fprintf(stderr, "leak session: %s\n", problem.c_str());
    }
    if (session.problems.empty()) {
        std::printf("leak session: both pages, %zu message boxes, 4 PDF files, About, help, Exit\n",
                    session.boxes.size());
    }
    if (qEnvironmentVariableIntValue("VEMSOR_PLANT_LEAK") == 1) LeakOneBlock();
    return session.problems.empty() ? 0 : 1;
}
