#include "print/pdf_failure.h"

#include <QDir>

#include "platform/resources.h"
#include "print/print_texts.h"

namespace print {

QString FileFailureReason(const platform::FileFailure& failure) {
    for (const print_texts::SystemErrorText& known : print_texts::kSystemErrors) {
        if (known.number == failure.systemError) return platform::FromUtf8(known.text);
    }
    switch (failure.error) {
        case QFileDevice::OpenError:
            return platform::FromUtf8(print_texts::kOpenFailed);
        case QFileDevice::WriteError:
            return platform::FromUtf8(print_texts::kWriteFailed);
        case QFileDevice::ResourceError:
            // A write that found the device full; other shortages come with their number.
            return platform::FromUtf8(print_texts::kNoSpace);
        case QFileDevice::RenameError:
            return platform::FromUtf8(print_texts::kRenameFailed);
        case QFileDevice::PermissionsError:
            return platform::FromUtf8(print_texts::kAccessDenied);
        default:
            return platform::FromUtf8(print_texts::kUnknownFailure);
    }
}

QString PdfNotWrittenMessage(const QString& path, const platform::FileFailure& failure) {
    return QStringLiteral("%1 «%2»:\n%3")
        .arg(platform::FromUtf8(print_texts::kPdfNotWritten), QDir::toNativeSeparators(path),
             FileFailureReason(failure));
}

}  // namespace print
