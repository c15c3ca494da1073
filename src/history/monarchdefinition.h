#pragma once

// One row of the monarch-page family: everything that makes the Henry VII page or another
// Tudor monarch's page what it is, together with the Tudor screen's button that opens it.
// MonarchPage builds any row; a monarch is described once.

#include <QString>

#include <span>

namespace norq {

struct MonarchDefinition {
    QString button; // on TudorMain, captioned with `name`
    QString formName;
    QString title;
    QString name;     // caption of Frame1 and Label1
    QString document; // read by field each time the page opens
    QString portrait; // a Qt resource
    QString portraitSubject;
};

// In the order of the Tudor screen's buttons, left to right.
std::span<const MonarchDefinition> monarchDefinitions();

} // namespace norq
