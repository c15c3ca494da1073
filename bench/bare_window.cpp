// The floor for the start-up benchmark: a one-window Qt Widgets program, built with the
// same compiler and flags as the program, that reports when its window is on screen.

#include "app/startupprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(560, 260);
    window.show();
    return norq::reportWhenShown(window);
}
