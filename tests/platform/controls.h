#pragma once
// The tests' way to a window's controls: by their objectName (the identifier, in decimal),
// as a screen reader or a test tool would, not through anything the window offers.

#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

namespace platform {
class Dialog;
}

namespace test_controls {

// The control of that identifier on the window's client area (not on a page inside it).
QWidget* Control(const platform::Dialog& window, int id);
// Every control of the window with its identifier, pages aside, in the order they were made
// (frames, lowered beneath the rest, first).
std::vector<std::pair<int, QWidget*>> Controls(const platform::Dialog& window);

// What a control shows: an edit's or a label's text, a frame's or a button's caption.
QString TextOf(const QWidget* control);
// Writes an edit's text as code does (its signals run) or a label's text.
void WriteTo(QWidget* control, const QString& text);

}  // namespace test_controls
