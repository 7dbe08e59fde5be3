#pragma once
// Runs a modal window and gives the keyboard back to the window and the control it was
// opened from: a window manager gives the window back but not the control, and without
// one, nothing would, and the keys the user types next would go nowhere.

#include <QDialog>

namespace platform {

// The dialog's result; once the program has been asked to end, the dialog is cancelled
// without being shown.
int RunModal(QDialog& dialog);

// The window a new modal window belongs to: the modal window on top, else the active
// window, else the main window.
QWidget* DialogParent();

}  // namespace platform
