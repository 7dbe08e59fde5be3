#pragma once
// A request to end from outside (the session ending, kill, Ctrl+C in the terminal that
// started the program) closes the windows as their close boxes would, from the top one
// down, so the program leaves its run normally and exits with status 0.

namespace platform {

// With the QApplication made; SIGTERM, SIGINT and SIGHUP from then on, while it lives.
void CloseWindowsOnTerminationSignals();

}  // namespace platform
