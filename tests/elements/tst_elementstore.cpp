/*
 * Tests atomic-mass lookups in an SQLite element file. Each test writes a small tblPeriodic
 * database into a temporary directory with the elementdatabase.h helpers. It then calls
 * norq::lookUpAtomicMass with a path and a symbol and checks the returned mass, the found flag and
 * the failure with its description. The checks cover letter case, quoted symbols, broken tables
 * and files, leaving the file and its folder byte-for-byte unchanged, never creating a missing
 * file, seeing a replaced file, stopping a query after a second, and the shipped Elements.mdb.
 */
#include "elementdatabase.h"
#include "elements/elementstore.h"
#include "elements/elementtable.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using norq::lookUpAtomicMass;
using norq::testing::writeDatabase;
using norq::testing::writeElementDatabase;

namespace {

// A small database in a fresh temporary program directory.
struct Store {
    QTemporaryDir directory;
    // Declared after `directory` so the directory exists before this initializer calls filePath.
    QString database = directory.filePath(QStringLiteral("Elements.mdb"));
    Store() {
        // The two "Du" rows with different masses let a test see which row a lookup returns.
        writeElementDatabase(database, {{QStringLiteral("Fe"), 55.845},
                                        {QStringLiteral("C"), 12.011},
                                        {QStringLiteral("Du"), 1.5},
                                        {QStringLiteral("Du"), 2.5}});
    }
};

// A SHA-256 digest lets a test show that a lookup changed no byte of the file.
QByteArray digestOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class ElementStoreTest : public QObject {
    Q_OBJECT
private slots:
    void lookupsFindTheFirstMatchingRowOrNothing_data();
    void lookupsFindTheFirstMatchingRowOrNothing();
    void aSymbolWithAQuoteIsJustASymbolAndTheFileIsUntouched();
    void failuresAreReportedAndGiveZero_data();
    void failuresAreReportedAndGiveZero();
    void aMissingFileIsNeverCreated();
    void aReplacedFileIsSeenByTheNextLookup();
    void nothingIsCreatedBesideTheFile_data();
    void nothingIsCreatedBesideTheFile();
    void aLookupThatNeverEndsIsStopped();
    void theShippedDatabaseKnowsEveryElementUnderBothSymbols();
};

// A mass of 0.0 doubles as "not found", and the test derives the expected found flag from it.
void ElementStoreTest::lookupsFindTheFirstMatchingRowOrNothing_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("mass");
    QTest::newRow("found") << "Fe" << 55.845;
    QTest::newRow("letter case ignored") << "fe" << 55.845;
    QTest::newRow("unknown") << "Xx" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks are not trimmed") << " Fe" << 0.0;
    QTest::newRow("duplicates take the first row") << "Du" << 1.5;
    // "%" must not act as a pattern that matches every row.
    QTest::newRow("wildcards are literal") << "%" << 0.0;
}

void ElementStoreTest::lookupsFindTheFirstMatchingRowOrNothing() {
    QFETCH(QString, symbol);
    QFETCH(double, mass);
    Store store;
    const norq::MassLookup lookup = lookUpAtomicMass(store.database, symbol);
    QVERIFY(!lookup.failure);
    QCOMPARE(lookup.mass, mass);
    QCOMPARE(lookup.found, mass != 0.0);
}

void ElementStoreTest::aSymbolWithAQuoteIsJustASymbolAndTheFileIsUntouched() {
    Store store;
    const QByteArray before = digestOf(store.database);
    // Each symbol has a quote that would end or alter an SQL string built by pasting text in. Each
    // one must come back as an unknown symbol, with no failure.
    for (const char* symbol : {"Fe'", "' OR '1'='1", "'; DROP TABLE tblPeriodic; --"}) {
        const norq::MassLookup lookup =
            lookUpAtomicMass(store.database, QString::fromLatin1(symbol));
        QVERIFY2(!lookup.failure, symbol);
        QCOMPARE(lookup.mass, 0.0);
    }
    // The unchanged digest and the carbon row still being found show the file and the table
    // survived.
    QCOMPARE(digestOf(store.database), before);
    QCOMPARE(lookUpAtomicMass(store.database, QStringLiteral("C")).mass, 12.011);
}

// Each row builds a database that yields no mass for "Fe". The empty list stands for a corrupt
// file instead.
void ElementStoreTest::failuresAreReportedAndGiveZero_data() {
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("no table") << QStringList{QStringLiteral("CREATE TABLE other (x INTEGER)")};
    QTest::newRow("no mass column")
        << QStringList{QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT)"),
                       QStringLiteral("INSERT INTO tblPeriodic VALUES ('Fe')")};
    QTest::newRow("empty mass") << QStringList{
        QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT, Atomic_Mass REAL)"),
        QStringLiteral("INSERT INTO tblPeriodic VALUES ('Fe', NULL)")};
    QTest::newRow("mass not a number")
        << QStringList{QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT, Atomic_Mass TEXT)"),
                       QStringLiteral("INSERT INTO tblPeriodic VALUES ('Fe', 'heavy')")};
    QTest::newRow("corrupt file") << QStringList();
}

void ElementStoreTest::failuresAreReportedAndGiveZero() {
    QFETCH(QStringList, statements);
    Store store;
    // The Store's good file is removed first, so each case starts from nothing.
    QFile::remove(store.database);
    if (statements.isEmpty()) {
        QFile corrupt(store.database);
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' carry no SQLite header, so the lookup cannot use the file.
        corrupt.write(QByteArray(4096, 'x'));
    } else {
        QVERIFY(writeDatabase(store.database, statements));
    }
    const norq::MassLookup lookup = lookUpAtomicMass(store.database, QStringLiteral("Fe"));
    QVERIFY(lookup.failure);
    // A failure must carry a description, not just a flag.
    QVERIFY(!lookup.failure->description.isEmpty());
    QCOMPARE(lookup.mass, 0.0);
}

void ElementStoreTest::aMissingFileIsNeverCreated() {
    Store store;
    // One path is in a folder that does not exist and one is in the existing directory. Neither
    // file may exist after the lookup.
    const QString missing = store.directory.filePath(QStringLiteral("missing/Elements.mdb"));
    const QString alsoMissing = store.directory.filePath(QStringLiteral("None.mdb"));
    for (const QString& path : {missing, alsoMissing}) {
        const norq::MassLookup lookup = lookUpAtomicMass(path, QStringLiteral("Fe"));
        QVERIFY(lookup.failure);
        QCOMPARE(lookup.mass, 0.0);
        QVERIFY(!QFile::exists(path));
    }
}

void ElementStoreTest::aReplacedFileIsSeenByTheNextLookup() {
    Store store;
    QCOMPARE(lookUpAtomicMass(store.database, QStringLiteral("Fe")).mass, 55.845);
    // Replacing the file at the same path must change the next answer to 56.0, so no open handle
    // or remembered mass may carry over.
    QFile::remove(store.database);
    QVERIFY(writeElementDatabase(store.database, {{QStringLiteral("Fe"), 56.0}}));
    QCOMPARE(lookUpAtomicMass(store.database, QStringLiteral("Fe")).mass, 56.0);
}

// `folder` names a subfolder for the file, empty for the top directory. `writeAheadLog` switches
// the file to WAL mode.
void ElementStoreTest::nothingIsCreatedBesideTheFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("writeAheadLog");
    QTest::newRow("rollback journal") << QString() << false;
    // Readers of a database in write-ahead-log mode ordinarily make a -wal and a -shm file.
    QTest::newRow("write-ahead log") << QString() << true;
    // The file is reached through an address, in which these characters mean something.
    QTest::newRow("a folder name with ?, #, % and blanks")
        << QStringLiteral("Norq ?x=1#top %41 100%") << true;
}

void ElementStoreTest::nothingIsCreatedBesideTheFile() {
    QFETCH(QString, folder);
    QFETCH(bool, writeAheadLog);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    QDir directory(top.path());
    if (!folder.isEmpty()) {
        QVERIFY(directory.mkdir(folder));
        QVERIFY(directory.cd(folder));
    }
    const QString database = directory.filePath(QStringLiteral("Elements.mdb"));
    QStringList statements{
        QStringLiteral("CREATE TABLE tblPeriodic (Symbol TEXT, Atomic_Mass REAL)"),
        QStringLiteral("INSERT INTO tblPeriodic VALUES ('Fe', 55.845)")};
    if (writeAheadLog)
        statements.prepend(QStringLiteral("PRAGMA journal_mode=WAL"));
    QVERIFY(writeDatabase(database, statements));
    // QDir::Hidden also lists dot files. Only Elements.mdb may be present before the lookup.
    const QStringList before = directory.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(before, QStringList{QStringLiteral("Elements.mdb")});
    const QByteArray digest = digestOf(database);

    const norq::MassLookup lookup = lookUpAtomicMass(database, QStringLiteral("Fe"));
    QVERIFY2(!lookup.failure, qPrintable(lookup.failure ? lookup.failure->description : QString()));
    QCOMPARE(lookup.mass, 55.845);
    // The same listing and digest afterwards show the lookup left no -wal, -shm or journal file
    // and changed no byte.
    QCOMPARE(directory.entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(digestOf(database), digest);
}

void ElementStoreTest::aLookupThatNeverEndsIsStopped() {
    Store store;
    QFile::remove(store.database);
    // Every row is made as it is asked for, and none ever matches.
    QVERIFY(writeDatabase(store.database,
                          {QStringLiteral("CREATE VIEW tblPeriodic AS WITH RECURSIVE n(i) AS "
                                          "(SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                          "SELECT 'x' || i AS Symbol, i AS Atomic_Mass FROM n")}));
    // The view yields rows forever, so only a time limit can end this lookup.
    const norq::MassLookup lookup = lookUpAtomicMass(store.database, QStringLiteral("Fe"));
    QVERIFY(lookup.failure);
    // The exact description is checked, not just the presence of a failure.
    QCOMPARE(lookup.failure->description,
             QStringLiteral("The element database took longer than a second to answer."));
    QCOMPARE(lookup.mass, 0.0);

    // The next lookup has its own second: a good database answers as usual.
    QFile::remove(store.database);
    QVERIFY(writeElementDatabase(store.database, {{QStringLiteral("Fe"), 55.845}}));
    const norq::MassLookup iron = lookUpAtomicMass(store.database, QStringLiteral("Fe"));
    QVERIFY(!iron.failure);
    QCOMPARE(iron.mass, 55.845);
}

// Reads the Elements.mdb beside the test executable, so the build must place it there.
void ElementStoreTest::theShippedDatabaseKnowsEveryElementUnderBothSymbols() {
    const QString shipped =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Elements.mdb");
    QVERIFY(QFile::exists(shipped));
    const auto& records = norq::elementRecords();
    // Every record's symbol and current symbol must give a positive mass without failure.
    QCOMPARE(int(records.size()), 118);
    for (const norq::ElementRecord& element : records) {
        // The current symbol is the one the molar mass screen suggests for a typed name.
        for (const QString& symbol : {element.symbol, element.currentSymbol}) {
            const norq::MassLookup lookup = lookUpAtomicMass(shipped, symbol);
            QVERIFY2(!lookup.failure && lookup.mass > 0, qPrintable(symbol));
        }
    }
    // Each placeholder symbol must give the same mass as the symbol that replaced it.
    const std::pair<const char*, const char*> renamed[] = {
        {"Uub", "Cn"}, {"Uut", "Nh"}, {"Uuq", "Fl"}, {"Uup", "Mc"},
        {"Uuh", "Lv"}, {"Uus", "Ts"}, {"Uuo", "Og"}};
    for (const auto& [placeholder, current] : renamed)
        QCOMPARE(lookUpAtomicMass(shipped, QString::fromLatin1(current)).mass,
                 lookUpAtomicMass(shipped, QString::fromLatin1(placeholder)).mass);
    // "FE" in capitals still matches, and the fixed values for H and Tc check known rows of the
    // shipped file.
    QCOMPARE(lookUpAtomicMass(shipped, QStringLiteral("FE")).mass, 55.845);
    QCOMPARE(lookUpAtomicMass(shipped, QStringLiteral("H")).mass, 1.008);
    QCOMPARE(lookUpAtomicMass(shipped, QStringLiteral("Tc")).mass, 97.0);
}

QTEST_GUILESS_MAIN(ElementStoreTest)
#include "tst_elementstore.moc"
