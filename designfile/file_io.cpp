#include "designfile/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <vector>

#include "designfile/reason_text.h"
#include "texts/user_texts.h"

namespace designfile {

namespace {

namespace fs = std::filesystem;
namespace texts = user_texts::design;

SystemFailure Failure(int number) {
    return SystemFailure{number, SystemErrorReason(number)};
}

SystemFailure NotRegular(const struct stat& file) {
    if (S_ISDIR(file.st_mode)) return Failure(EISDIR);
    return SystemFailure{0, std::string(texts::kNotRegularFile)};
}

// Closes on leaving scope unless released; the error of a close that matters is read
// through Close().
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The name a path leads to once its symbolic links are followed; the path itself when it
// names nothing yet. Writing there keeps a link a link.
std::variant<fs::path, int> FollowLinks(const std::string& path) {
    constexpr int kMostLinks = 40;  // as the kernel allows before ELOOP
    fs::path current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat file {};
        if (::lstat(current.c_str(), &file) != 0) {
            if (errno == ENOENT) return current;
            return errno;
        }
        if (!S_ISLNK(file.st_mode)) return current;
        std::vector<char> target(static_cast<std::size_t>(std::max<off_t>(file.st_size, 255)) + 1);
        for (;;) {
            const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
            if (n < 0) return errno;
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        const fs::path next(std::string(target.begin(), target.end()));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return ELOOP;
}

bool InOurGroups(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.end();
}

// By the mode bits that apply to us, not access(): root may write anything, yet a file its
// user marked read-only is not to be replaced.
bool MarkedReadOnly(const struct stat& file) {
    const uid_t us = ::geteuid();
    if (us == 0) return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (file.st_uid == us) return (file.st_mode & S_IWUSR) == 0;
    if (InOurGroups(file.st_gid)) return (file.st_mode & S_IWGRP) == 0;
    return (file.st_mode & S_IWOTH) == 0;
}

// A short name of our own beside the target, hidden, made with O_EXCL so that nothing
// else's file is ever taken over. Short, so that a target whose name is near the system's
// limit is never refused for the temporary name's length.
int CreateTemporary(const fs::path& folder, std::string& name) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string file = ".vemsor-";
        for (int i = 0; i < 6; ++i) file += kLetters[pick(random)];
        name = (folder / file).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The older file's owner and group where we may set them (a group of ours, or as root),
// then its mode: changing the owner may clear the set-id bits.
bool TakeOver(int fd, const struct stat& older) {
    if (::fchown(fd, older.st_uid, older.st_gid) != 0) {
        if (errno != EPERM) return false;
        // Not ours to give away: the group alone, where it is one of ours.
        if (::fchown(fd, static_cast<uid_t>(-1), older.st_gid) != 0 && errno != EPERM) {
            return false;
        }
    }
    return ::fchmod(fd, older.st_mode & 07777) == 0;
}

}  // namespace

std::string SystemErrorReason(int number) {
    for (const user_texts::design::SystemErrorText& known : user_texts::design::kSystemErrors) {
        if (known.number == number) return std::string(known.text);
    }
    return Filled(texts::kOtherSystemError, {std::to_string(number)});
}

std::variant<std::string, SystemFailure> ReadFileStart(const std::string& path, std::size_t limit) {
    // Refused by name first, so that a device is not even opened; then again on what was
    // opened, in case the name changed in between.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) return Failure(errno);
    if (!S_ISREG(named.st_mode)) return NotRegular(named);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return Failure(errno);
    struct stat opened {};
    if (::fstat(file.Get(), &opened) != 0) return Failure(errno);
    if (!S_ISREG(opened.st_mode)) return NotRegular(opened);
    std::string bytes(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(file.Get(), bytes.data() + got, limit - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure(errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<SystemFailure> WriteFileWhole(const std::string& path, std::string_view bytes) {
    const std::variant<fs::path, int> followed = FollowLinks(path);
    if (const int* number = std::get_if<int>(&followed)) return Failure(*number);
    const fs::path& target = std::get<fs::path>(followed);
    struct stat older {};
    const bool replacing = ::lstat(target.c_str(), &older) == 0;
    if (!replacing && errno != ENOENT) return Failure(errno);
    if (replacing && !S_ISREG(older.st_mode)) return NotRegular(older);
    if (replacing && MarkedReadOnly(older)) {
        return SystemFailure{0, std::string(texts::kReadOnlyFile)};
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary;
    FileDescriptor file(CreateTemporary(folder, temporary));
    if (file.Get() < 0) return Failure(errno);
    const auto fail = [&temporary](int number) {
        ::unlink(temporary.c_str());
        return Failure(number);
    };
    if (replacing && !TakeOver(file.Get(), older)) return fail(errno);
    if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) return fail(errno);
    if (!file.Close()) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    // The rename itself reaches the disk with the folder; a folder that cannot be synced
    // still holds the new file.
    FileDescriptor synced(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (synced.Get() >= 0) ::fsync(synced.Get());
    return std::nullopt;
}

bool SameFile(const std::string& first, const std::string& second) {
    const std::variant<fs::path, int> a = FollowLinks(first);
    const std::variant<fs::path, int> b = FollowLinks(second);
    if (!std::holds_alternative<fs::path>(a) || !std::holds_alternative<fs::path>(b)) {
        return first == second;
    }
    const fs::path& pathA = std::get<fs::path>(a);
    const fs::path& pathB = std::get<fs::path>(b);
    struct stat fileA {};
    struct stat fileB {};
    const bool hasA = ::stat(pathA.c_str(), &fileA) == 0;
    const bool hasB = ::stat(pathB.c_str(), &fileB) == 0;
    if (hasA && hasB) return fileA.st_dev == fileB.st_dev && fileA.st_ino == fileB.st_ino;
    if (hasA != hasB) return false;
    const auto resolved = [](const fs::path& path) {
        std::error_code error;
        fs::path full = fs::absolute(path, error);
        if (error) return path.lexically_normal();
        fs::path canonical = fs::weakly_canonical(full, error);
        return error ? full.lexically_normal() : canonical;
    };
    return resolved(pathA) == resolved(pathB);
}

}  // namespace designfile
