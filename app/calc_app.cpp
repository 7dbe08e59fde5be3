#include "app/calc_app.h"

#include "app/main_dlg.h"
#include "platform/ids.h"
#include "platform/resources.h"
#include "res/res.h"

CCalcApp theApp;

const platform::MessageEntry CCalcApp::kMessageMap[] = {
    platform::OnCommand<&platform::WinApp::OnHelp>(platform::kIdHelp),
};

std::span<const platform::MessageEntry> CCalcApp::GetMessageMap() const {
    return kMessageMap;
}

CCalcApp::CCalcApp() {
    platform::SetResources(res::Resources());
    m_helpFilePath = QString::fromLatin1(res::kHelpDocument);
}

bool CCalcApp::InitInstance() {
    platform::InitCommonControls();
    WinApp::InitInstance();
    {
        CMainDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = nullptr;
    }
    return false;
}
