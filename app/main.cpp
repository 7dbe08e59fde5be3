#include <QApplication>
#include <QTranslator>

#include "app/calc_app.h"
#include "platform/application.h"

int main(int argc, char* argv[]) {
    CCalcApp app;
    QApplication application(argc, argv);
    QTranslator toolkitTexts;
    platform::InstallToolkitTranslation(toolkitTexts);
    const platform::PrivateToolkitSettings toolkitSettings;
    // The program ends when its main window's run ends, not when windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (app.InitInstance()) return QApplication::exec();
    return 0;
}
