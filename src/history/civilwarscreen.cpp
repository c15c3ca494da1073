#include "civilwarscreen.h"

#include "pagekit.h"
#include "shell/commoncommands.h"
#include "textdocument.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// The text is ours, so the thanks go to our own writer and our own pages.
const QString creditAuthor = QStringLiteral("the Norq Ridovido Helper's history writer");
const QString creditAddress = QStringLiteral("https://www.pellanor.example/history/civilwar/");

const QSize portraitSize(168, 210);

} // namespace

CivilWarScreen::CivilWarScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("AmericanCivilWar"), catalogue) {
    setWindowTitle(QStringLiteral("The American Civil War - Zudaved Arudud 1.3"));

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(10);

    m_text =
        makeReadingBox(QStringLiteral("Text1"), QStringLiteral("The American Civil War"), central);
    m_text->setMinimumSize(520, 440);
    layout->addWidget(m_text, 0, 0);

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
    portraits->addStretch();
    portraits->addWidget(makeHideThenShowButton(*this, central, QStringLiteral("Command1"),
                                                QStringLiteral("Back to Main"),
                                                QStringLiteral("frmHistoryMain")));
    layout->addLayout(portraits, 0, 1);

    auto* disclaimer = new QGroupBox(QStringLiteral("Disclaimer"), central);
    disclaimer->setObjectName(QStringLiteral("Frame3"));
    auto* disclaimerLayout = new QVBoxLayout(disclaimer);
    disclaimerLayout->addWidget(makeWrappingLabel(
        QStringLiteral("Label1"),
        QStringLiteral("Pellanor would like to thank %1 for the usage of his work in this "
                       "section of the program. See more of his work and more indepth "
                       "information of the American Civil War at %2")
            .arg(creditAuthor, creditAddress),
        disclaimer));
    layout->addWidget(disclaimer, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    addCommand(QStringLiteral("mnuHelp"), QStringLiteral("Help"),
               [this] { showAboutMessage(*this); });
}

void CivilWarScreen::loadDocument() {
    loadTextDocument(*this, m_text, QStringLiteral("AmericanCivilWar.txt"), ReadMode::ByLine);
}

} // namespace norq
