#include "shell/resultbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace norq {
namespace {

// QLineEdit keeps this gap between its contents rectangle and its text on either side.
constexpr int lineEditTextGap = 2;
// The text layout places glyphs at fractional positions that the whole-pixel font metrics
// may round down; a pixel or two spare keeps the box from scrolling by one.
constexpr int roundingSpare = 2;

// The widest texts numberToText writes, with 9 standing for the widest digit of the font:
// 15 significant digits in exponent form with a three-digit exponent of either sign, and
// in plain form down to 1E-4 (four leading zeros before the fifteen digits).
constexpr const char16_t* longestShapes[] = {
    u"-9.99999999999999E-999",
    u"-9.99999999999999E+999",
    u"-9.9999999999999999999",
};

int longestResultAdvance(const QFontMetrics& metrics) {
    QChar widestDigit = u'0';
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    }
    int widest = 0;
    for (const char16_t* shape : longestShapes) {
        const QString text = QString::fromUtf16(shape).replace(u'9', widestDigit);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

// The width QLineEdit needs to lay out `textWidth` pixels of text without scrolling: its
// text gaps, the text margins, one pixel for the cursor and the frame the style draws.
int boxWidthFor(const QLineEdit& box, int textWidth) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = box.textMargins();
    const QSize contents(textWidth + 1 + roundingSpare + 2 * lineEditTextGap + margins.left() +
                             margins.right(),
                         box.fontMetrics().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

class ResultBoxFitter final : public QObject {
public:
    explicit ResultBoxFitter(QLineEdit* box)
        : QObject(box)
        , m_box(box)
        , m_narrowest(box->minimumWidth())
        , m_widest(box->maximumWidth()) {
        box->installEventFilter(this);
        // A box that got its width shows the whole text wherever the cursor is. One squeezed
        // narrower would scroll to the cursor at the end: when the program writes a text
        // that does not fit (a student types with the focus in the box), the cursor goes
        // back to the start.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_box->hasFocus() &&
                boxWidthFor(*m_box, m_box->fontMetrics().horizontalAdvance(text)) > m_box->width())
                m_box->setCursorPosition(0);
        });
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_box &&
            (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            fit();
        return false;
    }

private:
    void fit() {
        const int needed = boxWidthFor(*m_box, longestResultAdvance(m_box->fontMetrics()));
        const int narrowest = std::max(m_narrowest, needed);
        m_box->setMinimumWidth(narrowest);
        m_box->setMaximumWidth(std::max(m_widest, narrowest));
    }

    QLineEdit* m_box;
    int m_narrowest;
    int m_widest;
};

} // namespace

void keepWholeResultVisible(QLineEdit* box) {
    new ResultBoxFitter(box);
}

} // namespace norq
