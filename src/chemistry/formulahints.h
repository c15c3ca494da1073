#pragma once

// What the status bar says about a formula problem a student can fix by writing a symbol
// as the periodic table does: an element typed by name (Iron), a second letter typed
// capital (CL), a symbol begun with a small letter (fe). Empty when there is no such hint.

#include "elements/formulaparser.h"

#include <QString>
#include <QStringView>

namespace norq {

QString formulaHint(QStringView typed, const FormulaProblem& problem);

} // namespace norq
