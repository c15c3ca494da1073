/*
 * Tests the homework hub screen through a fresh ShellFixture per test: each test shows
 * frmHomeworkMain, drives it with chooseMenu, and checks its widgets and menus. Side effects are
 * read back from lists kept by shell.services(): the web addresses opened, window layer changes
 * and message boxes. The web address test calls norq::webAddress directly and loads no screen.
 */
#include "shell/commoncommands.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using norq::MessageButtons;
using norq::MessageIcon;
using norq::Screen;
using norq::WebPage;
using norq::WindowLayer;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

// Shows the hub by name, then fetches the loaded instance, so the returned pointer is the screen
// just shown.
Screen* showHub(ShellFixture& shell) {
    shell.catalogue().show(QStringLiteral("frmHomeworkMain"));
    return shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"));
}

} // namespace

class HubTest : public QObject {
    Q_OBJECT
private slots:
    void theHubShowsItsHeadingAndSixTilesInOrder();
    void theMenuBarCarriesItsExactCaptions();
    void webLinkEntriesOpenTheirAddresses_data();
    void webLinkEntriesOpenTheirAddresses();
    void webAddressesAreDistinctAndProductPagesShareOneHost();
    void alwaysOnTopEntriesSetTheHubsLayer();
};

void HubTest::theHubShowsItsHeadingAndSixTilesInOrder() {
    ShellFixture shell;
    Screen* hub = showHub(shell);
    QCOMPARE(hub->windowTitle(), QStringLiteral("Norq Ridovido Helper - Main"));
    QCOMPARE(control<QLabel>(hub, QStringLiteral("Label2"))->text(),
             QStringLiteral("Norq Ridovido Helper 1.0"));
    auto* frame = control<QGroupBox>(hub, QStringLiteral("Frame1"));
    QCOMPARE(frame->title(), QStringLiteral("Navigation"));
    QCOMPARE(control<QLabel>(frame, QStringLiteral("Label3"))->text(), QString());

    // names and captions pair by index and run top to bottom: Image3 is History and must sit above
    // Image4, Chemistry.
    const QStringList names = {QStringLiteral("Image3"), QStringLiteral("Image4"),
                               QStringLiteral("Image6"), QStringLiteral("Image1"),
                               QStringLiteral("Image5"), QStringLiteral("Image2")};
    const QStringList captions = {QStringLiteral("History"),    QStringLiteral("Chemistry"),
                                  QStringLiteral("Math"),       QStringLiteral("Physics"),
                                  QStringLiteral("References"), QStringLiteral("Astronomy")};
    // Starting at -1 lets a first tile at y 0 pass the strictly-greater check.
    int previousTop = -1;
    QSize firstSize;
    for (int i = 0; i < names.size(); ++i) {
        auto* tile = control<QAbstractButton>(frame, names[i]);
        QVERIFY(tile);
        QCOMPARE(tile->text(), captions[i]);
        QCOMPARE(tile->accessibleName(), captions[i]);
        QCOMPARE(tile->focusPolicy(), Qt::StrongFocus);
        QVERIFY2(tile->y() > previousTop, qPrintable(names[i]));
        previousTop = tile->y();
        // Every tile must match the first tile's size, so the first comparison is with itself.
        if (i == 0)
            firstSize = tile->size();
        QCOMPARE(tile->size(), firstSize);
    }
}

void HubTest::theMenuBarCarriesItsExactCaptions() {
    ShellFixture shell;
    Screen* hub = showHub(shell);
    // Pairs each menu object name with its exact caption, ampersand accelerators included.
    const std::pair<const char*, const char*> entries[] = {
        {"mnuFile", "&File"},
        {"mnuExit", "Exit"},
        {"mnuOptions", "&Options"},
        {"mnuAlways", "Always on Top"},
        {"mnuon", "Always on Top ON"},
        {"mnuOff", "Always on Top OFF"},
        {"mnuSupport", "&Tech Support"},
        {"mnuForums", "&Pellanor Forums"},
        {"mnuHelp", "&Live Help"},
        {"mnuUpdates", "&Updates"},
        {"mnuAbout", "&About"},
    };
    for (const auto& [name, caption] : entries) {
        QAction* entry = menuEntry(hub, QString::fromLatin1(name));
        QVERIFY2(entry, name);
        QCOMPARE(entry->text(), QString::fromLatin1(caption));
        // ON and OFF are two plain entries, not one checkable toggle.
        QVERIFY(!entry->isCheckable());
    }
    const auto topLevel = hub->menuBar()->actions();
    QStringList order;
    for (const QAction* action : topLevel)
        order << action->objectName();
    // Only the four top-level menus appear in the bar's own action list, in this order; their
    // sub-entries do not.
    QCOMPARE(order, (QStringList{QStringLiteral("mnuFile"), QStringLiteral("mnuOptions"),
                                 QStringLiteral("mnuSupport"), QStringLiteral("mnuAbout")}));
}

void HubTest::webLinkEntriesOpenTheirAddresses_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("page");
    // WebPage is carried as an int column and cast back with WebPage(page) in the test.
    QTest::newRow("forums") << "mnuForums" << int(WebPage::MakersSite);
    QTest::newRow("updates") << "mnuUpdates" << int(WebPage::HomeworkProductPage);
}

void HubTest::webLinkEntriesOpenTheirAddresses() {
    QFETCH(QString, entry);
    QFETCH(int, page);
    ShellFixture shell;
    Screen* hub = showHub(shell);
    QVERIFY(chooseMenu(hub, entry));
    const auto& opened = shell.services().webAddresses();
    // One choice opens exactly one address; its owner must be the hub, the hub stays visible and
    // no message box appears.
    QCOMPARE(opened.size(), std::size_t(1));
    QCOMPARE(opened[0].address, norq::webAddress(WebPage(page)));
    QCOMPARE(opened[0].owner.data(), hub);
    QVERIFY(hub->isVisible());
    QVERIFY(shell.services().messageBoxes().empty());
}

void HubTest::webAddressesAreDistinctAndProductPagesShareOneHost() {
    // These six pages must give six different URLs: the QSet collapses duplicates, so a size of 6
    // proves none repeat.
    const WebPage pages[] = {WebPage::MakersSite,           WebPage::HomeworkProductPage,
                             WebPage::PhysicsProductPage,   WebPage::HistoryProductPage,
                             WebPage::ChemistryProductPage, WebPage::SecondSite};
    QSet<QUrl> seen;
    for (const WebPage page : pages) {
        const QUrl address = norq::webAddress(page);
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QStringLiteral("https"));
        // Only reserved example domains: nothing real is ever opened by a test or a student.
        QVERIFY2(address.host().endsWith(QStringLiteral(".example")), qPrintable(address.host()));
        seen.insert(address);
    }
    QCOMPARE(seen.size(), 6);
    // HomeworkProductPage's host is the reference that the other three product pages must share.
    const QString productHost = norq::webAddress(WebPage::HomeworkProductPage).host();
    for (const WebPage page :
         {WebPage::PhysicsProductPage, WebPage::HistoryProductPage, WebPage::ChemistryProductPage})
        QCOMPARE(norq::webAddress(page).host(), productHost);
    // SecondSite must not sit on the makers' host.
    QVERIFY(norq::webAddress(WebPage::SecondSite).host() !=
            norq::webAddress(WebPage::MakersSite).host());
}

void HubTest::alwaysOnTopEntriesSetTheHubsLayer() {
    ShellFixture shell;
    Screen* hub = showHub(shell);
    // OFF on a hub that was never topmost still sends it to the bottom.
    QVERIFY(chooseMenu(hub, QStringLiteral("mnuOff")));
    QVERIFY(chooseMenu(hub, QStringLiteral("mnuon")));
    QVERIFY(chooseMenu(hub, QStringLiteral("mnuOff")));
    // The three choices must leave exactly three layer changes in call order: Off, on, Off give
    // Bottom, Topmost, Bottom, each aimed at the hub.
    const auto& layers = shell.services().windowLayers();
    QCOMPARE(layers.size(), std::size_t(3));
    QCOMPARE(layers[0].layer, WindowLayer::Bottom);
    QCOMPARE(layers[1].layer, WindowLayer::Topmost);
    QCOMPARE(layers[2].layer, WindowLayer::Bottom);
    for (const auto& change : layers)
        QCOMPARE(change.window.data(), hub);
}

QTEST_MAIN(HubTest)
#include "tst_hub.moc"
