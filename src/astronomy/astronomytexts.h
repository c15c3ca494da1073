#pragma once

// The texts every astronomy screen shows alike: the disclaimer, the image credit with the
// photo gallery's address, and the invitation to the maker's second site. The main screen,
// the ten body pages and the About window take them from here, so they never drift apart.

#include <QString>
#include <QUrl>

namespace norq {

QString astronomyDisclaimer();
QUrl photoGalleryAddress();
// The credit sentence, one space, then the gallery's address.
QString imageCredit();
// "Visit us online at", the maker's second site, and what it offers.
QString visitUsOnline();

} // namespace norq
