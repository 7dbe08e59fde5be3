// A long random session on the real main window: typed keys of every kind, pastes of any
// text, caret moves, Tab, Enter and Escape, page switches, the About box, help, printing
// and PDF export, with the program's invariants checked after every action.
//
//   VEMSOR_SESSION_SEED     the seed (20261217 by default)
//   VEMSOR_SESSION_ACTIONS  how many actions (20000 by default)
//   VEMSOR_SESSION_TRACE=1  prints each action before it runs, to find the last one of a crash
//
// tests/session/run-session SEED ACTIONS runs any session.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include <QApplication>

#include "tests/session/session.h"

namespace {

std::uint32_t SeedFromEnvironment() {
    const char* text = std::getenv("VEMSOR_SESSION_SEED");
    return text != nullptr && *text != '\0'
               ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10))
               : 20261217u;
}

long ActionsFromEnvironment() {
    const char* text = std::getenv("VEMSOR_SESSION_ACTIONS");
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : 20000;
}

bool TraceFromEnvironment() {
    const char* text = std::getenv("VEMSOR_SESSION_TRACE");
    return text != nullptr && std::string(text) == "1";
}

// Warnings that a long session repeats without end and that say nothing about the
// program: keys nobody takes (Tab at the end of the chain), what the offscreen platform
// cannot do (raise a window), and fonts without the tables to shape a script.
void QuietRepeatedWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    for (const char* repeated : {"Keyboard event not accepted", "This plugin does not support",
                                 "OpenType support missing"}) {
        if (text.contains(QLatin1String(repeated))) return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

TEST_F(RandomSession, EveryActionKeepsThePagesConsistent) {
    const std::uint32_t seed = SeedFromEnvironment();
    const long actions = ActionsFromEnvironment();
    const bool trace = TraceFromEnvironment();
    RecordProperty("seed", static_cast<int>(seed));
    RecordProperty("actions", static_cast<int>(actions));
    std::printf("random session: seed %u, %ld actions\n", seed, actions);
    std::fflush(stdout);
    const QtMessageHandler previousHandler = qInstallMessageHandler(QuietRepeatedWarnings);

    Start(seed);
    std::deque<std::string> recent;
    const auto started = std::chrono::steady_clock::now();
    long done = 0;
    for (; done < actions; ++done) {
        const std::string what = Step(trace ? [&](const std::string& described) {
            std::fprintf(stderr, "action %ld: %s\n", done, described.c_str());
        } : std::function<void(const std::string&)>());
        recent.push_back(what);
        if (recent.size() > 40) recent.pop_front();
        if (HasFailure()) {
            std::string log;
            for (const std::string& line : recent) log += "\n  " + line;
            ADD_FAILURE() << "seed " << seed << ": invariant broken by action " << done
                          << " (run it again with VEMSOR_SESSION_SEED=" << seed
                          << " VEMSOR_SESSION_ACTIONS=" << done + 1
                          << "); the last actions, oldest first:" << log;
            break;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    qInstallMessageHandler(previousHandler);

    std::printf("random session: seed %u, %ld actions in %.1f s\n%s", seed, done, seconds,
                Summary().c_str());
    std::fflush(stdout);
}

}  // namespace
