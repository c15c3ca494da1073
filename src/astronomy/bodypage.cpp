#include "bodypage.h"

#include "astronomytexts.h"
#include "shell/picturebox.h"
#include "shell/readingpane.h"
#include "shell/screenparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

constexpr int sideColumnWidth = 280;

} // namespace

BodyPage::BodyPage(const BodyDefinition& definition, ScreenCatalogue& catalogue)
    : ReadingPage(definition.formName, catalogue,
                  {.name = QStringLiteral("Text1"),
                   .accessibleName = definition.name,
                   .editable = true,
                   .fontScale = 1.1},
                  definition.document, ReadMode::ByField)
    , m_definition(definition) {
    setWindowTitle(definition.title);

    QWidget* central = centralWidget();
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    QPushButton* back = addNavigationButton(central, QStringLiteral("Command1"),
                                            QStringLiteral("&Back"), QStringLiteral("Astronomy"));
    top->addWidget(back);
    top->addWidget(makeTitleLabel(central, QStringLiteral("Label1"), definition.name));
    auto* category = makeLabel(QStringLiteral("Label2"), definition.category, central);
    QFont categoryFont = category->font();
    categoryFont.setPointSizeF(categoryFont.pointSizeF() * 1.15);
    category->setFont(categoryFont);
    top->addWidget(category, 0, Qt::AlignBottom);
    top->addStretch();
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    readingBox()->setMinimumSize(480, 460);
    body->addWidget(readingPane(), 1);
    body->addWidget(makeSideColumn(central));
    layout->addLayout(body, 1);

    // Back comes first, though the box was made before it.
    setTabOrder(back, readingBox());
    back->setFocus();
}

QWidget* BodyPage::makeSideColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setFixedWidth(sideColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* picture = new PictureBox(QStringLiteral("Image1"), m_definition.picture,
                                   m_definition.pictureSubject, column);
    picture->setFixedSize(sideColumnWidth, sideColumnWidth);
    layout->addWidget(picture);

    // On the Sun page the caption and the disclaimer are elements 0 and 1 of one label
    // array, Label5; elsewhere the caption is Label4.
    const bool labelArray = m_definition.caption && m_definition.caption->inLabelArray;
    if (const auto& caption = m_definition.caption) {
        QGroupBox* frame =
            makeFramedText(QStringLiteral("Frame1"), caption->frameTitle,
                           labelArray ? QStringLiteral("Label5") : QStringLiteral("Label4"),
                           caption->text, column);
        if (labelArray)
            frame->findChild<QLabel*>()->setProperty("index", 0);
        layout->addWidget(frame);
    }

    QGroupBox* disclaimer = makeFramedText(QStringLiteral("Frame3"), QStringLiteral("Disclaimer"),
                                           QStringLiteral("Label5"), astronomyDisclaimer(), column);
    if (labelArray)
        disclaimer->findChild<QLabel*>()->setProperty("index", 1);
    layout->addWidget(disclaimer);

    auto* credit = makeWrappingLabel(QStringLiteral("Label3"), imageCredit(), column);
    QFont creditFont = credit->font();
    creditFont.setPointSizeF(creditFont.pointSizeF() * 0.9);
    credit->setFont(creditFont);
    layout->addWidget(credit);
    layout->addStretch();
    return column;
}

} // namespace norq
