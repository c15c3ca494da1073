#pragma once

// Menu commands that many screens share: About messages, web links and the chemistry
// helper's About window. Screens call these; the texts and addresses live here once.

#include <QUrl>

namespace norq {

class Screen;

enum class WebPage {
    MakersSite,
    HomeworkProductPage,
    PhysicsProductPage,
    HistoryProductPage,
    ChemistryProductPage,
    SecondSite,
};

QUrl webAddress(WebPage page);

// Opens the page in the student's browser; nothing is shown on success or failure.
void openWebPage(Screen& from, WebPage page);

// The About message of `from`'s form (an OK box without an icon). Forms without an
// About message show nothing.
void showAboutMessage(Screen& from);

// The chemistry screens' About entries: Form6 beside the current screen, which stays.
void showChemistryAbout(const Screen& from);

} // namespace norq
