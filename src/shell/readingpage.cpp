#include "shell/readingpage.h"

#include "documents/documentloader.h"
#include "platform/runtimeservices.h"
#include "shell/boundedparagraphs.h"
#include "shell/picturebox.h"
#include "shell/readingpane.h"

#include <QDir>
#include <QGroupBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

#include <utility>

namespace norq {

QPlainTextEdit* makeReadingBox(const ReadingBox& look, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(look.name);
    box->setAccessibleName(look.accessibleName);
    if (!look.editable) {
        box->setReadOnly(true);
        // Read-only, yet the student can still select and copy with the keyboard.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // Tab leaves the box, so the page works from the keyboard alone.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont reading = box->font();
    reading.setPointSizeF(reading.pointSizeF() * look.fontScale);
    box->setFont(reading);
    box->document()->setDocumentMargin(8);
    return box;
}

namespace {

QString sizeText(qint64 bytes) {
    const QLocale english(QLocale::English);
    return QStringLiteral("%1 bytes (%2)")
        .arg(english.toString(bytes), english.formattedDataSize(bytes, bytes % 1024 ? 1 : 0));
}

// One message box on `page` saying why the document is not shown.
void reportDocumentError(Screen& page, const DocumentError& error) {
    const QString folder = QDir::toNativeSeparators(error.directory);
    if (error.problem == DocumentProblem::TooLarge) {
        page.services().messageBox(
            &page,
            QStringLiteral("The reading text \"%1\" was not opened: it is %2, and a reading "
                           "text may be at most %3. It is in the program folder:\n%4\n\n"
                           "Reinstalling the program puts the original back.")
                .arg(error.fileName, sizeText(error.size), sizeText(largestDocument), folder),
            MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Document Too Large"));
        return;
    }
    page.services().messageBox(
        &page,
        QStringLiteral("The reading text \"%1\" could not be opened. It belongs in the "
                       "program folder:\n%2\n\nReinstalling the program puts it back.")
            .arg(error.fileName, folder),
        MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Document Not Found"));
}

} // namespace

void loadTextDocument(Screen& page, QPlainTextEdit* box, const QString& fileName, ReadMode mode) {
    box->clear();
    const LoadedDocument loaded = loadDocument(page.services().programDirectory(), fileName, mode);
    if (const auto& error = loaded.error) {
        reportDocumentError(page, *error);
        return;
    }
    // A document that is one huge paragraph (one long line, one huge field) would freeze
    // the page while the box lays it out: past the bounds it is shown in paragraphs of
    // bounded length. A run longer than any word is kept whole, and the box wraps it
    // anywhere.
    const LineWrap wrap = wrapToShow(loaded.text);
    box->setWordWrapMode(wrap == LineWrap::Anywhere ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setPlainText(withBoundedParagraphs(loaded.text, {}, wrap));
}

QGroupBox* makePictureFrame(const QString& frameName, const QString& caption,
                            const QString& pictureName, const QString& resource,
                            const QString& subject, QSize size, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    auto* layout = new QVBoxLayout(frame);
    auto* picture = new PictureBox(pictureName, resource, subject, frame);
    picture->setFixedSize(size);
    layout->addWidget(picture, 0, Qt::AlignCenter);
    return frame;
}

ReadingPage::ReadingPage(const QString& formName, ScreenCatalogue& catalogue,
                         const ReadingBox& look, QString document, ReadMode mode)
    : Screen(formName, catalogue)
    , m_document(std::move(document))
    , m_mode(mode) {
    auto* central = new QWidget(this);
    m_box = makeReadingBox(look, central);
    m_pane = new ReadingPane(m_box, central);
    setCentralWidget(central);
}

void ReadingPage::opened() {
    loadTextDocument(*this, m_box, m_document, m_mode);
}

} // namespace norq
