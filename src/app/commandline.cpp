#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace norq {

bool asksOnlyForAnAnswer(const QStringList& arguments) {
    static const QStringList answering = {QStringLiteral("-h"), QStringLiteral("--help"),
                                          QStringLiteral("-?"), QStringLiteral("--help-all"),
                                          QStringLiteral("-v"), QStringLiteral("--version")};
    return std::any_of(arguments.cbegin() + std::min<qsizetype>(1, arguments.size()),
                       arguments.cend(),
                       [](const QString& argument) { return answering.contains(argument); });
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Norq Ridovido Helper: formula calculators, a chemistry helper with a periodic table,\n"
        "history and astronomy reading pages, citation-style guides and a Live Help chat.\n"
        "Started without arguments, it opens its hub; the other options are for developers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption render(
        QStringLiteral("render-screens"),
        QStringLiteral("Draw every screen, or only the forms named after <folder> (FORM, or "
                       "FORM:BUTTON for the screen a button opens), into PNG files in "
                       "<folder>, then end."),
        QStringLiteral("folder"));
    const QCommandLineOption probe(
        QStringLiteral("startup-probe"),
        QStringLiteral("Start as usual, print when the splash screen is on view, then end "
                       "(for the start-up benchmark)."));
    parser.addOption(render);
    parser.addOption(probe);

    CommandLine line;
    const auto refuse = [&line](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.text = why + QStringLiteral("\nTry 'norq-helper --help' for more.\n");
        return line;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::Print;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Print;
        line.text = QCoreApplication::applicationName() + u' ' +
                    QCoreApplication::applicationVersion() + u'\n';
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(render)) {
        if (parser.isSet(probe))
            return refuse(QStringLiteral("--render-screens and --startup-probe go alone."));
        line.action = CommandLine::Action::RenderScreens;
        line.renderFolder = parser.value(render);
        line.forms = positional;
        return line;
    }
    if (!positional.isEmpty())
        return refuse(QStringLiteral("Unexpected argument: %1").arg(positional.first()));
    if (parser.isSet(probe))
        line.action = CommandLine::Action::StartupProbe;
    return line;
}

} // namespace norq
