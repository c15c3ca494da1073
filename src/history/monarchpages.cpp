#include "monarchpages.h"

#include "pagekit.h"
#include "shell/screencatalogue.h"
#include "textdocument.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {

std::span<const Monarch> monarchs() {
    static const Monarch table[] = {
        {QStringLiteral("Command2"), QStringLiteral("HenryVII"),
         QStringLiteral("Henry VII - Tudor History - Zudaved Arudud 1.3"),
         QStringLiteral("Henry VII"), QStringLiteral("HenryVII.txt"),
         QStringLiteral(":/pictures/history/henry-vii.svg"),
         QStringLiteral("Portrait of King Henry VII")},
        {QStringLiteral("Command3"), QStringLiteral("HenryVIII"),
         QStringLiteral("Henry VIII - Tudor History - Zudaved Arududr 1.3"),
         QStringLiteral("Henry VIII"), QStringLiteral("HenryVIII.txt"),
         QStringLiteral(":/pictures/history/henry-viii.svg"),
         QStringLiteral("Portrait of King Henry VIII")},
        {QStringLiteral("Command4"), QStringLiteral("EdwardVI"),
         QStringLiteral("Edward VI - Tudor History - Zudaved Arudud 1.3"),
         QStringLiteral("Edward VI"), QStringLiteral("EdwardVI.txt"),
         QStringLiteral(":/pictures/history/edward-vi.svg"),
         QStringLiteral("Portrait of King Edward VI")},
        {QStringLiteral("Command5"), QStringLiteral("MaryTudor"),
         QStringLiteral("Mary I - Tudor History - Zudaved Arudud 1.3"), QStringLiteral("Mary I"),
         QStringLiteral("MaryI.txt"), QStringLiteral(":/pictures/history/mary-i.svg"),
         QStringLiteral("Portrait of Queen Mary I")},
        {QStringLiteral("Command6"), QStringLiteral("ElizabethTudor"),
         QStringLiteral("Elizabeth I - Tudor History - Zudaved Arudud 1.3"),
         QStringLiteral("Elizabeth I"), QStringLiteral("ElizabethI.txt"),
         QStringLiteral(":/pictures/history/elizabeth-i.svg"),
         QStringLiteral("Portrait of Queen Elizabeth I")},
    };
    return table;
}

MonarchPage::MonarchPage(const Monarch& monarch, ScreenCatalogue& catalogue)
    : Screen(monarch.formName, catalogue)
    , m_monarch(monarch) {
    setWindowTitle(monarch.title);

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setHorizontalSpacing(14);

    m_text = makeReadingBox(QStringLiteral("Text1"), monarch.name, central);
    m_text->setMinimumSize(460, 420);
    layout->addWidget(m_text, 0, 0);

    auto* side = new QVBoxLayout;
    side->setSpacing(10);
    QLabel* heading = makeTitleLabel(central, QStringLiteral("Label1"), monarch.name, 1.6);
    heading->setAlignment(Qt::AlignHCenter);
    side->addWidget(heading);
    side->addWidget(makePictureFrame(QStringLiteral("Frame1"), monarch.name,
                                     QStringLiteral("Image1"), monarch.portrait,
                                     monarch.portraitSubject, QSize(200, 250), central));
    side->addStretch();
    side->addWidget(makeHideThenShowButton(*this, central, QStringLiteral("Command1"),
                                           QStringLiteral("Back To Tudor History"),
                                           QStringLiteral("TudorMain")));
    layout->addLayout(side, 0, 1);
    layout->setColumnStretch(0, 1);
    setCentralWidget(central);
}

void MonarchPage::loadDocument() {
    loadTextDocument(*this, m_text, m_monarch.document, ReadMode::ByField);
}

void registerMonarchPages(ScreenCatalogue& catalogue) {
    for (const Monarch& monarch : monarchs())
        catalogue.registerScreen(monarch.formName, [&monarch](ScreenCatalogue& c) {
            return new MonarchPage(monarch, c);
        });
}

} // namespace norq
