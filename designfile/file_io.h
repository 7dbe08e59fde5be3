#pragma once
// Reading and writing whole files, with the reason when that fails. Every file the programs
// write (design, PDF) goes through WriteFileWhole, every design file read through
// ReadFileStart, so that both follow one set of rules.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace designfile {

struct SystemFailure {
    int number;          // errno; 0 where the refusal is our own (not a regular file, read-only)
    std::string reason;  // in Russian
};

// The reason for an errno, in Russian: the system's own texts follow the locale.
std::string SystemErrorReason(int number);

// At most `limit` bytes from the start of a regular file; fewer when it is shorter. Anything
// else (a folder, a FIFO, a device) is refused before a byte is read, and opening it never
// blocks.
std::variant<std::string, SystemFailure> ReadFileStart(const std::string& path, std::size_t limit);

// All or nothing: the bytes go to a new file beside the target, which is synced and then
// renamed over it. On failure the older file is byte-identical and no new file is left
// behind. A symbolic link is followed and its target replaced, the link kept; the older
// file's mode is kept, and its owner and group where the process may set them. Only a
// regular file is replaced: a FIFO, a device, a socket or a folder is refused, and so is a
// file its mode does not let us write (marked read-only).
std::optional<SystemFailure> WriteFileWhole(const std::string& path, std::string_view bytes);

// Whether two paths name one file, after following symbolic links: the same file where both
// exist, the same resolved name where one does not yet.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace designfile
