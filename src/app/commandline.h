#pragma once

// What the program is asked to do by its arguments. A plain start takes none and opens the
// hub; --help and --version print and end; the developer options draw screens into files
// or report when the splash is on view. Reading them is kept apart from acting on them, so
// that the two printing options never need a display.

#include <QString>
#include <QStringList>

namespace norq {

struct CommandLine {
    enum class Action {
        Run,           // open the splash and the hub
        RenderScreens, // --render-screens FOLDER [FORM[:BUTTON]...]
        StartupProbe,  // --startup-probe
        Print,         // --help or --version: print `text` to standard output and end
        Refuse,        // arguments the program does not take: `text` says why
    };
    Action action = Action::Run;
    QString text;
    QString renderFolder;
    QStringList forms;
};

// Whether the arguments ask only for help or the version, which are answered before any
// connection to a display is made. `arguments` includes the program's name, first.
bool asksOnlyForAnAnswer(const QStringList& arguments);

// Reads the arguments left once Qt has taken its own (such as -style); the program's name
// comes first. Needs a QCoreApplication, whose name and version the answers print.
CommandLine readCommandLine(const QStringList& arguments);

} // namespace norq
