// The floors for the start-up benchmark: a one-window Qt Widgets program, built with the
// same compiler and flags as the program, that reports when its window is on screen. With
// --with-text the window shows one line of text, so it pays for font set-up as every
// program that draws letters does; without, it shows nothing at all.

#include "app/startupprobe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool withText = QApplication::arguments().contains(QStringLiteral("--with-text"));
    QLabel window(withText ? QStringLiteral("Norq Ridovido Helper") : QString());
    window.resize(560, 260);
    window.show();
    return norq::reportWhenShown(window);
}
