#pragma once

// A plain-text label that lays its text out once and keeps it. A screen that comes back
// into view repaints every label on it, and shaping the same letters again is most of
// what that costs; this label shapes them again only when its text, font or width
// changes. Anything it does not handle itself (rich text, a mnemonic for a buddy, a frame
// or an indent, the disabled look) it leaves to QLabel, so it looks the same either way.

#include <QLabel>
#include <QStaticText>

namespace norq {

class StaticTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool paintsItself() const;

    QStaticText m_laidOut;
    QString m_laidOutText;
    QFont m_laidOutFont;
    qreal m_laidOutWidth = -2;
    Qt::Alignment m_laidOutAlignment;
};

} // namespace norq
