#include "citationbuilderscreen.h"

#include "citationentryview.h"
#include "citations/apastyle.h"
#include "citations/chicagostyle.h"
#include "citations/datetext.h"
#include "citations/mlastyle.h"
#include "personlisteditor.h"
#include "shell/screenparts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextEdit>

namespace norq {
namespace {

// The boxes of one line each, in the order they stand; the title's and the container's
// captions change with the type of source.
struct BoxDefinition {
    SourceField field;
    const char* name;
    const char* caption;
    const char* hint;
};

constexpr BoxDefinition boxes[] = {
    {.field = SourceField::Title,
     .name = "txtTitle",
     .caption = "&Title",
     .hint = "Type the title as it stands; each style sets its own capitals, and keeps words "
             "such as DNA as you wrote them."},
    {.field = SourceField::ContainerTitle,
     .name = "txtContainer",
     .caption = "Container",
     .hint = "The book, journal, newspaper, magazine or website the piece appears in."},
    {.field = SourceField::Edition,
     .name = "txtEdition",
     .caption = "Editio&n",
     .hint = "A number such as 2 or 2nd, or words such as Revised; a first edition is left "
             "out."},
    {.field = SourceField::Publisher,
     .name = "txtPublisher",
     .caption = "&Publisher",
     .hint = "The publisher's name; no place of publication is needed."},
    {.field = SourceField::Date,
     .name = "txtDate",
     .caption = "&Date",
     .hint = "A year (2021), or a whole date: 15 March 2021 or 2021-03-15. Left empty, APA "
             "and Chicago write n.d."},
    {.field = SourceField::Volume,
     .name = "txtVolume",
     .caption = "&Volume",
     .hint = "The volume number."},
    {.field = SourceField::Issue,
     .name = "txtIssue",
     .caption = "&Issue",
     .hint = "The issue number."},
    {.field = SourceField::Pages,
     .name = "txtPages",
     .caption = "Pa&ges",
     .hint = "One page (12, A3) or a range (45-67)."},
    {.field = SourceField::Link,
     .name = "txtLink",
     .caption = "DOI or &URL",
     .hint = "A DOI (10.1000/xyz, with or without doi: or https://doi.org/) or the page's "
             "web address."},
    {.field = SourceField::Accessed,
     .name = "txtAccessed",
     .caption = "Date a&ccessed",
     .hint = "The day you read the page; used only when the page gives no date of its own."},
};

// Wide enough for three entries side by side; narrower, they stand one above another.
constexpr int sideBySideWidth = 960;

QString fromLatin1(const char* text) {
    return QString::fromLatin1(text);
}

QString withoutMnemonic(QString caption) {
    return caption.remove(u'&');
}

} // namespace

CitationBuilderScreen::CitationBuilderScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Norq Reference Helper - Build a Citation"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(8);

    auto* top = new QHBoxLayout;
    QPushButton* back = addNavigationButton(central, QStringLiteral("cmdBack"),
                                            QStringLiteral("Bac&k"), QStringLiteral("refmain"));
    back->setAccessibleDescription(QStringLiteral("Back to the reference helper"));
    m_back = back;
    top->addWidget(back);
    top->addWidget(makeTitleLabel(central, QStringLiteral("lblHeading"),
                                  QStringLiteral("Build a Citation"), 1.4));
    top->addStretch();
    layout->addLayout(top);

    auto* scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("scrSource"));
    scroll->setAccessibleName(QStringLiteral("The source's details"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(buildForm(scroll));
    layout->addWidget(scroll, 1);
    layout->addWidget(buildEntries(central), 1);
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
    statusBar()->setSizeGripEnabled(false);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { showHintFor(now); });

    showFieldsOfType();
    preferOpeningSize({1040, 760});
    m_type->setFocus();
}

// The focus moves while the window's children are being destroyed, when this is no longer
// a CitationBuilderScreen: the watch must end before that.
CitationBuilderScreen::~CitationBuilderScreen() {
    disconnect(m_focusWatch);
}

QWidget* CitationBuilderScreen::buildForm(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("The Source"), parent);
    frame->setObjectName(QStringLiteral("fraSource"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    QLabel* typeCaption =
        makeLabel(QStringLiteral("lblSourceType"), QStringLiteral("T&ype of source"), frame);
    m_type = new QComboBox(frame);
    m_type->setObjectName(QStringLiteral("cboSourceType"));
    m_type->setAccessibleName(QStringLiteral("Type of source"));
    for (const SourceTypeInfo& type : sourceTypes())
        m_type->addItem(type.caption, int(type.type));
    typeCaption->setBuddy(m_type);
    grid->addWidget(typeCaption, 0, 0);
    grid->addWidget(m_type, 0, 1);
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { showFieldsOfType(); });

    const auto addPeople = [this, frame, grid](const QString& role, const QString& caption,
                                               SourceField field, int row) {
        QLabel* label = makeLabel(QStringLiteral("lbl%1s").arg(role), caption, frame);
        auto* editor = new PersonListEditor(role, frame);
        editor->setObjectName(QStringLiteral("lst%1s").arg(role));
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(editor, row, 1, 1, 3);
        m_fields.push_back({.field = field, .caption = label, .input = editor});
        connect(editor, &PersonListEditor::peopleChanged, this, [this] { updateEntries(); });
        connect(editor, &PersonListEditor::rowsChanged, this, [this] { relinkTabOrder(); });
        return editor;
    };
    m_authors =
        addPeople(QStringLiteral("Author"), QStringLiteral("Authors"), SourceField::Authors, 1);

    int row = 2;
    int column = 0;
    for (const BoxDefinition& definition : boxes) {
        // The title and the container each take a whole line; the rest go two to a line.
        const bool wholeLine = definition.field == SourceField::Title ||
                               definition.field == SourceField::ContainerTitle;
        if (wholeLine && column != 0) {
            ++row;
            column = 0;
        }
        QLabel* caption = makeLabel(fromLatin1(definition.name) + QStringLiteral("Caption"),
                                    fromLatin1(definition.caption), frame);
        auto* box = new QLineEdit(frame);
        box->setObjectName(fromLatin1(definition.name));
        box->setAccessibleName(withoutMnemonic(caption->text()));
        box->setStatusTip(fromLatin1(definition.hint));
        caption->setBuddy(box);
        grid->addWidget(caption, row, column);
        grid->addWidget(box, row, column + 1, 1, wholeLine ? 3 : 1);
        m_boxes[definition.field] = box;
        m_fields.push_back({.field = definition.field, .caption = caption, .input = box});
        connect(box, &QLineEdit::textChanged, this, [this] { updateEntries(); });
        if (wholeLine || column == 2) {
            ++row;
            column = 0;
        } else {
            column = 2;
        }
        if (definition.field == SourceField::ContainerTitle)
            m_editors = addPeople(QStringLiteral("Editor"), QStringLiteral("Editors"),
                                  SourceField::Editors, row++);
    }
    grid->setRowStretch(row + 1, 1);
    return frame;
}

QWidget* CitationBuilderScreen::buildEntries(QWidget* parent) {
    auto* entries = new QWidget(parent);
    entries->setObjectName(QStringLiteral("fraEntries"));
    m_entriesLayout = new QBoxLayout(QBoxLayout::LeftToRight, entries);
    m_entriesLayout->setContentsMargins(0, 0, 0, 0);

    const auto addStyle = [this, entries](const QString& name, const QString& caption) {
        auto* frame = new QGroupBox(caption, entries);
        frame->setObjectName(name);
        auto* layout = new QVBoxLayout(frame);
        m_entriesLayout->addWidget(frame, 1);
        return layout;
    };
    const auto addView = [this](QVBoxLayout* layout, const QString& heading, const QString& box,
                                const QString& button, const QString& copyCaption, Indent indent) {
        auto* view = new CitationEntryView(heading, box, button, copyCaption, indent,
                                           layout->parentWidget());
        connect(view, &CitationEntryView::copied, this,
                [this](const QString& message) { statusBar()->showMessage(message); });
        layout->addWidget(view, 1);
        m_views.push_back(view);
    };
    addView(addStyle(QStringLiteral("fraMla"), QStringLiteral("MLA 9th edition (2021)")),
            QStringLiteral("MLA works-cited entry"), QStringLiteral("txtMla"),
            QStringLiteral("cmdCopyMla"), QStringLiteral("Copy &MLA"), Indent::Hanging);
    addView(addStyle(QStringLiteral("fraApa"), QStringLiteral("APA 7th edition (2019)")),
            QStringLiteral("APA reference"), QStringLiteral("txtApa"), QStringLiteral("cmdCopyApa"),
            QStringLiteral("Copy &APA"), Indent::Hanging);
    QVBoxLayout* chicago =
        addStyle(QStringLiteral("fraChicago"), QStringLiteral("Chicago 18th edition (2024)"));
    addView(chicago, QStringLiteral("Chicago bibliography entry"), QStringLiteral("txtChicago"),
            QStringLiteral("cmdCopyChicago"), QStringLiteral("Copy &Bibliography Entry"),
            Indent::Hanging);
    addView(chicago, QStringLiteral("Chicago note"), QStringLiteral("txtChicagoNote"),
            QStringLiteral("cmdCopyChicagoNote"), QStringLiteral("Copy N&ote"), Indent::FirstLine);
    return entries;
}

Source CitationBuilderScreen::source() const {
    const auto text = [this](SourceField field) { return m_boxes.at(field)->text(); };
    const auto date = [&text](SourceField field) {
        return parseDate(text(field)).value_or(PublicationDate{});
    };
    return keepUsedFields({.type = SourceType(m_type->currentData().toInt()),
                           .authors = m_authors->people(),
                           .title = text(SourceField::Title),
                           .containerTitle = text(SourceField::ContainerTitle),
                           .editors = m_editors->people(),
                           .edition = text(SourceField::Edition),
                           .publisher = text(SourceField::Publisher),
                           .date = date(SourceField::Date),
                           .volume = text(SourceField::Volume),
                           .issue = text(SourceField::Issue),
                           .pages = text(SourceField::Pages),
                           .link = text(SourceField::Link),
                           .accessed = date(SourceField::Accessed)});
}

void CitationBuilderScreen::showFieldsOfType() {
    const SourceTypeInfo& type = sourceTypeInfo(SourceType(m_type->currentData().toInt()));
    // A book stands in no container; its hidden box keeps a name all the same.
    const QString containerCaption =
        type.containerCaption.isEmpty() ? QStringLiteral("Container") : type.containerCaption;
    for (const Field& field : m_fields) {
        const bool used = usesField(type.type, field.field);
        field.caption->setVisible(used);
        field.input->setVisible(used);
        if (field.field == SourceField::Title)
            field.caption->setText(u'&' + type.titleCaption);
        else if (field.field == SourceField::ContainerTitle)
            field.caption->setText(containerCaption);
    }
    m_boxes[SourceField::Title]->setAccessibleName(type.titleCaption);
    m_boxes[SourceField::ContainerTitle]->setAccessibleName(containerCaption);
    relinkTabOrder();
    updateEntries();
}

void CitationBuilderScreen::updateEntries() {
    const Source written = source();
    const Runs entries[] = {mlaEntry(written), apaEntry(written), chicagoBibliographyEntry(written),
                            chicagoNote(written)};
    for (std::size_t i = 0; i < m_views.size(); ++i)
        m_views[i]->setEntry(entries[i]);

    // A date that cannot be read is left out of the entries; the status bar says why, until
    // the date is mended.
    const QString previousProblem = m_dateProblem;
    m_dateProblem.clear();
    for (const SourceField field : {SourceField::Date, SourceField::Accessed}) {
        const QString typed = m_boxes[field]->text().trimmed();
        if (m_boxes[field]->isVisibleTo(this) && !parseDate(typed))
            m_dateProblem = QStringLiteral("“%1” is not a date the entries can use: type a year "
                                           "(2021) or a whole date (15 March 2021, 2021-03-15).")
                                .arg(typed.left(40));
    }
    if (!m_dateProblem.isEmpty())
        statusBar()->showMessage(m_dateProblem);
    else if (!previousProblem.isEmpty() && statusBar()->currentMessage() == previousProblem)
        statusBar()->clearMessage();
}

void CitationBuilderScreen::relinkTabOrder() {
    // The fields stand on the form in the order of m_fields, lists of people included.
    QList<QWidget*> chain{m_back, m_type};
    for (const Field& field : m_fields) {
        if (const auto* people = qobject_cast<PersonListEditor*>(field.input))
            chain << people->focusChain();
        else
            chain << field.input;
    }
    for (CitationEntryView* view : m_views)
        chain << view->copyButton() << view->box();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CitationBuilderScreen::showHintFor(QWidget* focused) {
    if (!focused || !isAncestorOf(focused))
        return;
    if (!m_dateProblem.isEmpty())
        statusBar()->showMessage(m_dateProblem);
    else if (!focused->statusTip().isEmpty())
        statusBar()->showMessage(focused->statusTip());
}

void CitationBuilderScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    m_entriesLayout->setDirection(event->size().width() >= sideBySideWidth
                                      ? QBoxLayout::LeftToRight
                                      : QBoxLayout::TopToBottom);
}

} // namespace norq
