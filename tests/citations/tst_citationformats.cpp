// Sources of every type written in MLA 9, APA 7 and Chicago 18 (bibliography and note),
// against entries worked out by hand from the styles' published rules. Expected entries
// mark italic runs with asterisks.

#include "citations/apastyle.h"
#include "citations/chicagostyle.h"
#include "citations/mlastyle.h"

#include <QTest>

using norq::PersonName;
using norq::PublicationDate;
using norq::Runs;
using norq::Source;
using norq::SourceType;

// Registering Source as a metatype lets QTest::addColumn<Source> and QFETCH carry a whole source
// through each data row as one value.
Q_DECLARE_METATYPE(norq::Source)

namespace {

// The entry as text, its italic runs between asterisks.
QString marked(const Runs& runs) {
    // Joins the runs in order and wraps each italic run in asterisks, so an expected entry can
    // check italics as plain text; for example, the runs "Quill, Ada. ", italic "Field Notes" and
    // "." give "Quill, Ada. *Field Notes*.". Two italic runs side by side would come out as
    // "*a**b*".
    QString text;
    for (const norq::Run& run : runs)
        text += run.italic ? u'*' + run.text + u'*' : run.text;
    return text;
}

// Sets only the year, so the styles treat the date as year-only; year(2019) is written as "2019"
// in every style, with no month or day.
PublicationDate year(int y) {
    return {.year = y};
}

// Builds count people named Given1 Family1, Given2 Family2 and so on, so the position of an author
// in a shortened list can be read straight from the expected text. A count of zero or less gives
// an empty list.
std::vector<PersonName> numberedAuthors(int count) {
    std::vector<PersonName> people;
    for (int i = 1; i <= count; ++i)
        people.push_back({.given = QStringLiteral("Given%1").arg(i),
                          .family = QStringLiteral("Family%1").arg(i)});
    return people;
}

} // namespace

// QTest runs each slot in the order it is declared, and fills the table from a slot's _data
// partner before running that slot once for each row.
class CitationFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void eachStyleWritesTheSource_data();
    void eachStyleWritesTheSource();
    void authorListsFollowEachStylesCounts_data();
    void authorListsFollowEachStylesCounts();
    void aBlankSourceHasNoEntry();
};

// Each row holds one source and its expected entry in four forms: MLA, APA, a Chicago bibliography
// entry and a Chicago note.
void CitationFormatsTest::eachStyleWritesTheSource_data() {
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("mla");
    QTest::addColumn<QString>("apa");
    QTest::addColumn<QString>("chicago");
    QTest::addColumn<QString>("note");

    // The lower-case title checks that MLA and Chicago put it in headline case, while APA puts it
    // in sentence case and still capitalises the word after the colon. The edition "2" becomes
    // "2nd ed." in every style, and APA reduces "Ada" to "A.".
    QTest::newRow("book, one author, second edition, typed in lower case")
        << Source{.type = SourceType::Book,
                  .authors = {{.given = "Ada", .family = "Quill"}},
                  .title = "the lanterns of the north: a history of lighthouses",
                  .edition = "2",
                  .publisher = "Harbour Press",
                  .date = year(2019)}
        << "Quill, Ada. *The Lanterns of the North: A History of Lighthouses*. 2nd ed., Harbour "
           "Press, 2019."
        << "Quill, A. (2019). *The lanterns of the north: A history of lighthouses* (2nd ed.). "
           "Harbour Press."
        << "Quill, Ada. *The Lanterns of the North: A History of Lighthouses*. 2nd ed. Harbour "
           "Press, 2019."
        << "Ada Quill, *The Lanterns of the North: A History of Lighthouses*, 2nd ed. (Harbour "
           "Press, 2019).";
    QTest::newRow("book, two authors, an acronym, a DOI and no date")
        << Source{.type = SourceType::Book,
                  .authors = {{.given = "Tomas", .family = "Brekke"},
                              {.given = "Mei Ling", .family = "Osei"}},
                  .title = "Teaching DNA With Paper Models",
                  .edition = "1st",
                  .publisher = "Fernleaf Books",
                  .link = "doi:10.5555/fern.2020.17"}
        << "Brekke, Tomas, and Mei Ling Osei. *Teaching DNA with Paper Models*. Fernleaf Books, "
           "https://doi.org/10.5555/fern.2020.17."
        << "Brekke, T., & Osei, M. L. (n.d.). *Teaching DNA with paper models*. Fernleaf Books. "
           "https://doi.org/10.5555/fern.2020.17"
        << "Brekke, Tomas, and Mei Ling Osei. *Teaching DNA with Paper Models*. Fernleaf Books, "
           "n.d. https://doi.org/10.5555/fern.2020.17."
        << "Tomas Brekke and Mei Ling Osei, *Teaching DNA with Paper Models* (Fernleaf Books, "
           "n.d.), https://doi.org/10.5555/fern.2020.17.";
    // With no author, the title moves to the front. APA puts the sentence-cased title before
    // "(n.d.)", the Chicago bibliography puts "n.d." after it, and the note puts it in
    // parentheses.
    QTest::newRow("book, title only")
        << Source{.type = SourceType::Book, .title = "Field Notes"} << "*Field Notes*."
        << "*Field notes*. (n.d.)."
        << "*Field Notes*. n.d."
        << "*Field Notes* (n.d.).";

    // MLA keeps the page range "45-67" as typed and writes "pp.", while APA and Chicago turn the
    // hyphen into an en dash. APA names the editor before the container and puts the pages in
    // parentheses after the italic title.
    QTest::newRow("chapter, one author, one editor")
        << Source{.type = SourceType::Chapter,
                  .authors = {{.given = "Priya", .family = "Nand"}},
                  .title = "Rivers and the towns they made",
                  .containerTitle = "a world of water",
                  .editors = {{.given = "Jonah", .family = "Feld"}},
                  .publisher = "Crestline University Press",
                  .date = year(2018),
                  .pages = "45-67"}
        << "Nand, Priya. “Rivers and the Towns They Made.” *A World of Water*, edited by Jonah "
           "Feld, Crestline University Press, 2018, pp. 45-67."
        << "Nand, P. (2018). Rivers and the towns they made. In J. Feld (Ed.), *A world of "
           "water* (pp. 45–67). Crestline University Press."
        << "Nand, Priya. “Rivers and the Towns They Made.” In *A World of Water*, edited by "
           "Jonah Feld, 45–67. Crestline University Press, 2018."
        << "Priya Nand, “Rivers and the Towns They Made,” in *A World of Water*, ed. Jonah Feld "
           "(Crestline University Press, 2018), 45–67.";
    // Three authors or editors are cut to the first plus "et al." in MLA and the note, but listed
    // in full in APA and the Chicago bibliography. A single page "112" takes "p." in MLA and APA.
    // MLA drops the scheme from the web address. Because the title ends in a question mark, no
    // period follows it in MLA or the bibliography, and no comma follows it in the note.
    QTest::newRow("chapter, three authors and editors, a question for a title")
        << Source{.type = SourceType::Chapter,
                  .authors = {{.given = "Ana", .family = "Ruiz"},
                              {.given = "Ben", .family = "Okafor"},
                              {.given = "Cleo", .family = "Marsh"}},
                  .title = "Why do bridges sing?",
                  .containerTitle = "The Sound of Structures",
                  .editors = {{.given = "Dana", .family = "Holt"},
                              {.given = "Eli", .family = "Varga"},
                              {.given = "Fay", .family = "Lind"}},
                  .edition = "3rd",
                  .publisher = "Keel & Rudder",
                  .date = year(2022),
                  .pages = "112",
                  .link = "https://example.org/bridges"}
        << "Ruiz, Ana, et al. “Why Do Bridges Sing?” *The Sound of Structures*, edited by Dana "
           "Holt et al., 3rd ed., Keel & Rudder, 2022, p. 112, example.org/bridges."
        << "Ruiz, A., Okafor, B., & Marsh, C. (2022). Why do bridges sing? In D. Holt, E. "
           "Varga, & F. Lind (Eds.), *The sound of structures* (3rd ed., p. 112). Keel & "
           "Rudder. https://example.org/bridges"
        << "Ruiz, Ana, Ben Okafor, and Cleo Marsh. “Why Do Bridges Sing?” In *The Sound of "
           "Structures*, edited by Dana Holt, Eli Varga, and Fay Lind, 3rd ed., 112. Keel & "
           "Rudder, 2022. https://example.org/bridges."
        << "Ana Ruiz et al., “Why Do Bridges Sing?” in *The Sound of Structures*, ed. Dana Holt "
           "et al., 3rd ed. (Keel & Rudder, 2022), 112, https://example.org/bridges.";
    // With no editors and no pages, the "edited by" and page parts disappear without leaving stray
    // commas, and APA writes only "In *Weather*".
    QTest::newRow("chapter without editors or pages")
        << Source{.type = SourceType::Chapter,
                  .authors = {{.given = "Priya", .family = "Nand"}},
                  .title = "Rain",
                  .containerTitle = "Weather",
                  .publisher = "Crestline",
                  .date = year(2018)}
        << "Nand, Priya. “Rain.” *Weather*, Crestline, 2018."
        << "Nand, P. (2018). Rain. In *Weather*. Crestline."
        << "Nand, Priya. “Rain.” In *Weather*. Crestline, 2018."
        << "Priya Nand, “Rain,” in *Weather* (Crestline, 2018).";

    // APA italicises the volume and puts the issue in parentheses right after it, and the
    // lower-case journal title is headline-cased there as well. Chicago writes "14, no. 2 (2023):
    // 101–118".
    QTest::newRow("journal article, three authors and a DOI")
        << Source{.type = SourceType::JournalArticle,
                  .authors = {{.given = "Hana", .family = "Sato"},
                              {.given = "Luis", .family = "Ortega"},
                              {.given = "Mira", .family = "Kowal"}},
                  .title = "Sleep, screens and memory in teenagers",
                  .containerTitle = "journal of adolescent health studies",
                  .date = year(2023),
                  .volume = "14",
                  .issue = "2",
                  .pages = "101-118",
                  .link = "https://doi.org/10.4321/jahs.2023.0142"}
        << "Sato, Hana, et al. “Sleep, Screens and Memory in Teenagers.” *Journal of Adolescent "
           "Health Studies*, vol. 14, no. 2, 2023, pp. 101-118, "
           "https://doi.org/10.4321/jahs.2023.0142."
        << "Sato, H., Ortega, L., & Kowal, M. (2023). Sleep, screens and memory in teenagers. "
           "*Journal of Adolescent Health Studies*, *14*(2), 101–118. "
           "https://doi.org/10.4321/jahs.2023.0142"
        << "Sato, Hana, Luis Ortega, and Mira Kowal. “Sleep, Screens and Memory in "
           "Teenagers.” *Journal of Adolescent Health Studies* 14, no. 2 (2023): 101–118. "
           "https://doi.org/10.4321/jahs.2023.0142."
        << "Hana Sato et al., “Sleep, Screens and Memory in Teenagers,” *Journal of Adolescent "
           "Health Studies* 14, no. 2 (2023): 101–118, https://doi.org/10.4321/jahs.2023.0142.";
    // MLA abbreviates the month to "Mar.", Chicago spells out "March", and APA keeps only the year
    // for a journal article. With no issue or pages, APA ends after the italic volume "*7*".
    // "From" is lowered in headline case, while "NASA" keeps its capitals.
    QTest::newRow("journal article, a month, no issue or pages, a subtitle")
        << Source{.type = SourceType::JournalArticle,
                  .authors = {{.given = "Oren", .family = "Vale"}},
                  .title = "What NASA Learned From Small Satellites: A Review",
                  .containerTitle = "Orbital Quarterly",
                  .date = {.year = 2021, .month = 3},
                  .volume = "7"}
        << "Vale, Oren. “What NASA Learned from Small Satellites: A Review.” *Orbital "
           "Quarterly*, vol. 7, Mar. 2021."
        << "Vale, O. (2021). What NASA learned from small satellites: A review. *Orbital "
           "Quarterly*, *7*."
        << "Vale, Oren. “What NASA Learned from Small Satellites: A Review.” *Orbital "
           "Quarterly* 7 (March 2021)."
        << "Oren Vale, “What NASA Learned from Small Satellites: A Review,” *Orbital Quarterly* "
           "7 (March 2021).";
    // With no author, the quoted title leads. APA puts "(n.d.)" after the sentence-cased title,
    // and MLA writes no date part.
    QTest::newRow("journal article, no author, volume or date")
        << Source{.type = SourceType::JournalArticle,
                  .title = "Notes on ice",
                  .containerTitle = "Polar Letters"}
        << "“Notes on Ice.” *Polar Letters*."
        << "Notes on ice. (n.d.). *Polar Letters*."
        << "“Notes on Ice.” *Polar Letters* (n.d.)."
        << "“Notes on Ice,” *Polar Letters* (n.d.).";

    // A full date is written day-month-year in MLA and "(2024, February 9)" in APA. The Chicago
    // bibliography leaves out the page "A3", but the note keeps it.
    QTest::newRow("newspaper article, a whole date and a page")
        << Source{.type = SourceType::PeriodicalArticle,
                  .authors = {{.given = "Greta", .family = "Lindqvist"}},
                  .title = "City council votes to keep the night buses",
                  .containerTitle = "the harbour gazette",
                  .date = {.year = 2024, .month = 2, .day = 9},
                  .pages = "A3"}
        << "Lindqvist, Greta. “City Council Votes to Keep the Night Buses.” *The Harbour "
           "Gazette*, 9 Feb. 2024, p. A3."
        << "Lindqvist, G. (2024, February 9). City council votes to keep the night buses. *The "
           "Harbour Gazette*, A3."
        << "Lindqvist, Greta. “City Council Votes to Keep the Night Buses.” *The Harbour "
           "Gazette*, February 9, 2024."
        << "Greta Lindqvist, “City Council Votes to Keep the Night Buses,” *The Harbour "
           "Gazette*, February 9, 2024, A3.";
    // For this source type, Chicago leaves out the volume and issue, and its bibliography leaves
    // out the pages too. Unlike the journal row, APA keeps the month in "(2022, April)". "yet"
    // stays lower case in MLA but becomes "Yet" in Chicago.
    QTest::newRow("magazine article, two authors, volume, issue and a web address")
        << Source{.type = SourceType::PeriodicalArticle,
                  .authors = {{.given = "Rosa", .family = "Delgado"},
                              {.given = "Sam", .family = "Whitlock"}},
                  .title = "small, yet mighty: the life of bees",
                  .containerTitle = "field & garden",
                  .date = {.year = 2022, .month = 4},
                  .volume = "31",
                  .issue = "4",
                  .pages = "24-29",
                  .link = "https://fieldandgarden.example/bees"}
        << "Delgado, Rosa, and Sam Whitlock. “Small, yet Mighty: The Life of Bees.” *Field & "
           "Garden*, vol. 31, no. 4, Apr. 2022, pp. 24-29, fieldandgarden.example/bees."
        << "Delgado, R., & Whitlock, S. (2022, April). Small, yet mighty: The life of bees. "
           "*Field & Garden*, *31*(4), 24–29. https://fieldandgarden.example/bees"
        << "Delgado, Rosa, and Sam Whitlock. “Small, Yet Mighty: The Life of Bees.” *Field & "
           "Garden*, April 2022. https://fieldandgarden.example/bees."
        << "Rosa Delgado and Sam Whitlock, “Small, Yet Mighty: The Life of Bees,” *Field & "
           "Garden*, April 2022, 24–29, https://fieldandgarden.example/bees.";

    // Because there is a date, no style writes the access date. APA italicises the page title and
    // leaves the site name plain, and Chicago leaves the site name unitalicised as well.
    QTest::newRow("web page with an author and a date: no access date")
        << Source{.type = SourceType::WebPage,
                  .authors = {{.given = "Kofi", .family = "Mensah"}},
                  .title = "How to read a tide table",
                  .containerTitle = "coastal skills",
                  .date = {.year = 2020, .month = 6, .day = 1},
                  .link = "https://coastalskills.example/tides",
                  .accessed = {.year = 2024, .month = 5, .day = 5}}
        << "Mensah, Kofi. “How to Read a Tide Table.” *Coastal Skills*, 1 June 2020, "
           "coastalskills.example/tides."
        << "Mensah, K. (2020, June 1). *How to read a tide table*. Coastal Skills. "
           "https://coastalskills.example/tides"
        << "Mensah, Kofi. “How to Read a Tide Table.” Coastal Skills. June 1, 2020. "
           "https://coastalskills.example/tides."
        << "Kofi Mensah, “How to Read a Tide Table,” Coastal Skills, June 1, 2020, "
           "https://coastalskills.example/tides.";
    // With no date, MLA ends with "Accessed 5 May 2024." and Chicago puts the access date before
    // the link. APA ignores the access date and writes "(n.d.)" instead.
    QTest::newRow("web page with no author or date: the access date")
        << Source{.type = SourceType::WebPage,
                  .title = "Glossary of weather words",
                  .containerTitle = "Skyline Weather Service",
                  .link = "https://skyline.example/glossary",
                  .accessed = {.year = 2024, .month = 5, .day = 5}}
        << "“Glossary of Weather Words.” *Skyline Weather Service*, skyline.example/glossary. "
           "Accessed 5 May 2024."
        << "*Glossary of weather words*. (n.d.). Skyline Weather Service. "
           "https://skyline.example/glossary"
        << "“Glossary of Weather Words.” Skyline Weather Service. Accessed May 5, 2024. "
           "https://skyline.example/glossary."
        << "“Glossary of Weather Words,” Skyline Weather Service, accessed May 5, 2024, "
           "https://skyline.example/glossary.";
    // A web page ignores the editors, edition, publisher, volume and pages. With no container and
    // no link, each entry shrinks to the author, the title and the year.
    QTest::newRow("fields the type does not use are left out")
        << Source{.type = SourceType::WebPage,
                  .authors = {{.given = "Kofi", .family = "Mensah"}},
                  .title = "Tides",
                  .editors = {{.given = "Jonah", .family = "Feld"}},
                  .edition = "4",
                  .publisher = "Harbour Press",
                  .date = year(2020),
                  .volume = "3",
                  .pages = "9"}
        << "Mensah, Kofi. “Tides.” 2020."
        << "Mensah, K. (2020). *Tides*."
        << "Mensah, Kofi. “Tides.” 2020."
        << "Kofi Mensah, “Tides,” 2020.";
}

// All four style functions get the same source. QTEST compares each result with the column of the
// same name and stops at the first mismatch, so the styles after it go unchecked for that row.
void CitationFormatsTest::eachStyleWritesTheSource() {
    QFETCH(Source, source);
    QTEST(marked(norq::mlaEntry(source)), "mla");
    QTEST(marked(norq::apaEntry(source)), "apa");
    QTEST(marked(norq::chicagoBibliographyEntry(source)), "chicago");
    QTEST(marked(norq::chicagoNote(source)), "note");
}

// Each column holds only the start of an entry, or for APA a fragment of it. This is enough to
// show where each style shortens its author list: MLA and the note use "et al." from three
// authors, and the Chicago bibliography lists six in full but cuts seven down to three. APA lists
// up to twenty.
void CitationFormatsTest::authorListsFollowEachStylesCounts_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("mla");
    QTest::addColumn<QString>("apa");
    QTest::addColumn<QString>("chicago");
    QTest::addColumn<QString>("note");
    QTest::newRow("1") << 1 << "Family1, Given1. “"
                       << "Family1, G. (2020)"
                       << "Family1, Given1. “"
                       << "Given1 Family1, “";
    QTest::newRow("2") << 2 << "Family1, Given1, and Given2 Family2. “"
                       << "Family1, G., & Family2, G. (2020)"
                       << "Family1, Given1, and Given2 Family2. “"
                       << "Given1 Family1 and Given2 Family2, “";
    // From three authors, MLA and the note switch to the first author plus "et al.", while APA and
    // the Chicago bibliography still name all three.
    QTest::newRow("3") << 3 << "Family1, Given1, et al. “"
                       << "Family1, G., Family2, G., & Family3, G. (2020)"
                       << "Family1, Given1, Given2 Family2, and Given3 Family3. “"
                       << "Given1 Family1 et al., “";
    // Six is the longest list the Chicago bibliography writes out in full here. The APA fragment
    // is the tail of the list, since the whole list is too long to spell out.
    QTest::newRow("6") << 6 << "Family1, Given1, et al. “"
                       << "Family5, G., & Family6, G. (2020)"
                       << "Family1, Given1, Given2 Family2, Given3 Family3, Given4 Family4, "
                          "Given5 Family5, and Given6 Family6. “"
                       << "Given1 Family1 et al., “";
    // At seven authors, the Chicago bibliography keeps the first three and adds "et al." after
    // them.
    QTest::newRow("7") << 7 << "Family1, Given1, et al. “"
                       << "Family6, G., & Family7, G. (2020)"
                       << "Family1, Given1, Given2 Family2, Given3 Family3, et al. “"
                       << "Given1 Family1 et al., “";
    QTest::newRow("20") << 20 << "Family1, Given1, et al. “"
                        << "Family18, G., Family19, G., & Family20, G. (2020)"
                        << "Family1, Given1, Given2 Family2, Given3 Family3, et al. “"
                        << "Given1 Family1 et al., “";
    // At twenty-one, APA writes the first nineteen authors, then an ellipsis, then the last
    // author, with no ampersand.
    QTest::newRow("21") << 21 << "Family1, Given1, et al. “"
                        << "Family18, G., Family19, G., . . . Family21, G. (2020)"
                        << "Family1, Given1, Given2 Family2, Given3 Family3, et al. “"
                        << "Given1 Family1 et al., “";
}

// APA is fetched and checked first. Its column is the tail of the author list, so the check uses
// contains, and a separate startsWith confirms that the list still opens with the first author.
void CitationFormatsTest::authorListsFollowEachStylesCounts() {
    QFETCH(int, count);
    QFETCH(QString, apa);
    const Source source{.type = SourceType::JournalArticle,
                        .authors = numberedAuthors(count),
                        .title = "Counting",
                        .containerTitle = "Tallies",
                        .date = year(2020)};
    const QString apaEntry = marked(norq::apaEntry(source));
    QVERIFY2(apaEntry.startsWith(u"Family1, G.") && apaEntry.contains(apa), qPrintable(apaEntry));
    // Neither the title nor the container contains an ampersand, so any "&" comes from the author
    // list. There is exactly one for two to twenty authors; for one author there is nothing to
    // join, and for twenty-one (worked: 21 > 20 gives 0) the ellipsis replaces it.
    QCOMPARE(apaEntry.count(u'&'), count >= 2 && count <= 20 ? 1 : 0);
    QFETCH(QString, mla);
    QFETCH(QString, chicago);
    QFETCH(QString, note);
    // Each style is called a second time as the failure message, so a failing check prints the
    // whole entry it got.
    QVERIFY2(marked(norq::mlaEntry(source)).startsWith(mla),
             qPrintable(marked(norq::mlaEntry(source))));
    QVERIFY2(marked(norq::chicagoBibliographyEntry(source)).startsWith(chicago),
             qPrintable(marked(norq::chicagoBibliographyEntry(source))));
    QVERIFY2(marked(norq::chicagoNote(source)).startsWith(note),
             qPrintable(marked(norq::chicagoNote(source))));
}

void CitationFormatsTest::aBlankSourceHasNoEntry() {
    // Blank author rows and a date alone do not make an entry of "(n.d.)." and commas.
    const Source source{.type = SourceType::JournalArticle,
                        .authors = {{.given = " ", .family = ""}},
                        .date = year(2020),
                        .volume = "3"};
    QVERIFY(norq::mlaEntry(source).empty());
    QVERIFY(norq::apaEntry(source).empty());
    QVERIFY(norq::chicagoBibliographyEntry(source).empty());
    QVERIFY(norq::chicagoNote(source).empty());
}

QTEST_APPLESS_MAIN(CitationFormatsTest)
#include "tst_citationformats.moc"
