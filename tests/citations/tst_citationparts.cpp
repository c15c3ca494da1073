// The pieces every style is made of: capitalisation of titles, dates as typed and as
// written, initials, DOIs and editions, and the runs' rich and plain text.

#include "citations/datetext.h"
#include "citations/entrytext.h"
#include "citations/locators.h"
#include "citations/personnames.h"
#include "citations/titlecase.h"

#include <QTest>

using norq::HeadlineRules;

// Tests each building block on its own: title casing, reading and writing dates, initials, links,
// editions and the output of the runs.
class CitationPartsTest : public QObject {
    Q_OBJECT
private slots:
    void titlesTakeEachStylesCapitals_data();
    void titlesTakeEachStylesCapitals();
    void datesAreReadAsStudentsTypeThem_data();
    void datesAreReadAsStudentsTypeThem();
    void datesAreWrittenInEachStylesOrder();
    void givenNamesBecomeInitials_data();
    void givenNamesBecomeInitials();
    void doisAndWebAddressesAreWrittenAlike_data();
    void doisAndWebAddressesAreWrittenAlike();
    void editionsAreAbbreviatedAndFirstEditionsLeftOut();
    void runsGiveEscapedRichTextAndPlainText();
};

// Each row is one typed title and its expected form under each rule set. APA uses headline case
// for some titles and sentence case for others, so both are checked.
void CitationPartsTest::titlesTakeEachStylesCapitals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mla");
    QTest::addColumn<QString>("chicago");
    QTest::addColumn<QString>("apaTitleCase");
    QTest::addColumn<QString>("apaSentenceCase");
    QTest::newRow("minor words inside, first and last capitalised") << "the war of the worlds"
                                                                    << "The War of the Worlds"
                                                                    << "The War of the Worlds"
                                                                    << "The War of the Worlds"
                                                                    << "The war of the worlds";
    // "between" is capitalised only by APA, which capitalises words of four or more letters, while
    // MLA and Chicago leave the preposition in lower case.
    QTest::newRow("long prepositions: lowercase but in APA") << "life between the tides"
                                                             << "Life between the Tides"
                                                             << "Life between the Tides"
                                                             << "Life Between the Tides"
                                                             << "Life between the tides";
    QTest::newRow("yet: minor for MLA and APA, not for Chicago") << "slow yet sure"
                                                                 << "Slow yet Sure"
                                                                 << "Slow Yet Sure"
                                                                 << "Slow yet Sure"
                                                                 << "Slow yet sure";
    QTest::newRow("a subtitle starts with a capital") << "Stars: an introduction to the night"
                                                      << "Stars: An Introduction to the Night"
                                                      << "Stars: An Introduction to the Night"
                                                      << "Stars: An Introduction to the Night"
                                                      << "Stars: An introduction to the night";
    // Words with capitals after their first letter, such as "iPhone", "DNA" and "NASA", are kept
    // as typed, while the typed capitals of "And" and "Of" are lowered.
    QTest::newRow("words with inner capitals are kept") << "The iPhone And DNA Of NASA"
                                                        << "The iPhone and DNA of NASA"
                                                        << "The iPhone and DNA of NASA"
                                                        << "The iPhone and DNA of NASA"
                                                        << "The iPhone and DNA of NASA";
    // A word whose first letter is lower case but which has inner capitals keeps that lower-case
    // first letter, even when it opens the title or the subtitle.
    QTest::newRow("a word with inner capitals opening a title or a subtitle is kept")
        << "iPhone sales: mRNA in the news"
        << "iPhone Sales: mRNA in the News"
        << "iPhone Sales: mRNA in the News"
        << "iPhone Sales: mRNA in the News"
        << "iPhone sales: mRNA in the news";
    // A minor word in the last position is capitalised, and "Is" is capitalised in every headline
    // style even though it is short.
    QTest::newRow("a minor word last is capitalised") << "what the light is made of"
                                                      << "What the Light Is Made Of"
                                                      << "What the Light Is Made Of"
                                                      << "What the Light Is Made Of"
                                                      << "What the light is made of";
    // Each hyphen-joined part is cased as its own word, so "of" inside "Out-of-Towner" stays lower
    // case. Sentence case lowers every part after the first.
    QTest::newRow("hyphenated compounds") << "self-portrait of a well-known out-of-towner"
                                          << "Self-Portrait of a Well-Known Out-of-Towner"
                                          << "Self-Portrait of a Well-Known Out-of-Towner"
                                          << "Self-Portrait of a Well-Known Out-of-Towner"
                                          << "Self-portrait of a well-known out-of-towner";
    // Sentence case lowers every word of a title typed in headline style, "Royal Navy" included,
    // except the first word.
    QTest::newRow("headline-styled input loses its capitals in sentence case")
        << "A History Of The Royal Navy"
        << "A History of the Royal Navy"
        << "A History of the Royal Navy"
        << "A History of the Royal Navy"
        << "A history of the royal navy";
    // When the input is already in sentence case, sentence case keeps the capital it finds
    // mid-title, as in "Canada".
    QTest::newRow("sentence-case input keeps the names in it") << "a short history of Canada"
                                                               << "A Short History of Canada"
                                                               << "A Short History of Canada"
                                                               << "A Short History of Canada"
                                                               << "A short history of Canada";
    // The word inside straight quotation marks takes its capital on the letter after the mark, and
    // sentence case leaves it lower case.
    QTest::newRow("quotation marks around a word") << "the \"good\" old days"
                                                   << "The \"Good\" Old Days"
                                                   << "The \"Good\" Old Days"
                                                   << "The \"Good\" Old Days"
                                                   << "The \"good\" old days";
}

void CitationPartsTest::titlesTakeEachStylesCapitals() {
    QFETCH(QString, typed);
    QTEST(norq::headlineCase(typed, HeadlineRules::Mla), "mla");
    QTEST(norq::headlineCase(typed, HeadlineRules::Chicago), "chicago");
    QTEST(norq::headlineCase(typed, HeadlineRules::Apa), "apaTitleCase");
    QTEST(norq::sentenceCase(typed), "apaSentenceCase");
}

// The valid column says whether parseDate returns a value. The year, month and day columns are
// compared only when it does.
void CitationPartsTest::datesAreReadAsStudentsTypeThem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // Empty input is accepted as a date whose fields are all zero, so a blank date field is not an
    // error.
    QTest::newRow("empty") << "" << true << 0 << 0 << 0;
    QTest::newRow("year") << "2021" << true << 2021 << 0 << 0;
    // A three-digit year on its own is accepted, but a two-digit year before a month, as in
    // "21-03", is rejected.
    QTest::newRow("early year") << "800" << true << 800 << 0 << 0;
    QTest::newRow("short year with a month") << "21-03" << false << 0 << 0 << 0;
    QTest::newRow("ISO month") << "2021-03" << true << 2021 << 3 << 0;
    QTest::newRow("ISO day") << "2021-03-15" << true << 2021 << 3 << 15;
    QTest::newRow("day month year") << "15 March 2021" << true << 2021 << 3 << 15;
    QTest::newRow("month day, year") << "March 15, 2021" << true << 2021 << 3 << 15;
    // A month abbreviation followed by a period, such as "Sept.", is read as a month name.
    QTest::newRow("abbreviated month") << "Sept. 2019" << true << 2019 << 9 << 0;
    QTest::newRow("year month day by name") << "2021 March 15" << true << 2021 << 3 << 15;
    // The day is checked against the length of its month, so "30 February 2021" is rejected
    // instead of rolling over.
    QTest::newRow("no such day") << "30 February 2021" << false << 0 << 0 << 0;
    QTest::newRow("no such month") << "2021-13" << false << 0 << 0 << 0;
    QTest::newRow("a word") << "last spring" << false << 0 << 0 << 0;
    // Input is rejected if a day has no month, a second month name appears, or a month and day
    // come with no year.
    QTest::newRow("a day with no month") << "15 2021" << false << 0 << 0 << 0;
    QTest::newRow("two months") << "March May 2021" << false << 0 << 0 << 0;
    QTest::newRow("a month and a day, no year") << "March 15" << false << 0 << 0 << 0;
    QTest::newRow("a day and a month, no year") << "15 March" << false << 0 << 0 << 0;
}

// An invalid row returns right after the has_value check, so its year, month and day columns are
// never compared.
void CitationPartsTest::datesAreReadAsStudentsTypeThem() {
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    const auto date = norq::parseDate(typed);
    QCOMPARE(date.has_value(), valid);
    if (!date)
        return;
    QTEST(date->year, "year");
    QTEST(date->month, "month");
    QTEST(date->day, "day");
}

// MLA writes day, abbreviated month and year, so September becomes "Sept."; June stays whole. APA
// puts the year first, followed by a comma. Chicago writes month, day, year.
void CitationPartsTest::datesAreWrittenInEachStylesOrder() {
    using norq::DateStyle;
    const norq::PublicationDate day{.year = 2021, .month = 9, .day = 5};
    const norq::PublicationDate month{.year = 2021, .month = 6};
    QCOMPARE(norq::dateText(day, DateStyle::Mla), QStringLiteral("5 Sept. 2021"));
    QCOMPARE(norq::dateText(month, DateStyle::Mla), QStringLiteral("June 2021"));
    QCOMPARE(norq::dateText(day, DateStyle::Apa), QStringLiteral("2021, September 5"));
    QCOMPARE(norq::dateText(month, DateStyle::Apa), QStringLiteral("2021, June"));
    QCOMPARE(norq::dateText(day, DateStyle::Chicago), QStringLiteral("September 5, 2021"));
    QCOMPARE(norq::dateText(month, DateStyle::Chicago), QStringLiteral("June 2021"));
    // A year-only date is written as just the year, and an empty date gives a null QString.
    QCOMPARE(norq::dateText({.year = 1999}, DateStyle::Chicago), QStringLiteral("1999"));
    QCOMPARE(norq::dateText({}, DateStyle::Apa), QString());
}

// Each row pairs a typed given name with the initials APA would print.
void CitationPartsTest::givenNamesBecomeInitials_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("initials");
    QTest::newRow("one") << "Ada"
                         << "A.";
    // A second name typed in lower case still gives a capital initial: "Mary ann" becomes "M. A.".
    QTest::newRow("two") << "Mary ann"
                         << "M. A.";
    // The hyphen is kept between the initials, so "Jean-Paul" gives "J.-P." rather than "J. P.".
    QTest::newRow("hyphenated") << "Jean-Paul"
                                << "J.-P.";
    // Initials typed without spaces are split up and spaced, one letter to each initial.
    QTest::newRow("typed as initials") << "J.R.R."
                                       << "J. R. R.";
    // A given name of only whitespace gives no initials at all, with no stray period.
    QTest::newRow("none") << "  "
                          << "";
}

void CitationPartsTest::givenNamesBecomeInitials() {
    QFETCH(QString, given);
    QTEST(norq::initials(given), "initials");
}

void CitationPartsTest::doisAndWebAddressesAreWrittenAlike_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("mlaLink");
    QTest::newRow("bare DOI") << "10.1000/abc.12"
                              << "https://doi.org/10.1000/abc.12"
                              << "https://doi.org/10.1000/abc.12";
    QTest::newRow("doi: prefix") << "doi: 10.1000/abc.12"
                                 << "https://doi.org/10.1000/abc.12"
                                 << "https://doi.org/10.1000/abc.12";
    QTest::newRow("old resolver") << "http://dx.doi.org/10.1000/abc.12"
                                  << "https://doi.org/10.1000/abc.12"
                                  << "https://doi.org/10.1000/abc.12";
    QTest::newRow("web address") << " https://example.org/a?b=1 "
                                 << "https://example.org/a?b=1"
                                 << "example.org/a?b=1";
}

void CitationPartsTest::doisAndWebAddressesAreWrittenAlike() {
    QFETCH(QString, typed);
    QTEST(norq::linkText(typed), "link");
    QTEST(norq::linkText(typed, true), "mlaLink");
}

// A number or an ordinal word becomes an ordinal with "ed.", so "11" becomes "11th" and "second
// edition" becomes "2nd ed.". A first edition and an empty field give an empty string, and any
// other word keeps its form ahead of "ed.", with "Revised" shortened to "Rev.".
void CitationPartsTest::editionsAreAbbreviatedAndFirstEditionsLeftOut() {
    const std::pair<const char*, const char*> editions[] = {{"2", "2nd ed."},
                                                            {"3rd", "3rd ed."},
                                                            {"11", "11th ed."},
                                                            {"22nd edition", "22nd ed."},
                                                            {"second edition", "2nd ed."},
                                                            {"1st", ""},
                                                            {"Revised", "Rev. ed."},
                                                            {"Expanded edition", "Expanded ed."},
                                                            {"", ""}};
    for (const auto& [edition, written] : editions)
        QCOMPARE(norq::editionText(QString::fromUtf8(edition)), QString::fromUtf8(written));
}

// add appends a plain run and italic an italic one, and runs() returns them. The period of ".
// Keel" is dropped after "Tides?" in both plain and HTML output. toHtml escapes the angle brackets
// and ampersand and wraps the italic run in <i>. A hanging indent shows as a negative text-indent,
// which the first-line indent lacks.
void CitationPartsTest::runsGiveEscapedRichTextAndPlainText() {
    const norq::Runs runs =
        norq::EntryText().add(u"Ruiz, A. <& co>. ").italic(u"Tides?").add(u". Keel").runs();
    QCOMPARE(norq::plainText(runs), QStringLiteral("Ruiz, A. <& co>. Tides? Keel"));
    const QString html = norq::toHtml(runs, norq::Indent::Hanging);
    QVERIFY(html.contains(QStringLiteral("Ruiz, A. &lt;&amp; co&gt;. <i>Tides?</i> Keel")));
    QVERIFY(html.contains(QStringLiteral("text-indent:-")));
    QVERIFY(!norq::toHtml(runs, norq::Indent::FirstLine).contains(QStringLiteral("text-indent:-")));
}

QTEST_APPLESS_MAIN(CitationPartsTest)
#include "tst_citationparts.moc"
