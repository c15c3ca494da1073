#pragma once

// Reading pages: screens whose text box shows a reading document, read from the program
// directory again each time the page is opened (the catalogue's opened()), so the page
// always shows the document once and as it now is. The box stands in a ReadingPane, with
// its find bar and zoom keys; a page subclass only lays out its other controls around it. Beside
// it, the pieces reading pages are built of, which other history screens share: the reading box,
// the document poured into a box, and a framed picture.

#include "documents/textdocument.h"
#include "shell/screen.h"

#include <QSize>
#include <QString>

class QGroupBox;
class QPlainTextEdit;
class QWidget;

namespace norq {

class ReadingPane;

// How a reading box looks: multi-line, a vertical scroll bar always there, wrapped at its
// width, in a font a little larger than the screen's.
struct ReadingBox {
    QString name; // objectName
    QString accessibleName;
    // Editable boxes take the student's typing, which lasts until the next opening;
    // read-only ones can still be selected and copied from.
    bool editable = false;
    double fontScale = 1.15;
};

QPlainTextEdit* makeReadingBox(const ReadingBox& look, QWidget* parent);

// Empties `box`, then fills it with the document `fileName` from the program directory,
// every character of it; a paragraph too long to lay out at once is shown as several, and
// a box showing a run longer than any word wraps anywhere (see shell/boundedparagraphs.h).
// A document that is missing, unreadable, no regular file or larger than largestDocument
// leaves the box empty and shows one message box on `page` naming the file (and the size
// of one too large); the program goes on.
void loadTextDocument(Screen& page, QPlainTextEdit* box, const QString& fileName, ReadMode mode);

// A frame named `frameName` captioned `caption` holding the picture `pictureName`, drawn
// from `resource` at `size` (the picture keeps its proportions).
QGroupBox* makePictureFrame(const QString& frameName, const QString& caption,
                            const QString& pictureName, const QString& resource,
                            const QString& subject, QSize size, QWidget* parent);

class ReadingPage : public Screen {
    Q_OBJECT
public:
    // Reads the document into the box again.
    void opened() override;

protected:
    // Makes the central widget with the reading pane in it; the subclass lays both out.
    ReadingPage(const QString& formName, ScreenCatalogue& catalogue, const ReadingBox& look,
                QString document, ReadMode mode);

    QPlainTextEdit* readingBox() const { return m_box; }
    // The box with its find bar, as the subclass places it.
    ReadingPane* readingPane() const { return m_pane; }

private:
    QPlainTextEdit* m_box = nullptr;
    ReadingPane* m_pane = nullptr;
    QString m_document;
    ReadMode m_mode;
};

} // namespace norq
