// `rivkam FILE`: the program's own start-up, as main() takes it, with a design file named on
// its command line. Its own main: each run makes and ends the program's QApplication.

#include <clocale>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/calc_app.h"
#include "app/main_dlg.h"
#include "designfile/design_file.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/control_ids.h"

namespace {

// Runs once the program's modal run has begun.
std::function<void()> g_whileRunning;

struct ProgramRun {
    int code = -1;
    std::vector<QString> boxes;
    QString title;
    bool mainsShown = false;
    bool pulseShown = false;
    calc::MainsEntryTexts mains;
};

// The program started with args; once the file is opened or refused, the state is taken and
// the program ended through its Exit command.
ProgramRun RunProgramWith(std::vector<std::string> args) {
    ProgramRun run;
    platform::SetMessageBoxHook(
        [&run](const QString& text, const QString&) { run.boxes.push_back(text); });
    g_whileRunning = [&run] {
        auto* dlg = dynamic_cast<app::CMainDlg*>(platform::MainWindow());
        ASSERT_NE(dlg, nullptr);
        const auto pageShown = [dlg] {
            return platform::IsWindowVisible(&dlg->m_mainsPage) ||
                   platform::IsWindowVisible(&dlg->m_pulsePage);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !run.boxes.empty() || pageShown(); }));
        run.title = dlg->windowTitle();
        run.mainsShown = platform::IsWindowVisible(&dlg->m_mainsPage);
        run.pulseShown = platform::IsWindowVisible(&dlg->m_pulsePage);
        run.mains = dlg->m_mainsPage.Entries();
        dlg->GetMenu()->findChild<QAction*>(QString::number(ids::kCmdExit))->trigger();
    };
    args.insert(args.begin(), "rivkam");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    app::CCalcApp app;
    run.code = app::RunProgram(app, static_cast<int>(args.size()), argv.data());
    g_whileRunning = nullptr;
    platform::SetMessageBoxHook(nullptr);
    return run;
}

TEST(StartFile, GoodFileOpensItsPageAsTyped) {
    QTemporaryDir dir;
    calc::MainsEntryTexts mains;
    mains.rows[0] = {"12", "2"};
    const std::string path = dir.filePath("good.vemsor").toStdString();
    std::ofstream(path, std::ios::binary) << designfile::WriteDesignFile(mains);

    const ProgramRun run = RunProgramWith({path});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(run.mainsShown);
    EXPECT_FALSE(run.pulseShown);
    EXPECT_EQ(run.title, "Расчет сетевого трансформатора (~50 Гц однофазного)");
    EXPECT_EQ(run.mains, mains);
}

TEST(StartFile, BadFileIsRefusedAndTheWindowStartsEmpty) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("bad.vemsor").toStdString();
    std::ofstream(path, std::ios::binary)
        << R"({"format": "vemsor-design/1", "page": "mains", "windings": [{"voltage": "1x"}]})";

    const ProgramRun run = RunProgramWith({path});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.boxes,
              std::vector<QString>{"Не удалось открыть расчет «bad.vemsor»: «voltage» в строке 1 "
                                   "обмоток: поле принимает только цифры, а не «1x»"});
    EXPECT_FALSE(run.mainsShown);
    EXPECT_FALSE(run.pulseShown);
    EXPECT_EQ(run.title, "Расчет трансформаторов питания");
    EXPECT_EQ(run.mains, calc::MainsEntryTexts{});
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C.UTF-8");
    // Each QApplication the program makes starts this once its loop runs.
    qAddPreRoutine([] {
        QTimer::singleShot(0, [] {
            if (g_whileRunning) g_whileRunning();
        });
    });
    return RUN_ALL_TESTS();
}
