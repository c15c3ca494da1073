#include "referencemainscreen.h"

#include "reference/citationguidedefinition.h"
#include "shell/commoncommands.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
ReferenceMainScreen::ReferenceMainScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Reference  Tool 1.0"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    auto* introduction = new QGroupBox(QStringLiteral("Introduction"), central);
    introduction->setObjectName(QStringLiteral("Frame1"));
    auto* introductionLayout = new QVBoxLayout(introduction);
    auto* text = new QLabel(QStringLiteral("This program helps gives authors and students a "
                                           "guidline that most writing citation styles follow "
                                           "for a bibliography. "),
                            introduction);
    text->setObjectName(QStringLiteral("Label1"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(340);
    introductionLayout->addWidget(text);
    layout->addWidget(introduction);

    auto* navigation = new QLabel(QStringLiteral("Navigation"), central);
    navigation->setObjectName(QStringLiteral("Label2"));
    navigation->setTextFormat(Qt::PlainText);
    QFont navigationFont = navigation->font();
    navigationFont.setBold(true);
    navigation->setFont(navigationFont);
    layout->addSpacing(4);
    layout->addWidget(navigation);

    auto* styles = new QHBoxLayout;
    QWidget* previous = nullptr;
    // Left to right, one per guide.
    for (const CitationGuideDefinition& guide : citationGuides()) {
        QPushButton* button = addNavigationButton(central, guide.button.control,
                                                  guide.button.caption, guide.formName);
        button->setAccessibleDescription(guide.button.description);
        button->setMinimumWidth(100);
        styles->addWidget(button);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    layout->addLayout(styles);
    QPushButton* backToMain =
        addNavigationButton(central, QStringLiteral("Command4"), QStringLiteral("&Back To Main"),
                            QStringLiteral("frmHomeworkMain"));
    layout->addWidget(backToMain);
    setTabOrder(previous, backToMain);
    // Beyond the three guides: a builder that writes the student's own source in all three.
    QPushButton* builder =
        addNavigationButton(central, QStringLiteral("Command5"), QStringLiteral("Build a Citation"),
                            QStringLiteral("CitationBuilder"));
    builder->setAccessibleDescription(
        QStringLiteral("writes a source's entry in MLA, APA and Chicago style"));
    layout->addWidget(builder);
    setTabOrder(backToMain, builder);
    setCentralWidget(central);

    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadThisScreen(); });
    addCommand(QStringLiteral("mnuUpdates"), QStringLiteral("Updates"),
               [this] { openWebPage(*this, WebPage::SecondSite); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"), [this] {
        showAboutMessage(*this, QStringLiteral(" Visit us online at ") +
                                    webAddress(WebPage::MakersSite).toString());
    });
}

} // namespace norq
