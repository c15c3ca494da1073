/*
 * Builds a screen that teaches the weight of one element in a compound sample through a worked
 * example, then calculates it for the student's own numbers. The constructor stacks two framed
 * texts, the example formula and the student's formula, and makeInputLine keeps the four boxes of
 * that formula by their object names. Calculate, or Return in any of the three input boxes, runs
 * calculate. It reads a leading number from each box and divides then multiplies under a
 * floating-point check. It then writes either the result or a status-bar message naming the
 * failure.
 */
#include "chemistry/weightcompoundscreen.h"

#include "calculation/formula.h"
#include "numbers/numericconversions.h"
#include "shell/formulaview.h"
#include "shell/resultbox.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cfenv>

namespace norq {
namespace {

// The example is for display only; its parts are named so the constructor can find Label4 and
// align it with the student's line.
QWidget* makeWorkedExample(QWidget* parent) {
    const Formula example = {
        namedSymbol(QStringLiteral("Label4"), QStringLiteral("Weight of C in compound  =")),
        fraction(
            {namedSymbol(QStringLiteral("Label5"), QStringLiteral("12.01 (molar mass of C)"))},
            {namedSymbol(QStringLiteral("Label6"), QStringLiteral("44.01 (molar mass of CO2)"))}),
        namedSymbol(QStringLiteral("Label7"), QStringLiteral(" X 10.35mg of CO2")),
        namedSymbol(QStringLiteral("Label8"), QStringLiteral("= 2.824 mg C")),
    };
    return new FormulaView(example, parent->font(), parent);
}

// The result of findChild is used without a check, so the formula must contain a label with this
// object name.
void describeSign(const QWidget* formula, const QString& name, const QString& meaning) {
    formula->findChild<QLabel*>(name)->setAccessibleName(meaning);
}

// Finds a box that the formula view made for this name and gives it a width, an accessible name
// and a tooltip; as with describeSign, the box must exist. Inputs are 120 pixels wide and the
// result box 150.
QLineEdit* describedBox(const QWidget* formula, const QString& name, const QString& accessibleName,
                        const QString& description, int width = 120) {
    auto* input = formula->findChild<QLineEdit*>(name);
    input->setFixedWidth(width);
    input->setAccessibleName(accessibleName);
    input->setAccessibleDescription(description);
    input->setToolTip(description);
    return input;
}

// Reads the flags raised by the arithmetic in calculate, which calls it as soon as the check
// fails. Division by zero is tested first, so 12.01 / 0 reports a zero compound mass; 0 / 0 raises
// FE_INVALID instead and is told apart by both inputs being 0. With neither flag set, the failure
// is reported as a result too large.
QString whyItFailed(double elementMass, double compoundMass) {
    if (std::fetestexcept(FE_DIVBYZERO))
        return QStringLiteral("Cannot divide by zero: the molar mass of the compound is 0.");
    if (std::fetestexcept(FE_INVALID)) {
        if (elementMass == 0 && compoundMass == 0)
            return QStringLiteral("Cannot divide 0 by 0: both molar masses count as 0.");
        return QStringLiteral("The numbers are too large to calculate with.");
    }
    return QStringLiteral("The result is too large to calculate.");
}

} // namespace

WeightCompoundScreen::WeightCompoundScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(
        QStringLiteral("Norq Chemistry Helper - Finding Weights of Elements in Compounds"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(10);

    auto* topRow = new QHBoxLayout;
    topRow->addStretch();
    QPushButton* back =
        addNavigationButton(central, QStringLiteral("Command1"), QStringLiteral("&Back To Main"),
                            QStringLiteral("frmChemistry"));
    topRow->addWidget(back);
    layout->addLayout(topRow);

    layout->addWidget(makeFramedText(
        QStringLiteral("Frame1"), QStringLiteral("Introduction"), QStringLiteral("Label1"),
        QStringLiteral("Say if you had a compounds like CO2 and you wanted to know what weight of "
                       "that compound contained carbon (C). It is very easy to figure it out, as "
                       "for other compounds too."),
        central));
    layout->addWidget(makeFramedText(
        QStringLiteral("Frame2"), QStringLiteral("Solution"), QStringLiteral("Label2"),
        QStringLiteral("Find out what quantity of the CO2 you had, for example = 10.35mg of CO2.  "
                       "To find out how much of it is C, you should get C molar mass (12.01) and "
                       "molar mass of CO2."),
        central));

    // Column 0 is a 16-pixel indent for the two formulas and column 1 takes the spare width; the
    // two headings span both columns, so they start further left than the formulas.
    auto* equations = new QGridLayout;
    equations->setHorizontalSpacing(8);
    equations->setVerticalSpacing(12);
    equations->setColumnMinimumWidth(0, 16);
    equations->setColumnStretch(1, 1);
    equations->addWidget(makeLabel(QStringLiteral("Label3"),
                                   QStringLiteral("Put the numbers in  an equation like so..."),
                                   central),
                         0, 0, 1, 2);
    QWidget* example = makeWorkedExample(central);
    equations->addWidget(example, 1, 1, Qt::AlignLeft);
    equations->addWidget(
        makeLabel(QStringLiteral("Label10"),
                  QStringLiteral("OR Enter The Values Below, And Let The Program Do It :)"),
                  central),
        2, 0, 1, 2);
    // This call must come before the connections and tab order below, because makeInputLine is
    // what sets the four box pointers, which are null until then.
    QWidget* inputLine = makeInputLine(central);
    equations->addWidget(inputLine, 3, 1, Qt::AlignLeft);
    layout->addLayout(equations);

    // The student's line reads as a copy of the worked example: both "=" stand in one column.
    QLabel* leads[] = {example->findChild<QLabel*>(QStringLiteral("Label4")),
                       inputLine->findChild<QLabel*>(QStringLiteral("Label11"))};
    // Both formulas must exist by now, since Label11 lives in the view that makeInputLine builds.
    const int leadWidth = std::max(leads[0]->sizeHint().width(), leads[1]->sizeHint().width());
    for (QLabel* lead : leads) {
        lead->setMinimumWidth(leadWidth);
        lead->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto* calculateButton = new QPushButton(QStringLiteral("Calculate"), central);
    calculateButton->setObjectName(QStringLiteral("Command2"));
    connect(calculateButton, &QPushButton::clicked, this, &WeightCompoundScreen::calculate);
    layout->addWidget(calculateButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    setCentralWidget(central);

    // The result box is left out, so Return there does nothing, and only the three inputs trigger
    // a calculation.
    for (QLineEdit* input : {m_elementMass, m_compoundMass, m_sampleWeight})
        connect(input, &QLineEdit::returnPressed, calculateButton, &QPushButton::click);
    // Tab goes from Back through the inputs in the formula's reading order (element, compound,
    // sample), then to the result and to Calculate.
    setTabOrder(back, m_elementMass);
    setTabOrder(m_elementMass, m_compoundMass);
    setTabOrder(m_compoundMass, m_sampleWeight);
    setTabOrder(m_sampleWeight, m_result);
    setTabOrder(m_result, calculateButton);

    // Exit closes only this screen.
    addCommand(QStringLiteral("mnuExit"), QStringLiteral("Exit"), [this] { unloadThisScreen(); });
    statusBar()->setSizeGripEnabled(false);
}

// Builds the student's formula and stores its four boxes in the members; the constructor depends
// on this having run before it wires the boxes up.
QWidget* WeightCompoundScreen::makeInputLine(QWidget* parent) {
    const Formula line = {
        namedSymbol(QStringLiteral("Label11"),
                    QStringLiteral("Weight of chemical  in compound  =")),
        fraction({box(QStringLiteral("Text1"))}, {box(QStringLiteral("Text2"))},
                 QStringLiteral("Line1")),
        namedSymbol(QStringLiteral("Line2"), QStringLiteral("×")),
        box(QStringLiteral("Text3")),
        namedSymbol(QStringLiteral("Line4"), QStringLiteral("=")),
        box(QStringLiteral("Text4")),
    };
    auto* view = new FormulaView(line, parent->font(), parent);
    // The bar and the signs answer to the control names of the form's lines.
    describeSign(view, QStringLiteral("Line2"), QStringLiteral("times"));
    describeSign(view, QStringLiteral("Line4"), QStringLiteral("equals"));
    m_elementMass =
        describedBox(view, QStringLiteral("Text1"), QStringLiteral("molar mass of the element"),
                     QStringLiteral("The molar mass of the element in g/mol, such as 12.01 for C"));
    m_compoundMass =
        describedBox(view, QStringLiteral("Text2"), QStringLiteral("molar mass of the compound"),
                     QStringLiteral("The molar mass of the whole compound in g/mol, "
                                    "such as 44.01 for CO2"));
    m_sampleWeight =
        describedBox(view, QStringLiteral("Text3"), QStringLiteral("weight of the compound sample"),
                     QStringLiteral("The weight of the compound sample in any unit, "
                                    "such as 10.35 for 10.35 mg"));
    m_result = describedBox(view, QStringLiteral("Text4"), QStringLiteral("result"),
                            QStringLiteral("The weight of the element in the sample, in the unit "
                                           "of the sample weight"),
                            150);
    keepWholeResultVisible(m_result);
    return view;
}

// With 12.01, 44.01 and 10.35 typed, the result is 12.01 / 44.01 × 10.35 ≈ 2.8244, matching the
// worked example's 2.824 mg C.
void WeightCompoundScreen::calculate() {
    const FloatingPointCheck check;
    const double compoundMass = leadingNumber(m_compoundMass->text());
    const double sampleWeight = leadingNumber(m_sampleWeight->text());
    const double elementMass = leadingNumber(m_elementMass->text());
    const double result = (elementMass / compoundMass) * sampleWeight;
    // On failure the earlier result stays in Text4 and only the status bar changes.
    if (!check.passed(result)) {
        statusBar()->showMessage(whyItFailed(elementMass, compoundMass));
        return;
    }
    m_result->setText(numberToText(result));
    // A success clears any failure message from an earlier attempt.
    statusBar()->clearMessage();
}

} // namespace norq
