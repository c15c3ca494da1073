#include "calculation/formula.h"

namespace norq {
namespace {

QString superscriptOf(const QString& text) {
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString raised;
    for (const QChar c : text)
        raised += c.isDigit() ? digits.at(c.digitValue()) : c;
    return raised;
}

QString grouped(const Formula& part) {
    const QString text = formulaText(part);
    return part.size() > 1 && text.contains(u' ') ? u'(' + text + u')' : text;
}

} // namespace

QString formulaText(const Formula& formula) {
    QString text;
    for (const FormulaPiece& piece : formula) {
        switch (piece.kind) {
        case FormulaPiece::Kind::Symbol:
        case FormulaPiece::Kind::Box:
            if (!text.isEmpty() && !text.endsWith(u' ') && !piece.text.startsWith(u' '))
                text += u' ';
            text += piece.text;
            break;
        case FormulaPiece::Kind::Superscript:
            text += superscriptOf(piece.text);
            break;
        case FormulaPiece::Kind::Fraction:
            if (!text.isEmpty() && !text.endsWith(u' '))
                text += u' ';
            text += grouped(piece.numerator) + u'/' + grouped(piece.denominator);
            break;
        }
    }
    return text;
}

} // namespace norq
