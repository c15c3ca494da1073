#pragma once

// Small element databases for tests, written with SQLite as the program's own is.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <utility>
#include <vector>

namespace norq::testing {

// Runs the statements on a new SQLite file at `path`.
inline bool writeDatabase(const QString& path, const QStringList& statements) {
    bool ok = true;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-writer"));
        database.setDatabaseName(path);
        ok = database.open();
        QSqlQuery query(database);
        for (const QString& statement : statements)
            ok = ok && query.exec(statement);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-writer"));
    return ok;
}

// tblPeriodic as the program's database lays it out, with the given (symbol, mass) rows.
inline bool writeElementDatabase(const QString& path,
                                 const std::vector<std::pair<QString, double>>& rows) {
    QStringList statements{QStringLiteral(
        "CREATE TABLE tblPeriodic (Atomic_Number INTEGER, Symbol TEXT COLLATE NOCASE, Name TEXT, "
        "Atomic_Mass REAL)")};
    int number = 1;
    for (const auto& [elementSymbol, mass] : rows)
        statements << QStringLiteral("INSERT INTO tblPeriodic VALUES (%1, '%2', 'x', %3)")
                          .arg(number++)
                          .arg(elementSymbol)
                          .arg(mass, 0, 'g', 17);
    return writeDatabase(path, statements);
}

} // namespace norq::testing
