#include "shell/textcachingstyle.h"

#include "shell/textplacement.h"

#include <QPainter>

namespace norq {

void TextCachingStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                    const QPalette& palette, bool enabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    const bool oneLine =
        !text.contains(u'\n') && !(flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere));
    const bool mnemonic = (flags & Qt::TextShowMnemonic) && text.contains(u'&');
    const QFont& font = painter->font();
    const bool decorated = font.underline() || font.strikeOut() || font.overline();
    if (text.isEmpty() || !enabled || !oneLine || mnemonic || decorated || text.contains(u'\t') ||
        text.contains(u'\r')) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const Key key{text, font};
    // A QStaticText is shared, not copied, so keeping one of our own costs nothing and
    // stays valid whatever the cache drops.
    QStaticText laidOut;
    if (const QStaticText* kept = m_laidOut.object(key)) {
        laidOut = *kept;
    } else {
        laidOut.setText(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        m_laidOut.insert(key, new QStaticText(laidOut));
    }
    const QPointF topLeft = alignedTopLeft(rect, laidOut.size(), Qt::Alignment(flags));

    const QPen savedPen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), savedPen.widthF()));
    painter->drawStaticText(topLeft, laidOut);
    painter->setPen(savedPen);
}

} // namespace norq
