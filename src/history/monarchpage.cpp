#include "monarchpage.h"

#include "shell/readingpane.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {

MonarchPage::MonarchPage(const MonarchDefinition& monarch, ScreenCatalogue& catalogue)
    : ReadingPage(monarch.formName, catalogue,
                  {.name = QStringLiteral("Text1"), .accessibleName = monarch.name},
                  monarch.document, ReadMode::ByField) {
    setWindowTitle(monarch.title);

    QWidget* central = centralWidget();
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(14, 12, 14, 14);
    layout->setHorizontalSpacing(14);

    readingBox()->setMinimumSize(460, 420);
    layout->addWidget(readingPane(), 0, 0);

    auto* side = new QVBoxLayout;
    side->setSpacing(10);
    QLabel* heading = makeTitleLabel(central, QStringLiteral("Label1"), monarch.name, 1.6);
    heading->setAlignment(Qt::AlignHCenter);
    side->addWidget(heading);
    side->addWidget(makePictureFrame(QStringLiteral("Frame1"), monarch.name,
                                     QStringLiteral("Image1"), monarch.portrait,
                                     monarch.portraitSubject, QSize(200, 250), central));
    side->addStretch();
    side->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                        QStringLiteral("&Back To Tudor History"),
                                        QStringLiteral("TudorMain"), NavigationOrder::HideFirst));
    layout->addLayout(side, 0, 1);
    layout->setColumnStretch(0, 1);
}

} // namespace norq
