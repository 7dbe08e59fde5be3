#include "app/main_dlg.h"

#include <optional>

#include <QAction>
#include <QPainter>

#include "app/about_dlg.h"
#include "platform/ids.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/pdf_document.h"
#include "platform/printer.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "print/mains_report.h"
#include "print/pulse_report.h"
#include "print/render/report_render.h"
#include "texts/user_texts.h"

namespace {

// The size of a window icon.
constexpr QSize kIconSize(32, 32);

void ShowAboutBox() {
    CAboutDlg about;
    about.DoModal();
}

}  // namespace

QPoint MinimisedIconPosition(QSize client, QSize icon) {
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

CMainDlg::CMainDlg(platform::ProgramHelp& help)
    : platform::Dialog(IDD), m_hIcon(platform::LoadIcon(res::kIconMain)), m_help(help) {}

bool CMainDlg::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    m_prompt = FindControl<QLabel>(res::kIdcPrompt);

    connect(MenuCommand(res::kCmdMainsTransformer), &QAction::triggered, this,
            &CMainDlg::OnMainsTransformer);
    connect(MenuCommand(res::kCmdPulseTransformer), &QAction::triggered, this,
            &CMainDlg::OnPulseTransformer);
    connect(MenuCommand(res::kCmdExit), &QAction::triggered, this, &CMainDlg::OnExit);
    connect(MenuCommand(platform::kIdFilePrint), &QAction::triggered, this, &CMainDlg::OnFilePrint);
    connect(MenuCommand(res::kCmdSaveReportPdf), &QAction::triggered, this,
            &CMainDlg::OnSaveReportPdf);
    connect(MenuCommand(res::kCmdAbout), &QAction::triggered, this, &CMainDlg::OnAbout);
    connect(MenuCommand(platform::kIdHelp), &QAction::triggered, this, &CMainDlg::OnHelp);

    if (platform::SystemMenu* systemMenu = GetSystemMenu(false)) {
        const QString aboutItem = platform::LoadString(res::kIdsAboutItem);
        if (!aboutItem.isEmpty()) {
            systemMenu->AppendMenu(platform::menu_flag::kSeparator);
            connect(
                systemMenu->AppendMenu(platform::menu_flag::kString, res::kIdmAboutBox, aboutItem),
                &QAction::triggered, this, &CMainDlg::OnAbout);
        }
    }

    // One icon serves as the large and the small one.
    setWindowIcon(m_hIcon);

    m_mainsPage.Create(CDalgor::IDD, this);
    m_pulsePage.Create(CTransPulse::IDD, this);
    return true;
}

void CMainDlg::OnSysCommand(unsigned id) {
    if ((id & 0xFFF0) == res::kIdmAboutBox) {
        ShowAboutBox();
    } else {
        platform::Dialog::OnSysCommand(id);
    }
}

void CMainDlg::paintEvent(QPaintEvent* event) {
    OnPaint(event);
}

void CMainDlg::OnPaint(QPaintEvent* event) {
    if (isMinimized()) {
        QPainter painter(this);
        const QPoint at = MinimisedIconPosition(rect().size(), kIconSize);
        m_hIcon.paint(&painter, QRect(at, kIconSize));
    } else {
        platform::Dialog::paintEvent(event);
    }
}

QIcon CMainDlg::OnQueryDragIcon() const {
    return m_hIcon;
}

void CMainDlg::OnMainsTransformer() {
    platform::SetWindowText(this, platform::LoadString(res::kIdsMainsTitle));
    platform::ShowWindow(&m_mainsPage, platform::Show::kShow);
    platform::ShowWindow(&m_pulsePage, platform::Show::kHide);
}

void CMainDlg::OnPulseTransformer() {
    platform::SetWindowText(this, platform::LoadString(res::kIdsPulseTitle));
    platform::ShowWindow(&m_pulsePage, platform::Show::kShow);
    platform::ShowWindow(&m_mainsPage, platform::Show::kHide);
}

void CMainDlg::OnExit() {
    DestroyWindow();
}

void CMainDlg::OnFilePrint() {
    const std::optional<ShownPages> pages = PagesToPrint();
    if (!pages) return;
    platform::Printers& printers = platform::CurrentPrinters();
    QPrinter* defaults = printers.Defaults();
    if (defaults == nullptr) {
        platform::AfxMessageBox(platform::FromUtf8(user_texts::print::kNoPrinter));
        return;
    }
    platform::ResetToPortraitA4(*defaults);
    if (!printers.Confirm(*defaults)) return;

    QPagedPaintDevice* device =
        printers.Device(*defaults, platform::FromUtf8(user_texts::print::kDocumentName));
    if (device == nullptr) return;
    print::RenderReport(*device, [&](print::Canvas& dc) { DrawReports(dc, *pages); });
}

void CMainDlg::OnSaveReportPdf() {
    const std::optional<ShownPages> pages = PagesToPrint();
    if (!pages) return;
    const QString path =
        platform::GetSavePdfFileName(platform::FromUtf8(user_texts::print::kSavePdfCaption),
                                     platform::FromUtf8(user_texts::print::kSuggestedPdfName));
    if (path.isEmpty()) return;
    const std::optional<print::FileFailure> failure =
        print::WritePdfReport(path, [&](print::Canvas& dc) { DrawReports(dc, *pages); });
    if (failure) platform::AfxMessageBox(print::PdfNotWrittenText(path, *failure));
}

std::optional<CMainDlg::ShownPages> CMainDlg::PagesToPrint() {
    const ShownPages pages{platform::IsWindowVisible(&m_mainsPage),
                           platform::IsWindowVisible(&m_pulsePage)};
    if (!pages.mains && !pages.pulse) {
        platform::AfxMessageBox(platform::LoadString(res::kIdsNothingToPrint));
        return std::nullopt;
    }
    return pages;
}

void CMainDlg::DrawReports(print::Canvas& dc, ShownPages pages) {
    if (pages.mains) PrintMainsReport(dc);
    if (pages.pulse) PrintPulseReport(dc);
}

void CMainDlg::PrintMainsReport(print::Canvas& dc) {
    print::PrintMainsReport(dc, m_mainsPage.Entries(), m_mainsPage.ShownTexts(), ReportCursor);
}

void CMainDlg::PrintPulseReport(print::Canvas& dc) {
    print::PrintPulseReport(dc, m_pulsePage.Entries(), m_pulsePage.ShownTexts(), ReportCursor);
}

void CMainDlg::OnAbout() {
    ShowAboutBox();
}

void CMainDlg::OnHelp() {
    m_help.OnHelp();
}
