#include "weightcompoundscreen.h"

#include "platform/numericconversions.h"
#include "shell/screencatalogue.h"
#include "shell/statictextlabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cfenv>

namespace norq {
namespace {

// One straight stroke across the widget, from `from` to `to` given as fractions of its
// width and height. Fraction bars and the drawn multiplication and equals signs are made
// of these, so they scale with the layout and keep the text colour.
class Stroke final : public QWidget {
public:
    Stroke(const QString& name, QPointF from, QPointF to, QWidget* parent)
        : QWidget(parent)
        , m_from(from)
        , m_to(to) {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(palette().color(QPalette::WindowText), penWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // Inset by half the pen so a stroke along an edge is drawn whole.
        const QRectF area =
            QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
        auto at = [&area](QPointF fraction) {
            return QPointF(area.left() + fraction.x() * area.width(),
                           area.top() + fraction.y() * area.height());
        };
        painter.drawLine(at(m_from), at(m_to));
    }

private:
    static constexpr double penWidth = 2.0;
    QPointF m_from;
    QPointF m_to;
};

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new StaticTextLabel(parent);
    label->setObjectName(name);
    // Plain text keeps the double blanks of the captions as they are.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

Stroke* fractionBar(const QString& name, QWidget* parent) {
    auto* bar = new Stroke(name, {0.0, 0.5}, {1.0, 0.5}, parent);
    bar->setFixedHeight(8);
    bar->setAccessibleName(QStringLiteral("divided by"));
    return bar;
}

// `top` over a bar over `bottom`, each centred on the bar; the layout adopts all three.
QWidget* fraction(QWidget* top, Stroke* bar, QWidget* bottom, QWidget* parent) {
    auto* stack = new QWidget(parent);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(top, 0, Qt::AlignHCenter);
    column->addWidget(bar);
    column->addWidget(bottom, 0, Qt::AlignHCenter);
    return stack;
}

// Two strokes drawn over each other in one small square: a sign.
QWidget* drawnSign(const QString& meaning, Stroke* first, Stroke* second, QSize size,
                   QWidget* parent) {
    auto* sign = new QWidget(parent);
    sign->setFixedSize(size);
    sign->setAccessibleName(meaning);
    auto* cell = new QGridLayout(sign);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(first, 0, 0);
    cell->addWidget(second, 0, 0);
    return sign;
}

void addWorkedExample(QGridLayout* grid, int row, QWidget* parent) {
    grid->addWidget(
        plainLabel(QStringLiteral("Label4"), QStringLiteral("Weight of C in compound  ="), parent),
        row, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(fraction(plainLabel(QStringLiteral("Label5"),
                                        QStringLiteral("12.01 (molar mass of C)"), parent),
                             fractionBar(QString(), parent),
                             plainLabel(QStringLiteral("Label6"),
                                        QStringLiteral("44.01 (molar mass of CO2)"), parent),
                             parent),
                    row, 2, Qt::AlignCenter);
    auto* rest = new QHBoxLayout;
    rest->setSpacing(8);
    rest->addWidget(
        plainLabel(QStringLiteral("Label7"), QStringLiteral(" X 10.35mg of CO2"), parent));
    rest->addWidget(plainLabel(QStringLiteral("Label8"), QStringLiteral("= 2.824 mg C"), parent));
    rest->addStretch();
    grid->addLayout(rest, row, 3);
}

QLineEdit* textBox(const QString& name, const QString& accessibleName, const QString& description,
                   QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(120);
    box->setAccessibleName(accessibleName);
    box->setAccessibleDescription(description);
    box->setToolTip(description);
    return box;
}

QString whyItFailed(double elementMass, double compoundMass) {
    if (std::fetestexcept(FE_DIVBYZERO))
        return QStringLiteral("Cannot divide by zero: the molar mass of the compound is 0.");
    if (std::fetestexcept(FE_INVALID)) {
        if (elementMass == 0 && compoundMass == 0)
            return QStringLiteral("Cannot divide 0 by 0: both molar masses count as 0.");
        return QStringLiteral("The numbers are too large to calculate with.");
    }
    return QStringLiteral("The result is too large to calculate.");
}

} // namespace

WeightCompoundScreen::WeightCompoundScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("Weightcompound"), catalogue) {
    setWindowTitle(
        QStringLiteral("Norq Chemistry Helper - Finding Weights of Elements in Compounds"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(10);

    auto* topRow = new QHBoxLayout;
    topRow->addStretch();
    QPushButton* back =
        addNavigationButton(central, QStringLiteral("Command1"), QStringLiteral("Back To Main"),
                            QStringLiteral("frmChemistry"));
    topRow->addWidget(back);
    layout->addLayout(topRow);

    auto framed = [central, layout](const QString& frameName, const QString& title,
                                    const QString& labelName, const QString& text) {
        auto* frame = new QGroupBox(title, central);
        frame->setObjectName(frameName);
        auto* inside = new QVBoxLayout(frame);
        QLabel* label = plainLabel(labelName, text, frame);
        label->setWordWrap(true);
        inside->addWidget(label);
        layout->addWidget(frame);
    };
    framed(QStringLiteral("Frame1"), QStringLiteral("Introduction"), QStringLiteral("Label1"),
           QStringLiteral("Say if you had a compounds like CO2 and you wanted to know what weight "
                          "of that compound contained carbon (C). It is very easy to figure it "
                          "out, as for other compounds too."));
    framed(QStringLiteral("Frame2"), QStringLiteral("Solution"), QStringLiteral("Label2"),
           QStringLiteral("Find out what quantity of the CO2 you had, for example = 10.35mg of "
                          "CO2.  To find out how much of it is C, you should get C molar mass "
                          "(12.01) and molar mass of CO2."));

    // The worked example and the student's own line share one grid, so their "=" signs
    // and fractions stand in the same columns and the second reads as a copy of the first.
    auto* equations = new QGridLayout;
    equations->setHorizontalSpacing(8);
    equations->setVerticalSpacing(12);
    equations->setColumnMinimumWidth(0, 16);
    equations->setColumnStretch(3, 1);
    equations->addWidget(plainLabel(QStringLiteral("Label3"),
                                    QStringLiteral("Put the numbers in  an equation like so..."),
                                    central),
                         0, 0, 1, 4);
    addWorkedExample(equations, 1, central);
    equations->addWidget(plainLabel(QStringLiteral("Label10"),
                                    QStringLiteral("OR Enter The Values Below, And Let The "
                                                   "Program Do It :)"),
                                    central),
                         2, 0, 1, 4);
    addInputLine(equations, 3, central);
    layout->addLayout(equations);

    auto* calculateButton = new QPushButton(QStringLiteral("Calculate"), central);
    calculateButton->setObjectName(QStringLiteral("Command2"));
    connect(calculateButton, &QPushButton::clicked, this, &WeightCompoundScreen::calculate);
    layout->addWidget(calculateButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    setCentralWidget(central);

    for (QLineEdit* input : {m_elementMass, m_compoundMass, m_sampleWeight})
        connect(input, &QLineEdit::returnPressed, calculateButton, &QPushButton::click);
    setTabOrder(back, m_elementMass);
    setTabOrder(m_elementMass, m_compoundMass);
    setTabOrder(m_compoundMass, m_sampleWeight);
    setTabOrder(m_sampleWeight, m_result);
    setTabOrder(m_result, calculateButton);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("Exit"), [this] { unloadThisScreen(); });
    statusBar()->setSizeGripEnabled(false);
}

void WeightCompoundScreen::addInputLine(QGridLayout* grid, int row, QWidget* parent) {
    m_elementMass = textBox(
        QStringLiteral("Text1"), QStringLiteral("molar mass of the element"),
        QStringLiteral("The molar mass of the element in g/mol, such as 12.01 for C"), parent);
    m_compoundMass = textBox(QStringLiteral("Text2"), QStringLiteral("molar mass of the compound"),
                             QStringLiteral("The molar mass of the whole compound in g/mol, such "
                                            "as 44.01 for CO2"),
                             parent);
    m_sampleWeight =
        textBox(QStringLiteral("Text3"), QStringLiteral("weight of the compound sample"),
                QStringLiteral("The weight of the compound sample in any unit, such "
                               "as 10.35 for 10.35 mg"),
                parent);
    m_result = textBox(QStringLiteral("Text4"), QStringLiteral("result"),
                       QStringLiteral("The weight of the element in the sample, in the unit of "
                                      "the sample weight"),
                       parent);
    m_result->setFixedWidth(150);

    grid->addWidget(plainLabel(QStringLiteral("Label11"),
                               QStringLiteral("Weight of chemical  in compound  ="), parent),
                    row, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(fraction(m_elementMass, fractionBar(QStringLiteral("Line1"), parent),
                             m_compoundMass, parent),
                    row, 2, Qt::AlignCenter);
    auto* rest = new QHBoxLayout;
    rest->setSpacing(8);
    rest->addWidget(drawnSign(
        QStringLiteral("times"), new Stroke(QStringLiteral("Line2"), {0, 0}, {1, 1}, parent),
        new Stroke(QStringLiteral("Line3"), {0, 1}, {1, 0}, parent), QSize(12, 12), parent));
    rest->addWidget(m_sampleWeight);
    rest->addWidget(drawnSign(
        QStringLiteral("equals"), new Stroke(QStringLiteral("Line4"), {0, 0}, {1, 0}, parent),
        new Stroke(QStringLiteral("Line5"), {0, 1}, {1, 1}, parent), QSize(14, 8), parent));
    rest->addWidget(m_result);
    rest->addStretch();
    grid->addLayout(rest, row, 3);
}

void WeightCompoundScreen::calculate() {
    const FloatingPointCheck check;
    const double compoundMass = leadingNumber(m_compoundMass->text());
    const double sampleWeight = leadingNumber(m_sampleWeight->text());
    const double elementMass = leadingNumber(m_elementMass->text());
    const double result = (elementMass / compoundMass) * sampleWeight;
    if (!check.passed(result)) {
        statusBar()->showMessage(whyItFailed(elementMass, compoundMass));
        return;
    }
    m_result->setText(numberToText(result));
    statusBar()->clearMessage();
}

void registerWeightCompoundScreen(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("Weightcompound"),
                             [](ScreenCatalogue& c) { return new WeightCompoundScreen(c); });
}

} // namespace norq
