/*
 * Multiplies the atomic mass of one typed element symbol by a typed whole number of atoms and
 * shows the product in g/mol. calculate reads both boxes and has extractMass look the symbol up in
 * the element database at every press. It then checks the quantity and the product, and writes the
 * result and a status-bar hint. A symbol the database lacks weighs 0 and is explained by
 * unknownSymbolHint. A database failure is reported in a message box from extractMass.
 */
#include "chemistry/molarmassscreen.h"

#include "elements/elementstore.h"
#include "elements/elementtable.h"
#include "numbers/numericconversions.h"
#include "numbers/typedtext.h"
#include "platform/runtimeservices.h"
#include "shell/resultbox.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace norq {
namespace {

// Why a symbol gave 0: most often a student typed the element's name.
QString unknownSymbolHint(const QString& typed) {
    // Symbols are at most three letters and names under fifteen: a longer text is shown cut.
    QString hint = QStringLiteral("No element has the symbol “%1”.").arg(shownTyped(typed, 32));
    // When the typed text is an element's name rather than its symbol, the hint goes on to give
    // that element's name and current symbol.
    if (const ElementRecord* element = elementNamed(typed))
        hint += QStringLiteral(" %1 is %2.").arg(element->name, element->currentSymbol);
    return hint;
}

} // namespace

MolarMassScreen::MolarMassScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Chemistry Helper - Molar Mass Calculator"));
    // Once the screen is up, so that neither its opening nor the first Calculate waits.
    QTimer::singleShot(0, this, &prepareElementStore);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(12);

    layout->addWidget(makeFramedText(
        QStringLiteral("Frame1"), QStringLiteral("Instructions"), QStringLiteral("Label1"),
        QStringLiteral("Enter the element you wish to find the  mass for, or and enter the quality "
                       "you need  in the second textbox. The result will  go in the Result box "
                       "below."),
        central));

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(12);
    QLabel* symbolLabel =
        makeLabel(QStringLiteral("Label2"), QStringLiteral("Element Name"), central);
    m_symbol = new QLineEdit(central);
    m_symbol->setObjectName(QStringLiteral("txtSymbol"));
    m_symbol->setAccessibleName(symbolLabel->text());
    m_symbol->setAccessibleDescription(QStringLiteral("the element's symbol, such as Fe"));
    symbolLabel->setBuddy(m_symbol);
    QLabel* times = makeLabel(QStringLiteral("lblMultiply"), QStringLiteral("x"), central);
    times->setAccessibleName(QStringLiteral("times"));
    QLabel* quantityLabel =
        makeLabel(QStringLiteral("Label3"), QStringLiteral("Quantity"), central);
    m_quantity = new QLineEdit(central);
    m_quantity->setObjectName(QStringLiteral("txtMultiplyer"));
    m_quantity->setAccessibleName(quantityLabel->text());
    m_quantity->setAccessibleDescription(QStringLiteral("a whole number of atoms"));
    quantityLabel->setBuddy(m_quantity);
    inputs->addWidget(symbolLabel, 0, 0);
    inputs->addWidget(quantityLabel, 0, 2);
    inputs->addWidget(m_symbol, 1, 0);
    inputs->addWidget(times, 1, 1, Qt::AlignCenter);
    inputs->addWidget(m_quantity, 1, 2);
    layout->addLayout(inputs);

    auto* calculateButton = new QPushButton(QStringLiteral("Calculate Molar Mass"), central);
    calculateButton->setObjectName(QStringLiteral("cmdCalculate"));
    connect(calculateButton, &QPushButton::clicked, this, &MolarMassScreen::calculate);
    // Enter in either box clicks the button, so the keyboard and the mouse share the one path into
    // calculate.
    for (QLineEdit* box : {m_symbol, m_quantity})
        connect(box, &QLineEdit::returnPressed, calculateButton, &QPushButton::click);
    layout->addWidget(calculateButton);

    auto* resultFrame = new QGroupBox(QStringLiteral("Result In g/mol"), central);
    resultFrame->setObjectName(QStringLiteral("fraResult"));
    m_result = new QLineEdit(resultFrame);
    m_result->setObjectName(QStringLiteral("TextResult"));
    m_result->setAccessibleName(resultFrame->title());
    keepWholeResultVisible(m_result);
    (new QVBoxLayout(resultFrame))->addWidget(m_result);
    layout->addWidget(resultFrame);

    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back to Main"),
                                          QStringLiteral("frmChemistry")));
    setCentralWidget(central);
    // Tab runs from symbol to quantity to the button, whatever order the layout holds them in.
    setTabOrder(m_symbol, m_quantity);
    setTabOrder(m_quantity, calculateButton);
    m_symbol->setFocus();

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
    statusBar()->setSizeGripEnabled(false);
    setMinimumWidth(420);
}

// The lookup runs before the quantity is checked, so a database failure shows its message box even
// when the quantity is then turned down. On a rejected quantity, or a product that fails the
// check, the result box keeps its earlier text and only the status bar speaks.
void MolarMassScreen::calculate() {
    const QString symbol = m_symbol->text();
    const QString quantityText = m_quantity->text();
    const MassLookup lookup = extractMass(symbol);
    // wholeNumber gives a 16-bit value, hence the range named in the message. A negative quantity
    // is accepted and yields a negative mass.
    const std::optional<std::int16_t> quantity = wholeNumber(quantityText);
    if (!quantity) {
        statusBar()->showMessage(
            QStringLiteral("Type a whole number from -32768 to 32767 as the quantity."));
        return;
    }
    const FloatingPointCheck check;
    // 3 atoms of mass 12.011 give 36.033. An unknown symbol's mass of 0 gives 0 whatever the
    // quantity.
    const double molarMass = double(*quantity) * lookup.mass;
    if (!check.passed(molarMass)) {
        statusBar()->showMessage(QStringLiteral("The result could not be calculated."));
        return;
    }
    // Written even when the symbol was unknown or the lookup failed, so the box then shows a
    // product of 0.
    m_result->setText(numberToText(molarMass));
    // A failure has had its message box; a symbol the store does not know still gives 0,
    // and the status bar says why.
    if (!lookup.found && !lookup.failure)
        statusBar()->showMessage(unknownSymbolHint(symbol));
    else
        statusBar()->clearMessage();
}

// Finds the database path from the program directory on each call and returns the lookup whole, so
// calculate can tell a found symbol, an unknown one and a failure apart. A failure is reported
// here in a message box. The box gives the description and number on two lines and is titled with
// this screen's form name.
MassLookup MolarMassScreen::extractMass(const QString& symbol) {
    const QString file = elementDatabaseIn(services().programDirectory());
    MassLookup lookup = lookUpAtomicMass(file, symbol);
    if (lookup.failure) {
        services().messageBox(
            this,
            QStringLiteral("Description: ") + lookup.failure->description +
                QStringLiteral("\r\nNumber: ") + QString::number(lookup.failure->number),
            MessageButtons::Ok, MessageIcon::Information,
            QStringLiteral("Error - Called from %1 Function - Extract_Mass").arg(formName()));
    }
    return lookup;
}

} // namespace norq
