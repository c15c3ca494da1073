// The math helper's area and volume calculators.

#include "definitionhelpers.h"

#include <cmath>

namespace norq {

using namespace definitions;

std::vector<CalculatorDefinition> mathCalculators() {
    const QString parent = QStringLiteral("Math");
    const QString back = QStringLiteral("Back To List of Math Equations");
    const QString t1 = QStringLiteral("Text1");
    const QString t2 = QStringLiteral("Text2");
    const QString t3 = QStringLiteral("Text3");
    const QString t4 = QStringLiteral("Text4");
    const FormulaPiece equals = symbol(QStringLiteral("="));
    // The figure the circle screen shows in front of the radius box.
    constexpr double pi = 3.14159;

    return {
        {
            .formName = QStringLiteral("rectangle"),
            .title = QStringLiteral("Area of a rectangle"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("A = lw"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("l"), QStringLiteral("length")},
                       {t3, QStringLiteral("w"), QStringLiteral("width")}},
            .resultSymbol = QStringLiteral("A"),
            .resultQuantity = QStringLiteral("area"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command13")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("parallelogram"),
            .title = QStringLiteral("Area of a parallelogram"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("A = bh"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("b"), QStringLiteral("base")},
                       {t3, QStringLiteral("h"), QStringLiteral("height")}},
            .resultSymbol = QStringLiteral("A"),
            .resultQuantity = QStringLiteral("area"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command2")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("circle2"),
            .title = QStringLiteral("Area of a circle "),
            .heading = {namedSymbol(QStringLiteral("Label1"), text(u"A = π(pi) r")),
                        superscript(QStringLiteral("2"))},
            .boxes = {box(t1), equals, symbol(QStringLiteral("3.14159")), box(t3),
                      superscript(QStringLiteral("2"))},
            .inputs = {{t3, QStringLiteral("r"), QStringLiteral("radius")}},
            .resultSymbol = QStringLiteral("A"),
            .resultQuantity = QStringLiteral("area"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                return std::pow(c.leading(t3), 2.0) * pi;
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command4")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("triangle"),
            .title = QStringLiteral("Area of a triangle "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("A = 1/2b*h"))},
            .boxes = {box(t1), equals, symbol(QStringLiteral("1/2")), box(t2), box(t3)},
            .inputs = {{t2, QStringLiteral("b"), QStringLiteral("base")},
                       {t3, QStringLiteral("h"), QStringLiteral("height")}},
            .resultSymbol = QStringLiteral("A"),
            .resultQuantity = QStringLiteral("area"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                return (c.leading(t2) * 0.5) * c.leading(t3);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command5")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("cuboid"),
            .title = QStringLiteral("Volume of a cuboid "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("V = lhw"))},
            .boxes = {box(t1), equals, box(t2), box(t3), box(t4)},
            .inputs = {{t2, QStringLiteral("l"), QStringLiteral("length")},
                       {t3, QStringLiteral("h"), QStringLiteral("height")},
                       {t4, QStringLiteral("w"), QStringLiteral("width")}},
            .resultSymbol = QStringLiteral("V"),
            .resultQuantity = QStringLiteral("volume"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                return (c.leading(t2) * c.leading(t3)) * c.leading(t4);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command6")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("prism"),
            .title = QStringLiteral("Volume of a prism"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("V = Bh"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("B"), QStringLiteral("base area")},
                       {t3, QStringLiteral("h"), QStringLiteral("height")}},
            .resultSymbol = QStringLiteral("V"),
            .resultQuantity = QStringLiteral("volume"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command8")},
            .backCaption = back,
        },
    };
}

} // namespace norq
