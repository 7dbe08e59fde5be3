#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/help_viewer.h"
#include "platform/ids.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "texts/user_texts.h"

namespace platform {

namespace {

WinApp* g_app = nullptr;

}  // namespace

WinApp::WinApp() {
    if (g_app == nullptr) g_app = this;
}

WinApp::~WinApp() {
    if (g_app == this) g_app = nullptr;
}

WinApp* WinApp::Current() {
    return g_app;
}

bool WinApp::InitInstance() {
    return true;
}

int WinApp::ExitInstance() {
    return 0;
}

unsigned HelpContextForFocus(const Dialog* mainWindow) {
    for (QWidget* start : {QWidget::mouseGrabber(), QApplication::focusWidget()}) {
        for (QWidget* widget = start; widget != nullptr; widget = widget->parentWidget()) {
            if (const auto* dialog = qobject_cast<const Dialog*>(widget)) {
                return kHelpContextBase + static_cast<unsigned>(dialog->TemplateId());
            }
        }
    }
    return mainWindow == nullptr
               ? 0
               : kHelpContextBase + static_cast<unsigned>(mainWindow->TemplateId());
}

HelpViewer* WinApp::GetHelpViewer() const {
    return m_helpViewer;
}

void WinApp::OnHelp() {
    WinHelp(HelpContextForFocus(m_pMainWnd));
}

void WinApp::WinHelp(unsigned context) {
    if (m_helpViewer == nullptr) m_helpViewer = new HelpViewer(m_pMainWnd);
    if (!m_helpViewer->ShowTopic(m_helpFilePath, context)) {
        AfxMessageBox(FromUtf8(user_texts::help::kLaunchFailed));
    }
}

void InitCommonControls() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion == nullptr) return;
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
}

bool InstallToolkitTranslation(QTranslator& translator) {
    // qtbase holds every text of the widgets and of printing; qt_ru is only a catalogue
    // of all the modules' files, most of which the program does not use.
    if (!translator.load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}

PrivateToolkitSettings::PrivateToolkitSettings() {
    if (!m_folder.isValid()) return;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }
}

int WinMain(WinApp& app, int argc, char** argv) {
    QApplication application(argc, argv);
    QTranslator toolkitTexts;
    InstallToolkitTranslation(toolkitTexts);
    const PrivateToolkitSettings toolkitSettings;
    // The program ends when its main window's run ends, not when windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (app.InitInstance()) QApplication::exec();
    return app.ExitInstance();
}

}  // namespace platform
