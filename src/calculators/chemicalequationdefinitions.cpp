// The calculators of the chemistry helper's list of chemical equations.

#include "definitionhelpers.h"

namespace norq {

using namespace definitions;

std::vector<CalculatorDefinition> chemicalEquationCalculators() {
    const QString parent = QStringLiteral("Chem2");
    const QString back = QStringLiteral("Back To List of Chemical Equations");
    const QString t1 = QStringLiteral("Text1");
    const QString t2 = QStringLiteral("Text2");
    const QString t3 = QStringLiteral("Text3");
    const FormulaPiece equals = symbol(QStringLiteral("="));

    return {
        {
            .formName = QStringLiteral("speed"),
            .title = QStringLiteral("Speed of Light to Wavelength and Frequency Relationship "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("c =")),
                        symbol(text(u"λ")), symbol(QStringLiteral("v"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, text(u"λ"), QStringLiteral("wavelength")},
                       {t3, text(u"ν"), QStringLiteral("frequency")}},
            .resultSymbol = QStringLiteral("c"),
            .resultQuantity = QStringLiteral("speed of light"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command2"), .spansColumns = true},
            .backCaption = QStringLiteral("Back to List of Chemical Equations"),
            .calculateCaption = QStringLiteral("Calculate "),
        },
        {
            .formName = QStringLiteral("Linear"),
            .title = QStringLiteral("Linear Momentum"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("p = mv"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("m"), QStringLiteral("mass")},
                       {t3, QStringLiteral("v"), QStringLiteral("velocity")}},
            .resultSymbol = QStringLiteral("p"),
            .resultQuantity = QStringLiteral("momentum"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command3"),
                           .caption = QStringLiteral("Linear Momentum ")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("moles"),
            .title = QStringLiteral("Number of Moles"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("n =")),
                        fraction({symbol(QStringLiteral("m"))}, {symbol(QStringLiteral("M"))})},
            .boxes = quotientRow(t2, t3),
            .inputs = {{t2, QStringLiteral("m"), QStringLiteral("mass")},
                       {t3, QStringLiteral("M"), QStringLiteral("molar mass")}},
            .resultSymbol = QStringLiteral("n"),
            .resultQuantity = QStringLiteral("amount of substance in moles"),
            .compute = quotient(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command8")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("charles"),
            .title = QStringLiteral("Charles' Law"),
            .heading = {fraction({symbol(QStringLiteral("V"))}, {symbol(QStringLiteral("t"))}),
                        namedSymbol(QStringLiteral("Label1"), QStringLiteral("= K"))},
            .boxes = {fraction({box(t2)}, {box(t3)}), equals, box(t1)},
            .inputs = {{t2, QStringLiteral("V"), QStringLiteral("volume")},
                       {t3, QStringLiteral("t"), QStringLiteral("temperature")}},
            .resultSymbol = QStringLiteral("K"),
            .resultQuantity = QStringLiteral("constant"),
            .compute = quotient(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command7")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("temp"),
            .title = QStringLiteral("Temperature in Kelvin from Degrees Celsius Conversion "),
            .heading = {namedSymbol(QStringLiteral("Label1"),
                                    QStringLiteral("K = (degrees celcius) + 273"))},
            .boxes = {box(t1), equals, box(t2), symbol(QStringLiteral(" + 273"))},
            .inputs = {{t2, QStringLiteral("degrees Celsius"),
                        QStringLiteral("temperature in degrees Celsius")}},
            .resultSymbol = QStringLiteral("K"),
            .resultQuantity = QStringLiteral("temperature in kelvin"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                return c.leading(t2) + 273.0;
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command10")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("density"),
            .title = QStringLiteral("Density of a Material "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("D =")),
                        fraction({symbol(QStringLiteral("m"))}, {symbol(QStringLiteral("v"))})},
            .boxes = quotientRow(t2, t3),
            .inputs = {{t2, QStringLiteral("m"), QStringLiteral("mass")},
                       {t3, QStringLiteral("v"), QStringLiteral("volume")}},
            .resultSymbol = QStringLiteral("D"),
            .resultQuantity = QStringLiteral("density"),
            .compute = quotient(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command5")},
            .backCaption = back,
            .calculateName = QStringLiteral("Command3"),
        },
        {
            .formName = QStringLiteral("Electric"),
            .title = QStringLiteral("Electric Current"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("I = ")),
                        fraction({symbol(QStringLiteral("q"))}, {symbol(QStringLiteral("t"))})},
            .boxes = quotientRow(t2, t3),
            .inputs = {{t2, QStringLiteral("q"), QStringLiteral("charge")},
                       {t3, QStringLiteral("t"), QStringLiteral("time")}},
            .resultSymbol = QStringLiteral("I"),
            .resultQuantity = QStringLiteral("current"),
            .compute = quotient(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command4"),
                           .caption = QStringLiteral("Electric Current ")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("Adibiatic"),
            .title = QStringLiteral("Adibiatic change"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("PV = k"))},
            .boxes = {box(t2), box(t3), equals, box(t1)},
            .inputs = {{t2, QStringLiteral("P"), QStringLiteral("pressure")},
                       {t3, QStringLiteral("V"), QStringLiteral("volume")}},
            .resultSymbol = QStringLiteral("k"),
            .resultQuantity = QStringLiteral("constant"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command6")},
            .backCaption = back,
        },
    };
}

} // namespace norq
