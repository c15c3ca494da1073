/*
 * Checks the physics main screen: a scrolling list of fourteen calculator buttons, a scroll bar
 * and a framed window. The Physics fixture registers the screens, shows the hub and then the
 * physics screen, and finds the scroll bar (VScroll1) and the list panel (PicPicture). Scrolling
 * is checked both as the scroll bar value and as listTop in twips, and as the list's pixel
 * position. Other tests cover key and focus handling, opening each calculator and coming back,
 * exact texts and menus, layout at the default font, and a larger application font.
 */
#include "calculators/physicsmainscreen.h"
#include "calculators/registration.h"
#include "calculators/wrappingbutton.h"
#include "shell/commoncommands.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using norq::PhysicsMainScreen;
using norq::Screen;
using norq::testing::chooseMenu;
using norq::testing::control;
using norq::testing::menuEntry;
using norq::testing::ShellFixture;

namespace {

// One physics screen per test, with the scroll bar and list panel looked up once so tests can
// drive them directly.
struct Physics {
    ShellFixture shell;
    PhysicsMainScreen* screen = nullptr;
    QScrollBar* scrollBar = nullptr;
    QWidget* list = nullptr;

    Physics() {
        norq::registerCalculatorScreens(shell.catalogue());
        shell.catalogue().show(QStringLiteral("frmHomeworkMain"));
        // The hub is shown before the physics screen, so the hub is loaded for Back and Command14
        // to return to.
        shell.catalogue().show(QStringLiteral("frmPhysicsMain"));
        screen = qobject_cast<PhysicsMainScreen*>(
            shell.catalogue().loadedScreen(QStringLiteral("frmPhysicsMain")));
        scrollBar = control<QScrollBar>(screen, QStringLiteral("VScroll1"));
        list = control<QWidget>(screen, QStringLiteral("PicPicture"));
        // Key clicks need an active window. A failure here only warns, and later checks on key
        // handling then show whether it mattered.
        if (!QTest::qWaitForWindowActive(screen))
            qWarning("the physics screen did not become active");
    }
    void press(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }
};

} // namespace

class PhysicsMainTest : public QObject {
    Q_OBJECT
private slots:
    void theListScrollsInTwipsAsLaidOut();
    void pageKeysMoveTheListByAPage();
    void scrollBarArrowsAndTrackMoveTheList();
    void otherKeysAndKeysOnAButtonDoNotScroll();
    void theListHasTheFocusWheneverTheScreenReturns();
    void everyListButtonOpensItsCalculatorAndBackReturns_data();
    void everyListButtonOpensItsCalculatorAndBackReturns();
    void theFocusedListButtonIsFramedAndReturnOpensIt();
    void theScreenShowsItsExactTextsAndMenus();
    void theListKeepsItsLaidOutSizeAtTheDefaultFont();
    void atALargeFontNothingIsClippedOrOverlaps();
};

// The scroll bar works in twips: a maximum of 2150, single steps of 200, and a page of 3360, the
// window's height in twips. Its pixel height matches the window it scrolls.
void PhysicsMainTest::theListScrollsInTwipsAsLaidOut() {
    Physics physics;
    QCOMPARE(physics.screen->windowTitle(), QStringLiteral("Norq Physics Helper - Main"));
    QCOMPARE(physics.scrollBar->minimum(), 0);
    QCOMPARE(physics.scrollBar->maximum(), 2150);
    QCOMPARE(physics.scrollBar->singleStep(), 200);
    QCOMPARE(physics.scrollBar->pageStep(), 3360);
    QCOMPARE(physics.scrollBar->height(),
             control<QWidget>(physics.screen, QStringLiteral("picWindow"))->height());
    QCOMPARE(physics.screen->listTop(), 0);
}

void PhysicsMainTest::pageKeysMoveTheListByAPage() {
    Physics physics;
    // Page Up at the top must leave both the value and listTop at 0.
    physics.press(physics.list, Qt::Key_PageUp);
    QCOMPARE(physics.scrollBar->value(), 0);
    QCOMPARE(physics.screen->listTop(), 0);

    physics.press(physics.list, Qt::Key_PageDown);
    QCOMPARE(physics.scrollBar->value(), 2150);
    QCOMPARE(physics.screen->listTop(), -2150);
    // listTop is in twips, but the panel's y() is in pixels, and is negative once scrolled.
    QVERIFY(physics.list->y() < 0);

    // A second Page Down at the end must not move past 2150.
    physics.press(physics.list, Qt::Key_PageDown);
    QCOMPARE(physics.scrollBar->value(), 2150);
    QCOMPARE(physics.screen->listTop(), -2150);

    physics.press(physics.list, Qt::Key_PageUp);
    QCOMPARE(physics.scrollBar->value(), 0);
    QCOMPARE(physics.screen->listTop(), 0);
    QCOMPARE(physics.list->y(), 0);
}

void PhysicsMainTest::scrollBarArrowsAndTrackMoveTheList() {
    Physics physics;
    physics.scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(physics.screen->listTop(), -200);
    physics.scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(physics.screen->listTop(), 0);
    // A page step of 3360 overshoots the maximum, so the value is clamped at 2150 and listTop
    // follows it.
    physics.scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(physics.screen->listTop(), -2150);
}

void PhysicsMainTest::otherKeysAndKeysOnAButtonDoNotScroll() {
    Physics physics;
    // Down, End and a letter are all ignored by the list, so only the two page keys scroll.
    physics.press(physics.list, Qt::Key_Down);
    physics.press(physics.list, Qt::Key_End);
    physics.press(physics.list, Qt::Key_A);
    QCOMPARE(physics.scrollBar->value(), 0);
    QCOMPARE(physics.screen->listTop(), 0);

    // With a list button focused, the key goes to the button, and Page Down there must not scroll
    // the list.
    auto* button = control<QPushButton>(physics.screen, QStringLiteral("Command2"));
    button->setFocus();
    physics.press(button, Qt::Key_PageDown);
    QCOMPARE(physics.scrollBar->value(), 0);
    QCOMPARE(physics.screen->listTop(), 0);
}

// The list must hold the focus when the screen first shows and again after a calculator closes.
// The scroll position must survive the round trip.
void PhysicsMainTest::theListHasTheFocusWheneverTheScreenReturns() {
    Physics physics;
    QCOMPARE(physics.screen->focusWidget(), physics.list);
    physics.press(physics.list, Qt::Key_PageDown);
    // Command8 opens Newton's second law, whose Command1 is its Back button.
    QTest::mouseClick(control<QPushButton>(physics.screen, QStringLiteral("Command8")),
                      Qt::LeftButton);
    auto* newton = physics.shell.catalogue().loadedScreen(QStringLiteral("newtonsecondlaw"));
    QTest::mouseClick(control<QPushButton>(newton, QStringLiteral("Command1")), Qt::LeftButton);

    QVERIFY(physics.screen->isVisible());
    QCOMPARE(physics.screen->focusWidget(), physics.list);
    // The list kept its place while the calculator was open.
    QCOMPARE(physics.scrollBar->value(), 2150);
    physics.press(physics.list, Qt::Key_PageUp);
    QCOMPARE(physics.screen->listTop(), 0);
}

// Row names are the button names, so a failing row names its button.
void PhysicsMainTest::everyListButtonOpensItsCalculatorAndBackReturns_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("form");
    auto row = [](const char* button, const char* caption, const char* form) {
        QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(caption)
                              << QString::fromLatin1(form);
    };
    row("Command1", "Acceleration of a particle in an electric field ",
        "ElectricFieldAcceleration");
    row("Command2", "Beat Frequency ", "BeatFrequency");
    // Form names are matched exactly as the catalogue registers them.
    row("Command3", "Angular Momentum ", "AngularMomemtum");
    row("Command4", "De Broglie Wavelength ", "DeBroglieWavelength");
    row("Command5", "Centripetal acceleration ", "Centripetal");
    row("Command6", "Einstein's relativistic mass-energy relation", "massenergy");
    row("Command7", "Electric field and magnetic field relationship for an electromagnetic wave ",
        "ElectricMagneticField");
    row("Command8", "Newton's Second Law (Force) ", "newtonsecondlaw");
    row("Command9", "Spring Constant ", "springconstant");
    row("Command10", "Stress ", "Stress");
    row("Command11", "Torque on a current loop", "torque");
    row("Command12", "Voltage Equation ", "Voltage");
    row("Command13", "Zurich sunspot number ", "Zurich");
    // The list has no Command14 to Command16. Command14 is the screen's Back button, and Command17
    // is the fourteenth list button.
    row("Command17", "Schwarzschild Black Hole Radius", "Schwarzschild");
}

void PhysicsMainTest::everyListButtonOpensItsCalculatorAndBackReturns() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, form);
    Physics physics;
    auto* listButton = control<QPushButton>(physics.list, button);
    QCOMPARE(listButton->text(), caption);
    // From the keyboard: Tab reaches the button, which scrolls into view, and Space opens it.
    // (The scroll range ends 25 twips short of the last button's bottom edge.)
    listButton->setFocus();
    // The button's top in window pixels: its y within the panel plus the panel's offset, which is
    // negative when scrolled.
    const int top = listButton->y() + physics.list->y();
    const int windowHeight =
        control<QWidget>(physics.screen, QStringLiteral("picWindow"))->height();
    QVERIFY(top >= 0);
    // Three pixels of slack: the 25-twip shortfall of the scroll range is about two pixels at 12
    // twips a pixel, plus rounding.
    QVERIFY(top + listButton->height() <= windowHeight + 3);
    QTest::keyClick(listButton, Qt::Key_Space);

    auto* calculator = physics.shell.catalogue().loadedScreen(form);
    QVERIFY(calculator && calculator->isVisible());
    QVERIFY(!physics.screen->isVisible());
    // Every calculator's Back button is named Command1.
    QTest::mouseClick(control<QPushButton>(calculator, QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(physics.screen->isVisible());
    QVERIFY(!calculator->isVisible());
}

void PhysicsMainTest::theFocusedListButtonIsFramedAndReturnOpensIt() {
    Physics physics;
    auto* listButton = control<norq::WrappingButton>(physics.list, QStringLiteral("Command8"));
    const QColor highlight = listButton->palette().color(QPalette::Highlight);
    // The frame's left side, halfway down, in the highlight colour only while focused.
    const QPoint onTheFrame(norq::WrappingButton::focusInset, listButton->height() / 2);
    // Before focus, the frame pixel must not be in the highlight colour. After setFocus it must
    // be.
    QVERIFY(listButton->grab().toImage().pixelColor(onTheFrame) != highlight);
    listButton->setFocus();
    QVERIFY(listButton->hasFocus());
    QCOMPARE(listButton->grab().toImage().pixelColor(onTheFrame), highlight);

    // Return, like Space, must open the focused list button's calculator.
    QTest::keyClick(listButton, Qt::Key_Return);
    Screen* calculator = physics.shell.catalogue().loadedScreen(QStringLiteral("newtonsecondlaw"));
    QVERIFY(calculator && calculator->isVisible());
    QVERIFY(!physics.screen->isVisible());
}

void PhysicsMainTest::theScreenShowsItsExactTextsAndMenus() {
    Physics physics;
    QCOMPARE(control<QLabel>(physics.screen, QStringLiteral("Label1"))->text(),
             QStringLiteral("Norq Physics Helper 1.1"));
    QCOMPARE(control<QLabel>(physics.screen, QStringLiteral("Label2"))->text(),
             QStringLiteral("This program assists is learning how to do different types of Physics "
                            "equations. However this program is not intended to be used as a "
                            "replacement for actual studying. "));
    QCOMPARE(control<QLabel>(physics.screen, QStringLiteral("Label3"))->text(),
             QStringLiteral("Navigation on Different Types of Equations"));
    QCOMPARE(control<QGroupBox>(physics.screen, QStringLiteral("Frame2"))->title(),
             QStringLiteral("Introduction"));

    // Physics captions carry & mnemonics, unlike the chemistry screen's menus.
    const std::pair<const char*, const char*> menus[] = {{"mnuExit", "&Exit"},
                                                         {"mnuUpdates", "&Updates"},
                                                         {"mnuSupport", "&Technical Support"},
                                                         {"mnuAbout", "&About"}};
    for (const auto& [name, caption] : menus)
        QCOMPARE(menuEntry(physics.screen, QString::fromLatin1(name))->text(),
                 QString::fromLatin1(caption));

    auto& services = physics.shell.services();
    // Updates is chosen first, so the physics product page is recorded at index 0 and the makers'
    // site at 1.
    QVERIFY(chooseMenu(physics.screen, QStringLiteral("mnuUpdates")));
    QVERIFY(chooseMenu(physics.screen, QStringLiteral("mnuSupport")));
    QCOMPARE(services.webAddresses().size(), std::size_t(2));
    QCOMPARE(services.webAddresses()[0].address,
             norq::webAddress(norq::WebPage::PhysicsProductPage));
    QCOMPARE(services.webAddresses()[1].address, norq::webAddress(norq::WebPage::MakersSite));
    // About here adds exactly one message box and opens no screen.
    QVERIFY(chooseMenu(physics.screen, QStringLiteral("mnuAbout")));
    QCOMPARE(services.messageBoxes().size(), std::size_t(1));
    QCOMPARE(services.messageBoxes()[0].title, QStringLiteral("Norq Home Work Helper"));

    // Command14 is the screen's Back button to the hub.
    QTest::mouseClick(control<QPushButton>(physics.screen, QStringLiteral("Command14")),
                      Qt::LeftButton);
    QVERIFY(physics.shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"))->isVisible());
    QVERIFY(!physics.screen->isVisible());
}

void PhysicsMainTest::theListKeepsItsLaidOutSizeAtTheDefaultFont() {
    Physics physics;
    // 12 twips a pixel: the window 3375 by 3360, buttons 3135 wide and 375, 495 or 615 high.
    QCOMPARE(control<QWidget>(physics.screen, QStringLiteral("picWindow"))->size(),
             QSize(281, 280));
    // Pixels are twips over 12, rounded down: Command2 sits at 480/12=40 and is 375/12≈31 high.
    // Command7 sits at 2400/12=200 and is 615/12≈51 high. Command17 sits at 5160/12=430. The width
    // is 3135/12≈261.
    const std::pair<const char*, QRect> buttons[] = {{"Command1", QRect(5, 0, 261, 41)},
                                                     {"Command2", QRect(5, 40, 261, 31)},
                                                     {"Command7", QRect(5, 200, 261, 51)},
                                                     {"Command17", QRect(5, 430, 261, 31)}};
    for (const auto& [name, geometry] : buttons)
        QCOMPARE(control<QWidget>(physics.list, QString::fromLatin1(name))->geometry(), geometry);
}

void PhysicsMainTest::atALargeFontNothingIsClippedOrOverlaps() {
    const QFont saved = QApplication::font();
    // The scope guard restores the application font even when a check fails and returns early, so
    // later tests run at the default font.
    const auto restore = qScopeGuard([saved] { QApplication::setFont(saved); });
    QFont large = saved;
    large.setPointSize(14);
    QApplication::setFont(large);
    Physics physics;
    const auto* window = control<QWidget>(physics.screen, QStringLiteral("picWindow"));

    // The search covers only WrappingButtons on the panel, and there must be exactly the fourteen
    // list buttons.
    auto buttons = physics.list->findChildren<norq::WrappingButton*>();
    QCOMPARE(buttons.size(), 14);
    // Sorting by y puts the buttons in screen order, so each can be compared with the one above
    // it.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    const norq::WrappingButton* previous = nullptr;
    for (const norq::WrappingButton* button : buttons) {
        // The wrapped, centred caption's bounding rectangle must fit inside the button's caption
        // area.
        const QRect area = button->captionArea();
        const QRect caption = button->fontMetrics().boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(area.contains(caption), qPrintable(button->text()));
        QVERIFY(button->geometry().right() < window->width());
        // Neighbours share no more than their borders.
        if (previous)
            QVERIFY2(button->y() >= previous->geometry().bottom() - 2, qPrintable(button->text()));
        previous = button;
    }
    // The end of the list can still be scrolled into view.
    physics.press(physics.list, Qt::Key_PageDown);
    QVERIFY(previous->y() + physics.list->y() + previous->height() <= window->height() + 3);

    for (const char* name : {"Label1", "Label3"}) {
        const auto* label = control<QLabel>(physics.screen, QString::fromLatin1(name));
        // Single-line labels must be at least as wide as their size hint, or their text would be
        // cut.
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
    const auto* introduction = control<QLabel>(physics.screen, QStringLiteral("Label2"));
    // The introduction label wraps, so its height must be at least what its text needs at its
    // current width.
    QVERIFY(introduction->height() >= introduction->heightForWidth(introduction->width()));
    const auto* back = control<QPushButton>(physics.screen, QStringLiteral("Command14"));
    // The Back button must be at least as wide as its size hint, so its caption is not cut at the
    // larger font.
    QVERIFY(back->width() >= back->sizeHint().width());
}

QTEST_MAIN(PhysicsMainTest)
#include "tst_physicsmain.moc"
