#include "astronomymainscreen.h"

#include "astronomyaboutwindow.h"
#include "astronomytexts.h"
#include "bodydefinition.h"
#include "shell/commoncommands.h"
#include "shell/screencatalogue.h"
#include "shell/screenparts.h"
#include "startables.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace norq {
namespace {

const QString aboutForm = AstronomyAboutWindow::form.toString();
constexpr int bodiesPerColumn = 4;

// Right of `owner` when there is room on its desktop, else left of it, else as far right
// as the desktop allows.
void placeBeside(QWidget& window, const QWidget& owner) {
    const int gap = 12;
    const QRect mine = owner.frameGeometry();
    QRect frame = window.frameGeometry();
    frame.moveTopLeft(QPoint(mine.right() + gap, mine.top()));
    const QScreen* desktop = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    if (desktop) {
        const QRect available = desktop->availableGeometry();
        if (frame.right() > available.right())
            frame.moveRight(mine.left() - gap);
        if (frame.left() < available.left())
            frame.moveRight(available.right());
    }
    window.move(frame.topLeft());
}

} // namespace

AstronomyMainScreen::AstronomyMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Astronomy System Helper - Main "));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    layout->addWidget(makeTitleLabel(central, QStringLiteral("Label1"),
                                     QStringLiteral("Norq Astronomy Helper 1.0")));

    layout->addWidget(makeBodyButtons(central));

    auto* tables = new QHBoxLayout;
    tables->setSpacing(12);
    tables->addWidget(makeStarClassTable(central), 1);
    tables->addWidget(makeMagnitudeTable(central), 1);
    layout->addLayout(tables);

    auto* disclaimerFrame = new QGroupBox(QStringLiteral("Disclaimer"), central);
    disclaimerFrame->setObjectName(QStringLiteral("Frame3"));
    auto* disclaimer = new QVBoxLayout(disclaimerFrame);
    disclaimer->addWidget(
        makeWrappingLabel(QStringLiteral("Label5"), astronomyDisclaimer(), disclaimerFrame));
    disclaimer->addWidget(
        makeWrappingLabel(QStringLiteral("Label40"), visitUsOnline(), disclaimerFrame));
    layout->addWidget(disclaimerFrame);

    auto* credit = makeWrappingLabel(QStringLiteral("Label4"), imageCredit(), central);
    QFont creditFont = credit->font();
    creditFont.setPointSizeF(creditFont.pointSizeF() * 0.9);
    credit->setFont(creditFont);
    layout->addWidget(credit);

    auto* foot = new QHBoxLayout;
    foot->addStretch();
    QPushButton* back =
        addNavigationButton(central, QStringLiteral("Command11"), QStringLiteral("&Back To Main"),
                            QStringLiteral("frmHomeworkMain"));
    foot->addWidget(back);
    layout->addLayout(foot);
    setCentralWidget(central);

    buildMenus();
    m_firstBodyButton->setFocus();
}

QWidget* AstronomyMainScreen::makeBodyButtons(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Planets of the Solar System"), parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(8);
    int index = 0;
    // Column by column: the Sun to Earth, Mars to Uranus, then Neptune and Pluto.
    // Each shows its page and hides this screen; the page then reads its document, so it
    // is already on screen while its box fills.
    for (const BodyDefinition& body : bodyDefinitions()) {
        QPushButton* button =
            addNavigationButton(frame, body.button, body.buttonCaption, body.formName);
        button->setMinimumWidth(150);
        grid->addWidget(button, index % bodiesPerColumn, index / bodiesPerColumn);
        if (index == 0)
            m_firstBodyButton = button;
        ++index;
    }
    return frame;
}

void AstronomyMainScreen::buildMenus() {
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::AreYouSureThatYouWantToQuit); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("Updates"),
               [this] { openWebPage(*this, WebPage::SecondSite); });
    addCommand(QStringLiteral("mnuTechSupport"), QStringLiteral("Technical Support"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"), [this] { showAbout(); });
}

void AstronomyMainScreen::showAbout() {
    const Screen* existing = catalogue().loadedScreen(aboutForm);
    const bool wasVisible = existing && existing->isVisible();
    if (!catalogue().show(aboutForm) || wasVisible)
        return;
    placeBeside(*catalogue().loadedScreen(aboutForm), *this);
}

void AstronomyMainScreen::aboutToUnload() {
    // The About window belongs to this screen: it goes when this screen goes, so it is
    // never left as the last window standing over hidden screens.
    catalogue().hide(aboutForm);
}

} // namespace norq
