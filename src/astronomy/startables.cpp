#include "startables.h"

#include "shell/statictextlabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace norq {
namespace {

struct Cell {
    const char* label;
    const char* text; // UTF-8: the temperature ranges use an en dash
};

struct Row {
    Cell left;
    Cell right;
};

// Top to bottom.
const Row starClasses[] = {
    {{"Label8", "O"}, {"Label9", "33,000 K or more"}},
    {{"Label10", "B"}, {"Label11", "10,500–30,000 K"}},
    {{"Label12", "A"}, {"Label13", "7,500–10,000 K"}},
    {{"Label18", "F"}, {"Label19", "6,000–7,200 K"}},
    {{"Label20", "G"}, {"Label21", "5,500–6,000 K"}},
    {{"Label22", "K"}, {"Label23", "4,000–5,250 K"}},
    {{"Label24", "M"}, {"Label25", "2,600–3,850 K"}},
};

const Row magnitudes[] = {
    {{"Label35", "0"}, {"Label34", "4"}},     {{"Label33", "1"}, {"Label32", "15"}},
    {{"Label31", "2"}, {"Label30", "48"}},    {{"Label29", "3"}, {"Label28", "171"}},
    {{"Label27", "4"}, {"Label26", "513"}},   {{"Label17", "5"}, {"Label16", "1,602"}},
    {{"Label15", "6"}, {"Label14", "4,800"}}, {{"Label38", "7"}, {"Label39", "14,000"}},
};

QLabel* makeCell(const Cell& cell, QWidget* parent) {
    auto* label = new StaticTextLabel(QString::fromUtf8(cell.text), parent);
    label->setObjectName(QString::fromLatin1(cell.label));
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <std::size_t N>
QGroupBox* makeTable(const char* frame, const QString& title, const Row& heading,
                     const Row (&rows)[N], Qt::Alignment rightAlignment, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(frame));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(3);
    QLabel* left = makeCell(heading.left, box);
    QLabel* right = makeCell(heading.right, box);
    QFont bold = left->font();
    bold.setBold(true);
    left->setFont(bold);
    right->setFont(bold);
    grid->addWidget(left, 0, 0, Qt::AlignHCenter);
    grid->addWidget(right, 0, 1, rightAlignment);
    int line = 1;
    for (const Row& row : rows) {
        grid->addWidget(makeCell(row.left, box), line, 0, Qt::AlignHCenter);
        grid->addWidget(makeCell(row.right, box), line, 1, rightAlignment);
        ++line;
    }
    grid->setRowStretch(line, 1);
    return box;
}

} // namespace

QGroupBox* makeStarClassTable(QWidget* parent) {
    return makeTable("Frame4", QStringLiteral("Quick Info on Stars  Temperature Class"),
                     {{"Label6", "Class"}, {"Label7", "Temperature"}}, starClasses, Qt::AlignLeft,
                     parent);
}

QGroupBox* makeMagnitudeTable(QWidget* parent) {
    return makeTable("Frame2", QStringLiteral("Number of stars brighter than magnitude"),
                     {{"Label36", "Magnitude"}, {"Label37", "Number of Stars"}}, magnitudes,
                     Qt::AlignRight, parent);
}

} // namespace norq
