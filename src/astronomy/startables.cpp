#include "startables.h"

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
    {.left = {.label = "Label8", .text = "O"},
     .right = {.label = "Label9", .text = "30,000 K or more"}},
    {.left = {.label = "Label10", .text = "B"},
     .right = {.label = "Label11", .text = "10,000–30,000 K"}},
    {.left = {.label = "Label12", .text = "A"},
     .right = {.label = "Label13", .text = "7,500–10,000 K"}},
    {.left = {.label = "Label18", .text = "F"},
     .right = {.label = "Label19", .text = "6,000–7,500 K"}},
    {.left = {.label = "Label20", .text = "G"},
     .right = {.label = "Label21", .text = "5,200–6,000 K"}},
    {.left = {.label = "Label22", .text = "K"},
     .right = {.label = "Label23", .text = "3,700–5,200 K"}},
    {.left = {.label = "Label24", .text = "M"},
     .right = {.label = "Label25", .text = "2,400–3,700 K"}},
};

const Row magnitudes[] = {
    {.left = {.label = "Label35", .text = "0"}, .right = {.label = "Label34", .text = "4"}},
    {.left = {.label = "Label33", .text = "1"}, .right = {.label = "Label32", .text = "15"}},
    {.left = {.label = "Label31", .text = "2"}, .right = {.label = "Label30", .text = "48"}},
    {.left = {.label = "Label29", .text = "3"}, .right = {.label = "Label28", .text = "171"}},
    {.left = {.label = "Label27", .text = "4"}, .right = {.label = "Label26", .text = "513"}},
    {.left = {.label = "Label17", .text = "5"}, .right = {.label = "Label16", .text = "1,602"}},
    {.left = {.label = "Label15", .text = "6"}, .right = {.label = "Label14", .text = "4,800"}},
    {.left = {.label = "Label38", .text = "7"}, .right = {.label = "Label39", .text = "14,000"}},
};

QLabel* makeCell(const Cell& cell, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(cell.text), parent);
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
                     {.left = {.label = "Label6", .text = "Class"},
                      .right = {.label = "Label7", .text = "Temperature"}},
                     starClasses, Qt::AlignLeft, parent);
}

QGroupBox* makeMagnitudeTable(QWidget* parent) {
    return makeTable("Frame2", QStringLiteral("Number of stars brighter than magnitude"),
                     {.left = {.label = "Label36", .text = "Magnitude"},
                      .right = {.label = "Label37", .text = "Number of Stars"}},
                     magnitudes, Qt::AlignRight, parent);
}

} // namespace norq
