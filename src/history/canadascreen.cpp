#include "canadascreen.h"

#include "pagekit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

struct Fact {
    const char* control;
    const char* caption;
};

// Top to bottom.
const Fact facts[] = {
    {"Label2", "Population: 33,098,932 (July 2006 est.)"},
    {"Label3", "Capital City: Ottawa"},
    {"Label4", "Coastline: 202,080 km"},
    {"Label5", "Number of Provinces: 10"},
    {"Label6", "Number of Territories: 3"},
    {"Label8", "Official languages \tEnglish, French"},
};

const Fact provinces[] = {
    {"Label7", "British Columbia -Victoria"},
    {"Label9", "Alberta - Edmonton"},
    {"Label10", "Saskatchewan - Regina"},
    {"Label11", "Manitoba - Winnipeg"},
    {"Label12", "Ontario - Ottawa"},
    {"Label13", "Quebec - Quebec City"},
    {"Label14", "New Brunswick - Fredericton"},
    {"Label15", "Nova Scotia - Halifax"},
    {"Label16", "Prince Edward Island - Charlottetown"},
    {"Label17", "Newfoundland - St. John's"},
};

const Fact territories[] = {
    {"Label27", "Yukon - Whitehorse"},
    {"Label26", "Northwest Territories - Yellowknife"},
    {"Label25", "Nunavut - Iqalit"},
};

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
    layout->addStretch();
    return frame;
}

} // namespace

CanadaScreen::CanadaScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("Canada"), catalogue) {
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
    layout->addWidget(makeHideThenShowButton(*this, central, QStringLiteral("Command1"),
                                             QStringLiteral("Back To History Main"),
                                             QStringLiteral("frmHistoryMain")),
                      1, 2, Qt::AlignBottom | Qt::AlignRight);
    layout->setRowStretch(1, 1);
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
