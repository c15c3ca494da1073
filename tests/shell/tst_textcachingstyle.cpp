/*
 * Compares norq::TextCachingStyle, wrapped around one Fusion style, with a separate plain Fusion
 * style by drawing the same text through each. For captions it keeps, the ink must land within a
 * pixel of where the plain style puts it, even after a layout was kept for the same caption in
 * another font. For the cases it leaves alone (a mnemonic, an underlined font, a disabled button
 * and two lines), buttons drawn through each style must match pixel for pixel. The helpers draw
 * into images, and ink reduces an image to the box around its non-white pixels.
 */
#include "shell/textcachingstyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

namespace {

// A button drawn by `style`, as an image.
QImage drawnButton(QStyle* style, const QString& caption, const QFont& font, bool enabled) {
    // The button is never shown; grab renders it at the 140 by 32 size set here.
    QPushButton button(caption);
    button.setStyle(style);
    button.setFont(font);
    button.setEnabled(enabled);
    button.resize(140, 32);
    // Both images are converted to one format so that the equality compares pixels alone.
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// `caption` drawn by `style` into a 200 x 60 box with `alignment`, black on white.
QImage drawnText(QStyle* style, const QString& caption, int alignment, const QFont& font) {
    // A 20-pixel white border around the 200 by 60 box keeps any ink drawn outside the box inside
    // the image.
    QImage image(240, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The default palette is used and the item is enabled, so the text comes out in the painter's
    // black pen.
    style->drawItemText(&painter, QRect(20, 20, 200, 60), alignment, QPalette(), true, caption);
    return image;
}

// The box around every pixel that is not white.
QRect ink(const QImage& image) {
    // The box starts empty and grows by each non-white pixel; an image with no ink gives an empty
    // rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TextCachingStyleTest : public QObject {
    Q_OBJECT
private slots:
    void keptCaptionsLandWhereThePlatformStyleDrawsThem_data();
    void keptCaptionsLandWhereThePlatformStyleDrawsThem();
    void captionsItCannotKeepAreLeftToThePlatformStyle_data();
    void captionsItCannotKeepAreLeftToThePlatformStyle();

private:
    QStyle* m_plain = QStyleFactory::create(QStringLiteral("Fusion"));
    // The caching style wraps a Fusion style of its own, separate from m_plain.
    QStyle* m_caching = new norq::TextCachingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
};

void TextCachingStyleTest::keptCaptionsLandWhereThePlatformStyleDrawsThem_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("bold");
    const int centre = Qt::AlignCenter;
    QTest::newRow("centred") << QStringLiteral("OK") << centre << false;
    QTest::newRow("left") << QStringLiteral("Back To History Main")
                          << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
    QTest::newRow("right, bottom")
        << QStringLiteral("Back To History Main") << int(Qt::AlignRight | Qt::AlignBottom) << false;
    QTest::newRow("top") << QStringLiteral("Periodic Table") << int(Qt::AlignHCenter | Qt::AlignTop)
                         << false;
    // The same text in another font is laid out anew, not taken from the kept one.
    QTest::newRow("bold") << QStringLiteral("OK") << centre << true;
}

void TextCachingStyleTest::keptCaptionsLandWhereThePlatformStyleDrawsThem() {
    QFETCH(QString, caption);
    QFETCH(int, alignment);
    QFETCH(bool, bold);
    QFont font = QApplication::font();
    font.setBold(bold);
    // The caption is drawn once in the plain application font first, so the bold row checks that a
    // layout kept for another font is not reused.
    drawnText(m_caching, caption, alignment, QApplication::font()); // keeps the plain layout
    // The plain style's ink is the reference the caching style must match.
    const QRect expected = ink(drawnText(m_plain, caption, alignment, font));
    const QRect drawn = ink(drawnText(m_caching, caption, alignment, font));
    // A non-empty reference proves something was drawn; otherwise two empty boxes would compare
    // equal.
    QVERIFY(!expected.isEmpty());
    // Centring may land half a pixel apart; the letters are the same.
    QVERIFY2(qAbs(drawn.left() - expected.left()) <= 1 &&
                 qAbs(drawn.right() - expected.right()) <= 1 &&
                 qAbs(drawn.top() - expected.top()) <= 1 &&
                 qAbs(drawn.bottom() - expected.bottom()) <= 1,
             qPrintable(QStringLiteral("expected %1,%2 %3x%4, drawn %5,%6 %7x%8")
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
}

void TextCachingStyleTest::captionsItCannotKeepAreLeftToThePlatformStyle_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<bool>("enabled");
    // "&Back" carries a mnemonic, whose letter the platform style underlines.
    QTest::newRow("mnemonic") << QStringLiteral("&Back") << false << true;
    QTest::newRow("underlined font") << QStringLiteral("Title of Book.") << true << true;
    QTest::newRow("disabled") << QStringLiteral("Calculate") << false << false;
    QTest::newRow("two lines") << QStringLiteral("Naming\nIonic") << false << true;
}

void TextCachingStyleTest::captionsItCannotKeepAreLeftToThePlatformStyle() {
    QFETCH(QString, caption);
    QFETCH(bool, underlined);
    QFETCH(bool, enabled);
    QFont font = QApplication::font();
    font.setUnderline(underlined);
    // QImage equality is exact, so any difference in a single pixel fails the row.
    QCOMPARE(drawnButton(m_caching, caption, font, enabled),
             drawnButton(m_plain, caption, font, enabled));
}

QTEST_MAIN(TextCachingStyleTest)
#include "tst_textcachingstyle.moc"
