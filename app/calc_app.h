#pragma once
// The application object: the program's resources and help, and the run of the main
// window, which ends the program when it ends.

#include "platform/program_help.h"

class CCalcApp : public platform::ProgramHelp {
public:
    // Installs the program's resources and names its help document.
    CCalcApp();

    // Runs the main window modally; always false: no message loop is left to run after it.
    bool InitInstance();
};

// The program from start to end: the toolkit with its own texts in Russian and its
// settings kept private, then the main window's run. Returns the exit code.
int RunProgram(CCalcApp& app, int argc, char** argv);
