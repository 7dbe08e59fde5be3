// Writing a file all or nothing, only over a regular file, and reading one from a path
// without blocking.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "designfile/design_file.h"
#include "designfile/file_io.h"
#include "file_size_limit.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using FileWriteTest = TemporaryFolderTest;

// The kind of node at path, not following a link.
fs::file_type TypeOf(const std::string& path) {
    return fs::symlink_status(path).type();
}

TEST_F(FileWriteTest, ReplacesTheOlderFileKeepingItsPermissions) {
    const std::string path = PathOf("Сетевой 220-12.vemsor");
    ASSERT_FALSE(designfile::WriteFileWhole(path, "older").has_value());
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    calc::MainsEntryTexts design;
    design.rows[0] = {"12", "2"};
    const std::string bytes = designfile::WriteDesignFile(design);
    const std::optional<designfile::SystemFailure> failure =
        designfile::WriteFileWhole(path, bytes);
    ASSERT_FALSE(failure.has_value()) << failure->reason;
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"Сетевой 220-12.vemsor"});

    const std::variant<designfile::Design, designfile::DesignFault> read =
        designfile::ReadDesignFileAt(path);
    ASSERT_TRUE(std::holds_alternative<designfile::Design>(read))
        << std::get<designfile::DesignFault>(read).reason;
    EXPECT_TRUE(std::get<designfile::Design>(read) == designfile::Design(design));
}

// A write that fails part way (here the file size limit of the process) leaves the older
// file whole and no temporary file, and names the system's reason.
TEST_F(FileWriteTest, AFailedWriteLeavesTheOlderFileWhole) {
    const std::string path = PathOf("design.vemsor");
    ASSERT_FALSE(designfile::WriteFileWhole(path, "older").has_value());

    std::optional<designfile::SystemFailure> failure;
    {
        const FileSizeLimit full(64);
        ASSERT_TRUE(full.Set());
        failure = designfile::WriteFileWhole(path, std::string(1000, 'x'));
    }

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number, EFBIG);
    EXPECT_EQ(failure->reason, "Файл слишком велик");
    EXPECT_EQ(Contents(path), "older");
    EXPECT_EQ(Names(), std::vector<std::string>{"design.vemsor"});
}

TEST_F(FileWriteTest, ReasonsOfFilesThatCannotBeSavedOrRead) {
    const std::optional<designfile::SystemFailure> noFolder =
        designfile::WriteFileWhole(PathOf("missing/design.vemsor"), "{}");
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_EQ(noFolder->reason, "Нет такого файла или каталога");
    fs::create_directory(PathOf("folder"));
    const std::optional<designfile::SystemFailure> overAFolder =
        designfile::WriteFileWhole(PathOf("folder"), "{}");
    ASSERT_TRUE(overAFolder.has_value());
    EXPECT_EQ(overAFolder->reason, "Это каталог");
    EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
    for (const auto& [number, reason] : std::vector<std::pair<int, std::string>>{
             {EACCES, "Отказано в доступе"},
             {ENOSPC, "Нет места на устройстве"},
             {EROFS, "Файловая система доступна только для чтения"},
             {EPROTO, "Системная ошибка " + std::to_string(EPROTO)},
         }) {
        EXPECT_EQ(designfile::SystemErrorReason(number), reason);
    }

    struct Case {
        std::string path;
        designfile::DesignFaultKind kind;
        std::string reason;
    };
    ASSERT_FALSE(designfile::WriteFileWhole(PathOf("big.vemsor"),
                                            std::string(designfile::kMaxDesignFileSize + 1, ' '))
                     .has_value());
    const std::vector<Case> cases = {
        {PathOf("missing.vemsor"), designfile::DesignFaultKind::kUnreadable,
         "Нет такого файла или каталога"},
        {PathOf("folder"), designfile::DesignFaultKind::kUnreadable, "Это каталог"},
        {PathOf("big.vemsor"), designfile::DesignFaultKind::kTooLarge, "64 КБ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::variant<designfile::Design, designfile::DesignFault> read =
            designfile::ReadDesignFileAt(c.path);
        ASSERT_TRUE(std::holds_alternative<designfile::DesignFault>(read));
        EXPECT_EQ(std::get<designfile::DesignFault>(read).kind, c.kind);
        EXPECT_NE(std::get<designfile::DesignFault>(read).reason.find(c.reason), std::string::npos);
    }
}

// A FIFO with no writer would block an open forever, a device would be replaced by a
// regular file (as root): neither is opened for writing or replaced, and reading refuses
// them at once.
TEST_F(FileWriteTest, OnlyRegularFilesAreReplacedOrRead) {
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0644), 0);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = PathOf("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> nodes = {"fifo", "socket"};
    // A device as /dev/null is: only root may make one.
    if (mknod(PathOf("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        nodes.push_back("null");
    }
    fs::create_symlink(PathOf("fifo"), PathOf("link to fifo"));
    nodes.push_back("link to fifo");

    for (const std::string& node : nodes) {
        SCOPED_TRACE(node);
        const fs::file_type type = TypeOf(PathOf(node));
        const std::optional<designfile::SystemFailure> failure =
            designfile::WriteFileWhole(PathOf(node), "design");
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->reason, "Это не обычный файл, а канал, устройство или сокет");
        EXPECT_EQ(TypeOf(PathOf(node)), type);

        const std::variant<designfile::Design, designfile::DesignFault> read =
            designfile::ReadDesignFileAt(PathOf(node));
        ASSERT_TRUE(std::holds_alternative<designfile::DesignFault>(read));
        EXPECT_EQ(std::get<designfile::DesignFault>(read).kind,
                  designfile::DesignFaultKind::kUnreadable);
        EXPECT_EQ(std::get<designfile::DesignFault>(read).reason, failure->reason);
    }
    close(listening);
    std::vector<std::string> expected = nodes;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);  // no temporary file left
}

// The link stays a link and its target gets the bytes, wherever the link points; a link to
// nothing yet makes its target.
TEST_F(FileWriteTest, ASymbolicLinkIsFollowedAndKept) {
    fs::create_directory(PathOf("designs"));
    Write("designs/real.vemsor", "older");
    ASSERT_EQ(chmod(PathOf("designs/real.vemsor").c_str(), 0600), 0);
    fs::create_symlink("designs/real.vemsor", PathOf("relative link"));
    fs::create_symlink(PathOf("relative link"), PathOf("link to a link"));
    fs::create_symlink("designs/new.vemsor", PathOf("link to nothing"));

    ASSERT_FALSE(designfile::WriteFileWhole(PathOf("link to a link"), "newer").has_value());
    EXPECT_EQ(Contents(PathOf("designs/real.vemsor")), "newer");
    EXPECT_EQ(TypeOf(PathOf("relative link")), fs::file_type::symlink);
    EXPECT_EQ(TypeOf(PathOf("link to a link")), fs::file_type::symlink);
    EXPECT_EQ(fs::status(PathOf("designs/real.vemsor")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_FALSE(designfile::WriteFileWhole(PathOf("link to nothing"), "new").has_value());
    EXPECT_EQ(Contents(PathOf("designs/new.vemsor")), "new");
    EXPECT_EQ(TypeOf(PathOf("link to nothing")), fs::file_type::symlink);

    fs::create_symlink("loop", PathOf("loop"));
    const std::optional<designfile::SystemFailure> loop =
        designfile::WriteFileWhole(PathOf("loop"), "x");
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->number, ELOOP);
}

// Marked read-only by its user: not replaced, even by root, whom the system would let.
TEST_F(FileWriteTest, AFileMarkedReadOnlyIsNotReplaced) {
    Write("kept.vemsor", "older");
    ASSERT_EQ(chmod(PathOf("kept.vemsor").c_str(), 0444), 0);
    const std::optional<designfile::SystemFailure> failure =
        designfile::WriteFileWhole(PathOf("kept.vemsor"), "newer");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, "Файл только для чтения");
    EXPECT_EQ(Contents(PathOf("kept.vemsor")), "older");
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.vemsor"});
}

// The temporary name is short: a name at the system's limit of 255 bytes is written.
TEST_F(FileWriteTest, ANameOfTheLongestLengthIsWritten) {
    const std::string name = std::string(255 - 7, 'x') + ".vemsor";
    ASSERT_FALSE(designfile::WriteFileWhole(PathOf(name), "first").has_value());
    ASSERT_FALSE(designfile::WriteFileWhole(PathOf(name), "second").has_value());
    EXPECT_EQ(Contents(PathOf(name)), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// As root, the older file's owner and group carry over to the new one.
TEST_F(FileWriteTest, TheOwnerIsKeptWhereItMayBeSet) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    Write("theirs.vemsor", "older");
    ASSERT_EQ(chown(PathOf("theirs.vemsor").c_str(), 4321, 4322), 0);
    ASSERT_FALSE(designfile::WriteFileWhole(PathOf("theirs.vemsor"), "newer").has_value());
    struct stat written {};
    ASSERT_EQ(stat(PathOf("theirs.vemsor").c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, 4321u);
    EXPECT_EQ(written.st_gid, 4322u);
}

TEST_F(FileWriteTest, SameFileSeesThroughSpellingsAndLinks) {
    Write("report.pdf", "x");
    fs::create_symlink("report.pdf", PathOf("link.pdf"));
    fs::create_hard_link(PathOf("report.pdf"), PathOf("hard.pdf"));
    fs::create_symlink("new.pdf", PathOf("link to new.pdf"));
    Write("other.pdf", "x");
    const struct {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {PathOf("report.pdf"), PathOf("./report.pdf"), true},
        {PathOf("report.pdf"), PathOf("link.pdf"), true},
        {PathOf("report.pdf"), PathOf("hard.pdf"), true},
        {PathOf("new.pdf"), PathOf("link to new.pdf"), true},
        {PathOf("new.pdf"),
         PathOf("../") + fs::path(PathOf("")).parent_path().filename().string() + "/new.pdf", true},
        {PathOf("report.pdf"), PathOf("other.pdf"), false},
        {PathOf("report.pdf"), PathOf("new.pdf"), false},
        {PathOf("new.pdf"), PathOf("newer.pdf"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        EXPECT_EQ(designfile::SameFile(c.first, c.second), c.same);
    }
}

}  // namespace
