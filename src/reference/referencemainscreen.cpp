#include "referencemainscreen.h"

#include "shell/commoncommands.h"
#include "shell/statictextlabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

struct GuideButton {
    const char* control;
    const char* caption;
    const char* opens;
    const char* description;
};

// Left to right.
const GuideButton guideButtons[] = {
    {"Command1", "MLA", "frmMLA", "Opens the Modern Language Association guide"},
    {"Command2", "Chicago", "frmChicago", "Opens the Chicago Style guide"},
    {"Command3", "APA", "frmAPA", "Opens the American Psychological Association guide"},
};

} // namespace

ReferenceMainScreen::ReferenceMainScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("refmain"), catalogue) {
    setWindowTitle(QStringLiteral("Norq Reference  Tool 1.0"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    auto* introduction = new QGroupBox(QStringLiteral("Introduction"), central);
    introduction->setObjectName(QStringLiteral("Frame1"));
    auto* introductionLayout = new QVBoxLayout(introduction);
    auto* text =
        new StaticTextLabel(QStringLiteral("This program helps gives authors and students a "
                                           "guidline that most writing citation styles follow "
                                           "for a bibliography. "),
                            introduction);
    text->setObjectName(QStringLiteral("Label1"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(340);
    introductionLayout->addWidget(text);
    layout->addWidget(introduction);

    auto* navigation = new StaticTextLabel(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Label2"));
    navigation->setTextFormat(Qt::PlainText);
    QFont navigationFont = navigation->font();
    navigationFont.setBold(true);
    navigation->setFont(navigationFont);
    layout->addSpacing(4);
    layout->addWidget(navigation);

    auto* styles = new QHBoxLayout;
    QWidget* previous = nullptr;
    for (const GuideButton& guide : guideButtons) {
        QPushButton* button = addNavigationButton(central, QString::fromLatin1(guide.control),
                                                  QString::fromLatin1(guide.caption),
                                                  QString::fromLatin1(guide.opens));
        button->setAccessibleDescription(QString::fromLatin1(guide.description));
        button->setMinimumWidth(100);
        styles->addWidget(button);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    layout->addLayout(styles);
    QPushButton* backToMain =
        addNavigationButton(central, QStringLiteral("Command4"), QStringLiteral("Back To Main"),
                            QStringLiteral("frmHomeworkMain"));
    layout->addWidget(backToMain);
    setTabOrder(previous, backToMain);
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("Updates"),
               [this] { openWebPage(*this, WebPage::SecondSite); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showAboutMessage(*this); });
}

} // namespace norq
