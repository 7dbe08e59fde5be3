#pragma once
// The application object: one per program, constructed before start-up. Its
// InitInstance runs the program; its message table takes the commands no window handles.

#include <QPointer>
#include <QString>

#include "platform/message_map.h"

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

// Start-up: makes the toolkit's application and runs the application object.
int WinMain(WinApp& app, int argc, char** argv);

}  // namespace platform
