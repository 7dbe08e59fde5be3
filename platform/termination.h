#pragma once
// A request to end from outside (the session ending, kill, Ctrl+C in the terminal that
// started the program) closes the windows as their close boxes would, from the top one
// down, so the program leaves its run normally and exits with status 0. From then on no
// modal window opens: each one ends at once, as cancelled, so that a caller which opens
// one box after another cannot keep the program alive.

namespace platform {

// With the QApplication made; SIGTERM, SIGINT and SIGHUP from then on, while it lives.
void CloseWindowsOnTerminationSignals();

// Whether a termination signal has come.
bool TerminationRequested();

}  // namespace platform
