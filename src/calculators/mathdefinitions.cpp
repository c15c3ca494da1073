// The math helper's area and volume calculators.

#include "definitionhelpers.h"

#include <numbers>

namespace norq {

using namespace definitions;

// Returns the math helper's six area and volume definitions in list order. All six share one
// parent and one back caption, and their list buttons name only a control, with no caption or
// height set.
std::vector<CalculatorDefinition> mathCalculators() {
    // The same text as MathMainScreen::form, which that screen passes to listEntries to build its
    // grid.
    const QString parent = QStringLiteral("Math");
    // Used as the backCaption of all six entries.
    const QString back = QStringLiteral("&Back To List of Math Equations");
    // Text1 is never an input: every row begins with it, left of the equals sign. Text4 appears
    // only in the cuboid, the one calculator with three inputs.
    const QString t1 = QStringLiteral("Text1");
    // The circle has no Text2. Its radius is Text3, so its row runs straight from π to that box.
    const QString t2 = QStringLiteral("Text2");
    const QString t3 = QStringLiteral("Text3");
    const QString t4 = QStringLiteral("Text4");
    // Used where a row is spelled out piece by piece; productRow builds its own equals symbol.
    const FormulaPiece equals = symbol(QStringLiteral("="));
    // π to double precision: a result written to 15 digits must be right to 15 digits.
    const Term pi = constant(std::numbers::pi, text(u"π"));

    // Rectangle, parallelogram and prism differ only in names and symbols. Each uses
    // productRow(t2, t3) and product(t2, t3), so 4 and 3 give 12. The circle passes Text3's value
    // through square and multiplies by π. The cuboid multiplies Text2, Text3 and Text4 in box
    // order, so 2, 3 and 4 give 24.
    return {
        {
            .formName = QStringLiteral("rectangle"),
            .title = QStringLiteral("Area of a rectangle"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("A = lw"))},
            .boxes = productRow(t2, t3),
            .inputs =
                {{.box = t2, .symbol = QStringLiteral("l"), .quantity = QStringLiteral("length")},
                 {.box = t3, .symbol = QStringLiteral("w"), .quantity = QStringLiteral("width")}},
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
            .inputs =
                {{.box = t2, .symbol = QStringLiteral("b"), .quantity = QStringLiteral("base")},
                 {.box = t3, .symbol = QStringLiteral("h"), .quantity = QStringLiteral("height")}},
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
            .boxes = {box(t1), equals, symbol(text(u"π")), box(t3),
                      superscript(QStringLiteral("2"))},
            .inputs = {{.box = t3,
                        .symbol = QStringLiteral("r"),
                        .quantity = QStringLiteral("radius")}},
            .resultSymbol = QStringLiteral("A"),
            .resultQuantity = QStringLiteral("area"),
            .compute = [=](Calculation& c) { return pi * square(c.leading(t3)); },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command4")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("triangle"),
            .title = QStringLiteral("Area of a triangle "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("A = 1/2b*h"))},
            .boxes = {box(t1), equals, symbol(QStringLiteral("1/2")), box(t2), box(t3)},
            .inputs =
                {{.box = t2, .symbol = QStringLiteral("b"), .quantity = QStringLiteral("base")},
                 {.box = t3, .symbol = QStringLiteral("h"), .quantity = QStringLiteral("height")}},
            .resultSymbol = QStringLiteral("A"),
            .resultQuantity = QStringLiteral("area"),
            // The base is halved first, then multiplied by the height.
            .compute =
                [=](Calculation& c) {
                    // With b = 4 and h = 3 the product runs left to right: 0.5 × 4 = 2, then 2 × 3
                    // = 6. The constant is given the text ½, while the row on screen shows the
                    // fixed symbol 1/2.
                    return constant(0.5, text(u"½")) * c.leading(t2) * c.leading(t3);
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
            .inputs =
                {{.box = t2, .symbol = QStringLiteral("l"), .quantity = QStringLiteral("length")},
                 {.box = t3, .symbol = QStringLiteral("h"), .quantity = QStringLiteral("height")},
                 {.box = t4, .symbol = QStringLiteral("w"), .quantity = QStringLiteral("width")}},
            .resultSymbol = QStringLiteral("V"),
            .resultQuantity = QStringLiteral("volume"),
            .compute =
                [=](Calculation& c) { return c.leading(t2) * c.leading(t3) * c.leading(t4); },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command6")},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("prism"),
            .title = QStringLiteral("Volume of a prism"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("V = Bh"))},
            .boxes = productRow(t2, t3),
            .inputs = {{.box = t2,
                        .symbol = QStringLiteral("B"),
                        .quantity = QStringLiteral("base area")},
                       {.box = t3,
                        .symbol = QStringLiteral("h"),
                        .quantity = QStringLiteral("height")}},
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
