#include "platform/printer.h"

#include <memory>

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTabWidget>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/ids.h"
#include "platform/modal_run.h"

namespace platform {

namespace {

// The printer defaults go with the application, while the toolkit they belong to is
// still there.
std::unique_ptr<QPrinter>& SystemDefaults() {
    static std::unique_ptr<QPrinter> defaults;
    return defaults;
}

void ReleaseDefaults() {
    SystemDefaults().reset();
}

Printers*& StandIn() {
    static Printers* standIn = nullptr;
    return standIn;
}

// The toolkit's dialog has no option for the copies: its box is found by the name the
// dialog gives it, and the page that holds it goes too when nothing else is left on it.
void HideCopies(QPrintDialog& dialog) {
    if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) {
        if (auto* box = qobject_cast<QGroupBox*>(copies->parentWidget())) box->hide();
    }
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    QWidget* copiesTab = dialog.findChild<QWidget*>(QStringLiteral("copiesTab"));
    if (tabs != nullptr && copiesTab != nullptr) {
        tabs->setTabVisible(tabs->indexOf(copiesTab), false);
    }
}

}  // namespace

void ResetToPortraitA4(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

PrintSetupDialog::PrintSetupDialog() = default;
PrintSetupDialog::~PrintSetupDialog() = default;

int PrintSetupDialog::DoModal() {
    if (m_printer == nullptr) return kIdCancel;
    QPrintDialog dialog(m_printer, DialogParent());
    // Only the page size option: no page range, selection, current page, collation or
    // print to file.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    HideCopies(dialog);
    return RunModal(dialog) == QDialog::Accepted ? kIdOk : kIdCancel;
}

namespace {

class SystemPrinters : public Printers {
public:
    QPrinter* Defaults() override {
        std::unique_ptr<QPrinter>& defaults = SystemDefaults();
        if (!defaults) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull()) return nullptr;
            defaults = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            static const bool released = (qAddPostRoutine(ReleaseDefaults), true);
            (void)released;
        }
        return defaults.get();
    }

    bool Confirm(QPrinter& settings) override {
        PrintSetupDialog dialog;
        dialog.SetPrinter(&settings);
        return dialog.DoModal() == kIdOk;
    }

    QPagedPaintDevice* Device(QPrinter& settings, const QString& docName) override {
        if (!settings.isValid()) return nullptr;
        settings.setDocName(docName);
        return &settings;
    }
};

}  // namespace

Printers& CurrentPrinters() {
    static SystemPrinters system;
    if (Printers* standIn = StandIn()) return *standIn;
    return system;
}

Printers* SetPrinters(Printers* standIn) {
    Printers* previous = StandIn();
    StandIn() = standIn;
    return previous;
}

}  // namespace platform
