#include "chemistry/periodictablescreen.h"

#include "chemistry/chemistryaboutwindow.h"
#include "chemistry/elementbutton.h"
#include "elements/elementfinder.h"
#include "elements/elementtable.h"
#include "numbers/typedtext.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace norq {
namespace {

struct Category {
    const char* key;
    const char* legendButton;
    const char* caption;
    QColor colour;
};

// In the legend's order.
const Category categories[] = {
    {.key = "nonmetal-h",
     .legendButton = "Command120",
     .caption = "Non-metals",
     .colour = QColor(128, 255, 128)},
    {.key = "alkali",
     .legendButton = "Command121",
     .caption = "Alkali Metals",
     .colour = QColor(255, 128, 0)},
    {.key = "alkaline-earth",
     .legendButton = "Command122",
     .caption = "Alkaline earth metals",
     .colour = QColor(255, 255, 0)},
    {.key = "transition",
     .legendButton = "Command123",
     .caption = "Transition metal",
     .colour = QColor(0, 255, 255)},
    {.key = "nonmetal",
     .legendButton = "Command127",
     .caption = "Nonmetals",
     .colour = QColor(128, 128, 255)},
    {.key = "poor-metal",
     .legendButton = "Command124",
     .caption = "Poor metals",
     .colour = QColor(255, 128, 255)},
    {.key = "metalloid",
     .legendButton = "Command125",
     .caption = "Metalloids",
     .colour = QColor(255, 128, 128)},
    {.key = "noble-gas",
     .legendButton = "Command129",
     .caption = "Noble gases",
     .colour = QColor(0, 255, 0)},
    {.key = "unclassified",
     .legendButton = "Command126",
     .caption = "Unclassified: still under research possible heavy  halogen",
     .colour = QColor(255, 192, 255)},
    {.key = "halogen",
     .legendButton = "Command128",
     .caption = "Halogens",
     .colour = QColor(255, 192, 128)},
    {.key = "lanthanide",
     .legendButton = "Command130",
     .caption = "Lanthanides",
     .colour = QColor(192, 192, 192)},
    {.key = "actinide",
     .legendButton = "Command131",
     .caption = "Actinides",
     .colour = QColor(255, 224, 192)},
};

QColor colourOf(const QString& category) {
    for (const Category& each : categories) {
        if (category == QLatin1String(each.key))
            return each.colour;
    }
    return Qt::white;
}

struct DetailField {
    ElementField field;
    const char* control;
    const char* heading;
};

// Left column top to bottom, then right column top to bottom.
const DetailField leftFields[] = {
    {.field = ElementField::Name, .control = "Label28", .heading = "Element Name:"},
    {.field = ElementField::Colour, .control = "Label45", .heading = "Color:"},
    {.field = ElementField::MeltingPoint, .control = "Label30", .heading = "Melting Point:"},
    {.field = ElementField::BoilingPoint, .control = "Label31", .heading = "Boiling Point:"},
    {.field = ElementField::AtomicNumber, .control = "Label33", .heading = "Atomic Number: "},
    {.field = ElementField::AtomicMass, .control = "Label34", .heading = "Atomic Mass (g/mol): "},
};
const DetailField rightFields[] = {
    {.field = ElementField::Classification, .control = "Label35", .heading = "Classification:"},
    {.field = ElementField::Phase, .control = "Label46", .heading = "Phase: "},
    {.field = ElementField::ElectronsPerShell,
     .control = "Label39",
     .heading = "Elections per shell:"},
    {.field = ElementField::ElectronConfiguration,
     .control = "Label40",
     .heading = "Election Configuration:"},
    {.field = ElementField::HalfLife, .control = "Label29", .heading = "Half Life: "},
};

// Group 3 of periods 6 and 7 stands for the rows below; those cells carry no action.
struct Placeholder {
    const char* control;
    const char* category;
    int period;
    const char* accessibleName;
};
const Placeholder placeholders[] = {
    {.control = "Command132",
     .category = "lanthanide",
     .period = 6,
     .accessibleName = "Lanthanides, shown below"},
    {.control = "Command133",
     .category = "actinide",
     .period = 7,
     .accessibleName = "Actinides, shown below"},
};

// Grid rows of the table: a heading row, a row for the labels above period 1, the seven
// periods, a gap, then the lanthanides and actinides.
constexpr int headingRow = 0;
constexpr int firstPeriodRow = 2;
constexpr int gapRow = firstPeriodRow + 7;
int gridRowOf(int tableRow) {
    return tableRow <= 7 ? firstPeriodRow + tableRow - 1 : gapRow + tableRow - 7;
}

} // namespace

PeriodicTableScreen::PeriodicTableScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Chemistry Helper - Periodic Table "));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 12);
    auto* top = new QHBoxLayout;
    auto* back = addNavigationButton(central, QStringLiteral("Command1"), QStringLiteral("&Back"),
                                     QStringLiteral("frmChemistry"));
    top->addWidget(back, 0, Qt::AlignTop);
    top->addWidget(buildDetails(central), 1);
    layout->addLayout(top);
    layout->addWidget(buildFind(central));
    layout->addWidget(buildTable(central));
    layout->addWidget(buildLegend(central));
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::AreYouSureYouWishTooExit); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showChemistryAbout(*this); });
    // Escape clears the search wherever the focus is on this screen.
    auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(clear, &QShortcut::activated, m_find, &QLineEdit::clear);
    statusBar()->setSizeGripEnabled(false);
}

QWidget* PeriodicTableScreen::buildFind(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = makeLabel(QStringLiteral("lblFind"), QStringLiteral("Fi&nd an element:"), row);
    label->setTextFormat(Qt::AutoText);
    m_find = new QLineEdit(row);
    m_find->setObjectName(QStringLiteral("txtFind"));
    m_find->setAccessibleName(QStringLiteral("Find an element"));
    m_find->setAccessibleDescription(
        QStringLiteral("a symbol, name or atomic number; Enter goes to the element in the table, "
                       "Escape clears"));
    m_find->setPlaceholderText(QStringLiteral("symbol, name or atomic number"));
    m_find->setMaximumWidth(m_find->fontMetrics().averageCharWidth() * 36);
    label->setBuddy(m_find);
    layout->addWidget(label);
    layout->addWidget(m_find);
    layout->addStretch();
    connect(m_find, &QLineEdit::textChanged, this, &PeriodicTableScreen::find);
    connect(m_find, &QLineEdit::returnPressed, this, &PeriodicTableScreen::goToFound);
    return row;
}

QWidget* PeriodicTableScreen::buildDetails(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Details About The Element"), parent);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(24);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    auto addField = [&](const DetailField& field, int row, int column) {
        QLabel* label =
            makeLabel(QString::fromLatin1(field.control), QString::fromUtf8(field.heading), frame);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long fact wraps inside its column: the table, not the details, sets the width.
        label->setWordWrap(true);
        grid->addWidget(label, row, column);
        m_fields.at(std::size_t(field.field)) = label;
        return label;
    };
    int row = 0;
    for (const DetailField& field : leftFields)
        addField(field, row++, 0);
    row = 0;
    for (const DetailField& field : rightFields)
        addField(field, row++, 1);
    // The half-life can be long: two lines high, wrapping.
    QLabel* halfLife = m_fields.at(std::size_t(ElementField::HalfLife));
    halfLife->setWordWrap(true);
    halfLife->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    halfLife->setFixedHeight(2 * halfLife->fontMetrics().lineSpacing() + 2);
    // Wide enough that the longest half-life (californium's) fits its two lines.
    halfLife->setMinimumWidth(halfLife->fontMetrics().averageCharWidth() * 68);
    grid->addWidget(halfLife, 4, 1, 2, 1);
    return frame;
}

QWidget* PeriodicTableScreen::buildTable(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Periodic Table"), parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(2);
    QFont symbolFont = frame->font();
    symbolFont.setBold(true);

    auto* groupHeading = new QLabel(QStringLiteral("Group"), frame);
    grid->addWidget(groupHeading, headingRow, 1, 1, 18, Qt::AlignCenter);
    auto* periodHeading = new QLabel(QStringLiteral("Period"), frame);
    grid->addWidget(periodHeading, firstPeriodRow - 1, 19, Qt::AlignCenter);
    for (int period = 1; period <= 7; ++period)
        grid->addWidget(new QLabel(QString::number(period), frame), gridRowOf(period), 19,
                        Qt::AlignCenter);
    // Each group number stands in the free cell above the column's first element.
    for (int group = 1; group <= 18; ++group) {
        const int topPeriod = (group == 1 || group == 18) ? 1 : (group == 2 || group >= 13) ? 2 : 4;
        grid->addWidget(new QLabel(QString::number(group), frame), gridRowOf(topPeriod) - 1, group,
                        Qt::AlignCenter | Qt::AlignBottom);
    }
    grid->setRowMinimumHeight(gapRow, 10);
    // Empty stretching columns at both sides keep the table together in the middle.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(20, 1);
    grid->setColumnMinimumWidth(19, 48);

    QWidget* previous = nullptr;
    for (const ElementRecord& element : elementRecords()) {
        auto* button =
            new ElementButton(element.button, element.symbol, colourOf(element.category), frame);
        button->setFont(symbolFont);
        button->setAccessibleName(element.name);
        button->setAccessibleDescription(element.symbol);
        button->setToolTip(element.name);
        grid->addWidget(button, gridRowOf(element.row), element.column);
        m_cells.insert(QPoint(element.column, gridRowOf(element.row)), button);
        connect(button, &QAbstractButton::clicked, this, [this, row = &element] {
            // A click shows its element plainly: the mark and its hint are only for what a
            // search found.
            mark(nullptr);
            statusBar()->clearMessage();
            showElement(*row);
        });
        connect(button, &ElementButton::arrowPressed, this,
                [this, button](Qt::Key key) { moveFocus(button, key); });
        connect(button, &ElementButton::textTyped, this, &PeriodicTableScreen::startFind);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    for (const Placeholder& placeholder : placeholders) {
        auto* blank = new ElementButton(QString::fromLatin1(placeholder.control), QString(),
                                        colourOf(QString::fromLatin1(placeholder.category)), frame);
        blank->setFont(symbolFont);
        blank->setAccessibleName(QString::fromLatin1(placeholder.accessibleName));
        grid->addWidget(blank, gridRowOf(placeholder.period), 3);
    }
    // One size for every cell: the one the widest symbol needs at this font.
    const auto cells = frame->findChildren<ElementButton*>();
    QSize side;
    for (const ElementButton* cell : cells)
        side = side.expandedTo(cell->sizeHint());
    for (ElementButton* cell : cells)
        cell->setFixedSize(side);
    return frame;
}

QWidget* PeriodicTableScreen::buildLegend(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Color Legend"), parent);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* rows = new QVBoxLayout(frame);
    rows->setSpacing(4);
    QHBoxLayout* row = nullptr;
    int index = 0;
    for (const Category& category : categories) {
        if (index % 6 == 0) {
            row = new QHBoxLayout;
            row->setSpacing(4);
            row->addStretch();
            rows->addLayout(row);
        }
        auto* entry =
            new ElementButton(QString::fromLatin1(category.legendButton),
                              QString::fromLatin1(category.caption), category.colour, frame);
        entry->setFocusPolicy(Qt::NoFocus);
        entry->setAccessibleName(QString::fromLatin1(category.caption));
        entry->setFixedSize(entry->sizeHint());
        row->addWidget(entry);
        if (++index % 6 == 0)
            row->addStretch();
    }
    return frame;
}

void PeriodicTableScreen::showElement(const ElementRecord& element) {
    for (int i = 0; i < elementFieldCount; ++i)
        m_fields.at(std::size_t(i))->setText(element.texts.at(std::size_t(i)));
}

void PeriodicTableScreen::find(const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        mark(nullptr);
        statusBar()->clearMessage();
        return;
    }
    const ElementRecord* element = findElement(typed);
    if (!element) {
        mark(nullptr);
        statusBar()->showMessage(
            QStringLiteral("No element matches “%1”.").arg(shownTyped(typed.trimmed(), 24)));
        return;
    }
    showElement(*element);
    mark(m_cells.value(QPoint(element->column, gridRowOf(element->row))));
    statusBar()->showMessage(QStringLiteral("%1 (%2), atomic number %3. Enter goes to it in the "
                                            "table.")
                                 .arg(element->name, element->symbol)
                                 .arg(element->atomicNumber));
}

void PeriodicTableScreen::startFind(const QString& typed) {
    m_find->setFocus(Qt::OtherFocusReason);
    m_find->setText(typed);
}

void PeriodicTableScreen::goToFound() {
    if (m_marked)
        m_marked->setFocus(Qt::OtherFocusReason);
}

void PeriodicTableScreen::mark(ElementButton* button) {
    if (m_marked)
        m_marked->setMarked(false);
    m_marked = button;
    if (m_marked)
        m_marked->setMarked(true);
}

void PeriodicTableScreen::moveFocus(const ElementButton* from, Qt::Key direction) {
    const QPoint start = m_cells.key(const_cast<ElementButton*>(from));
    const QPoint step = direction == Qt::Key_Left    ? QPoint(-1, 0)
                        : direction == Qt::Key_Right ? QPoint(1, 0)
                        : direction == Qt::Key_Up    ? QPoint(0, -1)
                                                     : QPoint(0, 1);
    for (QPoint cell = start + step;
         cell.x() >= 1 && cell.x() <= 18 && cell.y() >= 0 && cell.y() <= gapRow + 2; cell += step) {
        if (ElementButton* next = m_cells.value(cell)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace norq
