#pragma once
// The application object: one per program, constructed before start-up. Its
// InitInstance runs the program; its message table takes the commands no window handles.

#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include "platform/message_map.h"

class QTranslator;

namespace platform {

class Dialog;
class HelpViewer;

class WinApp : public CmdTarget {
public:
    WinApp();
    ~WinApp() override;
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;

    // The one application object, or null.
    static WinApp* Current();

    // Runs the program; false means there is no message loop to run afterwards.
    virtual bool InitInstance();
    // The exit code.
    virtual int ExitInstance();

    // The help command: asks the focused dialog for its help context and shows that topic.
    void OnHelp();
    // Shows the topic of context in the help document; "Failed to launch help." when the
    // document cannot be opened.
    void WinHelp(unsigned context);

    // The window that ends the program when it ends.
    Dialog* m_pMainWnd = nullptr;
    // The help document: a file path, or ":/..." in the compiled-in resources.
    QString m_helpFilePath;

    HelpViewer* GetHelpViewer() const;

private:
    QPointer<HelpViewer> m_helpViewer;
};

// The help context of the dialog that holds the mouse capture or the keyboard focus (the
// first dialog up their parents), else of the main window: the base plus its template.
unsigned HelpContextForFocus(const Dialog* mainWindow);

// The light palette and style the program draws with, whatever the desktop's theme, so
// that the pages' coloured texts stay legible.
void InitCommonControls();

// Qt's own texts (the print and save dialogs, an edit's menu, the buttons of a message
// box) in Russian like the program's, whatever the desktop's language: loads Qt's Russian
// translation into translator and installs it. False where the translation is missing;
// Qt then speaks English.
bool InstallToolkitTranslation(QTranslator& translator);

// Qt keeps settings of its own in the user's home: its file dialog writes its history and
// last folder to QtProject.conf when it closes, and Qt 6 has no switch to stop it. While
// this lives, every QSettings of the process reads and writes in a private temporary
// folder instead, removed with it. Redirecting the whole process is the least surprising
// way: the program keeps no settings of its own to be caught by it, and the dialogs stay
// Qt's own classes, unaltered.
class PrivateToolkitSettings {
public:
    PrivateToolkitSettings();

private:
    QTemporaryDir m_folder;
};

// Start-up: makes the toolkit's application and runs the application object.
int WinMain(WinApp& app, int argc, char** argv);

}  // namespace platform
