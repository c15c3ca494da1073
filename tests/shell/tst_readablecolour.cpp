// Text stays readable on a light and on a dark desktop: every screen is shown under both
// palettes and each piece of text it shows is measured against what it stands on, the WCAG
// way (4.5:1, or 3:1 for the hub's large bold letters on their own fills).

#include "hub/picturetile.h"
#include "shell/readablecolour.h"
#include "shell/screen.h"
#include "support/controls.h"
#include "support/everyform.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using norq::contrastRatio;
using norq::Screen;
using norq::testing::control;
using norq::testing::everyForm;
using norq::testing::ShellFixture;
using norq::testing::showForm;

namespace {

// A QPalette built from one colour derives its other roles from this light grey; only Link is set
// by hand.
QPalette lightPalette() {
    QPalette palette(QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::Link, Qt::blue);
    return palette;
}

// A dark theme as desktops ship it: light grey text, a mid blue for links and highlights.
QPalette darkPalette() {
    const QColor window(0x35, 0x35, 0x35);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    // Base is where text boxes draw, and it is darker than the window, so a box's text is measured
    // against 0x2a2a2a rather than 0x353535.
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Any name other than "dark" gives the light palette.
QPalette paletteNamed(const QString& name) {
    return name == u"dark" ? darkPalette() : lightPalette();
}

// What a widget's text is painted on: a push button's face, a text box's base, or else the
// nearest widget up the tree that fills its own background (the window at the latest).
QColor backgroundOf(const QWidget* widget) {
    // Push and tool buttons paint their caption on the Button colour, not on the widget behind
    // them.
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget))
        return widget->palette().color(QPalette::Button);
    if (widget->backgroundRole() == QPalette::Base)
        return widget->palette().color(QPalette::Base);
    // Walks up from the widget itself. The first widget that fills its own background, or the
    // first window, with a real background role decides the colour; a label inside a group box
    // that does not fill itself ends at the window's colour.
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if ((up->autoFillBackground() || up->isWindow()) &&
            up->backgroundRole() != QPalette::NoRole)
            return up->palette().color(up->backgroundRole());
    }
    // Reached only when nothing up to the top qualifies, for example a window whose role is
    // NoRole.
    return widget->palette().color(QPalette::Window);
}

// Returns the text a widget shows. An empty line edit shows its placeholder, so the placeholder is
// measured too. Any other widget gives an empty string and is skipped by the scan.
QString textOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text().isEmpty() ? box->placeholderText() : box->text();
    if (const auto* box = qobject_cast<const QTextEdit*>(widget))
        return box->toPlainText();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return box->toPlainText();
    return {};
}

// Restores the desktop's palette whatever a test does to it.
class PaletteScope {
public:
    // Saves the application palette before applying the new one, and the destructor puts the saved
    // one back, so a QVERIFY that returns early still restores it.
    explicit PaletteScope(const QPalette& palette)
        : m_before(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteScope() { QApplication::setPalette(m_before); }
    // Copying is deleted so that only one scope restores a given saved palette.
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette m_before;
};

} // namespace

class ReadableColourTest : public QObject {
    Q_OBJECT
private slots:
    void contrastFollowsTheLuminanceFormula_data();
    void contrastFollowsTheLuminanceFormula();
    void aColourTooFaintKeepsItsHueAndReachesTheContrast_data();
    void aColourTooFaintKeepsItsHueAndReachesTheContrast();
    void everyTextOnEveryScreenReadsOnLightAndDark_data();
    void everyTextOnEveryScreenReadsOnLightAndDark();
    void hubLettersStandOutFromTheirTiles();
    void guideColoursFollowAPaletteChangedWhileOpen();
};

// The ratio is (L1 + 0.05) / (L2 + 0.05) with the lighter relative luminance on top. Black on
// white gives 1.05 / 0.05 = 21, and any colour against itself gives 1. The 0x77 grey row sits just
// under 4.5:1.
void ReadableColourTest::contrastFollowsTheLuminanceFormula_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x10, 0x40) << QColor(0x80, 0x10, 0x40) << 1.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::blue) << 8.59;
    QTest::newRow("dark red on white") << QColor(Qt::darkRed) << QColor(Qt::white) << 10.95;
    QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
}

void ReadableColourTest::contrastFollowsTheLuminanceFormula() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The table's ratios are rounded to two places, so they are compared within 0.01.
    QVERIFY2(std::abs(contrastRatio(one, other) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(one, other))));
}

// kept says whether readableOn returns the wanted colour unchanged; in every other row the colour
// must change.
void ReadableColourTest::aColourTooFaintKeepsItsHueAndReachesTheContrast_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("dark red on white is kept") << QColor(Qt::darkRed) << QColor(Qt::white) << true;
    QTest::newRow("dark red on dark grey lightens")
        << QColor(Qt::darkRed) << QColor(0x35, 0x35, 0x35) << false;
    QTest::newRow("blue on black lightens") << QColor(Qt::blue) << QColor(Qt::black) << false;
    QTest::newRow("yellow on white darkens") << QColor(Qt::yellow) << QColor(Qt::white) << false;
    QTest::newRow("mid grey on mid grey goes to an end")
        << QColor(0x77, 0x77, 0x77) << QColor(0x76, 0x76, 0x76) << false;
}

// Each result must reach normalTextContrast against its background. hslHue is -1 for a colour
// without saturation, so the hue is compared only when both colours have one, and then it may
// drift by at most 2 degrees.
void ReadableColourTest::aColourTooFaintKeepsItsHueAndReachesTheContrast() {
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor readable = norq::readableOn(wanted, background);
    QVERIFY2(contrastRatio(readable, background) >= norq::normalTextContrast,
             qPrintable(readable.name()));
    QCOMPARE(readable == wanted, kept);
    if (wanted.hslSaturation() > 0 && readable.hslSaturation() > 0)
        QVERIFY(std::abs(readable.hslHue() - wanted.hslHue()) <= 2);
}

// Every form is listed under light, then every form again under dark, with rows named such as
// "dark frmMLA".
void ReadableColourTest::everyTextOnEveryScreenReadsOnLightAndDark_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("form");
    for (const char* palette : {"light", "dark"}) {
        for (const QString& form : everyForm())
            QTest::addRow("%s %s", palette, qPrintable(form))
                << QString::fromLatin1(palette) << form;
    }
}

// Applies the named palette for the length of the test and shows the form. Each visible, enabled
// widget with text is measured in its foreground-role colour against backgroundOf; the test fails
// listing each pair under normalTextContrast.
void ReadableColourTest::everyTextOnEveryScreenReadsOnLightAndDark() {
    QFETCH(QString, palette);
    QFETCH(QString, form);
    const PaletteScope scope(paletteNamed(palette));
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY(screen);
    // Painted once, as the student would see it.
    QVERIFY(!screen->grab().isNull());

    QStringList unreadable;
    for (const QWidget* widget : screen->findChildren<QWidget*>()) {
        // Hidden widgets, disabled widgets and widgets whose text is blank are left out.
        if (!widget->isVisible() || !widget->isEnabled() || textOf(widget).trimmed().isEmpty())
            continue;
        // foregroundRole is the role the widget paints its text with, so the colour measured here
        // matches the widget's own palette.
        const QColor text = widget->palette().color(widget->foregroundRole());
        const QColor background = backgroundOf(widget);
        const double ratio = contrastRatio(text, background);
        if (ratio < norq::normalTextContrast)
            unreadable << QStringLiteral("%1: %2 on %3 is %4:1")
                              .arg(widget->objectName(), text.name(), background.name())
                              .arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

// Registers every real screen, shows the hub and expects six PictureTiles. White letters must
// reach largeTextContrast against each tile's lightest fill, the fill where white contrasts least.
void ReadableColourTest::hubLettersStandOutFromTheirTiles() {
    ShellFixture shell;
    norq::registerEveryScreen(shell.catalogue());
    QVERIFY(shell.catalogue().show(QStringLiteral("frmHomeworkMain")));
    const auto tiles = shell.catalogue()
                           .loadedScreen(QStringLiteral("frmHomeworkMain"))
                           ->findChildren<norq::PictureTile*>();
    QCOMPARE(tiles.size(), 6);
    for (const norq::PictureTile* tile : tiles) {
        const double ratio = contrastRatio(Qt::white, tile->lightestFill());
        QVERIFY2(ratio >= norq::largeTextContrast,
                 qPrintable(QStringLiteral("%1 %2:1").arg(tile->text()).arg(ratio)));
    }
}

// Opens frmMLA under the light palette and checks its dark red and blue labels. It then switches
// the application to the dark palette while the guide stays open, and requires three labels to
// reach normal contrast on the dark window.
void ReadableColourTest::guideColoursFollowAPaletteChangedWhileOpen() {
    const PaletteScope scope(lightPalette());
    ShellFixture shell;
    Screen* guide = showForm(shell, QStringLiteral("frmMLA"));
    QVERIFY(guide);
    auto* section = control<QLabel>(guide, QStringLiteral("Label2"));
    auto* piece = control<QLabel>(guide, QStringLiteral("Label3"));
    auto* note = control<QLabel>(guide, QStringLiteral("Label10"));
    // On a light desktop the sections are dark red and the templates blue.
    QCOMPARE(section->palette().color(QPalette::WindowText), QColor(Qt::darkRed));
    QCOMPARE(piece->palette().color(QPalette::WindowText), QColor(Qt::blue));

    QApplication::setPalette(darkPalette());
    // Windows take a new desktop palette as a posted event.
    QCoreApplication::processEvents();
    for (const QLabel* label : {section, piece, note}) {
        const QColor text = label->palette().color(QPalette::WindowText);
        QVERIFY2(contrastRatio(text, darkPalette().color(QPalette::Window)) >=
                     norq::normalTextContrast,
                 qPrintable(label->objectName() + u' ' + text.name()));
    }
    // Still a red and a blue, only lighter.
    QCOMPARE(section->palette().color(QPalette::WindowText).hslHue(), 0);
    // A lighter blue must still have more blue than red in it.
    QVERIFY(piece->palette().color(QPalette::WindowText).blue() >
            piece->palette().color(QPalette::WindowText).red());
}

// QTEST_MAIN creates the application and runs each slot once per data row.
QTEST_MAIN(ReadableColourTest)
#include "tst_readablecolour.moc"
