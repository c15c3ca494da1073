#include "shell/chemistryaboutwindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace norq {

ChemistryAboutWindow::ChemistryAboutWindow(ScreenCatalogue& catalogue)
    : Screen(QStringLiteral("Form6"), catalogue) {
    setWindowTitle(QStringLiteral("Form6"));
    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 18, 24, 22);
    auto* name = new QLabel(QStringLiteral("Norq Chemistry Helper 1.1"), central);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    name->setFont(nameFont);
    auto* about = new QLabel(
        QStringLiteral("Part of the Norq Ridovido Helper 1.0.\n"
                       "The periodic table, the molar mass calculator, the naming guides\n"
                       "and the list of chemical equations."),
        central);
    layout->addWidget(name);
    layout->addWidget(about);
    setCentralWidget(central);
}

} // namespace norq
