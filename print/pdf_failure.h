#pragma once
// The message of a report that could not be saved as a PDF, all in Russian.

#include <string>
#include <string_view>

namespace print {

// Why a file was not written: the system's error number, 0 where it named none, and the
// reason in Russian as the file layer gives it.
struct FileFailure {
    int systemError = 0;
    std::string reason;
};

// "Не удалось сохранить отчет в файл «path»:" and, on the next line, the reason. The path
// is shown as given: the caller escapes what a message must not hold raw.
std::string PdfNotWrittenMessage(std::string_view path, const FileFailure& failure);

}  // namespace print
