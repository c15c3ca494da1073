#include "hub/splashscreen.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/shellfixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using norq::testing::control;
using norq::testing::ShellFixture;

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void theSplashIsCentredWithItsBannerAndPreciseTimer();
    void theHubComesUpAfterTheTimerAndTheSplashIsGone();
    void theBannerIsOnViewOnceBeforeTheHandOver();
    void closingTheSplashEarlyEndsTheProgramWithoutAHub();
};

void SplashTest::theSplashIsCentredWithItsBannerAndPreciseTimer() {
    ShellFixture shell;
    QVERIFY(shell.catalogue().show(QStringLiteral("frmSplash")));
    norq::Screen* splash = shell.catalogue().loadedScreen(QStringLiteral("frmSplash"));
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->windowTitle(), QStringLiteral("Norq Ridovido Helper"));

    auto* timer = control<QTimer>(splash, QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 2600);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(timer->isActive());

    auto* banner = control<QWidget>(splash, QStringLiteral("Picture1"));
    QVERIFY(banner);
    QVERIFY(!banner->accessibleName().isEmpty());
    QCOMPARE(banner->size(), splash->centralWidget()->size());
    QCOMPARE(banner->size(), QSize(560, 260));
    // The banner is an image drawn at build time: a missing or damaged one leaves a blank
    // window. Its sky is dark blue at the top left and the middle carries white letters.
    const QImage shown = banner->grab().toImage();
    const QColor sky = shown.pixelColor(4, 4);
    QVERIFY2(sky.blue() > 90 && sky.red() < 60, qPrintable(sky.name()));
    int whitePixels = 0;
    for (int x = 150; x < 410; ++x)
        whitePixels += shown.pixelColor(x, 90) == Qt::white ? 1 : 0;
    QVERIFY(whitePixels > 20);

    const QPoint desktopCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((splash->frameGeometry().center() - desktopCentre).manhattanLength() <= 2);
}

void SplashTest::theHubComesUpAfterTheTimerAndTheSplashIsGone() {
    ShellFixture shell;
    QElapsedTimer clock;
    clock.start();
    shell.catalogue().show(QStringLiteral("frmSplash"));
    QVERIFY(!shell.catalogue().isLoaded(QStringLiteral("frmHomeworkMain")));

    QTRY_VERIFY_WITH_TIMEOUT(shell.catalogue().isLoaded(QStringLiteral("frmHomeworkMain")), 10000);
    // Never before its time: the hand-over is the timer's first tick.
    QVERIFY(clock.elapsed() >= 2600);
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("frmHomeworkMain"))->isVisible());
    QCOMPARE(shell.catalogue().loadedForms(), QStringList{QStringLiteral("frmHomeworkMain")});
    QCOMPARE(shell.programEndings(), 0);
}

void SplashTest::theBannerIsOnViewOnceBeforeTheHandOver() {
    // The program registers the helpers' screens on this signal, so it must come while the
    // splash is still up, and only once.
    ShellFixture shell;
    shell.catalogue().show(QStringLiteral("frmSplash"));
    auto* splash = qobject_cast<norq::SplashScreen*>(
        shell.catalogue().loadedScreen(QStringLiteral("frmSplash")));
    QVERIFY(splash);
    QSignalSpy onView(splash, &norq::SplashScreen::bannerOnView);
    bool hubLoadedFirst = true;
    connect(splash, &norq::SplashScreen::bannerOnView, this, [&] {
        hubLoadedFirst = shell.catalogue().isLoaded(QStringLiteral("frmHomeworkMain"));
    });
    QTRY_VERIFY_WITH_TIMEOUT(shell.catalogue().isLoaded(QStringLiteral("frmHomeworkMain")), 10000);
    QCOMPARE(onView.count(), 1);
    QVERIFY(!hubLoadedFirst);
}

void SplashTest::closingTheSplashEarlyEndsTheProgramWithoutAHub() {
    ShellFixture shell;
    shell.catalogue().show(QStringLiteral("frmSplash"));
    QVERIFY(shell.catalogue().loadedScreen(QStringLiteral("frmSplash"))->close());
    QCOMPARE(shell.programEndings(), 1);

    // Its timer went with it: no hub appears later.
    QTest::qWait(3000);
    QVERIFY(shell.catalogue().loadedForms().isEmpty());
}

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
