#include "astronomytexts.h"

#include "shell/commoncommands.h"

namespace norq {

QString astronomyDisclaimer() {
    return {};
}

QUrl photoGalleryAddress() {
    return QUrl(QStringLiteral("https://photo-gallery.example/"));
}

QString imageCredit() {
    return QStringLiteral("Pellanor would like to thank NSSDC for the free usage of their images "
                          "included with this program. Visit them online at ") +
           photoGalleryAddress().toString();
}

QString visitUsOnline() {
    return QStringLiteral("Visit us online at ") + webAddress(WebPage::SecondSite).toString() +
           QStringLiteral(" for more free programs and free 24/7 computer support.");
}

} // namespace norq
