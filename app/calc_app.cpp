#include "app/calc_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QTranslator>

#include "app/main_dlg.h"
#include "platform/application.h"
#include "platform/termination.h"
#include "platform/utf8.h"
#include "res/res.h"
#include "texts/user_texts.h"

CCalcApp::CCalcApp() {
    m_helpFilePath = QString::fromLatin1(res::kHelpDocument);
}

bool CCalcApp::InitInstance() {
    platform::InitCommonControls();
    {
        CMainDlg dlg(*this);
        platform::SetMainWindow(&dlg);
        if (!m_designFile.isEmpty()) {
            // Runs within the modal run, once the window is up.
            QTimer::singleShot(0, &dlg, [&dlg, path = m_designFile] { dlg.OpenDesignFile(path); });
        }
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
    QApplication::setApplicationVersion(QStringLiteral(VEMSOR_VERSION));
    // The desktop entry's name: a Wayland compositor takes the icon and name from it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(res::kDesktopEntry));

    namespace texts = user_texts::design;
    QCommandLineParser parser;
    parser.setApplicationDescription(platform::FromUtf8(texts::kProgramSummary));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(platform::FromUtf8(texts::kFileArgument),
                                 platform::FromUtf8(texts::kFileArgumentHelp),
                                 platform::FromUtf8(texts::kFileArgumentSyntax));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) parser.showHelp(2);
    if (!files.isEmpty()) app.m_designFile = files.constFirst();

    // The program ends when its main window's run ends, not when windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::CloseWindowsOnTerminationSignals();
    if (app.InitInstance()) return QApplication::exec();
    return 0;
}
