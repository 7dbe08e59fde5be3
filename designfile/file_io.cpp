#include "designfile/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "designfile/reason_text.h"
#include "texts/user_texts.h"

namespace {

SystemFailure Failure(int number) {
    return SystemFailure{number, SystemErrorReason(number)};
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

// A name of our own beside the target, hidden, made with O_EXCL so that nothing else's
// file is ever taken over.
int CreateTemporary(const std::filesystem::path& target, std::string& name) {
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string file = "." + target.filename().string() + "." +
                                 std::to_string(::getpid()) + "-" + std::to_string(attempt) +
                                 ".tmp";
        name = (folder / file).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string SystemErrorReason(int number) {
    for (const user_texts::design::SystemErrorText& known : user_texts::design::kSystemErrors) {
        if (known.number == number) return std::string(known.text);
    }
    return Filled(user_texts::design::kOtherSystemError, {std::to_string(number)});
}

std::variant<std::string, SystemFailure> ReadFileStart(const std::string& path, std::size_t limit) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return Failure(errno);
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

std::optional<SystemFailure> SaveDesignFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = std::filesystem::absolute(path);
    std::string temporary;
    FileDescriptor file(CreateTemporary(target, temporary));
    if (file.Get() < 0) return Failure(errno);
    const auto fail = [&temporary](int number) {
        ::unlink(temporary.c_str());
        return Failure(number);
    };
    struct stat older {};
    if (::stat(target.c_str(), &older) == 0 && S_ISREG(older.st_mode)) {
        if (::fchmod(file.Get(), older.st_mode & 07777) != 0) return fail(errno);
    }
    if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) return fail(errno);
    if (!file.Close()) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    // The rename itself reaches the disk with the folder; a folder that cannot be synced
    // still holds the new file.
    FileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
    return std::nullopt;
}
