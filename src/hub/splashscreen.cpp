#include "hub/splashscreen.h"

#include "hub/imagepicture.h"
#include "shell/screencatalogue.h"

#include <QFontMetrics>

namespace norq {

SplashScreen::SplashScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue)
    , m_timer(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Norq Ridovido Helper"));
    auto* banner = new ImagePicture(
        QStringLiteral("Picture1"), QStringLiteral(":/pictures/splash-banner.png"),
        QStringLiteral("Pellanor banner: Norq Ridovido Helper, version 1.0"), this);
    setCentralWidget(banner);
    setFixedSize(banner->sizeHint());

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(2600);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SplashScreen::handOverToHub);
    m_timer->start();

    // The banner needs no fonts, so the splash comes up before the font database is read.
    // Every other screen shows letters; reading the fonts while the banner is on view
    // spares the hub that wait when it opens.
    QTimer::singleShot(bannerOnViewDelayMs, this, [this] {
        QFontMetrics(font()).height();
        emit bannerOnView();
    });
}

void SplashScreen::aboutToUnload() {
    m_timer->stop();
}

void SplashScreen::handOverToHub() {
    // The hub is shown before the splash goes, so a screen is loaded at every moment.
    catalogue().show(QStringLiteral("frmHomeworkMain"));
    m_timer->stop();
    unloadThisScreen();
}

} // namespace norq
