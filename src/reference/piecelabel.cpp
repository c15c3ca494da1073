#include "piecelabel.h"

#include <QFontMetrics>

namespace norq {

PieceLabel::PieceLabel(const QString& control, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(control);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PieceLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

QSize PieceLabel::minimumSizeHint() const {
    return sizeHint();
}

} // namespace norq
