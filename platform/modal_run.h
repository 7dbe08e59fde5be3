#pragma once
// Runs a modal window and gives the keyboard back to the window and the control it was
// opened from. A window manager does that when the modal window closes; without one,
// nothing would, and the keys the user types next would go nowhere.

#include <QDialog>

namespace platform {

int RunModal(QDialog& dialog);

// The window a new modal window belongs to: the modal window on top, else the active
// window, else the main window.
QWidget* DialogParent();

}  // namespace platform
