#pragma once
// Printing: the application's printer defaults, the print-setup dialog, and a printer
// context that opens a document, its pages and the page's canvas. Tests stand in for
// the system's printers, the dialog and the printer itself through three seams.

#include <functional>
#include <memory>

#include <QString>

#include "platform/canvas.h"

class QPainter;
class QPrinter;

namespace platform {

class PageCanvas;
class PrinterStandIn;

// What StartDoc answers when the document cannot be started.
inline constexpr int kSpError = -1;

// The application-wide printer defaults: the printer, paper and orientation that the next
// print-setup dialog starts from; on first use the system's default printer. Null while
// the system has no printer (none installed, or none set as default).
QPrinter* GetPrinterDeviceDefaults();

// Sets orientation and paper, nothing else: portrait, A4.
void ResetToPortraitA4(QPrinter& printer);

class PrinterDC;

// The print-setup form of the print dialog: the user picks the printer, the paper, its
// source and the orientation; there is no page range, no copies, no print to file, no
// selection.
class PrintSetupDialog {
public:
    PrintSetupDialog();
    ~PrintSetupDialog();
    PrintSetupDialog(const PrintSetupDialog&) = delete;
    PrintSetupDialog& operator=(const PrintSetupDialog&) = delete;

    // The settings the dialog opens with; on OK the user's choice is written back to them.
    void SetPrinter(QPrinter* printer) { m_printer = printer; }

    // Modal over the active window; kIdOk when the user confirmed, kIdCancel otherwise.
    int DoModal();

    // A context for the printer and settings chosen; null when there is none.
    std::unique_ptr<PrinterDC> CreatePrinterDC();

private:
    QPrinter* m_printer = nullptr;
};

// A printer context: one document of pages, drawn through Canvas() while a page is open.
// Releasing it ends a document that is still open.
class PrinterDC {
public:
    explicit PrinterDC(QPrinter& printer);
    ~PrinterDC();
    PrinterDC(const PrinterDC&) = delete;
    PrinterDC& operator=(const PrinterDC&) = delete;

    // Starts the job under docName; kSpError when it cannot start, else a positive number.
    int StartDoc(const QString& docName);
    int StartPage();
    int EndPage();
    int EndDoc();

    // The page in 0.1 mm units, y upwards from the top-left of the printable area.
    Canvas& GetCanvas();

private:
    class NullCanvas : public Canvas {
    public:
        CanvasFont SelectFont(const CanvasFont&) override { return {}; }
        void DrawText(const CanvasRect&, TextAlign, std::string_view) override {}
    };

    QPrinter& m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PageCanvas> m_canvas;
    NullCanvas m_nowhere;
    PrinterStandIn* m_standIn;
    int m_pagesStarted = 0;
};

// --- seams for tests -------------------------------------------------------------------

// Where the printer defaults come from: while set, in place of the system's default
// printer; a source that returns null means the system has no printer. Setting or
// clearing a source forgets the defaults held so far. Returns the source it replaces.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
PrinterSource SetPrinterSourceHook(PrinterSource source);

// While set, the print-setup dialog is not shown: the hook gets the settings the dialog
// would open with, may change them as the user would, and answers kIdOk or kIdCancel.
using PrintDialogHook = std::function<int(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

// A printer that a test stands in for: while one is set, every printer context sends its
// document, its pages and its drawing there instead of to the printer.
class PrinterStandIn {
public:
    virtual ~PrinterStandIn() = default;
    // False: the document cannot start.
    virtual bool StartDoc(const QString& docName) = 0;
    virtual void StartPage() = 0;
    virtual void EndPage() = 0;
    virtual void EndDoc() = 0;
    virtual Canvas& GetCanvas() = 0;
};
// Returns the stand-in it replaces; null restores the real printer.
PrinterStandIn* SetPrinterStandIn(PrinterStandIn* standIn);

}  // namespace platform
