#pragma once

// Astronomy: the astronomy helper's entry screen. A button for each body opens its page,
// which reads the body's document afresh; two fixed tables give quick facts on stars. Its About
// entry shows AboutAstro beside it, and Exit asks before unloading.

#include "shell/screen.h"

namespace norq {

class AstronomyMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Astronomy";

    explicit AstronomyMainScreen(ScreenCatalogue& catalogue);

    void aboutToUnload() override;

private:
    QWidget* makeBodyButtons(QWidget* parent);
    void buildMenus();
    void showAbout();

    QWidget* m_firstBodyButton = nullptr;
};

} // namespace norq
