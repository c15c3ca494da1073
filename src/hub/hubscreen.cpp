/*
 * Builds the hub window: a centred title above a Navigation box that holds one coloured tile for
 * each entry of hubTiles, in table order, followed by a menu bar. A click on a tile passes that
 * entry's form name to openScreen, so the table alone decides which helper each tile opens. The
 * menus unload the hub, set its window layer through the runtime services, open web pages, show
 * Live Help beside the hub and show the About message.
 */
#include "hub/hubscreen.h"

#include "hub/picturetile.h"
#include "platform/runtimeservices.h"
#include "shell/commoncommands.h"
#include "shell/screencatalogue.h"
#include "shell/screenparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace norq {
namespace {

// One hub tile: control becomes the tile's object name, caption its text and accessible name,
// colour its bar, and opens is the form name handed to openScreen on a click.
struct HubTile {
    const char* control;
    const char* caption;
    QColor colour;
    const char* opens;
};

// Top to bottom, as the hub shows them. Each colour is dark enough for the white letters
// to stand out from the lightest part of the bar (3:1, as for large bold text).
const HubTile hubTiles[] = {
    {.control = "Image3",
     .caption = "History",
     .colour = QColor(0x1f, 0x5f, 0xbf),
     .opens = "frmHistoryMain"},
    {.control = "Image4",
     .caption = "Chemistry",
     .colour = QColor(0x2e, 0x8b, 0x3e),
     .opens = "frmChemistry"},
    {.control = "Image6", .caption = "Math", .colour = QColor(0xc6, 0x28, 0x28), .opens = "Math"},
    {.control = "Image1",
     .caption = "Physics",
     .colour = QColor(0x7b, 0x3f, 0xb0),
     .opens = "frmPhysicsMain"},
    {.control = "Image5",
     .caption = "References",
     .colour = QColor(0x9c, 0x76, 0x00),
     .opens = "refmain"},
    {.control = "Image2",
     .caption = "Astronomy",
     .colour = QColor(0x17, 0x4a, 0x9c),
     .opens = "Astronomy"},
};

} // namespace

HubScreen::HubScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Ridovido Helper - Main"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 18);
    layout->setSpacing(10);

    QLabel* heading = makeTitleLabel(central, QStringLiteral("Label2"),
                                     QStringLiteral("Norq Ridovido Helper 1.0"), 1.6);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Frame1"));
    auto* tiles = new QVBoxLayout(navigation);
    tiles->setSpacing(8);
    for (const HubTile& tile : hubTiles) {
        auto* button = new PictureTile(QString::fromLatin1(tile.control),
                                       QString::fromLatin1(tile.caption), tile.colour, navigation);
        // The description repeats the caption, e.g. "Opens the Math helper".
        button->setAccessibleDescription(
            QStringLiteral("Opens the %1 helper").arg(QString::fromLatin1(tile.caption)));
        // Converted once per tile and captured by value, so each lambda keeps its own form name
        // after the loop moves on.
        const QString target = QString::fromLatin1(tile.opens);
        connect(button, &QAbstractButton::clicked, this, [this, target] { openScreen(target); });
        tiles->addWidget(button);
    }
    auto* notice = new QLabel(navigation);
    notice->setObjectName(QStringLiteral("Label3"));
    notice->setAlignment(Qt::AlignCenter);
    tiles->addWidget(notice);
    layout->addWidget(navigation);

    setCentralWidget(central);
    buildMenus();
}

void HubScreen::buildMenus() {
    // Exit unloads only the hub screen itself; no other screen is touched here.
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });

    QMenu* options = addMenu(QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    QMenu* always = addMenu(options, QStringLiteral("mnuAlways"), QStringLiteral("Always on Top"));
    // ON raises the hub to the topmost layer, while OFF moves it to the bottom layer rather than
    // back to an ordinary one.
    addCommand(always, QStringLiteral("mnuon"), QStringLiteral("Always on Top ON"),
               [this] { services().setWindowLayer(this, WindowLayer::Topmost); });
    addCommand(always, QStringLiteral("mnuOff"), QStringLiteral("Always on Top OFF"),
               [this] { services().setWindowLayer(this, WindowLayer::Bottom); });

    QMenu* support = addMenu(QStringLiteral("mnuSupport"), QStringLiteral("&Tech Support"));
    // Forums and Updates both open web pages, each chosen by its WebPage value.
    addCommand(support, QStringLiteral("mnuForums"), QStringLiteral("&Pellanor Forums"),
               [this] { openWebPage(*this, WebPage::MakersSite); });
    // Live Help opens beside the hub, which stays visible.
    addCommand(support, QStringLiteral("mnuHelp"), QStringLiteral("&Live Help"),
               [this] { catalogue().show(QStringLiteral("Chat")); });
    addCommand(support, QStringLiteral("mnuUpdates"), QStringLiteral("&Updates"),
               [this] { openWebPage(*this, WebPage::HomeworkProductPage); });

    // About sits straight on the menu bar, outside any menu, and passes an empty QString to
    // showAboutMessage.
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("&About"),
               [this] { showAboutMessage(*this, QString()); });
}

} // namespace norq
