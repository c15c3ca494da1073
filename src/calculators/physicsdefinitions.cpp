// The physics helper's calculators. Each compute function follows the exact order of its
// formula's steps; where a step's value goes through text, it is rounded to 15 significant
// digits as it was when written into a box and read back.

#include "definitionhelpers.h"

#include <cmath>

namespace norq {

using namespace definitions;

// Returns the physics helper's fourteen definitions in list order. All share the parent
// frmPhysicsMain and the back caption Back, except the Schwarzschild entry, which alone sets its
// own back caption and a termsOfReference list. Only the electric-field acceleration and Zurich
// entries give a list-button caption; the rest set just a control and a height.
std::vector<CalculatorDefinition> physicsCalculators() {
    const QString parent = QStringLiteral("frmPhysicsMain");
    const QString back = QStringLiteral("Back");
    // Text1 is never an input: every row starts with it and the equals sign, and the inputs fill
    // Text2 to Text4.
    const QString t1 = QStringLiteral("Text1");
    const QString t2 = QStringLiteral("Text2");
    const QString t3 = QStringLiteral("Text3");
    const QString t4 = QStringLiteral("Text4");
    // Used by the rows spelled out piece by piece; productRow and quotientRow add their own equals
    // symbol.
    const FormulaPiece equals = symbol(QStringLiteral("="));

    // The fourteen heightTwips sum to 5730: two of 495, one of 615 and eleven of 375. Stacked by
    // stackedTops with 15 twips of overlap, the last button's top is 5730 − 375 − 13 × 15 = 5160
    // and its bottom is 5535. scrollMaximumFor(5535, 3360) then gives the 2150 that
    // PageScrollGeometry takes by default.
    return {
        {
            .formName = QStringLiteral("ElectricFieldAcceleration"),
            .title = QStringLiteral("Acceleration of a particle in an electric field"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("a =")),
                        fraction({symbol(QStringLiteral("qE"))}, {symbol(QStringLiteral("m"))})},
            .boxes = {box(t1), equals, fraction({box(t2), box(t3)}, {box(t4)})},
            .inputs = {{t2, QStringLiteral("q"), QStringLiteral("charge")},
                       {t3, QStringLiteral("E"), QStringLiteral("electric field strength")},
                       {t4, QStringLiteral("m"), QStringLiteral("mass")}},
            .resultSymbol = QStringLiteral("a"),
            .resultQuantity = QStringLiteral("acceleration"),
            .compute = [=](Calculation& c) -> std::optional<double> {
                // q × E goes through c.checked first; when that fails, the division by m is never
                // reached. With q = 2, E = 3 and m = 4 the product is 6 and the result 1.5.
                const auto chargeTimesField = c.checked(c.leading(t2) * c.leading(t3));
                if (!chargeTimesField)
                    return std::nullopt;
                // m is read with leading and not passed through checked. For m = 0 the double
                // division yields an infinity, or NaN when q × E is also 0.
                return *chargeTimesField / c.leading(t4);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command1"),
                           .caption =
                               QStringLiteral("Acceleration of a particle in an electric field "),
                           .heightTwips = 495},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("BeatFrequency"),
            .title = QStringLiteral("Beat Frequency "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("f = f1 - f2"))},
            .boxes = {box(t1), equals, box(t2), symbol(text(u"−")), box(t3)},
            .inputs = {{t2, QStringLiteral("f1"), QStringLiteral("first frequency")},
                       {t3, QStringLiteral("f2"), QStringLiteral("second frequency")}},
            .resultSymbol = QStringLiteral("f"),
            .resultQuantity = QStringLiteral("beat frequency"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                // No absolute value is taken: f1 = 436 and f2 = 440 give −4, so the order of the
                // boxes decides the sign. This step calls only leading, so the calculation is
                // taken as const.
                return c.leading(t2) - c.leading(t3);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command2"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("AngularMomemtum"),
            .title = QStringLiteral("Angular Momentum "),
            .heading = {namedSymbol(QStringLiteral("Label1"),
                                    QStringLiteral("M = Iw , or M= I x W"))},
            .boxes = {box(t1), equals, box(t2), symbol(QStringLiteral("X")), box(t3)},
            .inputs = {{t2, QStringLiteral("I"), QStringLiteral("moment of inertia")},
                       {t3, text(u"ω"), QStringLiteral("angular velocity")}},
            .resultSymbol = QStringLiteral("M"),
            .resultQuantity = QStringLiteral("angular momentum"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command3"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("DeBroglieWavelength"),
            .title = QStringLiteral("De Broglie Wavelength "),
            .heading = {symbol(text(u"λ")), symbol(QStringLiteral("=")),
                        fraction({symbol(QStringLiteral("h"))}, {symbol(QStringLiteral("mv"))})},
            .boxes = {box(t1), equals, fraction({box(t2)}, {box(t3), box(t4)})},
            .inputs = {{t2, QStringLiteral("h"), QStringLiteral("Planck constant")},
                       {t3, QStringLiteral("m"), QStringLiteral("mass")},
                       {t4, QStringLiteral("v"), QStringLiteral("velocity")}},
            .resultSymbol = text(u"λ"),
            .resultQuantity = QStringLiteral("wavelength"),
            .compute = [=](Calculation& c) -> std::optional<double> {
                // Only the denominator's m and v are read with strict; h comes from leading. When
                // m fails, v is never read, and either failure ends the calculation with no
                // result.
                const auto m = c.strict(t3);
                const auto v = m ? c.strict(t4) : std::nullopt;
                // One test covers both reads, because v is empty whenever m is.
                if (!v)
                    return std::nullopt;
                // The product m × v is the step that goes through text, so the divisor is that
                // rounded momentum, not the exact product. With m = 2 and v = 3 it is 6.
                const auto momentum = c.throughText(*m * *v);
                if (!momentum)
                    return std::nullopt;
                // With h = 12 and a momentum of 6, λ = 2.
                return c.leading(t2) / *momentum;
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command4"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("Centripetal"),
            .title = QStringLiteral("Centripetal acceleration "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("a =")),
                        fraction({symbol(QStringLiteral("v")), superscript(QStringLiteral("2"))},
                                 {symbol(QStringLiteral("r"))})},
            .boxes = {box(t1), equals,
                      fraction({box(t3), superscript(QStringLiteral("2"))}, {box(t2)})},
            .inputs = {{t3, QStringLiteral("v"), QStringLiteral("speed")},
                       {t2, QStringLiteral("r"), QStringLiteral("radius")}},
            .resultSymbol = QStringLiteral("a"),
            .resultQuantity = QStringLiteral("centripetal acceleration"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                // v is Text3 and r is Text2, so the inputs list v first, in the order the row
                // shows them. With v = 3 and r = 2, 3² / 2 = 4.5.
                return std::pow(c.leading(t3), 2.0) / c.leading(t2);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command5"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("massenergy"),
            .title = QStringLiteral("Einstein's relativistic mass-energy relation"),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("E = mc")),
                        superscript(QStringLiteral("2"))},
            .boxes = {box(t1), equals, box(t2), box(t3), superscript(QStringLiteral("2"))},
            .inputs = {{t2, QStringLiteral("m"), QStringLiteral("mass")},
                       {t3, QStringLiteral("c"), QStringLiteral("speed of light")}},
            .resultSymbol = QStringLiteral("E"),
            .resultQuantity = QStringLiteral("energy"),
            .compute = [=](const Calculation& c) -> std::optional<double> {
                // c is squared by std::pow before the multiplication: m = 2 and c = 3 give 2 × 9 =
                // 18.
                return c.leading(t2) * std::pow(c.leading(t3), 2.0);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command6"), .heightTwips = 495},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("ElectricMagneticField"),
            .title = QStringLiteral(
                "Electric field and magnetic field relationship for an electromagnetic wave "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("E = cB"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("c"), QStringLiteral("speed of light")},
                       {t3, QStringLiteral("B"), QStringLiteral("magnetic field strength")}},
            .resultSymbol = QStringLiteral("E"),
            .resultQuantity = QStringLiteral("electric field strength"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command7"), .heightTwips = 615},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("newtonsecondlaw"),
            .title = QStringLiteral("Newton's Second Law (Force) "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("F = ma"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("m"), QStringLiteral("mass")},
                       {t3, QStringLiteral("a"), QStringLiteral("acceleration")}},
            .resultSymbol = QStringLiteral("F"),
            .resultQuantity = QStringLiteral("force"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command8"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("springconstant"),
            .title = QStringLiteral("Spring Constant "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("k =")),
                        fraction({symbol(QStringLiteral("F"))}, {symbol(QStringLiteral("x"))})},
            .boxes = quotientRow(t2, t3),
            .inputs = {{t2, QStringLiteral("F"), QStringLiteral("force")},
                       {t3, QStringLiteral("x"), QStringLiteral("extension")}},
            .resultSymbol = QStringLiteral("k"),
            .resultQuantity = QStringLiteral("spring constant"),
            .compute = quotient(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command9"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("Stress"),
            .title = QStringLiteral("Stress "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("Stress =")),
                        fraction({symbol(QStringLiteral("F"))}, {symbol(QStringLiteral("A"))})},
            .boxes = quotientRow(t2, t3),
            .inputs = {{t2, QStringLiteral("F"), QStringLiteral("force")},
                       {t3, QStringLiteral("A"), QStringLiteral("area")}},
            .resultSymbol = QStringLiteral("Stress"),
            .resultQuantity = QStringLiteral("stress"),
            .compute = quotient(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command10"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("torque"),
            .title = QStringLiteral("Torque on a current loop"),
            .heading = {symbol(text(u"τ")),
                        namedSymbol(QStringLiteral("Label4"), QStringLiteral("= m X b"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("m"), QStringLiteral("magnetic moment")},
                       {t3, QStringLiteral("b"), QStringLiteral("magnetic field strength")}},
            .resultSymbol = text(u"τ"),
            .resultQuantity = QStringLiteral("torque"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command11"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("Voltage"),
            .title = QStringLiteral("Voltage Equation "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("V = IR"))},
            .boxes = productRow(t2, t3),
            .inputs = {{t2, QStringLiteral("I"), QStringLiteral("current")},
                       {t3, QStringLiteral("R"), QStringLiteral("resistance")}},
            .resultSymbol = QStringLiteral("V"),
            .resultQuantity = QStringLiteral("voltage"),
            .compute = product(t2, t3),
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command12"), .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("Zurich"),
            .title = QStringLiteral("Zurich Sunspot Number "),
            .heading = {namedSymbol(QStringLiteral("Label1"), QStringLiteral("R =  k(f + 10g)"))},
            .boxes = {box(t1), equals, box(t2), symbol(QStringLiteral("(")), box(t3),
                      symbol(QStringLiteral("+ 10")), box(t4), symbol(QStringLiteral(")"))},
            .inputs = {{t2, QStringLiteral("k"), QStringLiteral("observatory factor")},
                       {t3, QStringLiteral("f"), QStringLiteral("number of individual spots")},
                       {t4, QStringLiteral("g"), QStringLiteral("number of sunspot groups")}},
            .resultSymbol = QStringLiteral("R"),
            .resultQuantity = QStringLiteral("sunspot number"),
            .compute = [=](Calculation& c) -> std::optional<double> {
                // g is the only input read with strict, and 10g is the only step that goes through
                // text. k and f are read afterwards, so a failed g leaves them unread.
                const auto groups = c.strict(t4);
                if (!groups)
                    return std::nullopt;
                // With g = 3 the text step gives 30.
                const auto tenGroups = c.throughText(*groups * 10.0);
                if (!tenGroups)
                    return std::nullopt;
                const double k = c.leading(t2);
                const double f = c.leading(t3);
                // The sum is formed first and multiplied by k last: k = 0.5, f = 20 and g = 3 give
                // (20 + 30) × 0.5 = 25.
                return (f + *tenGroups) * k;
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command13"),
                           .caption = QStringLiteral("Zurich sunspot number "),
                           .heightTwips = 375},
            .backCaption = back,
        },
        {
            .formName = QStringLiteral("Schwarzschild"),
            .title = QStringLiteral("Schwarzschild Black Hole Radius"),
            .heading = {namedSymbol(QStringLiteral("Label5"), QStringLiteral("rs =")),
                        fraction({symbol(QStringLiteral("2Gm"))},
                                 {symbol(QStringLiteral("c")), superscript(QStringLiteral("2"))})},
            .boxes = {box(t1), equals,
                      fraction({symbol(QStringLiteral("2")), box(t2), box(t3)},
                               {box(t4), superscript(QStringLiteral("2"))})},
            .inputs = {{t2, QStringLiteral("G"), QStringLiteral("gravitational constant")},
                       {t3, QStringLiteral("m"), QStringLiteral("mass of the gravitating object")},
                       {t4, QStringLiteral("c"), QStringLiteral("speed of light")}},
            .resultSymbol = QStringLiteral("rs"),
            .resultQuantity = QStringLiteral("Schwarzschild radius"),
            .compute = [=](Calculation& c) -> std::optional<double> {
                // G is doubled by adding it to itself, then multiplied by m.
                const auto numerator = c.checked((c.leading(t2) + c.leading(t2)) * c.leading(t3));
                // Only 2Gm is checked. When it fails no result is returned and c is never read.
                if (!numerator)
                    return std::nullopt;
                // c² comes from std::pow and is not passed through checked: G = 1, m = 2 and c = 2
                // give 4 / 4 = 1.
                return *numerator / std::pow(c.leading(t4), 2.0);
            },
            .parent = parent,
            .listButton = {.control = QStringLiteral("Command17"), .heightTwips = 375},
            .backCaption = QStringLiteral("Back To Physics Main"),
            .termsOfReference = {QStringLiteral("rs is the Schwarzschild radius"),
                                 QStringLiteral("G is the gravitational constant"),
                                 QStringLiteral("m is the mass of the gravitating object"),
                                 QStringLiteral("c is the speed of light")},
        },
    };
}

} // namespace norq
