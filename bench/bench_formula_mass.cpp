// The molar mass of a formula: parsing a 100-character formula and weighing it, which opens
// the element database, asks it once for all the formula's symbols and closes it again, as
// the FormulaMass screen does at every keystroke. Parsing alone is reported beside it.
//
// Usage: bench_formula_mass [Elements.mdb, default beside this program] [rounds, default 2000]

#include "benchtable.h"
#include "elementdatabase.h"
#include "elements/elementstore.h"
#include "elements/formulamass.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString database = norq::bench::elementDatabase(arguments);
    if (database.isEmpty())
        return 1;
    const int rounds = arguments.size() > 2 ? std::max(1, arguments.at(2).toInt()) : 2000;

    // Groups, a complex, hydrate water and a charge: every part of the grammar, and fifteen
    // different symbols for the one query.
    QString formula = QStringLiteral("[Co(NH3)6]Cl3·K4[Fe(CN)6]·Ca3(PO4)2·Al2(SO4)3·"
                                     "Mg(OH)2·NaHCO3·C6H12O6·LiBr·ZnSe·6H2O^2-");
    while (formula.size() < 100)
        formula.prepend(QStringLiteral("Cu"));
    formula.truncate(100);

    norq::prepareElementStore();
    const norq::FormulaMass check = norq::weighFormula(database, formula);
    if (!check.ok()) {
        QTextStream(stderr) << "the formula does not weigh: "
                            << (check.problem ? check.problem->message()
                                              : check.failure->description)
                            << '\n';
        return 1;
    }

    QElapsedTimer timer;
    std::vector<double> parseUs;
    std::vector<double> weighMs;
    for (int n = 0; n < rounds; ++n) {
        timer.start();
        const norq::ParsedFormula parsed = norq::parseFormula(formula);
        parseUs.push_back(double(timer.nsecsElapsed()) / 1e3);
        if (!parsed.ok())
            return 1;

        timer.restart();
        const norq::FormulaMass mass = norq::weighFormula(database, formula);
        weighMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!mass.ok())
            return 1;
    }

    using norq::bench::Figure;
    norq::bench::printFigure(Figure{"formula", "parse a 100-character formula",
                                    norq::bench::median(parseUs), "us", "", NAN, NAN, NAN});
    norq::bench::printFigure(Figure{"formula", "parse and weigh it, one query",
                                    norq::bench::median(weighMs), "ms", "", NAN, NAN, 1.0});
    return 0;
}
