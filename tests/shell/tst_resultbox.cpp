/*
 * Checks that a line edit set up by keepWholeResultVisible shows the longest texts numberToText
 * makes whole and unscrolled, in several fonts and widths. Each row builds a Window, a centred box
 * in a row with another box and a stretch. It sets the window's font after that setup, lays the
 * window out and grabs the box so that it lays out and scrolls as a paint would. textRect works
 * out the text area the way QLineEdit does, and the text's width and the first visible character
 * are checked against it. Two more tests cover a box squeezed below what it needs and typing into
 * the box.
 */
#include "numbers/numericconversions.h"
#include "shell/resultbox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <limits>

namespace {

// Where QLineEdit lays out its text: the style's contents rectangle less the text margins
// and the two-pixel gap it keeps on either side.
QRect textRect(const QLineEdit& box) {
    // The option is filled as QLineEdit fills its own, with a frame width only when the box has a
    // frame and the sunken state set, so the style returns the same contents rectangle.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // The two pixels taken off each side are QLineEdit's own horizontal gap, which its text never
    // enters.
    return contents.marginsRemoved(box.textMargins()).adjusted(2, 0, -2, 0);
}

// A window as the screens build theirs: a centred box between a narrowest and a widest
// width in a row of other parts.
struct Window {
    QWidget window;
    // The box is made before the constructor body runs, as a child of the window, so the
    // constructor can place it in the layout.
    QLineEdit* box = new QLineEdit(&window);

    Window(int narrowest, int widest) {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(new QLineEdit(&window));
        row->addWidget(box);
        row->addStretch();
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(narrowest);
        box->setMaximumWidth(widest);
        // The call comes after the minimum and maximum widths are set, with the font not yet
        // changed.
        norq::keepWholeResultVisible(box);
    }
};

} // namespace

class ResultBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theLongestResultsShowWhole_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("narrowest");
        QTest::addColumn<int>("widest");
        QTest::addColumn<double>("value");

        // All the values are negative, so the minus sign adds to each text's length.
        const struct {
            const char* name;
            double value;
        } results[] = {
            {.name = "tiny negative", .value = -1.23456789012346E-308},
            {.name = "largest negative", .value = -std::numeric_limits<double>::max()},
            {.name = "smallest subnormal", .value = -std::numeric_limits<double>::denorm_min()},
            {.name = "eights with a large exponent", .value = -8.88888888888888E+288},
            {.name = "plain form just above 1E-4", .value = -0.000888888888888888},
            {.name = "a third", .value = -1.0 / 3.0},
        };
        const struct {
            const char* name;
            int pointSize;
            int narrowest;
            int widest;
        } boxes[] = {
            {.name = "calculator box, default font",
             .pointSize = 0,
             .narrowest = 96,
             .widest = 150},
            {.name = "calculator box, 14 pt", .pointSize = 14, .narrowest = 96, .widest = 150},
            {.name = "fixed box, default font", .pointSize = 0, .narrowest = 120, .widest = 120},
            {.name = "fixed box, 14 pt", .pointSize = 14, .narrowest = 120, .widest = 120},
        };
        // The four boxes times the six results make twenty-four rows.
        for (const auto& box : boxes) {
            for (const auto& result : results) {
                QTest::addRow("%s: %s", box.name, result.name)
                    << box.pointSize << box.narrowest << box.widest << result.value;
            }
        }
    }

    void theLongestResultsShowWhole() {
        QFETCH(int, pointSize);
        QFETCH(int, narrowest);
        QFETCH(int, widest);
        QFETCH(double, value);

        Window window(narrowest, widest);
        window.window.show();
        // The font comes from the window, as a student's larger font would, after the box
        // was set up.
        if (pointSize > 0) {
            QFont larger = window.window.font();
            larger.setPointSize(pointSize);
            window.window.setFont(larger);
        }
        // The window is resized only after any font change, so the layout measures with the larger
        // font.
        window.window.adjustSize();
        const QString text = norq::numberToText(value);
        window.box->setText(text);
        window.box->grab(); // lays out and scrolls as a paint would

        const QRect lines = textRect(*window.box);
        // The text's width plus one pixel must fit inside the text area.
        QVERIFY2(window.box->fontMetrics().horizontalAdvance(text) + 1 <= lines.width(),
                 qPrintable(QStringLiteral("%1 is %2 px wide in a text area of %3 px")
                                .arg(text)
                                .arg(window.box->fontMetrics().horizontalAdvance(text))
                                .arg(lines.width())));
        // The first character stands at the left of the text area: nothing has scrolled.
        QCOMPARE(window.box->cursorPositionAt(QPoint(lines.left(), lines.center().y())), 0);
    }

    void aBoxSqueezedBelowTheLongestResultStillShowsItsStart() {
        Window window(96, 150);
        window.window.show();
        // A fixed width of 60 overrides the 96-pixel minimum and leaves too little room for the
        // text.
        window.box->setFixedWidth(60);
        window.box->setText(norq::numberToText(-1.23456789012346E-308));
        window.box->grab();
        // Even cut short, the box shows the text from its first character.
        QCOMPARE(window.box->cursorPositionAt(textRect(*window.box).topLeft()), 0);
    }

    void theStudentTypingInTheBoxKeepsTheCursorWhereTheyType() {
        Window window(96, 150);
        window.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window.window));
        window.box->setFocus();
        QTest::keyClicks(window.box, QStringLiteral("12.5"));
        // Typing "12.5" must leave the cursor after its fourth character, at the end.
        QCOMPARE(window.box->cursorPosition(), 4);
    }
};

QTEST_MAIN(ResultBoxTest)
#include "tst_resultbox.moc"
