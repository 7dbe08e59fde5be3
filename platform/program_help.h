#pragma once
// The program's help: the help document and the viewer that shows it at the topic of the
// dialog the user is in.

#include <QPointer>
#include <QString>

namespace platform {

class Dialog;
class HelpViewer;

class ProgramHelp {
public:
    // The help command: the topic of the focused dialog's context.
    void OnHelp();
    // Shows the topic of context in the help document; "Failed to launch help." when the
    // document cannot be opened.
    void WinHelp(unsigned context);

    HelpViewer* GetHelpViewer() const;

    // The help document: a file path, or ":/..." in the compiled-in resources.
    QString m_helpFilePath;

private:
    QPointer<HelpViewer> m_helpViewer;
};

// The help context of the dialog that holds the mouse capture or the keyboard focus (the
// first dialog up their parents), else of the main window: the base plus its template.
unsigned HelpContextForFocus(const Dialog* mainWindow);

}  // namespace platform
