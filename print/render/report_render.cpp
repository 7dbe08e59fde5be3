#include "print/render/report_render.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "texts/user_texts.h"
#include "print/render/page_canvas.h"

namespace print {

namespace {

// Fine enough that glyph positions come out as exact as on a printer.
constexpr int kPdfDotsPerInch = 1200;

FileFailure FailureOf(const QFileDevice& file, int systemError) {
    switch (file.error()) {
        case QFileDevice::OpenError:
            return {FileError::kOpen, systemError};
        case QFileDevice::WriteError:
            return {FileError::kWrite, systemError};
        case QFileDevice::ResourceError:
            return {FileError::kResource, systemError};
        case QFileDevice::RenameError:
            return {FileError::kRename, systemError};
        case QFileDevice::PermissionsError:
            return {FileError::kPermissions, systemError};
        default:
            return {FileError::kOther, systemError};
    }
}

}  // namespace

RenderResult RenderReport(QPagedPaintDevice& device, const DrawReport& draw) {
    QPainter painter;
    if (!painter.begin(&device)) return RenderResult::kNotStarted;
    {
        PageCanvas canvas(painter, device.logicalDpiY());
        draw(canvas);
    }
    errno = 0;
    return painter.end() ? RenderResult::kDrawn : RenderResult::kNotEnded;
}

std::optional<FileFailure> WritePdfReport(const QString& path, const DrawReport& draw) {
    QSaveFile file(path);
    // errno is cleared before each step so that a failure reads the number its own step
    // left, not one from an earlier call that failed harmlessly (a file not there yet).
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int number = errno;
        // Qt refuses a folder's name itself, before the system is asked for anything.
        if (number == 0 && QFileInfo(path).isDir()) return FailureOf(file, EISDIR);
        return FailureOf(file, number);
    }
    {
        QPdfWriter writer(&file);
        const std::string_view title = user_texts::print::kDocumentName;
        writer.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
        writer.setCreator(QCoreApplication::applicationName());
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        switch (RenderReport(writer, draw)) {
            case RenderResult::kDrawn:
                break;
            case RenderResult::kNotStarted:
                return FileFailure{};
            case RenderResult::kNotEnded:
                return FailureOf(file, errno);
        }
    }
    errno = 0;
    if (!file.commit()) return FailureOf(file, errno);
    return std::nullopt;
}

QString PdfNotWrittenText(const QString& path, const FileFailure& failure) {
    return QString::fromStdString(
        PdfNotWrittenMessage(QDir::toNativeSeparators(path).toStdString(), failure));
}

}  // namespace print
