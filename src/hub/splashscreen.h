#pragma once

// frmSplash: the banner shown at start. Its timer hands over to the hub after 2600 ms;
// closing it before then ends the program, since no other screen is loaded yet.

#include "shell/screen.h"

#include <QTimer>

namespace norq {

class SplashScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"frmSplash";

    explicit SplashScreen(ScreenCatalogue& catalogue);

    // Long enough for the banner to be on screen first, well inside the splash's time.
    static constexpr int bannerOnViewDelayMs = 200;

    void aboutToUnload() override;

signals:
    // The banner has been on view for bannerOnViewDelayMs: the time to prepare what comes
    // after the splash, while the student looks at it.
    void bannerOnView();

private:
    void handOverToHub();

    QTimer* m_timer;
};

} // namespace norq
