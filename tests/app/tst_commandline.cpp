/*
 * Checks command-line reading in two ways. In process, readCommandLine and asksOnlyForAnAnswer are
 * run against a table of argument lists, each with its expected action, folder, forms and words in
 * the text. Out of process, the built helper program is started with a prepared environment. Those
 * runs check that help and version exit cleanly with no display at all. They also check that a
 * full screen-drawing run leaves nothing in the configuration, data or state folders.
 */
#include "app/commandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using norq::CommandLine;
using Action = norq::CommandLine::Action;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsWhatItIsAsked_data();
    void readsWhatItIsAsked();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void aRunKeepsNoSettings();
};

void CommandLineTest::initTestCase() {
    // The version row expects this name and version joined by a space, so these must be set before
    // any row runs.
    QCoreApplication::setApplicationName(QStringLiteral("norq-helper"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NORQ_VERSION));
}

// Rows give the arguments without the program name, which the test prepends. An empty folder or
// forms column means the reading must leave that field empty.
void CommandLineTest::readsWhatItIsAsked_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("forms");
    // Some words the text printed or refused with must hold.
    QTest::addColumn<QStringList>("says");
    QTest::newRow("a plain start")
        << QStringList() << Action::Run << QString() << QStringList() << QStringList();
    QTest::newRow("every screen drawn")
        << QStringList{"--render-screens", "/tmp/shots"} << Action::RenderScreens << "/tmp/shots"
        << QStringList() << QStringList();
    // Every word after the folder is kept in order as a form name, and a form:control pair is kept
    // whole.
    QTest::newRow("two forms drawn")
        << QStringList{"--render-screens", "shots", "Periodic", "frmChemistry:cmdPeriodic"}
        << Action::RenderScreens << "shots" << QStringList{"Periodic", "frmChemistry:cmdPeriodic"}
        << QStringList();
    QTest::newRow("the start-up probe") << QStringList{"--startup-probe"} << Action::StartupProbe
                                        << QString() << QStringList() << QStringList();
    QTest::newRow("help lists the developer options")
        << QStringList{"--help"} << Action::Print << QString() << QStringList()
        << QStringList{"Usage:", "--version", "--render-screens <folder>", "--startup-probe"};
    QTest::newRow("the version") << QStringList{"--version"} << Action::Print << QString()
                                 << QStringList() << QStringList{"norq-helper " NORQ_VERSION};
    // Both an unknown option and a loose word give Refuse. The text must name the offending word,
    // and for an option it must also point to --help.
    QTest::newRow("an option it does not take")
        << QStringList{"--fullscreen"} << Action::Refuse << QString() << QStringList()
        << QStringList{"fullscreen", "--help"};
    QTest::newRow("a word without an option")
        << QStringList{"homework.txt"} << Action::Refuse << QString() << QStringList()
        << QStringList{"homework.txt"};
    // A drawing option with no folder after it is refused rather than read as an empty folder.
    QTest::newRow("drawing without a folder")
        << QStringList{"--render-screens"} << Action::Refuse << QString() << QStringList()
        << QStringList{"render-screens"};
}

void CommandLineTest::readsWhatItIsAsked() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, folder);
    QFETCH(QStringList, forms);
    QFETCH(QStringList, says);
    // The list has the argv shape, with the program name first, as QCoreApplication::arguments
    // returns it.
    const CommandLine line =
        norq::readCommandLine(QStringList{QStringLiteral("norq-helper")} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.renderFolder, folder);
    QCOMPARE(line.forms, forms);
    // Each expected word must appear somewhere in the text. On failure the whole text is printed.
    for (const QString& words : says)
        QVERIFY2(line.text.contains(words), qPrintable(line.text));
    // The quick check must be true for exactly the Print rows (help and version) and false for
    // running, drawing and refused lines.
    QCOMPARE(norq::asksOnlyForAnAnswer(QStringList{QStringLiteral("norq-helper")} + arguments),
             action == Action::Print);
}

void CommandLineTest::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printed");
    QTest::newRow("help") << "--help"
                          << "--render-screens";
    QTest::newRow("version") << "--version"
                             << "norq-helper " NORQ_VERSION "\n";
}

void CommandLineTest::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, printed);
    // The desktop platform with no display to connect to: opening any window would fail.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Forcing xcb while removing both display variables makes any attempt to reach a display fail.
    // A clean exit therefore shows that help and version are answered without one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(NORQ_HELPER_PROGRAM), {option});
    // A hang past 30 seconds fails here, and a crash fails on the exit status.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(printed));
    // Standard error must be entirely empty, so even a platform warning counts as a failure.
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

void CommandLineTest::aRunKeepsNoSettings() {
    // Every screen made, shown and drawn, with a home of its own: the program keeps no
    // settings between runs, so nothing may appear where settings or data would go.
    const QTemporaryDir home;
    const QTemporaryDir drawings;
    // Both temporary folders are deleted when the test returns.
    QVERIFY(home.isValid() && drawings.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets windows be built and drawn with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    // The XDG folders point at subfolders that do not exist yet; the final loop accepts them
    // either absent or empty.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(NORQ_HELPER_PROGRAM),
                  {QStringLiteral("--render-screens"), drawings.path()});
    // Drawing every screen takes longer, hence the larger timeout.
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitCode(), 0);
    // A non-empty drawings folder proves the run really drew, so the empty-settings check below is
    // not vacuous.
    QVERIFY(!QDir(drawings.path()).isEmpty());
    for (const char* kept : {"config", "data", "state"}) {
        const QDir folder(home.filePath(QString::fromLatin1(kept)));
        QVERIFY2(!folder.exists() || folder.isEmpty(), kept);
    }
}

// Only a QCoreApplication is created here; anything graphical runs in the child process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
