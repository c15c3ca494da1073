#pragma once

// A developer option for the start-up benchmark: once the first window is on screen, print
// the steady clock and the resident memory, then leave. The benchmark starts the program
// and reads the line, so the time from process start to the splash can be compared with a
// bare Qt window measured the same way.

class QWidget;

namespace norq {

// The process's resident memory in KiB, or -1 where /proc cannot tell.
long long residentKibibytes();

// Handles events until `window` is on screen and painted (at most ten seconds).
void waitUntilShown(QWidget& window);

// Waits until `window` is exposed, prints "startup-probe <steady-clock ns> <resident KiB>" on
// standard output and returns the exit code for main.
int reportWhenShown(QWidget& window);

} // namespace norq
