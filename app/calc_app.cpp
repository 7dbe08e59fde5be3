#include "app/calc_app.h"

#include <QApplication>
#include <QTranslator>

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

int RunProgram(CCalcApp& app, int argc, char** argv) {
    QApplication application(argc, argv);
    QTranslator toolkitTexts;
    platform::InstallToolkitTranslation(toolkitTexts);
    const platform::PrivateToolkitSettings toolkitSettings;
    // The program ends when its main window's run ends, not when windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (app.InitInstance()) return QApplication::exec();
    return 0;
}
