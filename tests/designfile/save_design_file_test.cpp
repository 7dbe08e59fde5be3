// Saving a design file all or nothing, and reading one from a path.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "designfile/design_file.h"
#include "designfile/file_io.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using SaveDesignFileTest = TemporaryFolderTest;

TEST_F(SaveDesignFileTest, ReplacesTheOlderFileKeepingItsPermissions) {
    const std::string path = PathOf("Сетевой 220-12.vemsor");
    ASSERT_FALSE(SaveDesignFile(path, "older").has_value());
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    MainsEntryTexts design;
    design.rows[0] = {"12", "2"};
    const std::string bytes = WriteDesignFile(design);
    const std::optional<SystemFailure> failure = SaveDesignFile(path, bytes);
    ASSERT_FALSE(failure.has_value()) << failure->reason;
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"Сетевой 220-12.vemsor"});

    const std::variant<Design, DesignFault> read = ReadDesignFileAt(path);
    ASSERT_TRUE(std::holds_alternative<Design>(read)) << std::get<DesignFault>(read).reason;
    EXPECT_TRUE(std::get<Design>(read) == Design(design));
}

// A write that fails part way (here the file size limit of the process) leaves the older
// file whole and no temporary file, and names the system's reason.
TEST_F(SaveDesignFileTest, AFailedWriteLeavesTheOlderFileWhole) {
    const std::string path = PathOf("design.vemsor");
    ASSERT_FALSE(SaveDesignFile(path, "older").has_value());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<SystemFailure> failure = SaveDesignFile(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number, EFBIG);
    EXPECT_EQ(failure->reason, "Файл слишком велик");
    EXPECT_EQ(Contents(path), "older");
    EXPECT_EQ(Names(), std::vector<std::string>{"design.vemsor"});
}

TEST_F(SaveDesignFileTest, ReasonsOfFilesThatCannotBeSavedOrRead) {
    const std::optional<SystemFailure> noFolder =
        SaveDesignFile(PathOf("missing/design.vemsor"), "{}");
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_EQ(noFolder->reason, "Нет такого файла или каталога");
    fs::create_directory(PathOf("folder"));
    const std::optional<SystemFailure> overAFolder = SaveDesignFile(PathOf("folder"), "{}");
    ASSERT_TRUE(overAFolder.has_value());
    EXPECT_EQ(overAFolder->reason, "Это каталог");
    EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
    EXPECT_EQ(SystemErrorReason(EPROTO), "Системная ошибка " + std::to_string(EPROTO));

    struct Case {
        std::string path;
        DesignFaultKind kind;
        std::string reason;
    };
    ASSERT_FALSE(
        SaveDesignFile(PathOf("big.vemsor"), std::string(kMaxDesignFileSize + 1, ' ')).has_value());
    const std::vector<Case> cases = {
        {PathOf("missing.vemsor"), DesignFaultKind::kUnreadable, "Нет такого файла или каталога"},
        {PathOf("folder"), DesignFaultKind::kUnreadable, "Это каталог"},
        {PathOf("big.vemsor"), DesignFaultKind::kTooLarge, "64 КБ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::variant<Design, DesignFault> read = ReadDesignFileAt(c.path);
        ASSERT_TRUE(std::holds_alternative<DesignFault>(read));
        EXPECT_EQ(std::get<DesignFault>(read).kind, c.kind);
        EXPECT_NE(std::get<DesignFault>(read).reason.find(c.reason), std::string::npos);
    }
}

}  // namespace
