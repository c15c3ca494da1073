#pragma once

// Astronomy: the astronomy helper's entry screen. A button for each body opens its page
// and reloads the body's document; two fixed tables give quick facts on stars. Its About
// entry shows AboutAstro beside it, and Exit asks before unloading.

#include "shell/screen.h"

namespace norq {

struct BodyDefinition;

class AstronomyMainScreen final : public Screen {
    Q_OBJECT
public:
    explicit AstronomyMainScreen(ScreenCatalogue& catalogue);

    void aboutToUnload() override;

private:
    QWidget* makeBodyButtons(QWidget* parent);
    void buildMenus();
    void openBody(const BodyDefinition& body);
    void showAbout();

    QWidget* m_firstBodyButton = nullptr;
};

} // namespace norq
