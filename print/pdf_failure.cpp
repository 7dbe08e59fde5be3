#include "print/pdf_failure.h"

#include "texts/user_texts.h"

namespace print {

std::string PdfNotWrittenMessage(std::string_view path, const FileFailure& failure) {
    return std::string(user_texts::print::kPdfNotWritten) + " «" + std::string(path) + "»:\n" +
           failure.reason;
}

}  // namespace print
