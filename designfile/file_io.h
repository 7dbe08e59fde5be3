#pragma once
// Reading and writing whole files, with the system's reason when that fails.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct SystemFailure {
    int number;          // errno
    std::string reason;  // in Russian
};

// The reason for an errno, in Russian: the system's own texts follow the locale.
std::string SystemErrorReason(int number);

// At most `limit` bytes from the start of the file; fewer when it is shorter.
std::variant<std::string, SystemFailure> ReadFileStart(const std::string& path, std::size_t limit);

// All or nothing: the bytes go to a new file beside `path`, which is synced and then renamed
// over it. On failure the older file is as it was and no new file is left behind. An older
// file's permissions are kept.
std::optional<SystemFailure> SaveDesignFile(const std::string& path, std::string_view bytes);
