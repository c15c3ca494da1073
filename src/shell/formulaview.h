#pragma once

// Turns a Formula into widgets: symbols as labels, boxes as line edits named after their
// controls, superscripts raised, fractions stacked over a drawn bar.

#include "calculation/formula.h"

#include <QFont>
#include <QWidget>

namespace norq {

class FormulaView final : public QWidget {
    Q_OBJECT
public:
    FormulaView(const Formula& formula, const QFont& font, QWidget* parent = nullptr);
};

} // namespace norq
