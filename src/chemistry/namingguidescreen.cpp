#include "namingguidescreen.h"

#include "shell/commoncommands.h"
#include "shell/statictextlabel.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {

NamingGuideScreen::NamingGuideScreen(const QString& formName, const QString& title,
                                     ScreenCatalogue& catalogue)
    : Screen(formName, catalogue) {
    setWindowTitle(title);
    QMenu* file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    addCommand(file, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
               [this] { unloadAfterAsking(QuitQuestion::VariantA); });
    addCommand(QStringLiteral("mnuAbout"), QStringLiteral("About"),
               [this] { showChemistryAbout(*this); });
}

QLabel* NamingGuideScreen::addText(QBoxLayout* layout, QWidget* parent, const QString& name,
                                   const QString& text) {
    auto* label = new StaticTextLabel(parent);
    label->setObjectName(name);
    // Plain text keeps every blank as written; rich text would fold double blanks.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label);
    return label;
}

QLabel* NamingGuideScreen::addArrayMember(QBoxLayout* layout, QWidget* parent, const QString& name,
                                          int index, const QString& text) {
    QLabel* label = addText(layout, parent, name, text);
    label->setProperty("index", index);
    return label;
}

QVBoxLayout* NamingGuideScreen::beginColumnWithBack(QWidget* central, const QString& target,
                                                    const QString& destination) {
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    QPushButton* back =
        addNavigationButton(central, QStringLiteral("Command1"), QStringLiteral("Back"), target);
    back->setAccessibleDescription(QStringLiteral("Back to %1").arg(destination));
    back->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(back);
    return layout;
}

QGroupBox* NamingGuideScreen::addFrame(QBoxLayout* layout, QWidget* parent, const QString& name,
                                       const QString& title) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    layout->addWidget(frame);
    return frame;
}

void NamingGuideScreen::setReadingContent(QWidget* central, int width) {
    central->setMinimumWidth(width);
    // A main window does not trade width for height by itself, so the height the wrapped
    // texts need at the narrowest width becomes the floor.
    central->setMinimumHeight(central->layout()->heightForWidth(width));
    setCentralWidget(central);
    resize(minimumSizeHint());
}

} // namespace norq
