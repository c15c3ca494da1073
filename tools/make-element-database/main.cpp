// Builds the element database "Elements.mdb" (an SQLite file) from the reviewable element
// table resources/chemistry/elements.tsv:
//   make-element-database elements.tsv Elements.mdb
// One row per element under the symbol its periodic-table button shows, and a second row
// under its current symbol where the two differ (Uub and Cn), so a student typing either
// finds the element. Symbols compare without regard to letter case.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

namespace {

int fail(const QString& message) {
    QTextStream(stderr) << "make-element-database: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: make-element-database TABLE.tsv OUTPUT.mdb"));

    QFile table(arguments.at(1));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(table.fileName()));
    const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split(u'\t');
    const auto column = [&header](const char* name) {
        return header.indexOf(QString::fromLatin1(name));
    };
    const qsizetype symbol = column("Symbol");
    const qsizetype current = column("CurrentSymbol");
    const qsizetype number = column("AtomicNumber");
    const qsizetype name = column("Name");
    const qsizetype mass = column("AtomicMass");
    if (symbol < 0 || current < 0 || number < 0 || name < 0 || mass < 0)
        return fail(QStringLiteral("%1 lacks a needed column").arg(table.fileName()));

    const QString& output = arguments.at(2);
    const QString building = output + QStringLiteral(".building");
    QFile::remove(building);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(building);
        if (!database.open())
            return fail(database.lastError().text());
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("CREATE TABLE tblPeriodic (Atomic_Number INTEGER NOT NULL, "
                                       "Symbol TEXT NOT NULL COLLATE NOCASE, Name TEXT NOT NULL, "
                                       "Atomic_Mass REAL NOT NULL)")))
            return fail(query.lastError().text());
        database.transaction();
        query.prepare(QStringLiteral("INSERT INTO tblPeriodic (Atomic_Number, Symbol, Name, "
                                     "Atomic_Mass) VALUES (?, ?, ?, ?)"));
        for (const QString& line : lines.mid(1)) {
            const QStringList fields = line.split(u'\t');
            QStringList symbols{fields.value(symbol)};
            if (fields.value(current) != symbols.first())
                symbols << fields.value(current);
            bool numberOk = false;
            bool massOk = false;
            const int atomicNumber = fields.value(number).toInt(&numberOk);
            const double atomicMass = fields.value(mass).toDouble(&massOk);
            if (!numberOk || !massOk || symbols.first().isEmpty())
                return fail(QStringLiteral("bad row: %1").arg(line));
            for (const QString& each : symbols) {
                query.addBindValue(atomicNumber);
                query.addBindValue(each);
                query.addBindValue(fields.value(name));
                query.addBindValue(atomicMass);
                if (!query.exec())
                    return fail(query.lastError().text());
            }
        }
        database.commit();
        database.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    QFile::remove(output);
    if (!QFile::rename(building, output))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
