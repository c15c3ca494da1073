#include "shell/statictextlabel.h"

#include "shell/textplacement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace norq {
namespace {

// The text as QLabel's own painting reads it: a carriage return shows as a blank and a
// line feed starts a new line.
QString asLaidOut(QString text) {
    for (QChar& character : text) {
        if (character == u'\r')
            character = u' ';
        else if (character == u'\n')
            character = QChar::LineSeparator;
    }
    return text;
}

} // namespace

bool StaticTextLabel::paintsItself() const {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && buddy() == nullptr && indent() < 0 && frameWidth() == 0 &&
           isEnabled() && pixmap().isNull();
}

void StaticTextLabel::paintEvent(QPaintEvent* event) {
    if (!paintsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    const qreal width = wordWrap() ? area.width() : -1;
    if (m_laidOutText != text() || m_laidOutFont != font() || m_laidOutWidth != width ||
        m_laidOutAlignment != alignment) {
        m_laidOut.setText(asLaidOut(text()));
        m_laidOut.setTextFormat(Qt::PlainText);
        m_laidOut.setTextWidth(width);
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        // QLabel's own painting puts a tab stop every eight "x" widths.
        option.setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(u'x'));
        m_laidOut.setTextOption(option);
        m_laidOut.prepare(QTransform(), font());
        m_laidOutText = text();
        m_laidOutFont = font();
        m_laidOutWidth = width;
        m_laidOutAlignment = alignment;
    }

    // A wrapped text is aligned line by line within its width by the layout itself.
    const Qt::Alignment placement =
        wordWrap() ? (alignment & Qt::AlignVertical_Mask) | Qt::AlignLeft : alignment;
    const QPointF topLeft = alignedTopLeft(area, m_laidOut.size(), placement);

    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(topLeft, m_laidOut);
}

} // namespace norq
