#pragma once
// Runs an action that may open a modal window, and inspects and closes that window from
// inside its modal run.

#include <functional>

#include <QWidget>

// Runs action; if a modal window opens meanwhile, inspect sees it and close ends it.
// Returns whether a modal window opened.
bool RunWithModal(const std::function<void()>& action,
                  const std::function<void(QWidget* modal)>& inspect,
                  const std::function<void(QWidget* modal)>& close);

// Closes a modal window the way the user would with its close box.
void CloseWithCloseBox(QWidget* modal);
