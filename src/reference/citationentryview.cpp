#include "citationentryview.h"

#include "shell/richclipboard.h"
#include "shell/screenparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace norq {

CitationEntryView::CitationEntryView(const QString& heading, const QString& boxName,
                                     const QString& buttonName, const QString& copyCaption,
                                     Indent indent, QWidget* parent)
    : QWidget(parent)
    , m_heading(heading)
    , m_indent(indent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    QLabel* label = makeTitleLabel(this, boxName + QStringLiteral("Caption"), heading, 1.0);
    top->addWidget(label);
    top->addStretch();
    m_copy = new QPushButton(copyCaption, this);
    m_copy->setObjectName(buttonName);
    m_copy->setAccessibleDescription(
        QStringLiteral("copies the %1 as rich text and plain text").arg(heading));
    top->addWidget(m_copy);
    layout->addLayout(top);

    m_box = new QTextEdit(this);
    m_box->setObjectName(boxName);
    m_box->setReadOnly(true);
    m_box->setTabChangesFocus(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_box->setAccessibleName(heading);
    m_box->setMinimumHeight(m_box->fontMetrics().lineSpacing() * 5);
    label->setBuddy(m_box);
    layout->addWidget(m_box, 1);
    connect(m_copy, &QPushButton::clicked, this, &CitationEntryView::copy);
}

void CitationEntryView::setEntry(const Runs& runs) {
    m_runs = runs;
    m_box->clear();
    QTextCursor cursor(m_box->document());
    // Half an inch at the screen's resolution, as on the page.
    const qreal halfInch = logicalDpiX() / 2.0;
    QTextBlockFormat block;
    if (m_indent == Indent::Hanging) {
        block.setLeftMargin(halfInch);
        block.setTextIndent(-halfInch);
    } else {
        block.setTextIndent(halfInch);
    }
    cursor.setBlockFormat(block);
    for (const Run& run : runs) {
        QTextCharFormat format;
        format.setFontItalic(run.italic);
        cursor.insertText(run.text, format);
    }
    m_box->setAccessibleDescription(plainText(runs));
}

void CitationEntryView::copy() {
    if (m_runs.empty()) {
        emit copied(QStringLiteral("Nothing to copy yet: type the source's details first."));
        return;
    }
    copyRichText(plainText(m_runs), toHtml(m_runs, m_indent));
    emit copied(QStringLiteral("The %1 is on the clipboard, with its italics.").arg(m_heading));
}

} // namespace norq
