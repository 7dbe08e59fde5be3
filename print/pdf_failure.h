#pragma once
// The message of a report that could not be saved as a PDF, all in Russian: the system's
// own reasons come in English, so they are said again from a table of our own.

#include <string>
#include <string_view>

namespace print {

// What failed, as the file layer tells it.
enum class FileError { kOpen, kWrite, kResource, kRename, kPermissions, kOther };

// Why a file was not written: what failed and the system's error number at that moment,
// 0 where the system named none.
struct FileFailure {
    FileError error = FileError::kOther;
    int systemError = 0;
};

// The reason: by the system's error number where it is one we know, else by what failed.
std::string FileFailureReason(const FileFailure& failure);

// "Не удалось сохранить отчет в файл «path»:" and, on the next line, the reason.
std::string PdfNotWrittenMessage(std::string_view path, const FileFailure& failure);

}  // namespace print
