#include "print/pdf_failure.h"

#include "texts/user_texts.h"

namespace print {

std::string FileFailureReason(const FileFailure& failure) {
    for (const user_texts::print::SystemErrorText& known : user_texts::print::kSystemErrors) {
        if (known.number == failure.systemError) return std::string(known.text);
    }
    switch (failure.error) {
        case FileError::kOpen:
            return std::string(user_texts::print::kOpenFailed);
        case FileError::kWrite:
            return std::string(user_texts::print::kWriteFailed);
        case FileError::kResource:
            // A write that found the device full; other shortages come with their number.
            return std::string(user_texts::print::kNoSpace);
        case FileError::kRename:
            return std::string(user_texts::print::kRenameFailed);
        case FileError::kPermissions:
            return std::string(user_texts::print::kAccessDenied);
        case FileError::kOther:
            break;
    }
    return std::string(user_texts::print::kUnknownFailure);
}

std::string PdfNotWrittenMessage(std::string_view path, const FileFailure& failure) {
    return std::string(user_texts::print::kPdfNotWritten) + " «" + std::string(path) + "»:\n" +
           FileFailureReason(failure);
}

}  // namespace print
