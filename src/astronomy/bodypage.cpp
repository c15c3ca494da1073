#include "bodypage.h"

#include "astronomytexts.h"
#include "history/textdocument.h"
#include "shell/picturebox.h"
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
    : Screen(definition.formName, catalogue)
    , m_definition(definition) {
    setWindowTitle(definition.title);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    QPushButton* back = addNavigationButton(central, QStringLiteral("Command1"),
                                            QStringLiteral("Back"), QStringLiteral("Astronomy"));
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
    m_text = new QPlainTextEdit(central);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(definition.name);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab leaves the box, so the page works from the keyboard alone.
    m_text->setTabChangesFocus(true);
    QFont textFont = m_text->font();
    textFont.setPointSizeF(textFont.pointSizeF() * 1.1);
    m_text->setFont(textFont);
    m_text->setMinimumSize(480, 460);
    m_text->document()->setDocumentMargin(8);
    body->addWidget(m_text, 1);
    body->addWidget(makeSideColumn(central));
    layout->addLayout(body, 1);
    setCentralWidget(central);

    setTabOrder(back, m_text);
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

    QLabel* arrayCaption = nullptr;
    if (const auto& caption = m_definition.caption) {
        auto* frame = new QGroupBox(caption->frameTitle, column);
        frame->setObjectName(QStringLiteral("Frame1"));
        auto* frameLayout = new QVBoxLayout(frame);
        auto* label = makeWrappingLabel(caption->inLabelArray ? QStringLiteral("Label5")
                                                              : QStringLiteral("Label4"),
                                        caption->text, frame);
        if (caption->inLabelArray) {
            label->setProperty("index", 0);
            arrayCaption = label;
        }
        frameLayout->addWidget(label);
        layout->addWidget(frame);
    }

    auto* disclaimerFrame = new QGroupBox(QStringLiteral("Disclaimer"), column);
    disclaimerFrame->setObjectName(QStringLiteral("Frame3"));
    auto* disclaimerLayout = new QVBoxLayout(disclaimerFrame);
    auto* disclaimer =
        makeWrappingLabel(QStringLiteral("Label5"), astronomyDisclaimer(), disclaimerFrame);
    if (arrayCaption)
        disclaimer->setProperty("index", 1);
    disclaimerLayout->addWidget(disclaimer);
    layout->addWidget(disclaimerFrame);

    auto* credit = makeWrappingLabel(QStringLiteral("Label3"), imageCredit(), column);
    QFont creditFont = credit->font();
    creditFont.setPointSizeF(creditFont.pointSizeF() * 0.9);
    credit->setFont(creditFont);
    layout->addWidget(credit);
    layout->addStretch();
    return column;
}

void BodyPage::loadDocument() {
    loadTextDocument(*this, m_text, m_definition.document, ReadMode::ByField);
}

} // namespace norq
