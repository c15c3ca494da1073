#include "pagekit.h"

#include "shell/picturebox.h"
#include "shell/screen.h"
#include "shell/screencatalogue.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {

QPlainTextEdit* makeReadingBox(const QString& name, const QString& accessibleName,
                               QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    // Read-only, yet the student can still select and copy with the keyboard.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont reading = box->font();
    reading.setPointSizeF(reading.pointSizeF() * 1.15);
    box->setFont(reading);
    box->document()->setDocumentMargin(8);
    return box;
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

void hideThenShow(Screen& current, const QString& target) {
    ScreenCatalogue& catalogue = current.catalogue();
    if (!catalogue.isRegistered(target))
        return;
    catalogue.hide(current.formName());
    catalogue.show(target);
}

QPushButton* makeHideThenShowButton(Screen& screen, QWidget* parent, const QString& name,
                                    const QString& caption, const QString& target) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, &screen,
                     [&screen, target] { hideThenShow(screen, target); });
    return button;
}

} // namespace norq
