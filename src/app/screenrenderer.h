#pragma once

// A developer option: draws screens offscreen into PNG files, for the README's gallery
// and for looking at a screen without clicking through to it.

#include <QStringList>

namespace norq {

class ScreenCatalogue;

// Renders the given forms (all registered ones when empty) into `directory` as
// FORM.png; "FORM:BUTTON..." clicks the named buttons first. Returns the number of
// screens that could not be rendered.
int renderScreens(ScreenCatalogue& catalogue, const QString& directory, QStringList forms);

} // namespace norq
