#pragma once

// One piece of a citation template line. A plain QLabel measures its text without the
// trailing blanks, but in a template line a piece's trailing blank is the only space
// before the next piece; this label is exactly as wide as its text, blanks included, so
// pieces laid side by side read as one line.

#include <QLabel>

namespace norq {

class PieceLabel final : public QLabel {
    Q_OBJECT
public:
    PieceLabel(const QString& control, const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace norq
