#include "print/pdf_failure.h"

#include <QDir>

#include "platform/resources.h"
#include "texts/user_texts.h"

namespace print {

QString FileFailureReason(const platform::FileFailure& failure) {
    for (const user_texts::print::SystemErrorText& known : user_texts::print::kSystemErrors) {
        if (known.number == failure.systemError) return platform::FromUtf8(known.text);
    }
    switch (failure.error) {
        case QFileDevice::OpenError:
            return platform::FromUtf8(user_texts::print::kOpenFailed);
        case QFileDevice::WriteError:
            return platform::FromUtf8(user_texts::print::kWriteFailed);
        case QFileDevice::ResourceError:
            // A write that found the device full; other shortages come with their number.
            return platform::FromUtf8(user_texts::print::kNoSpace);
        case QFileDevice::RenameError:
            return platform::FromUtf8(user_texts::print::kRenameFailed);
        case QFileDevice::PermissionsError:
            return platform::FromUtf8(user_texts::print::kAccessDenied);
        default:
            return platform::FromUtf8(user_texts::print::kUnknownFailure);
    }
}

QString PdfNotWrittenMessage(const QString& path, const platform::FileFailure& failure) {
    return QStringLiteral("%1 «%2»:\n%3")
        .arg(platform::FromUtf8(user_texts::print::kPdfNotWritten), QDir::toNativeSeparators(path),
             FileFailureReason(failure));
}

}  // namespace print
