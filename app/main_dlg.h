#pragma once
// The main window: the menu, the prompt, and the two calculator pages of which it shows
// at most one.

#include <span>

#include <QIcon>
#include <QPoint>
#include <QSize>

#include "platform/dialog.h"
#include "platform/window.h"
#include "print/canvas.h"
#include "print/report_cursor.h"
#include "res/resource_ids.h"
#include "ui/mains_page.h"
#include "ui/pulse_page.h"

// Where a minimised window draws its icon: centred, each half truncated toward zero.
QPoint MinimisedIconPosition(QSize client, QSize icon);

class CMainDlg : public platform::Dialog {
public:
    static constexpr int IDD = res::kIddMain;

    explicit CMainDlg(platform::Dialog* parent = nullptr);

    QIcon m_hIcon;
    CDalgor m_mainsPage;
    CTransPulse m_pulsePage;
    platform::Static m_prompt;
    ReportCursorPosition ReportCursor;

    // The reports of the two pages, on a page opened for them.
    void PrintMainsReport(print::Canvas& dc);
    void PrintPulseReport(print::Canvas& dc);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    std::span<const platform::MessageEntry> GetMessageMap() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSysCommand(unsigned id, long param);
    void OnPaint(QPaintEvent* event);
    QIcon OnQueryDragIcon() const;
    void OnMainsTransformer();
    void OnPulseTransformer();
    void OnExit();
    void OnFilePrint();
    void OnSaveReportPdf();
    void OnAbout();

    static const platform::MessageEntry kMessageMap[];
};
