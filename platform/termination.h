#pragma once
// A request to end from outside (the session ending, kill, Ctrl+C in the terminal that
// started the program) closes the windows as their close boxes would, from the top one
// down, so the program leaves its run normally and exits with status 0. From then on no
// modal window opens: each one ends at once, as cancelled, so that a caller which opens
// one box after another cannot keep the program alive.

namespace platform {

// SIGTERM, SIGINT and SIGHUP from now on are kept for the event loop, so that one sent
// while the program is still starting is not lost to the default action. Needs no Qt.
void CatchTerminationSignals();

// With the QApplication made: the signals caught (also any that came before) close the
// windows, while it lives.
void CloseWindowsOnTerminationSignals();

// Whether a termination signal has come.
bool TerminationRequested();

}  // namespace platform
