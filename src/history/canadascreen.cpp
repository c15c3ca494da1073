/*
 * Builds a fixed page of facts about Canada from three constant tables, each pairing a control's
 * object name with its caption. The constructor lays out a grid: the title and six facts span the
 * first two columns of row 0, the provinces and territories frames sit side by side in row 1, and
 * the flag and back button fill column 2. makeListFrame turns a table into a framed column of
 * labels, one per entry, in table order. Nothing is read or changed after construction; the only
 * actions are going back and Exit.
 */
#include "canadascreen.h"

#include "shell/readingpage.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// Both fields are plain character strings, read as Latin-1 when the labels are built.
struct Fact {
    const char* control;
    const char* caption;
};

// Top to bottom.
const Fact facts[] = {
    {.control = "Label2", .caption = "Population: 33,098,932 (July 2006 est.)"},
    {.control = "Label3", .caption = "Capital City: Ottawa"},
    {.control = "Label4", .caption = "Coastline: 202,080 km"},
    {.control = "Label5", .caption = "Number of Provinces: 10"},
    {.control = "Label6", .caption = "Number of Territories: 3"},
    {.control = "Label8", .caption = "Official languages \tEnglish, French"},
};

const Fact provinces[] = {
    {.control = "Label7", .caption = "British Columbia -Victoria"},
    {.control = "Label9", .caption = "Alberta - Edmonton"},
    {.control = "Label10", .caption = "Saskatchewan - Regina"},
    {.control = "Label11", .caption = "Manitoba - Winnipeg"},
    {.control = "Label12", .caption = "Ontario - Toronto"},
    {.control = "Label13", .caption = "Quebec - Quebec City"},
    {.control = "Label14", .caption = "New Brunswick - Fredericton"},
    {.control = "Label15", .caption = "Nova Scotia - Halifax"},
    {.control = "Label16", .caption = "Prince Edward Island - Charlottetown"},
    {.control = "Label17", .caption = "Newfoundland and Labrador - St. John's"},
};

// Listed in display order; the control names run down from Label27 to Label25, so a name does not
// tell its position.
const Fact territories[] = {
    {.control = "Label27", .caption = "Yukon - Whitehorse"},
    {.control = "Label26", .caption = "Northwest Territories - Yellowknife"},
    {.control = "Label25", .caption = "Nunavut - Iqaluit"},
};

// N is deduced from the array reference, so one template serves the ten-entry provinces table and
// the three-entry territories table without a size being passed.
template <std::size_t N>
QGroupBox* makeListFrame(const char* name, const char* caption, const Fact (&lines)[N],
                         QWidget* parent) {
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(4);
    for (const Fact& line : lines)
        layout->addWidget(
            makeLabel(QString::fromLatin1(line.control), QString::fromLatin1(line.caption), frame));
    // The trailing stretch keeps the labels at the top, so the three territory lines line up with
    // the first province lines instead of spreading out.
    layout->addStretch();
    return frame;
}

} // namespace

CanadaScreen::CanadaScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Zudaved Arudud - Quick Facts on Canada"));

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);

    auto* factColumn = new QVBoxLayout;
    factColumn->setSpacing(4);
    factColumn->addWidget(
        makeTitleLabel(central, QStringLiteral("Label1"), QStringLiteral("Canada"), 1.8));
    for (const Fact& fact : facts)
        factColumn->addWidget(makeLabel(QString::fromLatin1(fact.control),
                                        QString::fromLatin1(fact.caption), central));
    factColumn->addStretch();
    // Spanning columns 0 and 1 keeps the fact column above both list frames.
    layout->addLayout(factColumn, 0, 0, 1, 2);

    layout->addWidget(makeListFrame("Frame2", "Provinces And Their Capitals", provinces, central),
                      1, 0);
    layout->addWidget(
        makeListFrame("Frame3", "Territories And Their Capitals", territories, central), 1, 1);

    layout->addWidget(makePictureFrame(QStringLiteral("Frame1"), QStringLiteral("Flag of Canada"),
                                       QStringLiteral("Image1"),
                                       QStringLiteral(":/pictures/history/canada-flag.svg"),
                                       QStringLiteral("Flag of Canada"), QSize(240, 120), central),
                      0, 2, Qt::AlignTop);
    // HideFirst hides this screen before the history main screen is shown, as the Tudor button on
    // that screen does.
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back To History Main"),
                                          QStringLiteral("frmHistoryMain"),
                                          NavigationOrder::HideFirst),
                      1, 2, Qt::AlignBottom | Qt::AlignRight);
    // Row 1 takes any extra height, so the list frames grow while the facts and flag in row 0 keep
    // their size.
    layout->setRowStretch(1, 1);
    setCentralWidget(central);

    // Exit is added as a direct command here; no menu is made for it.
    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
