#include "physicsmainscreen.h"

#include "calculators/calculatordefinition.h"
#include "shell/commoncommands.h"
#include "shell/screenparts.h"
#include "wrappingbutton.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {
namespace {

// The list keeps the geometry it was laid out with up to a font of this many pixels (9 pt
// at 96 dots an inch), in pixels so that a desktop's larger dots-per-inch counts as well.
constexpr int laidOutFontPixels = 12;

TwipScale scaleFor(const QWidget& widget) {
    QFont laidOut = widget.font();
    laidOut.setPixelSize(laidOutFontPixels);
    return TwipScale(double(widget.fontMetrics().height()) / QFontMetrics(laidOut).height());
}

constexpr int windowHeight = 3360;
constexpr int windowWidth = 3375;
constexpr int panelWidth = 3255;
// The panel is at least this high, and as high as its buttons where they need more.
constexpr int smallestPanelHeight = 6353;
constexpr int buttonWidth = 3135;
constexpr int smallChange = 200;

int keyCodeOf(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_PageUp:
        return keyCodePageUp;
    case Qt::Key_PageDown:
        return keyCodePageDown;
    default:
        return 0;
    }
}

} // namespace

PhysicsMainScreen::PhysicsMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue)
    , m_scale(scaleFor(*this)) {
    setWindowTitle(QStringLiteral("Norq Physics Helper - Main"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);

    layout->addWidget(makeTitleLabel(central, QStringLiteral("Label1"),
                                     QStringLiteral("Norq Physics Helper 1.1")));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    auto* left = new QVBoxLayout;
    auto* introduction = new QGroupBox(QStringLiteral("Introduction"), central);
    introduction->setObjectName(QStringLiteral("Frame2"));
    auto* introductionText = new QLabel(
        QStringLiteral("This program assists is learning how to do different types of Physics "
                       "equations. However this program is not intended to be used as a "
                       "replacement for actual studying. "),
        introduction);
    introductionText->setObjectName(QStringLiteral("Label2"));
    introductionText->setWordWrap(true);
    introductionText->setMinimumWidth(220);
    (new QVBoxLayout(introduction))->addWidget(introductionText);
    left->addWidget(introduction);
    left->addStretch();
    left->addWidget(addNavigationButton(central, QStringLiteral("Command14"),
                                        QStringLiteral("&Back to Main"),
                                        QStringLiteral("frmHomeworkMain")));
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* listHeading =
        new QLabel(QStringLiteral("Navigation on Different Types of Equations"), central);
    listHeading->setObjectName(QStringLiteral("Label3"));
    right->addWidget(listHeading);
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(0);
    listRow->addWidget(buildList(central));
    m_scrollBar = new QScrollBar(Qt::Vertical, central);
    m_scrollBar->setObjectName(QStringLiteral("VScroll1"));
    m_scrollBar->setAccessibleName(QStringLiteral("Scroll the list of equations"));
    // As the scroll bar is made as high as its window, a page is the window's height.
    m_scrollBar->setFixedHeight(m_scale.pixels(windowHeight));
    m_scrollBar->setRange(0, m_scrollMaximum);
    m_scrollBar->setSingleStep(smallChange);
    m_scrollBar->setPageStep(windowHeight);
    // The list moves when the value changes, not while the thumb is dragged.
    m_scrollBar->setTracking(false);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) { moveList(-value); });
    listRow->addWidget(m_scrollBar);
    right->addLayout(listRow);
    right->addStretch();
    columns->addLayout(right);
    layout->addLayout(columns);
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("&Updates"),
               [this] { openWebPage(*this, WebPage::PhysicsProductPage); });
    addCommand(QStringLiteral("mnuSupport"), QStringLiteral("&Technical Support"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("&About"),
               [this] { showAboutMessage(*this, QString()); });
}

QWidget* PhysicsMainScreen::buildList(QWidget* parent) {
    m_window = new QWidget(parent);
    m_window->setObjectName(QStringLiteral("picWindow"));
    m_window->setFixedSize(m_scale.pixels(windowWidth), m_scale.pixels(windowHeight));
    m_window->setAutoFillBackground(true);

    m_panel = new QWidget(m_window);
    m_panel->setObjectName(QStringLiteral("PicPicture"));
    m_panel->setAccessibleName(QStringLiteral("List of physics equations"));
    m_panel->setFocusPolicy(Qt::StrongFocus);
    m_panel->installEventFilter(this);

    const std::vector<const CalculatorDefinition*> calculators =
        calculatorsListedOn(form.toString());
    std::vector<int> heights;
    heights.reserve(calculators.size());
    std::vector<WrappingButton*> buttons;
    buttons.reserve(calculators.size());
    const int width = m_scale.pixels(buttonWidth);
    for (const CalculatorDefinition* calculator : calculators) {
        auto* button = new WrappingButton(listCaption(*calculator), m_panel);
        // The laid-out height, or more where the caption needs it at this font.
        heights.push_back(std::max(calculator->listButton.heightTwips,
                                   m_scale.twips(button->heightForWidth(width))));
        buttons.push_back(button);
    }
    const std::vector<int> tops = stackedTops(heights);
    QWidget* previous = m_panel;
    for (std::size_t index = 0; index < calculators.size(); ++index) {
        const CalculatorDefinition& calculator = *calculators[index];
        WrappingButton* button = buttons[index];
        button->setObjectName(calculator.listButton.control);
        button->setGeometry(m_scale.pixels((panelWidth - buttonWidth) / 2),
                            m_scale.pixels(tops[index]), width, m_scale.pixels(heights[index]));
        const QString target = calculator.formName;
        connect(button, &QPushButton::clicked, this, [this, target] { openScreen(target); });
        button->installEventFilter(this);
        setTabOrder(previous, button);
        previous = button;
    }
    const int listBottom = tops.empty() ? 0 : tops.back() + heights.back();
    m_scrollMaximum = scrollMaximumFor(listBottom, windowHeight);
    m_panel->setGeometry(0, 0, m_scale.pixels(panelWidth),
                         m_scale.pixels(std::max(smallestPanelHeight, listBottom)));
    return m_window;
}

void PhysicsMainScreen::checkKeyCode(int keyCode) {
    const PageScrollState after =
        norq::checkKeyCode(keyCode, {m_scrollBar->value(), m_topTwips},
                           {m_scale.twips(m_scrollBar->height()), m_scrollMaximum});
    moveList(after.top);
    m_scrollBar->setValue(after.value);
}

void PhysicsMainScreen::moveList(int topTwips) {
    m_topTwips = topTwips;
    m_panel->move(m_panel->x(), m_scale.pixels(topTwips));
}

void PhysicsMainScreen::ensureVisible(const QWidget* button) {
    const int top = m_scale.twips(button->y());
    const int bottom = top + m_scale.twips(button->height());
    int value = m_scrollBar->value();
    if (top < value)
        value = top;
    else if (bottom > value + windowHeight)
        value = bottom - windowHeight;
    m_scrollBar->setValue(std::clamp(value, 0, m_scrollMaximum));
}

void PhysicsMainScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    m_panel->setFocus(Qt::OtherFocusReason);
}

bool PhysicsMainScreen::event(QEvent* event) {
    // Each time the screen becomes active the list takes the focus, so the page keys act.
    if (event->type() == QEvent::WindowActivate)
        m_panel->setFocus(Qt::ActiveWindowFocusReason);
    return Screen::event(event);
}

bool PhysicsMainScreen::eventFilter(QObject* watched, QEvent* event) {
    // Only the list's own keys count: a key a focused button leaves unused reaches the
    // list too, as its parent, and must not scroll it.
    if (watched == m_panel && event->type() == QEvent::KeyPress && focusWidget() == m_panel) {
        checkKeyCode(keyCodeOf(static_cast<QKeyEvent*>(event)));
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(m_scrollBar, event);
        return true;
    }
    if (watched != m_panel && event->type() == QEvent::FocusIn)
        ensureVisible(static_cast<QWidget*>(watched));
    return Screen::eventFilter(watched, event);
}

} // namespace norq
