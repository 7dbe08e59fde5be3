#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "platform/dialog.h"

namespace platform {

namespace {

QPointer<Dialog>& MainWindowSlot() {
    static QPointer<Dialog> window;
    return window;
}

}  // namespace

Dialog* MainWindow() {
    return MainWindowSlot();
}

void SetMainWindow(Dialog* window) {
    MainWindowSlot() = window;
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

}  // namespace platform
