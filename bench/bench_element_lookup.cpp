// The element lookup: one molar-mass lookup opens the element database, runs its query and
// closes it again. Its time is set against opening and closing the same file alone, the
// floor under any lookup that reads the file afresh. Loading the SQLite driver, which the
// molar mass screen does once it is open, and the first lookup after it are reported on
// their own.
//
// Usage: bench_element_lookup [Elements.mdb, default beside this program] [lookups, default 2000]

#include "benchtable.h"
#include "elementdatabase.h"
#include "elements/elementstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString database = norq::bench::elementDatabase(arguments);
    if (database.isEmpty())
        return 1;
    const int lookups = arguments.size() > 2 ? std::max(1, arguments.at(2).toInt()) : 2000;

    // A mix of what students type: common elements, a late one, and a symbol with no row.
    const QStringList symbols = {QStringLiteral("H"), QStringLiteral("O"), QStringLiteral("Fe"),
                                 QStringLiteral("Og"), QStringLiteral("Xx")};
    QElapsedTimer timer;
    timer.start();
    norq::prepareElementStore();
    const double driverMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const norq::MassLookup first = norq::lookUpAtomicMass(database, symbols.first());
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    if (first.failure) {
        QTextStream(stderr) << "lookup failed: " << first.failure->description << '\n';
        return 1;
    }

    std::vector<double> lookupMs;
    std::vector<double> openMs;
    for (int n = 0; n < lookups; ++n) {
        timer.restart();
        norq::lookUpAtomicMass(database, symbols.at(n % symbols.size()));
        lookupMs.push_back(double(timer.nsecsElapsed()) / 1e6);

        timer.restart();
        QFile file(database);
        if (file.open(QIODevice::ReadOnly))
            file.close();
        openMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    using norq::bench::Figure;
    const double floor = norq::bench::median(openMs);
    norq::bench::printFigure(
        Figure{"lookup", "loading the driver (once)", driverMs, "ms", "", NAN, NAN, NAN});
    norq::bench::printFigure(Figure{"lookup", "first lookup", firstMs, "ms",
                                    "open and close the file", floor, NAN, 1.0});
    norq::bench::printFigure(Figure{"lookup", "lookup: open, query, close",
                                    norq::bench::median(lookupMs), "ms", "open and close the file",
                                    floor, NAN, 1.0});
    return 0;
}
