#pragma once

// The program's style: the platform's own, except that the captions it draws (buttons,
// frame titles, menus) are laid out once and kept. A screen that comes back into view
// repaints every widget on it, and shaping the same captions again is a large share of
// that. Captions it cannot draw identically from a kept layout (several lines, tabs,
// mnemonic or font underlines, disabled text) go to the platform style as they are.

#include <QCache>
#include <QFont>
#include <QProxyStyle>
#include <QStaticText>

namespace norq {

class TextCachingStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    struct Key {
        QString text;
        QFont font;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept {
        return qHashMulti(seed, key.text, key.font);
    }

    mutable QCache<Key, QStaticText> m_laidOut{512};
};

} // namespace norq
