/*
 * Builds the three naming-guide screens, Ionic, Terms and Covalent. Each is a NamingGuideScreen
 * subclass whose constructor lays out its frames by hand with the base class's helpers, and each
 * gets a factory registered under its form name. Ionic and Terms start from beginColumnWithBack
 * and end with setReadingContent at a reading width. Covalent lays out its own column and puts its
 * Back button inside its frame, beside a read-only prefix box sized to its text. Ionic's Command2
 * opens Terms, Terms goes back to Ionic, and Ionic and Covalent go back to the chemistry main
 * screen.
 */
#include "namingguides.h"

#include "namingguidescreen.h"
#include "shell/screencatalogue.h"
#include "shell/statictextlabel.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace norq {

// The prefix box's text as ten lines ended by CR LF. The first two end in a space and a tab, which
// makePrefixBox allows for when it sizes the box.
const char covalentPrefixList[] = "1 is called mono- \t\r\n"
                                  "2 is called di- \t\r\n"
                                  "3 is called tri- \r\n"
                                  "4 is called tetra-\r\n"
                                  "5 is called penta-\r\n"
                                  "6 is called hexa-\r\n"
                                  "7 is called hepta-\r\n"
                                  "8 is called octa-\r\n"
                                  "9 is called nona-\r\n"
                                  "10 is called deca-\r\n";

namespace {

// Form name of the chemistry main screen, where the Back buttons of Ionic and Covalent lead.
QString chemistryMain() {
    return QStringLiteral("frmChemistry");
}

// The long texts read best at about this width: Ionic's frames stay a few lines high.
constexpr int readingWidth = 780;

// Gives a Back button a spoken description of where it leads and a fixed size policy, so it keeps
// its size hint instead of stretching across the column it is put in.
QPushButton* placeBackButton(QPushButton* button, const QString& destination) {
    button->setAccessibleDescription(QStringLiteral("Back to %1").arg(destination));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// The Ionic guide: an explanation across the top, a two-column middle row, and a quick reference
// ending in a Label5 array of further examples.
class IonicScreen final : public NamingGuideScreen {
public:
    explicit IonicScreen(ScreenCatalogue& catalogue)
        : NamingGuideScreen(QStringLiteral("Ionic"),
                            QStringLiteral("Norq Chemistry Helper - Naming Ionic Compounds"),
                            catalogue) {
        auto* central = new QWidget(this);
        QVBoxLayout* layout =
            beginColumnWithBack(central, chemistryMain(), QStringLiteral("the chemistry helper"));

        QGroupBox* what = addFrame(layout, central, QStringLiteral("Frame1"),
                                   QStringLiteral("What is an Ionic Compound?"));
        addText(new QVBoxLayout(what), what, QStringLiteral("Label1"),
                QStringLiteral("Ionic compounds are elements held together by Ionic bonds in a "
                               "lattice structure. They work in a sense of give and take, meaning "
                               "there are positive and negative charges to  ions. A negative would "
                               "attach itself to a positive and a positive to negative to try to "
                               "counter balance their charge. Ionic bonds with the same charge "
                               "such as all positive or negative  do NOT happen."));

        // The middle row: how to name on the left; the Terms button and the ions to remember on
        // the right.
        auto* middle = new QHBoxLayout;
        layout->addLayout(middle);
        QGroupBox* how = addFrame(middle, central, QStringLiteral("Frame2"),
                                  QStringLiteral("How do I name a Ionic Compound?"));
        auto* examples = new QVBoxLayout(how);
        addText(examples, how, QStringLiteral("Label2"),
                QStringLiteral("-. EXAMPLE: MgO = magnesium oxide. MgO is made up of Mg2+ and  "
                               "O2-  Since they have the same charge in this case and are ions  of "
                               "elements they simply cancel out the change become MgO."));
        addText(examples, how, QStringLiteral("Label3"),
                QStringLiteral("- Another EXAMPLE: FeS  = iron (II) sulfide or ferrous sulfide "
                               "It is made up of  Fe2+ and S2-. "));
        // Keeps the two examples at the top of their frame when the right-hand column is the
        // taller.
        examples->addStretch();

        auto* side = new QVBoxLayout;
        middle->addLayout(side);
        // Stretch 3 to 2: of the row's spare width, the left frame gets three fifths and the right
        // column two fifths.
        middle->setStretch(0, 3);
        middle->setStretch(1, 2);
        // Heads the right-hand column and opens the Terms screen.
        side->addWidget(addNavigationButton(central, QStringLiteral("Command2"),
                                            QStringLiteral("Some Terms you May Find Useful"),
                                            QStringLiteral("Terms")));
        QGroupBox* ions = addFrame(side, central, QStringLiteral("Frame3"),
                                   QStringLiteral("Some IONS you SHOULD remember"));
        auto* ionLines = new QVBoxLayout(ions);
        addText(ionLines, ions, QStringLiteral("Label6"),
                QStringLiteral("SO42- is sulfate. No sub- or superscripts on screen: read as four "
                               "oxygen atoms with a charge of -2."));
        addText(ionLines, ions, QStringLiteral("Label7"), QStringLiteral("NO3- is nitrate."));
        // Keeps the ions frame up against the button above it.
        side->addStretch();

        QGroupBox* reference =
            addFrame(layout, central, QStringLiteral("Frame6"), QStringLiteral("Quick Refrence"));
        auto* lines = new QVBoxLayout(reference);
        addText(lines, reference, QStringLiteral("Label11"),
                QStringLiteral("- Positively charged ions are called cations. Negatively charged "
                               "ions are called anions. The cations are always named first."));
        addText(lines, reference, QStringLiteral("Label12"),
                QStringLiteral("- Ions can be metals or polyatomic ions. The name of the metal or "
                               "positive polyatomic ion is followed by the name of the non-metal "
                               "or negative polyatomic ion."));
        addText(lines, reference, QStringLiteral("Label13"),
                QStringLiteral("- When metals have difference ion  charges or oxidation numbers "
                               "they are  named with brackets like (). For example:  copper can "
                               "have a charge of  Cu+ or Cu2+. This means it can be called  copper "
                               "(I) or copper (II). OR if it was something like  tin who can have "
                               "a charge of  Sn2+ or  Sn4+ can be named tin (II) or tin (IV) "));
        addText(lines, reference, QStringLiteral("Label4"),
                QStringLiteral("- Other example is FeO is iron(II) oxide and Fe2O3 is iron(III) "
                               "oxide. "));
        // The further examples sit 24 pixels in from the texts above and 2 apart. They form a
        // control array: every member is named Label5 and told apart by its index.
        auto* moreExamples = new QVBoxLayout;
        moreExamples->setContentsMargins(24, 0, 0, 0);
        moreExamples->setSpacing(2);
        lines->addLayout(moreExamples);
        const char* const more[] = {
            "More examples: Fe2(CO3)3 = iron(III) carbonate",
            "More examples: Ti(ClO4)4 = titanium(IV) perchlorate",
            "More examples: CaSO4 = calcium sulfate",
            "More examples: PbC2O4 = lead(II) oxalate",
        };
        int index = 0;
        // index counts 0 to 3 in the order of more.
        for (const char* line : more)
            addArrayMember(moreExamples, reference, QStringLiteral("Label5"), index++,
                           QString::fromLatin1(line));

        // Ionic gets the full reading width of 780.
        setReadingContent(central, readingWidth);
    }
};

// The Terms guide: one frame of four definitions, spaced 10 apart.
class TermsScreen final : public NamingGuideScreen {
public:
    explicit TermsScreen(ScreenCatalogue& catalogue)
        : NamingGuideScreen(QStringLiteral("Terms"),
                            QStringLiteral("Norq Chemistry Helper - Terms and Refrences"),
                            catalogue) {
        auto* central = new QWidget(this);
        // Back returns to Ionic, which is where Command2 opens this screen from.
        QVBoxLayout* layout = beginColumnWithBack(central, QStringLiteral("Ionic"),
                                                  QStringLiteral("naming ionic compounds"));

        QGroupBox* terms =
            addFrame(layout, central, QStringLiteral("Frame1"), QStringLiteral("Terms"));
        auto* lines = new QVBoxLayout(terms);
        lines->setSpacing(10);
        addText(lines, terms, QStringLiteral("Label1"),
                QStringLiteral("Positively charged ions are called cations"));
        addText(lines, terms, QStringLiteral("Label2"),
                QStringLiteral("Negatively charged ions are called anions"));
        addText(lines, terms, QStringLiteral("Label3"),
                QStringLiteral("Negatively charged elements have the suffix -ide: Examples can be "
                               "(oxide (O2-), sulfide (S2-), fluoride (F-), chloride (Cl-), "
                               "bromide (Br-), iodide (I-), nitride (N3-), hydride (H-) )"));
        addText(lines, terms, QStringLiteral("Label4"),
                QStringLiteral("Valency: An element  that has only one possible charge"));
        // The stretch takes any height the window gains, below the frame.
        layout->addStretch();
        // 780 - 100 = 680 wide.
        setReadingContent(central, readingWidth - 100);
    }
};

// The Covalent guide: instructions, then a grid with the prefix box on the left and, in a
// stretching right column, the further examples and the Back button.
class CovalentScreen final : public NamingGuideScreen {
public:
    explicit CovalentScreen(ScreenCatalogue& catalogue)
        : NamingGuideScreen(
              QStringLiteral("Covalent"),
              QStringLiteral("Norq Chemistry Helper - Naming Binary Covalent Compounds"),
              catalogue) {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(16, 12, 16, 16);
        QGroupBox* instructions =
            addFrame(layout, central, QStringLiteral("Frame1"), QStringLiteral("Instructions"));
        auto* steps = new QVBoxLayout(instructions);
        steps->setSpacing(10);
        // The quotation marks around di and 1 are part of the sentence.
        addText(steps, instructions, QStringLiteral("Label1"),
                QStringLiteral("When labeling these types of compounds, you start by typing in how "
                               "many of them by using a prefix below. Such an example is carbon "
                               "dioxide, where there is 1 carbon  and 2 oxygen - hense the "
                               "\"di\""
                               ". NOTE: You rarely ever call the first element mono "
                               "\"1\""
                               "."));
        addText(steps, instructions, QStringLiteral("Label2"),
                QStringLiteral("Then you name the end of the   last element the same as you would "
                               " with  a monoatomic ion. "));

        auto* table = new QGridLayout;
        table->setHorizontalSpacing(24);
        steps->addLayout(table);
        // The heading sits in the grid's first row over the box, and the box becomes its buddy.
        auto* heading = new StaticTextLabel(QStringLiteral("Prefixes:"), instructions);
        heading->setObjectName(QStringLiteral("Label3"));
        table->addWidget(heading, 0, 0);
        QPlainTextEdit* prefixes = makePrefixBox(instructions);
        heading->setBuddy(prefixes);
        // Aligned to the top so the fixed-size box stays under its heading when the right column
        // is taller.
        table->addWidget(prefixes, 1, 0, Qt::AlignTop);

        auto* side = new QVBoxLayout;
        table->addLayout(side, 1, 1);
        // Only the right column stretches; the box's column stays as wide as the box.
        table->setColumnStretch(1, 1);
        const char* const more[] = {
            "More examples:  P4O10  = tetraphosphorus decoxide.",
            "More examples: N2O4 = dinitrogen tetroxide.",
            "More examples:  SeBr2 = selenium dibromide",
        };
        int index = 0;
        // Label4 members at indices 0 to 2.
        for (const char* line : more)
            addArrayMember(side, instructions, QStringLiteral("Label4"), index++,
                           QString::fromLatin1(line));
        side->addStretch();
        // Created with the frame as parent, so Back sits inside the Instructions frame,
        // right-aligned under the examples.
        QPushButton* back =
            placeBackButton(addNavigationButton(instructions, QStringLiteral("Command1"),
                                                QStringLiteral("Back"), chemistryMain()),
                            QStringLiteral("the chemistry helper"));
        side->addWidget(back, 0, Qt::AlignRight);
        // The screen opens on its button, not with a caret blinking in the prefix list.
        back->setFocus();

        // 780 - 60 = 720 wide.
        setReadingContent(central, readingWidth - 60);
    }

private:
    // Makes a read-only box with no wrapping and no scroll bars, fixed at the size its lines need.
    // Its text can still be selected with the mouse or the keyboard.
    static QPlainTextEdit* makePrefixBox(QWidget* parent) {
        auto* box = new QPlainTextEdit(parent);
        box->setObjectName(QStringLiteral("Text1"));
        box->setAccessibleName(QStringLiteral("Prefixes"));
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The box shows line breaks as line feeds.
        box->setPlainText(QString::fromLatin1(covalentPrefixList)
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        // Just big enough for the ten lines, the tabs after the first two included, since
        // there are no scroll bars to reach anything beyond. The last line break leaves an
        // empty eleventh line, which gets room too so the list never scrolls.
        const QFontMetrics metrics(box->font());
        const qreal tabStop = box->tabStopDistance();
        qreal widest = 0;
        // Eleven parts, the last one empty because the text ends in a line break; it measures 0
        // and never sets the width.
        for (const QString& line : box->toPlainText().split(u'\n')) {
            const QString beforeTab = line.section(u'\t', 0, 0);
            qreal width = metrics.horizontalAdvance(beforeTab);
            // A line with a tab is widened to the next tab stop past its text, since the tab is
            // drawn there. With a tab stop of 80 and text 130 wide, floor(130 / 80) + 1 = 2 stops,
            // so 160. Text exactly 160 wide goes on to 240.
            if (beforeTab.size() < line.size())
                width = (std::floor(width / tabStop) + 1) * tabStop;
            widest = std::max(widest, width);
        }
        // Room for the frame and the document margin on both sides, the cursor and 2 pixels more,
        // added to both the width and the height.
        const int chrome = 2 * (box->frameWidth() + int(box->document()->documentMargin())) +
                           box->cursorWidth() + 2;
        // The widest measurement is rounded up to a whole pixel before the chrome is added.
        box->setFixedSize(int(std::ceil(widest)) + chrome, 11 * metrics.lineSpacing() + chrome);
        return box;
    }
};

} // namespace

// Each name matches the form name its screen passes to NamingGuideScreen and the names that
// Command2 and the Back buttons open. Each factory builds a new screen on the catalogue it is
// given.
void registerNamingGuideScreens(ScreenCatalogue& catalogue) {
    catalogue.registerScreen(QStringLiteral("Ionic"),
                             [](ScreenCatalogue& c) { return new IonicScreen(c); });
    catalogue.registerScreen(QStringLiteral("Terms"),
                             [](ScreenCatalogue& c) { return new TermsScreen(c); });
    catalogue.registerScreen(QStringLiteral("Covalent"),
                             [](ScreenCatalogue& c) { return new CovalentScreen(c); });
}

} // namespace norq
