#include "citationguidescreen.h"

#include "piecelabel.h"
#include "shell/copyableline.h"
#include "shell/readablecolour.h"
#include "shell/screenparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {
namespace {

// Room on the left that sets the template lines under their section heading.
constexpr int lineIndent = 18;

QString emphasisInWords(Emphasis emphasis) {
    switch (emphasis) {
    case Emphasis::Underline:
        return QStringLiteral("underlined");
    case Emphasis::Italic:
        return QStringLiteral("italic");
    case Emphasis::None:
        break;
    }
    return {};
}

} // namespace

CitationGuideScreen::CitationGuideScreen(const CitationGuideDefinition& definition,
                                         ScreenCatalogue& catalogue)
    : Screen(definition.formName, catalogue) {
    setWindowTitle(definition.title);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 24, 18);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    QPushButton* back = addNavigationButton(central, QStringLiteral("Command1"),
                                            QStringLiteral("&Back"), QStringLiteral("refmain"));
    back->setAccessibleDescription(QStringLiteral("Back to the reference helper"));
    top->addWidget(back);
    QLabel* heading = makeTitleLabel(central, definition.headingControl, definition.heading, 1.6);
    top->addWidget(heading);
    top->addStretch();
    layout->addLayout(top);
    layout->addSpacing(6);

    for (const CitationSection& section : definition.sections)
        addSection(layout, section);
    layout->addStretch();
    setCentralWidget(central);

    addCommand(definition.exitControl, QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
    back->setFocus();
}

void CitationGuideScreen::addSection(QVBoxLayout* layout, const CitationSection& section) {
    layout->addSpacing(10);
    QLabel* heading =
        makeTitleLabel(layout->parentWidget(), section.control, section.heading, 1.15);
    // Dark red on a light desktop, a lighter red on a dark one; the page heading and the
    // note keep the palette's own text colour.
    keepTextReadable(heading, QColor(Qt::darkRed));
    layout->addWidget(heading);
    for (const TemplateLine& line : section.lines) {
        if (line.isNote)
            addNote(layout, line.pieces.front());
        else
            addLine(layout, line);
    }
}

void CitationGuideScreen::addLine(QVBoxLayout* layout, const TemplateLine& line) {
    // The pieces stay labels of their own names; the line around them is what the
    // student focuses and copies. Its room for the focus frame comes off the indent, so
    // the pieces stand where the note does.
    auto* copyable = new CopyableLine(layout->parentWidget());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(lineIndent - copyable->layout()->contentsMargins().left(), 0, 0, 0);
    row->setSpacing(0);
    for (const TemplatePiece& piece : line.pieces) {
        auto* label = new PieceLabel(piece.control, piece.text, copyable);
        QFont pieceFont = label->font();
        pieceFont.setUnderline(piece.emphasis == Emphasis::Underline);
        pieceFont.setItalic(piece.emphasis == Emphasis::Italic);
        label->setFont(pieceFont);
        label->setAccessibleDescription(emphasisInWords(piece.emphasis));
        // The palette's link colour: blue on a light desktop, the theme's own on a dark one.
        keepTextReadable(label, QPalette::Link);
        copyable->addPiece(label);
    }
    row->addWidget(copyable);
    row->addStretch();
    layout->addLayout(row);
}

void CitationGuideScreen::addNote(QVBoxLayout* layout, const TemplatePiece& piece) {
    auto* note = new QLabel(piece.text, layout->parentWidget());
    note->setObjectName(piece.control);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    // Wide enough for two lines and no more, whatever the font: half the text plus room
    // for the word that would otherwise spill onto a third line.
    const QFontMetrics metrics(note->font());
    int longestWord = 0;
    for (const QString& word : piece.text.split(u' ', Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word + u' '));
    note->setFixedWidth(metrics.horizontalAdvance(piece.text) / 2 + longestWord * 2);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(lineIndent, 2, 0, 4);
    row->addWidget(note);
    row->addStretch();
    layout->addLayout(row);
}

} // namespace norq
