#pragma once
// The application object: starts the program, runs the main window modally and ends the
// program when that window ends.

#include <span>

#include "platform/application.h"

class CCalcApp : public platform::WinApp {
public:
    CCalcApp();

    // Runs the main window; always false, so that the program ends after it.
    bool InitInstance() override;

protected:
    std::span<const platform::MessageEntry> GetMessageMap() const override;

private:
    static const platform::MessageEntry kMessageMap[];
};

// The one application object of the program.
extern CCalcApp theApp;
