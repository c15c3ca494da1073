/*
 * Shows romanNumeralList in a read-only text box that never wraps and always shows its scroll bar,
 * with a button back to the Math screen and an Exit command that unloads the screen.
 */
#include "numeralsscreen.h"

#include "romannumerals.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {

NumeralsScreen::NumeralsScreen(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("List of Roman Numerals"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* list = new QPlainTextEdit(central);
    list->setObjectName(QStringLiteral("Text1"));
    list->setAccessibleName(QStringLiteral("List of Roman Numerals"));
    list->setReadOnly(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, each line of the list stays one line, and any long line scrolls sideways
    // instead.
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text box shows line breaks as line feeds.
    list->setPlainText(QString::fromLatin1(romanNumeralList)
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The minimum size keeps a stretch of the list visible when the window shrinks.
    list->setMinimumSize(260, 340);
    layout->addWidget(list);
    layout->addWidget(addNavigationButton(central, QStringLiteral("Command1"),
                                          QStringLiteral("&Back To Math Main"),
                                          QStringLiteral("Math")));
    setCentralWidget(central);

    addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), [this] { unloadThisScreen(); });
}

} // namespace norq
