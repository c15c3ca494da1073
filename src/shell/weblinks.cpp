#include "shell/commoncommands.h"

// Every web address the program opens. The maker's product pages share one host.

namespace norq {

QUrl webAddress(WebPage page) {
    switch (page) {
    case WebPage::MakersSite:
        return QUrl(QStringLiteral("https://www.pellanor.example/"));
    case WebPage::HomeworkProductPage:
        return QUrl(QStringLiteral("https://products.pellanor.example/ridovido-helper/"));
    case WebPage::PhysicsProductPage:
        return QUrl(QStringLiteral("https://products.pellanor.example/physics-helper/"));
    case WebPage::HistoryProductPage:
        return QUrl(QStringLiteral("https://products.pellanor.example/history-helper/"));
    case WebPage::ChemistryProductPage:
        return QUrl(QStringLiteral("https://products.pellanor.example/chemistry-helper/"));
    case WebPage::SecondSite:
        return QUrl(QStringLiteral("https://www.pellanor-free.example/"));
    }
    return {};
}

} // namespace norq
