#pragma once
// What the program sets up around its windows: the main window that owns the others, the
// palette, Qt's own texts in Russian and Qt's settings kept out of the user's home.

#include <QTemporaryDir>

class QTranslator;

namespace platform {

class Dialog;

// The window that owns the program's other windows: the default owner of a modal dialog
// and the parent of a message box or a file dialog when no window is active. Null while
// there is none.
Dialog* MainWindow();
void SetMainWindow(Dialog* window);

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

}  // namespace platform
