#include "chemistry/namingguidescreen.h"

#include "chemistry/chemistryaboutwindow.h"
#include "chemistry/namingguidedefinition.h"
#include "shell/screenparts.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace norq {
namespace {

// A fixed text that wraps to the width its layout gives it; double blanks are kept. An
// array member carries its index as the property "index"; members are made in index order.
void addText(QBoxLayout* layout, const GuideText& text, QWidget* parent) {
    QLabel* label = makeWrappingLabel(text.control, text.text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (text.index >= 0)
        label->setProperty("index", text.index);
    layout->addWidget(label);
}

QPlainTextEdit* makeListBox(const GuideList& list, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(list.box);
    box->setAccessibleName(list.boxName);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box shows line breaks as line feeds.
    box->setPlainText(QString(list.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Just big enough for every line, tabs included, since there are no scroll bars to
    // reach anything beyond. A last line break leaves an empty line after the list, which
    // gets room too so the list never scrolls.
    const QFontMetrics metrics(box->font());
    const qreal tabStop = box->tabStopDistance();
    qreal widest = 0;
    const QStringList lines = box->toPlainText().split(u'\n');
    for (const QString& line : lines) {
        const QString beforeTab = line.section(u'\t', 0, 0);
        qreal width = metrics.horizontalAdvance(beforeTab);
        if (beforeTab.size() < line.size())
            width = (std::floor(width / tabStop) + 1) * tabStop;
        widest = std::max(widest, width);
    }
    const int chrome =
        2 * (box->frameWidth() + int(box->document()->documentMargin())) + box->cursorWidth() + 2;
    box->setFixedSize(int(std::ceil(widest)) + chrome,
                      int(lines.size()) * metrics.lineSpacing() + chrome);
    return box;
}

} // namespace

NamingGuideScreen::NamingGuideScreen(const NamingGuideDefinition& definition,
                                     ScreenCatalogue& catalogue)
    : Screen(definition.formName, catalogue)
    , m_definition(definition) {
    setWindowTitle(definition.title);
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::AreYouSureYouWishTooExit); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showChemistryAbout(*this); });

    auto* central = new QWidget(this);
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(16, 12, 16, 16);
    page->setSpacing(10);
    const bool backInAFrame = std::any_of(definition.frames.cbegin(), definition.frames.cend(),
                                          [](const GuideFrame& frame) { return frame.list; });
    if (!backInAFrame)
        page->addWidget(makeBack(central));

    QHBoxLayout* row = nullptr;
    for (const GuideFrame& frame : definition.frames) {
        QGroupBox* box = makeFrame(frame, central);
        if (frame.place == GuidePlace::Across) {
            page->addWidget(box);
            row = nullptr;
            continue;
        }
        if (!row) {
            row = new QHBoxLayout;
            page->addLayout(row);
        }
        if (frame.place == GuidePlace::Left) {
            row->addWidget(box, 3);
            continue;
        }
        auto* column = new QVBoxLayout;
        row->addLayout(column, 2);
        if (definition.further) {
            const NavigationEntry& further = *definition.further;
            column->addWidget(
                addNavigationButton(central, further.control, further.caption, further.opens));
        }
        column->addWidget(box);
        column->addStretch();
    }
    if (definition.roomBelow)
        page->addStretch();

    central->setMinimumWidth(definition.width);
    // A main window does not trade width for height by itself, so the height the wrapped
    // texts need at the narrowest width becomes the floor.
    central->setMinimumHeight(page->heightForWidth(definition.width));
    setCentralWidget(central);
    resize(minimumSizeHint());
}

QPushButton* NamingGuideScreen::makeBack(QWidget* parent) {
    const NavigationEntry& back = m_definition.back;
    QPushButton* button =
        addNavigationButton(parent, back.control, back.caption, back.opens, back.order);
    button->setAccessibleDescription(
        QStringLiteral("Back to %1").arg(m_definition.backDestination));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QGroupBox* NamingGuideScreen::makeFrame(const GuideFrame& frame, QWidget* parent) {
    auto* box = new QGroupBox(frame.caption, parent);
    box->setObjectName(frame.control);
    auto* lines = new QVBoxLayout(box);
    if (frame.spacing > 0)
        lines->setSpacing(frame.spacing);
    for (const GuideText& text : frame.texts)
        addText(lines, text, box);
    if (frame.list) {
        addList(lines, *frame.list, frame, box);
    } else if (!frame.examples.empty()) {
        auto* examples = new QVBoxLayout;
        examples->setContentsMargins(24, 0, 0, 0);
        examples->setSpacing(2);
        lines->addLayout(examples);
        for (const GuideText& example : frame.examples)
            addText(examples, example, box);
    }
    // A left frame grows to the height of its row; its texts stay at the top.
    if (frame.place == GuidePlace::Left)
        lines->addStretch();
    return box;
}

void NamingGuideScreen::addList(QBoxLayout* lines, const GuideList& list, const GuideFrame& frame,
                                QWidget* parent) {
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(24);
    lines->addLayout(table);
    QLabel* heading = makeLabel(list.heading.control, list.heading.text, parent);
    table->addWidget(heading, 0, 0);
    QPlainTextEdit* box = makeListBox(list, parent);
    heading->setBuddy(box);
    table->addWidget(box, 1, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    table->addLayout(side, 1, 1);
    table->setColumnStretch(1, 1);
    for (const GuideText& example : frame.examples)
        addText(side, example, parent);
    side->addStretch();
    QPushButton* back = makeBack(parent);
    side->addWidget(back, 0, Qt::AlignRight);
    // The screen opens on its button, not with a caret blinking in the list.
    back->setFocus();
}

} // namespace norq
