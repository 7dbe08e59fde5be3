#include "platform/pdf_document.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/page_canvas.h"

namespace platform {

namespace {

// Fine enough that glyph positions come out as exact as on a printer.
constexpr int kPdfDotsPerInch = 1200;

SaveFileNameHook& Hook() {
    static SaveFileNameHook hook;
    return hook;
}

QWidget* DialogParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    WinApp* app = WinApp::Current();
    return app == nullptr ? nullptr : app->m_pMainWnd;
}

}  // namespace

QString WritePdfPage(const QString& path, const QString& title,
                     const std::function<void(Canvas& canvas)>& draw) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("the PDF writer did not start");
        PageCanvas canvas(painter, writer.resolution());
        draw(canvas);
        if (!painter.end()) return file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString GetSavePdfFileName(const QString& caption, const QString& suggestedName) {
    if (const SaveFileNameHook& hook = Hook()) return hook(caption, suggestedName);
    QFileDialog dialog(DialogParent(), caption, QString(), QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

SaveFileNameHook SetSaveFileNameHook(SaveFileNameHook hook) {
    SaveFileNameHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace platform
