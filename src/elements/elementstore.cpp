#include "elements/elementstore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace norq {
namespace {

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
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databaseFile);
        // A file another program holds locked fails after half a second rather than blocking
        // the screen for the driver's default five.
        database.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=500"));
        if (database.open())
            queryMass(database, symbol, result);
        else
            result.failure = failureOf(database.lastError());
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace norq
