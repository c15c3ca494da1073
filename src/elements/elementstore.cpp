#include "elements/elementstore.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <chrono>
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

void queryMass(const QSqlDatabase& database, const QString& symbol, MassLookup& result) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The symbol is a bound value: a quote in it is just a character that matches no row.
    if (!query.prepare(
            QStringLiteral("SELECT [Atomic_Mass] FROM [tblPeriodic] WHERE ? = [Symbol]"))) {
        result.failure = failureOf(query.lastError());
        return;
    }
    query.addBindValue(symbol);
    if (!query.exec()) {
        result.failure = failureOf(query.lastError());
        return;
    }
    if (!query.next()) {
        if (query.lastError().isValid())
            result.failure = failureOf(query.lastError());
        return;
    }
    result.found = true;
    const QVariant mass = query.value(0);
    if (mass.isNull()) {
        result.failure = StoreFailure{QStringLiteral("Invalid use of Null"), 94};
        return;
    }
    bool converted = false;
    const double value = mass.toDouble(&converted);
    if (!converted) {
        result.failure = StoreFailure{QStringLiteral("Type mismatch"), 13};
        return;
    }
    result.mass = value;
}

} // namespace

void prepareElementStore() {
    // The driver plugin stays loaded once a connection has been made with it.
    const QString connection = QStringLiteral("norq-element-store-driver");
    { QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection); }
    QSqlDatabase::removeDatabase(connection);
}

MassLookup lookUpAtomicMass(const QString& databaseFile, const QString& symbol) {
    static int lookups = 0;
    const QString connection = QStringLiteral("norq-element-lookup-%1").arg(++lookups);
    MassLookup result;
    Clock::time_point deadline = Clock::now() + lookupTimeLimit;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(readOnlyAddress(databaseFile));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (database.open()) {
            limitTime(database, &deadline);
            queryMass(database, symbol, result);
            if (result.failure && Clock::now() >= deadline)
                result.failure->description = tookTooLong;
        } else {
            result.failure = failureOf(database.lastError());
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace norq
