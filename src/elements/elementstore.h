#pragma once

// The one question the element database answers: the atomic mass of the first row of
// tblPeriodic whose Symbol equals a given text, asked for one symbol or for a formula's
// symbols together. Each lookup opens the file only to read it
// (nothing is ever created: not a missing file, nor anything beside it), runs one query
// with the symbol as a bound parameter for at most a second and closes it again, so a file
// replaced while the program runs is seen by the next lookup. A failure comes back as a
// value, with the description and number the storage layer gave; telling the student
// about it is the asking screen's business.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace norq {

struct StoreFailure {
    QString description;
    int number = 0;
};

struct MassLookup {
    double mass = 0.0;  // 0 when no row matches, or when the lookup failed before reading it
    bool found = false; // a row matched the symbol
    std::optional<StoreFailure> failure;
};

// The element database in the program's folder: Elements.mdb.
inline QString elementDatabaseIn(const QString& programDirectory) {
    return programDirectory + QStringLiteral("/Elements.mdb");
}

MassLookup lookUpAtomicMass(const QString& databaseFile, const QString& symbol);

struct MassesLookup {
    QHash<QString, double> masses; // by the symbol asked for; absent where no row matches
    std::optional<StoreFailure> failure;
};

// The same question for several symbols at once, in one query with each symbol a bound
// parameter: the first matching row of each decides. No symbols, no query.
MassesLookup lookUpAtomicMasses(const QString& databaseFile, const QStringList& symbols);

// Loads the database driver ahead of the first lookup, which would otherwise take a few
// milliseconds more than the rest; touches no file.
void prepareElementStore();

} // namespace norq
