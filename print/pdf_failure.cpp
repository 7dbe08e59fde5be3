#include "print/pdf_failure.h"

#include "print/print_texts.h"

namespace print {

std::string FileFailureReason(const FileFailure& failure) {
    for (const print_texts::SystemErrorText& known : print_texts::kSystemErrors) {
        if (known.number == failure.systemError) return std::string(known.text);
    }
    switch (failure.error) {
        case FileError::kOpen:
            return std::string(print_texts::kOpenFailed);
        case FileError::kWrite:
            return std::string(print_texts::kWriteFailed);
        case FileError::kResource:
            // A write that found the device full; other shortages come with their number.
            return std::string(print_texts::kNoSpace);
        case FileError::kRename:
            return std::string(print_texts::kRenameFailed);
        case FileError::kPermissions:
            return std::string(print_texts::kAccessDenied);
        case FileError::kOther:
            break;
    }
    return std::string(print_texts::kUnknownFailure);
}

std::string PdfNotWrittenMessage(std::string_view path, const FileFailure& failure) {
    return std::string(print_texts::kPdfNotWritten) + " «" + std::string(path) + "»:\n" +
           FileFailureReason(failure);
}

}  // namespace print
