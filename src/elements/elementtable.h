#pragma once

// The periodic table's element records, read from the element table that ships in the
// program's resources: one record per element with its button, grid place, category and
// the eleven texts of the details panel, each beginning with its own heading.
// elementNamed finds a record by the element's name, for screens that help a student who
// typed a name where a symbol belongs.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace norq {

enum class ElementField {
    Name,
    HalfLife,
    MeltingPoint,
    BoilingPoint,
    Phase,
    AtomicNumber,
    AtomicMass,
    Classification,
    Colour,
    ElectronsPerShell,
    ElectronConfiguration,
};
inline constexpr int elementFieldCount = 11;

struct ElementRecord {
    QString symbol;        // as the button shows it
    QString currentSymbol; // the symbol in use today: Cn where the button still shows Uub
    QString button;        // the button's control name
    int row = 0;           // 1 to 7 for the periods, 8 lanthanides, 9 actinides
    int column = 0;        // 1 to 18
    QString category;
    int atomicNumber = 0;
    QString name;
    std::array<QString, elementFieldCount> texts;

    const QString& text(ElementField field) const { return texts.at(std::size_t(field)); }
};

// Parses the tab-separated table; rows that do not have every column are skipped.
std::vector<ElementRecord> parseElementTable(const QString& table);

// The records of the shipped table, read once.
const std::vector<ElementRecord>& elementRecords();

// The record whose name is `name`, letter case and surrounding blanks aside; null when no
// element has that name.
const ElementRecord* elementNamed(QStringView name,
                                  const std::vector<ElementRecord>& records = elementRecords());

} // namespace norq
