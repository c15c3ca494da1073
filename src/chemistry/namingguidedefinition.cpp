/*
 * Holds the naming guides as data: three NamingGuideDefinition rows, Ionic, Terms and Covalent,
 * built once and handed out by reference from namingGuideDefinitions. Each row gives a screen's
 * form name, window title and Back entry, and how Back describes its destination. It also gives
 * its frames of fixed texts in top-to-bottom order, any control array of further examples, an
 * optional prefix list and the width of its page. Ionic and Covalent go back to the chemistry main
 * screen. Terms goes back to Ionic, and Ionic's further entry is what opens Terms.
 */
#include "chemistry/namingguidedefinition.h"

namespace norq {

// Ten lines, each ended by CR LF, as the Covalent row's list box holds them. The first two lines
// end in a space and a tab, the third in a space. The text is read with fromLatin1, so each byte
// stands for one Latin-1 character.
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

// The long texts read best at about this width: Ionic's frames stay a few lines high.
constexpr int readingWidth = 780;

// Every Back entry uses the same control name, Command1, and the caption &Back; only the screen it
// opens differs.
NavigationEntry back(const QString& opens) {
    return {
        .control = QStringLiteral("Command1"), .caption = QStringLiteral("&Back"), .opens = opens};
}

// Builds the rows with designated initializers, which must name members in the order the structs
// declare them. Any member left out keeps its default: no examples, no list, place Across, spacing
// 0 left to the style, no further guide and no room below.
std::vector<NamingGuideDefinition> makeDefinitions() {
    // Form name of the chemistry main screen, the Back target of Ionic and Covalent.
    const QString chemistryMain = QStringLiteral("frmChemistry");
    // How Back describes that screen, shared by the same two rows.
    const QString chemistryHelper = QStringLiteral("the chemistry helper");
    // Row order is Ionic, Terms, Covalent. Ionic has four frames: Frame1 across the page, Frame2
    // on the left and Frame3 on the right sharing one row, then Frame6, whose Label5 array runs
    // from index 0 to 3. Its further entry, Command2, opens Terms. Terms is one frame of four
    // texts spaced 10 apart, 780 - 100 = 680 wide, with roomBelow set. Covalent is one frame of
    // two texts, a Label4 array at indices 0 to 2 and the Prefixes list, 780 - 60 = 720 wide.
    return {
        {
            .formName = QStringLiteral("Ionic"),
            .title = QStringLiteral("Norq Chemistry Helper - Naming Ionic Compounds"),
            .back = back(chemistryMain),
            .backDestination = chemistryHelper,
            .frames =
                {
                    {
                        .control = QStringLiteral("Frame1"),
                        .caption = QStringLiteral("What is an Ionic Compound?"),
                        .texts = {{.control = QStringLiteral("Label1"),
                                   .text = QStringLiteral(
                                       "Ionic compounds are elements held together by Ionic "
                                       "bonds in a lattice structure. They work in a sense of "
                                       "give and take, meaning there are positive and negative "
                                       "charges to  ions. A negative would attach itself to a "
                                       "positive and a positive to negative to try to counter "
                                       "balance their charge. Ionic bonds with the same charge "
                                       "such as all positive or negative  do NOT happen.")}},
                    },
                    {
                        .control = QStringLiteral("Frame2"),
                        .caption = QStringLiteral("How do I name a Ionic Compound?"),
                        .texts = {{.control = QStringLiteral("Label2"),
                                   .text = QStringLiteral(
                                       "-. EXAMPLE: MgO = magnesium oxide. MgO is made up of "
                                       "Mg2+ and  O2-  Since they have the same charge in this "
                                       "case and are ions  of elements they simply cancel out "
                                       "the change become MgO.")},
                                  {.control = QStringLiteral("Label3"),
                                   .text = QStringLiteral(
                                       "- Another EXAMPLE: FeS  = iron (II) sulfide or ferrous "
                                       "sulfide It is made up of  Fe2+ and S2-. ")}},
                        .place = GuidePlace::Left,
                    },
                    {
                        .control = QStringLiteral("Frame3"),
                        .caption = QStringLiteral("Some IONS you SHOULD remember"),
                        .texts = {{.control = QStringLiteral("Label6"),
                                   .text = QStringLiteral(
                                       "SO42- is sulfate. No sub- or superscripts on screen: "
                                       "read as four oxygen atoms with a charge of -2.")},
                                  {.control = QStringLiteral("Label7"),
                                   .text = QStringLiteral("NO3- is nitrate.")}},
                        .place = GuidePlace::Right,
                    },
                    {
                        .control = QStringLiteral("Frame6"),
                        .caption = QStringLiteral("Quick Refrence"),
                        .texts =
                            {{.control = QStringLiteral("Label11"),
                              .text = QStringLiteral(
                                  "- Positively charged ions are called cations. Negatively "
                                  "charged ions are called anions. The cations are always named "
                                  "first.")},
                             {.control = QStringLiteral("Label12"),
                              .text = QStringLiteral(
                                  "- Ions can be metals or polyatomic ions. The name of the "
                                  "metal or positive polyatomic ion is followed by the name of "
                                  "the non-metal or negative polyatomic ion.")},
                             {.control = QStringLiteral("Label13"),
                              .text = QStringLiteral(
                                  "- When metals have difference ion  charges or oxidation "
                                  "numbers they are  named with brackets like (). For example:  "
                                  "copper can have a charge of  Cu+ or Cu2+. This means it can "
                                  "be called  copper (I) or copper (II). OR if it was something "
                                  "like  tin who can have a charge of  Sn2+ or  Sn4+ can be "
                                  "named tin (II) or tin (IV) ")},
                             {.control = QStringLiteral("Label4"),
                              .text = QStringLiteral("- Other example is FeO is iron(II) oxide "
                                                     "and Fe2O3 is iron(III) oxide. ")}},
                        .examples =
                            {{.control = QStringLiteral("Label5"),
                              .text =
                                  QStringLiteral("More examples: Fe2(CO3)3 = iron(III) carbonate"),
                              .index = 0},
                             {.control = QStringLiteral("Label5"),
                              .text = QStringLiteral(
                                  "More examples: Ti(ClO4)4 = titanium(IV) perchlorate"),
                              .index = 1},
                             {.control = QStringLiteral("Label5"),
                              .text = QStringLiteral("More examples: CaSO4 = calcium sulfate"),
                              .index = 2},
                             {.control = QStringLiteral("Label5"),
                              .text = QStringLiteral("More examples: PbC2O4 = lead(II) oxalate"),
                              .index = 3}},
                    },
                },
            .further = NavigationEntry{.control = QStringLiteral("Command2"),
                                       .caption = QStringLiteral("Some Terms you May Find Useful"),
                                       .opens = QStringLiteral("Terms")},
            .width = readingWidth,
        },
        {
            .formName = QStringLiteral("Terms"),
            .title = QStringLiteral("Norq Chemistry Helper - Terms and Refrences"),
            .back = back(QStringLiteral("Ionic")),
            .backDestination = QStringLiteral("naming ionic compounds"),
            .frames =
                {
                    {
                        .control = QStringLiteral("Frame1"),
                        .caption = QStringLiteral("Terms"),
                        .texts =
                            {{.control = QStringLiteral("Label1"),
                              .text = QStringLiteral("Positively charged ions are called cations")},
                             {.control = QStringLiteral("Label2"),
                              .text = QStringLiteral("Negatively charged ions are called anions")},
                             {.control = QStringLiteral("Label3"),
                              .text = QStringLiteral(
                                  "Negatively charged elements have the suffix -ide: Examples "
                                  "can be (oxide (O2-), sulfide (S2-), fluoride (F-), chloride "
                                  "(Cl-), bromide (Br-), iodide (I-), nitride (N3-), hydride "
                                  "(H-) )")},
                             {.control = QStringLiteral("Label4"),
                              .text = QStringLiteral(
                                  "Valency: An element  that has only one possible charge")}},
                        .spacing = 10,
                    },
                },
            .width = readingWidth - 100,
            .roomBelow = true,
        },
        {
            .formName = QStringLiteral("Covalent"),
            .title = QStringLiteral("Norq Chemistry Helper - Naming Binary Covalent Compounds"),
            .back = back(chemistryMain),
            .backDestination = chemistryHelper,
            .frames =
                {
                    {
                        .control = QStringLiteral("Frame1"),
                        .caption = QStringLiteral("Instructions"),
                        // The quotation marks around di and 1 are part of the sentence.
                        .texts = {{.control = QStringLiteral("Label1"),
                                   .text = QStringLiteral(
                                       "When labeling these types of compounds, you start by "
                                       "typing in how many of them by using a prefix below. "
                                       "Such an example is carbon dioxide, where there is 1 "
                                       "carbon  and 2 oxygen - hense the \"di\". NOTE: You "
                                       "rarely ever call the first element mono \"1\".")},
                                  {.control = QStringLiteral("Label2"),
                                   .text = QStringLiteral(
                                       "Then you name the end of the   last element the same as "
                                       "you would  with  a monoatomic ion. ")}},
                        .examples =
                            {{.control = QStringLiteral("Label4"),
                              .text = QStringLiteral(
                                  "More examples:  P4O10  = tetraphosphorus decoxide."),
                              .index = 0},
                             {.control = QStringLiteral("Label4"),
                              .text = QStringLiteral("More examples: N2O4 = dinitrogen tetroxide."),
                              .index = 1},
                             {.control = QStringLiteral("Label4"),
                              .text = QStringLiteral("More examples:  SeBr2 = selenium dibromide"),
                              .index = 2}},
                        .list =
                            GuideList{
                                .heading = {.control = QStringLiteral("Label3"),
                                            .text = QStringLiteral("Prefixes:")},
                                .box = QStringLiteral("Text1"),
                                .boxName = QStringLiteral("Prefixes"),
                                .text = QString::fromLatin1(covalentPrefixList),
                            },
                        .spacing = 10,
                    },
                },
            .width = readingWidth - 60,
        },
    };
}

} // namespace

// The vector is built by the first call only. The language makes that initialization run once even
// when threads race, and every later call returns the same vector, which lives until the program
// ends.
const std::vector<NamingGuideDefinition>& namingGuideDefinitions() {
    static const std::vector<NamingGuideDefinition> definitions = makeDefinitions();
    return definitions;
}

} // namespace norq
