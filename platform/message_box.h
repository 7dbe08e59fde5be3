#pragma once
// The message box: modal over the active window, one OK button, the warning icon, and
// the application title as caption. Tests replace the real box through one seam.

#include <functional>

#include <QString>

namespace platform {

// The executable's file name without its extension.
QString TitleFromExecutablePath(const QString& path);
// The application title of this process.
QString ApplicationTitle();

// Shows text and returns once the user has closed the box; the result is always OK.
int AfxMessageBox(const QString& text);

// The seam: while a hook is set, AfxMessageBox hands (text, caption) to it instead of
// showing a box. Returns the hook it replaces; an empty hook restores the real box.
using MessageBoxHook = std::function<void(const QString& text, const QString& caption)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

}  // namespace platform
