#include "chemistry/chemistryaboutwindow.h"

#include "shell/screencatalogue.h"
#include "shell/screenparts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace norq {

ChemistryAboutWindow::ChemistryAboutWindow(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("Form6"));
    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 18, 24, 22);
    QLabel* name = makeTitleLabel(central, QStringLiteral("Label1"),
                                  QStringLiteral("Norq Chemistry Helper 1.1"), 1.3);
    auto* about = new QLabel(
        QStringLiteral("Part of the Norq Ridovido Helper 1.0.\n"
                       "The periodic table, the molar mass calculator, the naming guides\n"
                       "and the list of chemical equations."),
        central);
    layout->addWidget(name);
    layout->addWidget(about);
    setCentralWidget(central);
}

void showChemistryAbout(const Screen& from) {
    from.catalogue().show(ChemistryAboutWindow::form.toString());
}

} // namespace norq
