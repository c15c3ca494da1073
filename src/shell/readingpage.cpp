#include "shell/readingpage.h"

#include "documents/documentloader.h"
#include "platform/runtimeservices.h"
#include "shell/boundedparagraphs.h"
#include "shell/picturebox.h"

#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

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

void loadTextDocument(Screen& page, QPlainTextEdit* box, const QString& fileName, ReadMode mode) {
    box->clear();
    const LoadedDocument loaded = loadDocument(page.services().programDirectory(), fileName, mode);
    if (const auto& error = loaded.error) {
        page.services().messageBox(
            &page,
            QStringLiteral("The reading text \"%1\" could not be opened. It belongs in the "
                           "program folder:\n%2\n\nReinstalling the program puts it back.")
                .arg(error->fileName, QDir::toNativeSeparators(error->directory)),
            MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Document Not Found"));
        return;
    }
    // A document that is one huge paragraph (one long line, one huge field) would freeze
    // the page while the box lays it out; it is shown in paragraphs of bounded length.
    box->setPlainText(withBoundedParagraphs(loaded.text));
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
                         const ReadingBox& look, const QString& document, ReadMode mode)
    : Screen(formName, catalogue)
    , m_document(document)
    , m_mode(mode) {
    auto* central = new QWidget(this);
    m_box = makeReadingBox(look, central);
    setCentralWidget(central);
}

void ReadingPage::opened() {
    loadTextDocument(*this, m_box, m_document, m_mode);
}

} // namespace norq
