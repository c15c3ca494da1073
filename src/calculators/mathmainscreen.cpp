#include "mathmainscreen.h"

#include "shell/screenparts.h"
#include "shell/statictextlabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {
namespace {

// Two columns of three, read row by row.
const NavigationEntry equations[] = {
    {"Command13", "Area of a rectangle", "rectangle"},
    {"Command2", "Area of a parallelogram", "parallelogram"},
    {"Command4", "Area of a circle ", "circle2"},
    {"Command5", "Area of a triangle ", "triangle"},
    {"Command6", "Volume of a cuboid ", "cuboid"},
    {"Command8", "Volume of a prism", "prism"},
};

} // namespace

MathMainScreen::MathMainScreen(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("Math"), catalogue) {
    setWindowTitle(QStringLiteral("Norq Math Helper"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);

    layout->addWidget(
        makeTitleLabel(central, QStringLiteral("Label1"), QStringLiteral("Norq Math Helper 1.0")));

    auto* frame = new QGroupBox(QStringLiteral("List of Math Equations"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(8);
    int index = 0;
    for (const NavigationEntry& entry : equations) {
        QPushButton* button = addNavigationButton(frame, QString::fromLatin1(entry.control),
                                                  QString::fromLatin1(entry.caption),
                                                  QString::fromLatin1(entry.opens));
        button->setMinimumWidth(190);
        grid->addWidget(button, index / 2, index % 2);
        ++index;
    }
    layout->addWidget(frame);

    layout->addWidget(addNavigationButton(central, QStringLiteral("Command3"),
                                          QStringLiteral("List of Roman Numerals"),
                                          QStringLiteral("Numerals")));
    auto* notice = new StaticTextLabel(central);
    notice->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(notice);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("Back To Main"),
                                          QStringLiteral("frmHomeworkMain")));
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
