#include "shell/formulaview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <iterator>

namespace norq {
namespace {

// 135 twips at 15 twips a pixel: the height the fraction bar takes up.
constexpr int fractionBarHeight = 9;

void addPieces(const Formula& formula, const QFont& font, QWidget* parent, QHBoxLayout* row);

QWidget* fractionWidget(const FormulaPiece& piece, const QFont& font, QWidget* parent) {
    auto* stack = new QWidget(parent);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* numerator = new QHBoxLayout;
    numerator->addStretch();
    addPieces(piece.numerator, font, stack, numerator);
    numerator->addStretch();
    column->addLayout(numerator);

    auto* bar = new QFrame(stack);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    bar->setLineWidth(2);
    bar->setFixedHeight(fractionBarHeight);
    bar->setObjectName(piece.name);
    bar->setAccessibleName(QStringLiteral("divided by"));
    column->addWidget(bar);

    auto* denominator = new QHBoxLayout;
    denominator->addStretch();
    addPieces(piece.denominator, font, stack, denominator);
    denominator->addStretch();
    column->addLayout(denominator);
    return stack;
}

void addPieces(const Formula& formula, const QFont& font, QWidget* parent, QHBoxLayout* row) {
    for (auto piece = formula.cbegin(); piece != formula.cend(); ++piece) {
        switch (piece->kind) {
        case FormulaPiece::Kind::Symbol: {
            auto* label = new QLabel(parent);
            if (!piece->name.isEmpty())
                label->setObjectName(piece->name);
            QFont symbolFont = font;
            symbolFont.setUnderline(piece->underlined);
            label->setFont(symbolFont);
            const auto next = std::next(piece);
            if (next != formula.cend() && next->kind == FormulaPiece::Kind::Superscript) {
                // A superscript on a symbol sits right against it, as in print.
                label->setTextFormat(Qt::RichText);
                label->setText(piece->text.toHtmlEscaped() + QStringLiteral("<sup>") +
                               next->text.toHtmlEscaped() + QStringLiteral("</sup>"));
                label->setAccessibleName(formulaText({*piece, *next}));
                piece = next;
            } else {
                label->setTextFormat(Qt::PlainText);
                label->setText(piece->text);
            }
            row->addWidget(label, 0, Qt::AlignVCenter);
            break;
        }
        case FormulaPiece::Kind::Box: {
            auto* textBox = new QLineEdit(parent);
            textBox->setObjectName(piece->text);
            textBox->setAlignment(Qt::AlignCenter);
            textBox->setMinimumWidth(96);
            textBox->setMaximumWidth(150);
            row->addWidget(textBox, 0, Qt::AlignVCenter);
            break;
        }
        case FormulaPiece::Kind::Superscript: {
            auto* label = new QLabel(piece->text, parent);
            QFont small = font;
            small.setPointSizeF(font.pointSizeF() * 0.7);
            label->setFont(small);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            row->addWidget(label, 0, Qt::AlignTop);
            break;
        }
        case FormulaPiece::Kind::Fraction:
            row->addWidget(fractionWidget(*piece, font, parent), 0, Qt::AlignVCenter);
            break;
        }
    }
}

} // namespace

FormulaView::FormulaView(const Formula& formula, const QFont& font, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch();
    addPieces(formula, font, this, row);
    row->addStretch();
    setAccessibleName(formulaText(formula));
}

} // namespace norq
