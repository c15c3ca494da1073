#include "periodictablescreen.h"

#include "elementbutton.h"
#include "elementtable.h"
#include "shell/commoncommands.h"
#include "shell/statictextlabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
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
    {"nonmetal-h", "Command120", "Non-metals", QColor(128, 255, 128)},
    {"alkali", "Command121", "Alkali Metals", QColor(255, 128, 0)},
    {"alkaline-earth", "Command122", "Alkaline earth metals", QColor(255, 255, 0)},
    {"transition", "Command123", "Transition metal", QColor(0, 255, 255)},
    {"nonmetal", "Command127", "Nonmetals", QColor(128, 128, 255)},
    {"poor-metal", "Command124", "Poor metals", QColor(255, 128, 255)},
    {"metalloid", "Command125", "Metalloids", QColor(255, 128, 128)},
    {"noble-gas", "Command129", "Noble gases", QColor(0, 255, 0)},
    {"unclassified", "Command126", "Unclassified: still under research possible heavy  halogen",
     QColor(255, 192, 255)},
    {"halogen", "Command128", "Halogens", QColor(255, 192, 128)},
    {"lanthanide", "Command130", "Lanthanides", QColor(192, 192, 192)},
    {"actinide", "Command131", "Actinides", QColor(255, 224, 192)},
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
    {ElementField::Name, "Label28", "Element Name:"},
    {ElementField::Colour, "Label45", "Color:"},
    {ElementField::MeltingPoint, "Label30", "Melting Point:"},
    {ElementField::BoilingPoint, "Label31", "Boiling Point:"},
    {ElementField::AtomicNumber, "Label33", "Atomic Number: "},
    {ElementField::AtomicMass, "Label34", "Atomic Mass (g/mol): "},
};
const DetailField rightFields[] = {
    {ElementField::Classification, "Label35", "Classification:"},
    {ElementField::Phase, "Label46", "Phase: "},
    {ElementField::ElectronsPerShell, "Label39", "Elections per shell:"},
    {ElementField::ElectronConfiguration, "Label40", "Election Configuration:"},
    {ElementField::HalfLife, "Label29", "Half Life: "},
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
    : Screen(QStringLiteral("Periodic"), catalogue) {
    setWindowTitle(QStringLiteral("Norq Chemistry Helper - Periodic Table "));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 12);
    auto* top = new QHBoxLayout;
    auto* back = addNavigationButton(central, QStringLiteral("Command1"), QStringLiteral("Back"),
                                     QStringLiteral("frmChemistry"));
    top->addWidget(back, 0, Qt::AlignTop);
    top->addWidget(buildDetails(central), 1);
    layout->addLayout(top);
    layout->addWidget(buildTable(central));
    layout->addWidget(buildLegend(central));
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::VariantA); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showChemistryAbout(*this); });
}

QWidget* PeriodicTableScreen::buildDetails(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Details About The Element"), parent);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(24);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    auto addField = [&](const DetailField& field, int row, int column) {
        auto* label = new StaticTextLabel(QString::fromUtf8(field.heading), frame);
        label->setObjectName(QString::fromLatin1(field.control));
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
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

    auto* groupHeading = new StaticTextLabel(QStringLiteral("Group"), frame);
    grid->addWidget(groupHeading, headingRow, 1, 1, 18, Qt::AlignCenter);
    auto* periodHeading = new StaticTextLabel(QStringLiteral("Period"), frame);
    grid->addWidget(periodHeading, firstPeriodRow - 1, 19, Qt::AlignCenter);
    for (int period = 1; period <= 7; ++period)
        grid->addWidget(new StaticTextLabel(QString::number(period), frame), gridRowOf(period), 19,
                        Qt::AlignCenter);
    // Each group number stands in the free cell above the column's first element.
    for (int group = 1; group <= 18; ++group) {
        const int topPeriod = (group == 1 || group == 18) ? 1 : (group == 2 || group >= 13) ? 2 : 4;
        grid->addWidget(new StaticTextLabel(QString::number(group), frame),
                        gridRowOf(topPeriod) - 1, group, Qt::AlignCenter | Qt::AlignBottom);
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
        button->setFixedSize(button->sizeHint());
        grid->addWidget(button, gridRowOf(element.row), element.column);
        m_cells.insert(QPoint(element.column, gridRowOf(element.row)), button);
        connect(button, &QAbstractButton::clicked, this,
                [this, &element] { showElement(element); });
        connect(button, &ElementButton::arrowPressed, this,
                [this, button](Qt::Key key) { moveFocus(button, key); });
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    // Group 3 of periods 6 and 7 stands for the rows below; those cells carry no action.
    const std::pair<const char*, const char*> placeholders[] = {{"Command132", "lanthanide"},
                                                                {"Command133", "actinide"}};
    int period = 6;
    for (const auto& [name, category] : placeholders) {
        auto* blank = new ElementButton(QString::fromLatin1(name), QString(),
                                        colourOf(QString::fromLatin1(category)), frame);
        blank->setFixedSize(36, 36);
        blank->setAccessibleName(period == 6 ? QStringLiteral("Lanthanides, shown below")
                                             : QStringLiteral("Actinides, shown below"));
        grid->addWidget(blank, gridRowOf(period++), 3);
    }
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
