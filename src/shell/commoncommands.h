#pragma once

// Menu commands that many screens share: About messages and web links. The addresses live
// here once; each screen owns its About text.

#include <QString>
#include <QUrl>

#include <optional>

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

// An About message: an OK box without an icon, titled `title` or, without one, with the
// application title.
void showAboutMessage(Screen& from, const QString& text,
                      const std::optional<QString>& title = std::nullopt);

} // namespace norq
