#include "platform/printer.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTabWidget>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/ids.h"
#include "platform/modal_run.h"
#include "platform/page_canvas.h"

namespace platform {

namespace {

struct PrintState {
    std::unique_ptr<QPrinter> defaults;
    PrinterSource source;
    PrintDialogHook dialogHook;
    PrinterStandIn* standIn = nullptr;
};

PrintState& State() {
    static PrintState state;
    return state;
}

// The printer goes with the application, while the toolkit it belongs to is still there.
void ReleaseDefaults() {
    State().defaults.reset();
}

std::unique_ptr<QPrinter> SystemDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return MainWindow();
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

QPrinter* GetPrinterDeviceDefaults() {
    PrintState& state = State();
    if (!state.defaults) {
        state.defaults = state.source ? state.source() : SystemDefaultPrinter();
        static const bool released = (qAddPostRoutine(ReleaseDefaults), true);
        (void)released;
    }
    return state.defaults.get();
}

void ResetToPortraitA4(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

PrintSetupDialog::PrintSetupDialog() = default;
PrintSetupDialog::~PrintSetupDialog() = default;

int PrintSetupDialog::DoModal() {
    if (m_printer == nullptr) return kIdCancel;
    if (const PrintDialogHook& hook = State().dialogHook) {
        return hook(*m_printer) == kIdOk ? kIdOk : kIdCancel;
    }
    QPrintDialog dialog(m_printer, DialogParent());
    // Only the page size option: no page range, selection, current page, collation or
    // print to file.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    HideCopies(dialog);
    return RunModal(dialog) == QDialog::Accepted ? kIdOk : kIdCancel;
}

std::unique_ptr<PrinterDC> PrintSetupDialog::CreatePrinterDC() {
    if (m_printer == nullptr) return nullptr;
    if (State().standIn == nullptr && !m_printer->isValid()) return nullptr;
    return std::make_unique<PrinterDC>(*m_printer);
}

PrinterDC::PrinterDC(QPrinter& printer) : m_printer(printer), m_standIn(State().standIn) {}

PrinterDC::~PrinterDC() {
    if (m_painter && m_painter->isActive()) m_painter->end();
}

int PrinterDC::StartDoc(const QString& docName) {
    if (m_standIn != nullptr) return m_standIn->StartDoc(docName) ? 1 : kSpError;
    if (m_painter) return kSpError;
    m_printer.setDocName(docName);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        return kSpError;
    }
    m_canvas = std::make_unique<PageCanvas>(*m_painter, m_printer.resolution());
    return 1;
}

int PrinterDC::StartPage() {
    if (m_standIn != nullptr) {
        m_standIn->StartPage();
        return 1;
    }
    if (!m_painter) return 0;
    // The document opens on its first page; every further page is a new one.
    if (m_pagesStarted > 0 && !m_printer.newPage()) return 0;
    ++m_pagesStarted;
    return 1;
}

int PrinterDC::EndPage() {
    if (m_standIn != nullptr) m_standIn->EndPage();
    return 1;
}

int PrinterDC::EndDoc() {
    if (m_standIn != nullptr) {
        m_standIn->EndDoc();
        return 1;
    }
    if (!m_painter) return 0;
    const bool ended = m_painter->end();
    m_canvas.reset();
    return ended ? 1 : 0;
}

Canvas& PrinterDC::GetCanvas() {
    if (m_standIn != nullptr) return m_standIn->GetCanvas();
    if (m_canvas) return *m_canvas;
    return m_nowhere;
}

PrinterSource SetPrinterSourceHook(PrinterSource source) {
    PrintState& state = State();
    PrinterSource previous = std::move(state.source);
    state.source = std::move(source);
    state.defaults.reset();
    return previous;
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
    PrintDialogHook previous = std::move(State().dialogHook);
    State().dialogHook = std::move(hook);
    return previous;
}

PrinterStandIn* SetPrinterStandIn(PrinterStandIn* standIn) {
    PrinterStandIn* previous = State().standIn;
    State().standIn = standIn;
    return previous;
}

}  // namespace platform
