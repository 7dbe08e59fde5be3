#pragma once
// Printing: the system's printers and the print dialog, as the print command meets them,
// behind one seam that tests stand in for; the print-setup dialog itself.

#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace platform {

// Sets orientation and paper, nothing else: portrait, A4.
void ResetToPortraitA4(QPrinter& printer);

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

private:
    QPrinter* m_printer = nullptr;
};

// The system's printers and the print dialog. The print command asks it, in this order,
// for the settings to start from, for the user's choice and for the device to draw on.
class Printers {
public:
    virtual ~Printers() = default;

    // The application-wide printer settings that the next print dialog starts from: on
    // first use the system's default printer, its paper and orientation. Null while the
    // system has no printer (none installed, or none set as default).
    virtual QPrinter* Defaults() = 0;

    // The print dialog over settings; true when the user confirmed, and then settings hold
    // the user's choice.
    virtual bool Confirm(QPrinter& settings) = 0;

    // The device that prints one job of the settings chosen, under docName; null when
    // the settings name no printer that can print.
    virtual QPagedPaintDevice* Device(QPrinter& settings, const QString& docName) = 0;
};

// The printers in force: the system's, or a test's stand-in.
Printers& CurrentPrinters();

// The seam: while set, standIn answers for the system's printers and the dialog; null
// restores them. Returns the stand-in it replaces.
Printers* SetPrinters(Printers* standIn);

}  // namespace platform
