#pragma once

// Finding an element of the periodic table from what a student types: its atomic number,
// its symbol (the one its button shows or the one in use today, so both Uub and Cn find
// element 112) or its name, letter case and surrounding blanks aside. While a name is
// being typed, its beginning is enough.

#include "elements/elementtable.h"

#include <QStringView>

#include <vector>

namespace norq {

// In this order: the atomic number, a symbol, the whole name, then the element of lowest
// atomic number whose name begins with the text. Null when nothing matches or the text is
// blank.
const ElementRecord* findElement(QStringView typed,
                                 const std::vector<ElementRecord>& records = elementRecords());

// The element whose symbol, the button's or today's, is exactly `symbol`, letter case
// included: a formula's symbols are read this way. Null when there is none.
const ElementRecord*
elementWithSymbol(QStringView symbol, const std::vector<ElementRecord>& records = elementRecords());

} // namespace norq
