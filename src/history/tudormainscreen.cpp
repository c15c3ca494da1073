#include "tudormainscreen.h"

#include "monarchdefinition.h"
#include "shell/commoncommands.h"
#include "shell/readingpage.h"
#include "shell/screenparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// The Tudor texts and pictures are our own, so the credit points at our own pages.
const QString creditAddress = QStringLiteral("https://www.pellanor.example/history/tudors/");

} // namespace

TudorMainScreen::TudorMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Tudor Family of England Search"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 14);
    layout->setSpacing(12);

    layout->addWidget(makeFramedText(
        QStringLiteral("Frame1"), QStringLiteral("Introduction"), QStringLiteral("Label1"),
        QStringLiteral("Tudor family of England Search Instructions:  Here you can search for "
                       "information on the Tudor family which in its entirely ruled from 1485 - "
                       "1603 AD. You can search for history on all of the members of one of "
                       "Englands most powerful families."),
        central));

    auto* rose = new QHBoxLayout;
    rose->setSpacing(14);
    rose->addWidget(makePictureFrame(QStringLiteral("Frame3"), QStringLiteral("The Tudor Rose"),
                                     QStringLiteral("Image1"),
                                     QStringLiteral(":/pictures/history/tudor-rose.svg"),
                                     QStringLiteral("The Tudor rose"), QSize(150, 150), central));
    rose->addWidget(
        makeWrappingLabel(
            QStringLiteral("Label2"),
            QStringLiteral(
                "The Tudor Rose  was created from the aftermath of the War of the Roses, the "
                "waring houses were the House of Lancaster - where Henry VII was from, and the "
                "House of York - Richard the 3rd. The Red rose was the symbol of the Lancasters "
                "and the White rose was the symbol of the York. So the Tudor rose was a sign of "
                "unity between the two houses as Henry VII's wife, Elizabeth of York was from "
                "the House of York."),
            central),
        1);
    layout->addLayout(rose);

    auto* navigation = new QGroupBox(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Frame2"));
    auto* buttons = new QHBoxLayout(navigation);
    buttons->setSpacing(8);
    // Each monarch button hides this screen before its page appears and reads its text.
    for (const MonarchDefinition& monarch : monarchDefinitions()) {
        QPushButton* button = addNavigationButton(navigation, monarch.button, monarch.name,
                                                  monarch.formName, NavigationOrder::HideFirst);
        button->setMinimumHeight(32);
        buttons->addWidget(button);
    }
    layout->addWidget(navigation);

    QLabel* credit = makeWrappingLabel(
        QStringLiteral("Label3"),
        QStringLiteral("Credit for the information regarding the Tudor family of England  goes "
                       "to %1, as well as our personal thank you for allowing the usage of the "
                       "information, and images  in this program.")
            .arg(creditAddress),
        central);
    QFont creditFont = credit->font();
    creditFont.setPointSizeF(creditFont.pointSizeF() * 0.9);
    credit->setFont(creditFont);
    layout->addWidget(credit);

    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back To Main Menu"),
                                          QStringLiteral("frmHistoryMain")),
                      0, Qt::AlignRight);
    setCentralWidget(central);
    setMinimumWidth(620);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::AreYouSureThatYouWantToQuit); });
    QMenu* help = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    addCommand(help, QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showAboutMessage(*this, QString(), QStringLiteral("About")); });
}

} // namespace norq
