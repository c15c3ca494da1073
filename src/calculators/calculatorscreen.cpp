#include "calculatorscreen.h"

#include "shell/formulaview.h"
#include "shell/resultbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {
namespace {

QFont formulaFont(const QFont& base, double scale) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setPointSizeF(base.pointSizeF() * scale);
    return font;
}

} // namespace

CalculatorScreen::CalculatorScreen(const CalculatorDefinition& definition,
                                   ScreenCatalogue& catalogue)
    : Screen(definition.formName, catalogue)
    , m_definition(definition) {
    setWindowTitle(definition.title);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(16);

    auto* heading = new FormulaView(definition.heading, formulaFont(font(), 2.0), central);
    heading->setObjectName(QStringLiteral("Heading"));
    layout->addWidget(heading);

    auto* boxes = new FormulaView(definition.boxes, formulaFont(font(), 1.5), central);
    layout->addWidget(boxes);

    // Selectable, so a student can copy the working; Tab reaches it after the result. One
    // line that the window widens for: a wrapped label would not make the window taller.
    m_worked = new QLabel(central);
    m_worked->setObjectName(QStringLiteral("lblWorked"));
    m_worked->setTextFormat(Qt::PlainText);
    m_worked->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_worked->setAlignment(Qt::AlignCenter);
    m_worked->setAccessibleName(QStringLiteral("Worked line"));
    m_worked->setAccessibleDescription(
        QStringLiteral("The formula with the values as read, and the result"));
    layout->addWidget(m_worked);

    if (!definition.termsOfReference.isEmpty()) {
        auto* terms = new QGroupBox(QStringLiteral("Terms of Reference"), central);
        terms->setObjectName(QStringLiteral("Frame1"));
        auto* lines = new QVBoxLayout(terms);
        int number = 1;
        for (const QString& line : definition.termsOfReference) {
            auto* label = new QLabel(line, terms);
            label->setObjectName(QStringLiteral("Label%1").arg(number++));
            lines->addWidget(label);
        }
        layout->addWidget(terms);
    }

    auto* buttons = new QHBoxLayout;
    auto* calculateButton = new QPushButton(definition.calculateCaption, central);
    calculateButton->setObjectName(definition.calculateName);
    calculateButton->setDefault(true);
    connect(calculateButton, &QPushButton::clicked, this, &CalculatorScreen::calculate);
    auto* backButton = addNavigationButton(central, QStringLiteral("Command1"),
                                           definition.backCaption, definition.parent);
    buttons->addStretch();
    buttons->addWidget(calculateButton);
    buttons->addWidget(backButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    setCentralWidget(central);

    m_output = findChild<QLineEdit*>(QStringLiteral("Text1"));
    keepWholeResultVisible(m_output);
    m_output->setAccessibleName(definition.resultSymbol);
    m_output->setAccessibleDescription(
        boxDescription(definition.resultSymbol, definition.resultQuantity, definition.resultUnit));
    QWidget* previous = nullptr;
    for (const CalculatorInput& input : definition.inputs) {
        auto* inputBox = findChild<QLineEdit*>(input.box);
        inputBox->setAccessibleName(input.symbol);
        const QString description = boxDescription(input.symbol, input.quantity, input.unit);
        inputBox->setAccessibleDescription(description);
        inputBox->setToolTip(description);
        connect(inputBox, &QLineEdit::returnPressed, calculateButton, &QPushButton::click);
        // Tab goes through the inputs in the order the formula names them.
        if (previous)
            setTabOrder(previous, inputBox);
        previous = inputBox;
    }
    setTabOrder(previous, calculateButton);
    setTabOrder(calculateButton, backButton);
    setTabOrder(backButton, m_output);
    setTabOrder(m_output, m_worked);
    findChild<QLineEdit*>(definition.inputs.front().box)->setFocus();

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
    statusBar()->setSizeGripEnabled(false);
}

void CalculatorScreen::calculate() {
    Calculation calculation(
        [this](const QString& box) { return findChild<QLineEdit*>(box)->text(); },
        [this](const QString& box) { return symbolOf(box); });
    const Calculation::Outcome outcome = calculation.finish(
        m_definition.compute(calculation), m_definition.resultSymbol, workedUnit(m_definition));
    m_worked->setText(outcome.worked);
    // A screen reader reads the line itself, not what it is for.
    m_worked->setAccessibleName(outcome.worked);
    if (!outcome.text) {
        // Why there is no result matters more than how a box was read.
        statusBar()->showMessage(outcome.problem);
        return;
    }
    m_output->setText(*outcome.text);
    QStringList focusOrder;
    for (const CalculatorInput& input : m_definition.inputs)
        focusOrder << input.box;
    const QString hint = calculation.hint(focusOrder);
    if (hint.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hint);
}

QString CalculatorScreen::symbolOf(const QString& box) const {
    const auto& inputs = m_definition.inputs;
    const auto input =
        std::find_if(inputs.cbegin(), inputs.cend(),
                     [&box](const CalculatorInput& each) { return each.box == box; });
    return input == inputs.cend() ? box : input->symbol;
}

} // namespace norq
