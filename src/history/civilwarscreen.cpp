/*
 * Builds the civil-war reading page on ReadingPage, which is given the reading box's names, the
 * document name and the line-by-line read mode, and supplies readingBox and readingPane. The
 * constructor only arranges these: the text pane on the left, a column of two portrait frames with
 * the back button on the right, and a credit note across the bottom row. The two credit constants
 * fill the note's two placeholders. A File menu holds Exit, and a Help command shows the about
 * message.
 */
#include "civilwarscreen.h"

#include "shell/commoncommands.h"
#include "shell/readingpane.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// The text is ours, so the thanks go to our own writer and our own pages.
const QString creditAuthor = QStringLiteral("the Norq Ridovido Helper's history writer");
const QString creditAddress = QStringLiteral("https://www.pellanor.example/history/civilwar/");

// Both portraits share one size, so the right-hand column keeps a steady width.
const QSize portraitSize(168, 210);

} // namespace

CivilWarScreen::CivilWarScreen(ScreenCatalogue& catalogue)
    : ReadingPage(form.toString(), catalogue,
                  {.name = QStringLiteral("Text1"),
                   .accessibleName = QStringLiteral("The American Civil War")},
                  QStringLiteral("AmericanCivilWar.txt"), ReadMode::ByLine) {
    setWindowTitle(QStringLiteral("The American Civil War - Zudaved Arudud 1.3"));

    // The grid goes on the central widget already in place, rather than on a new widget passed to
    // setCentralWidget as the other screens do.
    QWidget* central = centralWidget();
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(10);

    // The minimum size keeps the text readable; column 0's stretch below gives it any extra space.
    readingBox()->setMinimumSize(520, 440);
    layout->addWidget(readingPane(), 0, 0);

    auto* portraits = new QVBoxLayout;
    portraits->setSpacing(10);
    portraits->addWidget(makePictureFrame(
        QStringLiteral("Frame1"), QStringLiteral("Unionist Leader Preisdent Abe Lincoln"),
        QStringLiteral("Image1"), QStringLiteral(":/pictures/history/lincoln.svg"),
        QStringLiteral("Portrait of President Abraham Lincoln"), portraitSize, central));
    portraits->addWidget(makePictureFrame(
        QStringLiteral("Frame2"), QStringLiteral("Confederate President Jefferson Davis"),
        QStringLiteral("Image2"), QStringLiteral(":/pictures/history/jefferson-davis.svg"),
        QStringLiteral("Portrait of Confederate President Jefferson Davis"), portraitSize,
        central));
    // The stretch between the portraits and the back button pushes the button to the bottom of the
    // column.
    portraits->addStretch();
    portraits->addWidget(
        addNavigationButton(central, QStringLiteral("Command1"), QStringLiteral("&Back to Main"),
                            QStringLiteral("frmHistoryMain"), NavigationOrder::HideFirst));
    layout->addLayout(portraits, 0, 1);

    // The note spans both columns of row 1; the two-argument arg puts creditAuthor in %1 and
    // creditAddress in %2.
    layout->addWidget(
        makeFramedText(QStringLiteral("Frame3"), QStringLiteral("Disclaimer"),
                       QStringLiteral("Label1"),
                       QStringLiteral("Pellanor would like to thank %1 for the usage of his "
                                      "work in this section of the program. See more of his "
                                      "work and more indepth information of the American "
                                      "Civil War at %2")
                           .arg(creditAuthor, creditAddress),
                       central),
        1, 0, 1, 2);
    // Row 0 and column 0 take the extra space, so the text pane grows while the credit row and
    // portrait column keep their size.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    // Help is a direct command rather than a menu; it shows the about message with an empty first
    // argument.
    addCommand(QStringLiteral("mnuHelp"), QStringLiteral("Help"),
               [this] { showAboutMessage(*this, QString(), QStringLiteral("About")); });
}

} // namespace norq
