// Form6, the chemistry helper's About window, opened beside the chemistry screens.

#include "chemistry/chemistryaboutwindow.h"
#include "chemistry/registration.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QTest>

using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

// Checks the chemistry screen's About entry: Form6 opens beside the chemistry screen rather than
// replacing it, and Form6's own Exit unloads it.
class ChemistryAboutTest : public QObject {
    Q_OBJECT
private slots:
    void chemistryAboutShowsOneForm6BesideTheScreen();
};

void ChemistryAboutTest::chemistryAboutShowsOneForm6BesideTheScreen() {
    ShellFixture shell;
    norq::registerChemistryScreens(shell.catalogue());
    // Showing the chemistry screen first gives the catalogue a loaded frmChemistry for
    // loadedScreen to return.
    shell.catalogue().show(QStringLiteral("frmChemistry"));
    Screen* chemistry = shell.catalogue().loadedScreen(QStringLiteral("frmChemistry"));

    QVERIFY(chooseMenu(chemistry, QStringLiteral("mnuAbout")));
    Screen* about = shell.catalogue().loadedScreen(QStringLiteral("Form6"));
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("Form6"));
    // A second request, made through showChemistryAbout, must leave the same loaded Form6 rather
    // than a new one, and the chemistry screen stays visible.
    norq::showChemistryAbout(*chemistry);
    QCOMPARE(shell.catalogue().loadedScreen(QStringLiteral("Form6")), about);
    QVERIFY(chemistry->isVisible());

    QCOMPARE(menuEntry(about, QStringLiteral("mnuExit"))->text(), QStringLiteral("&Exit"));
    // Exit on Form6 unloads it while the chemistry screen it sat beside stays shown.
    QVERIFY(chooseMenu(about, QStringLiteral("mnuExit")));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("Form6")));
    QVERIFY(chemistry->isVisible());
}

QTEST_MAIN(ChemistryAboutTest)
#include "tst_chemistryabout.moc"
