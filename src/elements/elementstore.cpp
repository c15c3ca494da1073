#include "elements/elementstore.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <functional>
#include <sqlite3.h>

namespace norq {
namespace {

using Clock = std::chrono::steady_clock;

// How long one lookup may take. Finding a row takes a millisecond; a database whose
// tblPeriodic is a view over an endless query would hold the screen for ever.
constexpr std::chrono::milliseconds lookupTimeLimit{1000};
const QString tookTooLong =
    QStringLiteral("The element database took longer than a second to answer.");
// How many of SQLite's program steps pass between two looks at the clock: some
// microseconds of work.
constexpr int stepsBetweenLooks = 1000;

// SQLite's progress handler: a nonzero answer stops the statement, which then fails.
int pastDeadline(void* deadline) {
    return Clock::now() >= *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

// Stops whatever the open `database` runs once `deadline` has passed. `deadline` must
// outlive the connection.
void limitTime(const QSqlDatabase& database, Clock::time_point* deadline) {
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (connection)
        sqlite3_progress_handler(connection, stepsBetweenLooks, &pastDeadline, deadline);
}

// The file as an SQLite address that only reads: read-only, and immutable, so that SQLite
// takes no lock and creates nothing beside the file, not even for a database in
// write-ahead-log mode, whose readers would otherwise leave a -wal and a -shm file there.
QString readOnlyAddress(const QString& databaseFile) {
    QUrl address = QUrl::fromLocalFile(databaseFile);
    address.setQuery(QStringLiteral("mode=ro&immutable=1"));
    return address.toString(QUrl::FullyEncoded);
}

StoreFailure failureOf(const QSqlError& error) {
    const QString description =
        error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool numbered = false;
    const int number = error.nativeErrorCode().toInt(&numbered);
    return {description, numbered ? number : int(error.type())};
}

// The first row's Atomic_Mass as a double, or why it is not one.
std::optional<StoreFailure> readMass(const QVariant& mass, double& value) {
    if (mass.isNull())
        return StoreFailure{QStringLiteral("Invalid use of Null"), 94};
    bool converted = false;
    value = mass.toDouble(&converted);
    if (!converted) {
        value = 0.0;
        return StoreFailure{QStringLiteral("Type mismatch"), 13};
    }
    return std::nullopt;
}

// Prepares `text` with `values` bound in order and runs it.
std::optional<StoreFailure> run(QSqlQuery& query, const QString& text, const QStringList& values) {
    query.setForwardOnly(true);
    // Symbols are bound values: a quote in one is just a character that matches no row.
    if (!query.prepare(text))
        return failureOf(query.lastError());
    for (const QString& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return failureOf(query.lastError());
    return std::nullopt;
}

std::optional<StoreFailure> queryMass(const QSqlDatabase& database, const QString& symbol,
                                      MassLookup& result) {
    QSqlQuery query(database);
    if (auto failure =
            run(query, QStringLiteral("SELECT [Atomic_Mass] FROM [tblPeriodic] WHERE ? = [Symbol]"),
                {symbol}))
        return failure;
    if (!query.next())
        return query.lastError().isValid() ? std::optional(failureOf(query.lastError()))
                                           : std::nullopt;
    result.found = true;
    return readMass(query.value(0), result.mass);
}

std::optional<StoreFailure> queryMasses(const QSqlDatabase& database, const QStringList& symbols,
                                        MassesLookup& result) {
    QStringList marks(symbols.size(), QStringLiteral("?"));
    QSqlQuery query(database);
    if (auto failure = run(query,
                           QStringLiteral("SELECT [Symbol], [Atomic_Mass] FROM [tblPeriodic] "
                                          "WHERE [Symbol] IN (%1)")
                               .arg(marks.join(QStringLiteral(", "))),
                           symbols))
        return failure;
    // The store compares symbols as it likes (the shipped one ignores letter case); a row
    // answers the symbol asked for that it matched, and the first row of a symbol decides.
    QHash<QString, QString> asked;
    for (const QString& symbol : symbols)
        asked.insert(symbol.toCaseFolded(), symbol);
    while (query.next()) {
        const QString symbol = asked.value(query.value(0).toString().toCaseFolded());
        if (symbol.isNull() || result.masses.contains(symbol))
            continue;
        double mass = 0.0;
        if (auto failure = readMass(query.value(1), mass))
            return failure;
        result.masses.insert(symbol, mass);
    }
    return query.lastError().isValid() ? std::optional(failureOf(query.lastError())) : std::nullopt;
}

// Opens the file only to read it, runs `ask` on it for at most the time limit and closes
// it again. Returns the failure to open or the one `ask` met.
std::optional<StoreFailure>
askStore(const QString& databaseFile,
         const std::function<std::optional<StoreFailure>(const QSqlDatabase&)>& ask) {
    static int lookups = 0;
    const QString connection = QStringLiteral("norq-element-lookup-%1").arg(++lookups);
    std::optional<StoreFailure> failure;
    Clock::time_point deadline = Clock::now() + lookupTimeLimit;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(readOnlyAddress(databaseFile));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (database.open()) {
            limitTime(database, &deadline);
            failure = ask(database);
            if (failure && Clock::now() >= deadline)
                failure->description = tookTooLong;
        } else {
            failure = failureOf(database.lastError());
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return failure;
}

} // namespace

void prepareElementStore() {
    // The driver plugin stays loaded once a connection has been made with it.
    const QString connection = QStringLiteral("norq-element-store-driver");
    { QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection); }
    QSqlDatabase::removeDatabase(connection);
}

MassLookup lookUpAtomicMass(const QString& databaseFile, const QString& symbol) {
    MassLookup result;
    result.failure = askStore(databaseFile, [&](const QSqlDatabase& database) {
        return queryMass(database, symbol, result);
    });
    return result;
}

MassesLookup lookUpAtomicMasses(const QString& databaseFile, const QStringList& symbols) {
    MassesLookup result;
    if (symbols.isEmpty())
        return result;
    result.failure = askStore(databaseFile, [&](const QSqlDatabase& database) {
        return queryMasses(database, symbols, result);
    });
    return result;
}

} // namespace norq
