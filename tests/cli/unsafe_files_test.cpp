// rivkam-calc where its files and its output are not what they should be: a FIFO for a
// design, a full disk under a PDF, one name for two files, an output that takes nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../designfile/file_size_limit.h"
#include "../designfile/temporary_folder.h"
#include "process_run.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kMainsExample = {"mains", "--winding", "12:2"};
const std::string kMainsLine = R"({"page":"mains","windings":[{"voltage":"12","current":"2"}]})";

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

using CalcFiles = TemporaryFolderTest;

// A FIFO nobody writes to: reading it would wait forever, saving over it would feed it or
// replace it. Both are refused at once and the FIFO stays.
TEST_F(CalcFiles, AFifoIsRefusedAtOnceAndStaysAFifo) {
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0644), 0);
    const ProcessResult read = RunCalcBinary({"--design", PathOf("fifo")});
    EXPECT_EQ(read.status, 2);
    EXPECT_EQ(read.err, "rivkam-calc: Не удалось открыть расчет «" + PathOf("fifo") +
                            "»: Это не обычный файл, а канал, устройство или сокет\n");

    const ProcessResult saved = RunCalcBinary(With(kMainsExample, {"--save", PathOf("fifo")}));
    EXPECT_EQ(saved.status, 5);
    EXPECT_NE(saved.err.find("не обычный файл"), std::string::npos) << saved.err;
    const ProcessResult pdf = RunCalcBinary(With(kMainsExample, {"--pdf", PathOf("fifo")}));
    EXPECT_EQ(pdf.status, 4);
    EXPECT_NE(pdf.err.find("не обычный файл"), std::string::npos) << pdf.err;
    EXPECT_EQ(fs::symlink_status(PathOf("fifo")).type(), fs::file_type::fifo);
    EXPECT_EQ(Names(), std::vector<std::string>{"fifo"});
}

// The disk fills up (here the process's file size limit, inherited by rivkam-calc) while
// the PDF is written: the older PDF is byte-identical, and the failure is told.
TEST_F(CalcFiles, AnOlderPdfSurvivesAFailedExport) {
    const std::string pdf = PathOf("old.pdf");
    ASSERT_EQ(RunCalcBinary(With(kMainsExample, {"--pdf", pdf})).status, 0);
    const std::string older = Contents(pdf);
    ASSERT_GT(older.size(), 4096u);

    ProcessResult run;
    {
        const FileSizeLimit full(4096);
        ASSERT_TRUE(full.Set());
        run = RunCalcBinary(With(kMainsExample, {"--winding", "24:1", "--pdf", pdf}));
    }

    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err,
              "rivkam-calc: Не удалось сохранить отчет в файл «" + pdf + "»: Файл слишком велик\n");
    EXPECT_EQ(Contents(pdf), older);
    EXPECT_EQ(Names(), std::vector<std::string>{"old.pdf"});
}

// One file asked for as both: refused before either is written, however it is spelled.
TEST_F(CalcFiles, OneFileForPdfAndSaveIsRefusedBeforeAnythingIsWritten) {
    Write("design.vemsor", "older");
    fs::create_symlink("design.vemsor", PathOf("link"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {PathOf("new"), PathOf("new")},
        {PathOf("new"), PathOf("./new")},
        {PathOf("design.vemsor"), PathOf("link")},
    };
    for (const auto& [pdf, save] : cases) {
        SCOPED_TRACE(pdf + " " + save);
        const ProcessResult run =
            RunCalcBinary(With(kMainsExample, {"--pdf", pdf, "--save", save}));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("--save"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Contents(PathOf("design.vemsor")), "older");
    EXPECT_EQ(Names(), (std::vector<std::string>{"design.vemsor", "link"}));
}

// Results that do not come out fail with a status of their own, in every mode, and no
// file follows them; a batch stops at the first answer that did not.
TEST_F(CalcFiles, OutputThatCannotBeWrittenExitsSix) {
    const struct {
        const char* name;
        StandardOutput output;
        std::string reason;
    } outputs[] = {
        {"full", StandardOutput::kFull, "Нет места на устройстве"},
        {"closed", StandardOutput::kClosed, "Файл закрыт"},
    };
    const std::vector<std::vector<std::string>> runs = {
        With(kMainsExample, {"--save", PathOf("design.vemsor")}),
        With(kMainsExample, {"--json", "--pdf", PathOf("report.pdf")}),
        {"--batch"},
        {"--help"},
    };
    for (const auto& output : outputs) {
        for (const std::vector<std::string>& args : runs) {
            SCOPED_TRACE(output.name + (" " + testing::PrintToString(args)));
            const ProcessResult run = RunCalcBinary(args, kMainsLine + "\n" + kMainsLine + "\n",
                                                    "C.UTF-8", output.output);
            EXPECT_EQ(run.status, 6);
            EXPECT_EQ(run.err, "rivkam-calc: Не удалось записать результаты в стандартный вывод: " +
                                   output.reason + "\n");
        }
    }
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

// An escape sequence in a file's name reaches the terminal as text.
TEST_F(CalcFiles, ControlCharactersOfANameAreEscapedInMessages) {
    const std::string name = PathOf("red\x1b[31m\n.vemsor");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--design", name}, With(kMainsExample, {"--pdf", name + "/x"}),
          With(kMainsExample, {"--save", name + "/x"})}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProcessResult run = RunCalcBinary(args);
        EXPECT_NE(run.err.find("red\\x1B[31m\\n.vemsor"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(SplitLines(run.err).size(), 1u);
    }
}

}  // namespace
