#include "app/calc_app.h"

#include "app/main_dlg.h"
#include "platform/application.h"
#include "platform/resources.h"
#include "res/res.h"

CCalcApp::CCalcApp() {
    platform::SetResources(res::Resources());
    m_helpFilePath = QString::fromLatin1(res::kHelpDocument);
}

bool CCalcApp::InitInstance() {
    platform::InitCommonControls();
    {
        CMainDlg dlg(*this);
        platform::SetMainWindow(&dlg);
        dlg.DoModal();
        platform::SetMainWindow(nullptr);
    }
    return false;
}
