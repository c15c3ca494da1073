/*
 * Works out the molar mass of a typed formula at every keystroke. It shows either the total with a
 * table of its elements, or a message saying what is wrong. The constructor lays out the entry
 * line, a problem label, a read-only result box and the breakdown table, then wires typing, Enter
 * and the Calculate button to calculate. calculate weighs the text against the element database
 * and passes the outcome to showResult or showProblem. Between them, those two keep the problem
 * label, result box, table and status bar in step with the latest text.
 */
#include "chemistry/formulamassscreen.h"

#include "chemistry/formulahints.h"
#include "elements/elementfinder.h"
#include "elements/elementstore.h"
#include "elements/formulamass.h"
#include "numbers/numericconversions.h"
#include "platform/runtimeservices.h"
#include "shell/readablecolour.h"
#include "shell/screenparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norq {
namespace {

// Column order of the breakdown. ColumnCount comes last so that it sizes the heading array and the
// table's column count, and the headings must follow this order.
enum Column { ElementColumn, AtomsColumn, WeightColumn, MassColumn, PercentColumn, ColumnCount };

const char* const columnHeadings[ColumnCount] = {"Element", "Atoms", "Atomic Weight (g/mol)",
                                                 "Mass In Formula (g/mol)", "Mass Percent"};

// A symbol the element store has a record for reads as symbol and name, "S (N)" for a record named
// N. A symbol with no record is shown bare rather than dropped.
QString elementCaption(const QString& symbol) {
    const ElementRecord* element = elementWithSymbol(symbol);
    return element ? QStringLiteral("%1 (%2)").arg(symbol, element->name) : symbol;
}

// A number of the breakdown: right-aligned, its full value in the tool tip.
void setNumber(QTreeWidgetItem* row, int column, const QString& text, const QString& fullValue) {
    row->setText(column, text);
    row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    row->setToolTip(column, fullValue);
}

} // namespace

FormulaMassScreen::FormulaMassScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Chemistry Helper - Molar Mass of a Formula"));
    // Queued for the first turn of the event loop, so preparing the element store does not hold up
    // the screen's opening.
    QTimer::singleShot(0, this, &prepareElementStore);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);

    layout->addWidget(makeFramedText(
        QStringLiteral("Frame1"), QStringLiteral("Instructions"), QStringLiteral("Label1"),
        QStringLiteral("Type a formula such as H2SO4, Ca(OH)2 or CuSO4·5H2O (a dot, a full stop "
                       "or * before the water of a hydrate). Write symbols as the periodic table "
                       "does: Co is cobalt, CO is carbon and oxygen. The molar mass follows as "
                       "you type."),
        central));

    auto* entry = new QHBoxLayout;
    QLabel* formulaLabel = makeLabel(QStringLiteral("Label2"), QStringLiteral("&Formula"), central);
    formulaLabel->setTextFormat(Qt::AutoText);
    m_formula = new QLineEdit(central);
    m_formula->setObjectName(QStringLiteral("txtFormula"));
    m_formula->setAccessibleName(QStringLiteral("Formula"));
    m_formula->setAccessibleDescription(
        QStringLiteral("a chemical formula, such as CuSO4·5H2O; the molar mass follows as you "
                       "type"));
    formulaLabel->setBuddy(m_formula);
    auto* calculateButton = new QPushButton(QStringLiteral("Calculate"), central);
    calculateButton->setObjectName(QStringLiteral("cmdCalculate"));
    entry->addWidget(formulaLabel);
    entry->addWidget(m_formula, 1);
    entry->addWidget(calculateButton);
    layout->addLayout(entry);

    m_problem = makeWrappingLabel(QStringLiteral("lblProblem"), QString(), central);
    m_problem->setAccessibleName(QStringLiteral("Formula problem"));
    // Red on a light desktop, a lighter red on a dark one.
    keepTextReadable(m_problem, QColor(170, 0, 0));
    // A line kept free for it, so the screen does not jump as a formula is typed.
    m_problem->setMinimumHeight(m_problem->fontMetrics().lineSpacing());
    layout->addWidget(m_problem);

    auto* resultFrame = new QGroupBox(QStringLiteral("Molar Mass In g/mol"), central);
    resultFrame->setObjectName(QStringLiteral("fraResult"));
    m_result = new QLineEdit(resultFrame);
    m_result->setObjectName(QStringLiteral("txtMolarMass"));
    m_result->setReadOnly(true);
    m_result->setAccessibleName(resultFrame->title());
    (new QVBoxLayout(resultFrame))->addWidget(m_result);
    layout->addWidget(resultFrame);

    // Stretch factor 1 gives the breakdown table all the height the window gains; the rows added
    // with no stretch keep their size.
    layout->addWidget(buildBreakdown(central), 1);
    layout->addWidget(addNavigationButton(central, QStringLiteral("cmdBack"),
                                          QStringLiteral("&Back"), QStringLiteral("frmChemistry")),
                      0, Qt::AlignLeft);
    setCentralWidget(central);

    // Every edit recalculates as WhileTyping, so a box emptied by typing goes quiet instead of
    // reporting an empty formula.
    connect(m_formula, &QLineEdit::textChanged, this, [this] { calculate(Asked::WhileTyping); });
    // Enter and the button both count as an explicit request, so a blank formula goes on to
    // weighFormula and any problem it reports is shown.
    connect(m_formula, &QLineEdit::returnPressed, this, [this] { calculate(Asked::OnRequest); });
    connect(calculateButton, &QPushButton::clicked, this, [this] { calculate(Asked::OnRequest); });
    m_formula->setFocus();

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
    statusBar()->setSizeGripEnabled(false);
    statusBar()->showMessage(
        QStringLiteral("Enter or Calculate works the formula out again; Tab reaches the table."));
    preferOpeningSize({620, 560});
}

// Builds the table and stores it in m_breakdown as a side effect. It must therefore run before the
// constructor connects the signals that reach calculate, which clears and fills the table.
QWidget* FormulaMassScreen::buildBreakdown(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Breakdown by Element"), parent);
    frame->setObjectName(QStringLiteral("fraBreakdown"));
    // A list of rows with columns: one row per element, read from the keyboard with the
    // arrow keys, and Tab leaves it for the next control.
    m_breakdown = new QTreeWidget(frame);
    m_breakdown->setObjectName(QStringLiteral("tblBreakdown"));
    m_breakdown->setAccessibleName(frame->title());
    m_breakdown->setColumnCount(ColumnCount);
    QStringList headings;
    for (const char* heading : columnHeadings)
        headings << QString::fromLatin1(heading);
    m_breakdown->setHeaderLabels(headings);
    // Headings from Atoms onwards are right-aligned to match the number cells that setNumber
    // writes; Element stays left.
    for (int column = AtomsColumn; column < ColumnCount; ++column)
        m_breakdown->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    m_breakdown->setRootIsDecorated(false);
    m_breakdown->setUniformRowHeights(true);
    // Columns fit their contents and the last one does not stretch, so no number column grows
    // wider than what it shows.
    m_breakdown->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_breakdown->header()->setStretchLastSection(false);
    (new QVBoxLayout(frame))->addWidget(m_breakdown);
    return frame;
}

// Blank text while typing only clears the screen. Anything else is weighed in one call and sent to
// showProblem or showResult. A database failure takes precedence over a problem in the formula,
// and a failure carries no hint.
void FormulaMassScreen::calculate(Asked asked) {
    const QString typed = m_formula->text();
    if (asked == Asked::WhileTyping && typed.trimmed().isEmpty()) {
        showProblem(QString(), QString());
        return;
    }
    // The database path is worked out again on each call from the program directory, and the whole
    // typed text, untrimmed, is weighed.
    const FormulaMass mass = weighFormula(elementDatabaseIn(services().programDirectory()), typed);
    if (mass.failure) {
        showProblem(QStringLiteral("The element database could not be read: %1 (number %2)")
                        .arg(mass.failure->description)
                        .arg(mass.failure->number),
                    QString());
    } else if (mass.problem) {
        // The hint is built from the typed text and the problem together, and it goes to the
        // status bar.
        showProblem(mass.problem->message(), formulaHint(typed, *mass.problem));
    } else {
        showResult(mass);
    }
}

void FormulaMassScreen::showResult(const FormulaMass& mass) {
    m_problem->clear();
    statusBar()->clearMessage();
    // Three decimals on screen, the full value in the tool tip: a total of 98.07848 shows as
    // 98.078.
    m_result->setText(QString::number(mass.molarMass, 'f', 3));
    m_result->setToolTip(numberToText(mass.molarMass));
    // One text per element, read below by the same index as mass.elements.
    const QStringList percents = percentTexts(mass.elements, 3);
    m_breakdown->clear();
    for (std::size_t index = 0; index < mass.elements.size(); ++index) {
        const ElementShare& share = mass.elements[index];
        auto* row = new QTreeWidgetItem(m_breakdown);
        row->setText(ElementColumn, elementCaption(share.symbol));
        const QString atoms = QString::number(share.atoms);
        setNumber(row, AtomsColumn, atoms, atoms);
        const QString weight = numberToText(share.atomicWeight);
        setNumber(row, WeightColumn, weight, weight);
        const QString elementMass = numberToText(share.mass);
        setNumber(row, MassColumn, elementMass, elementMass);
        // The percent cell shows its text from percentTexts, while the tool tip carries the
        // share's full percent. The other number cells show the same full value in both places.
        setNumber(row, PercentColumn, percents.at(qsizetype(index)), numberToText(share.percent));
    }
}

// Blanks the result box, its tool tip and the table so that no earlier total stands beside the
// message. calculate passes an empty message and hint for a blank box, which leaves everything
// clear.
void FormulaMassScreen::showProblem(const QString& message, const QString& hint) {
    m_problem->setText(message);
    m_result->clear();
    m_result->setToolTip(QString());
    m_breakdown->clear();
    if (hint.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hint);
}

} // namespace norq
