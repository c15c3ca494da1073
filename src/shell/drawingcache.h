#pragma once

// A widget's drawing kept as an image. Qt keeps no pixels of a hidden window, so a screen
// that comes back into view repaints every widget on it; a widget that draws a lot and
// changes little (a picture, a hub tile, a periodic-table button) draws into this instead,
// and is drawn again only when its size, pixel ratio or `Look` (everything else its
// appearance depends on: state, caption, font) has changed since the last time.

#include <QAbstractButton>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace norq {

// The look of a hand-drawn button: everything its drawing depends on besides its size.
struct ButtonLook {
    bool down = false;
    bool hovered = false;
    bool focused = false;
    QString caption;
    QFont font;
    bool operator==(const ButtonLook&) const = default;

    static ButtonLook of(const QAbstractButton& button) {
        return {button.isDown(), button.underMouse(), button.hasFocus(), button.text(),
                button.font()};
    }
};

// The look of a widget whose drawing depends on nothing but its size.
struct SizeOnly {
    bool operator==(const SizeOnly&) const = default;
};

template <typename Look> class DrawingCache {
public:
    // Paints `widget` from the kept image, first drawing it anew with `draw(QPainter&)`
    // when the widget no longer looks as it did.
    template <typename Draw> void paint(QWidget& widget, const Look& look, Draw&& draw) {
        const qreal ratio = widget.devicePixelRatioF();
        const QSize pixels = (QSizeF(widget.size()) * ratio).toSize();
        if (m_image.isNull() || m_image.size() != pixels || m_image.devicePixelRatio() != ratio ||
            !(look == m_look)) {
            m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(ratio);
            m_image.fill(Qt::transparent);
            QPainter painter(&m_image);
            painter.setFont(widget.font());
            draw(painter);
            m_look = look;
        }
        QPainter(&widget).drawImage(QPointF(), m_image);
    }

private:
    QImage m_image;
    Look m_look{};
};

} // namespace norq
