/*
 * Builds the amendment look-up screen: a title, a frame of 27 numbered buttons, a results box and
 * a button back to the history main screen. Each button's click passes its own number to
 * showAmendment, which loads the document named after that number into the one results box. That
 * box is made once in the constructor and kept in m_results, so showAmendment depends on the
 * constructor having built it. The File and Help menus close the screen or show the about message.
 */
#include "amendmentscreen.h"

#include "shell/commoncommands.h"
#include "shell/readingpage.h"
#include "shell/readingpane.h"
#include "shell/screenparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

constexpr int amendmentCount = 27;
// With ten buttons per row, the 27 buttons fill rows 0 and 1 and leave seven in row 2.
constexpr int buttonsPerRow = 10;

} // namespace

AmendmentScreen::AmendmentScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Constitutional Ammendment Look Up"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(12);

    layout->addWidget(
        makeTitleLabel(central, QStringLiteral("Label2"),
                       QStringLiteral("United States Constitutional Amendments Look Up"), 1.5));

    auto* amendments = new QGroupBox(QStringLiteral("Constitutional Ammendments"), central);
    amendments->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(amendments);
    grid->setSpacing(6);
    // Command2 shows amendment 1, up to Command28 for amendment 27.
    for (int number = 1; number <= amendmentCount; ++number) {
        auto* button = new QPushButton(QString::number(number), amendments);
        button->setObjectName(QStringLiteral("Command%1").arg(number + 1));
        button->setAccessibleName(QStringLiteral("Amendment %1").arg(number));
        button->setMinimumSize(44, 32);
        // The number is captured by value, so each button keeps its own amendment after the loop
        // moves on.
        connect(button, &QPushButton::clicked, this, [this, number] { showAmendment(number); });
        // Row and column come from the zero-based index: amendment 13 has index 12, so row 1,
        // column 2.
        grid->addWidget(button, (number - 1) / buttonsPerRow, (number - 1) % buttonsPerRow);
    }
    layout->addWidget(amendments);

    auto* results = new QGroupBox(QStringLiteral("Search Results"), central);
    results->setObjectName(QStringLiteral("Frame3"));
    auto* resultsLayout = new QVBoxLayout(results);
    m_results = makeReadingBox(
        {.name = QStringLiteral("Text2"), .accessibleName = QStringLiteral("Search Results")},
        results);
    m_results->setMinimumHeight(280);
    resultsLayout->addWidget(new ReadingPane(m_results, results));
    // Stretch 1 gives this frame the height the window gains; the title, buttons and back button
    // keep theirs.
    layout->addWidget(results, 1);

    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back To Main Menu"),
                                          QStringLiteral("frmHistoryMain")),
                      0, Qt::AlignRight);
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnufile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuexit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    QMenu* help = addMenu(QStringLiteral("mnuhelh"), QStringLiteral("Help"));
    addCommand(help, QStringLiteral("mnuabout"), QStringLiteral("About"),
               [this] { showAboutMessage(*this, QStringLiteral(" "), QStringLiteral("About")); });
}

void AmendmentScreen::showAmendment(int number) {
    // Amendment 5 reads "5.txt", field by field, into the box built in the constructor.
    loadTextDocument(*this, m_results, QStringLiteral("%1.txt").arg(number), ReadMode::ByField);
}

} // namespace norq
