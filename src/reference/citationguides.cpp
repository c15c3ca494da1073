#include "citationguide.h"

#include <utility>

namespace norq {
namespace {

TemplatePiece plain(const char* control, const char* text) {
    return {QString::fromLatin1(control), QString::fromLatin1(text), Emphasis::None};
}

TemplatePiece underlined(const char* control, const char* text) {
    return {QString::fromLatin1(control), QString::fromLatin1(text), Emphasis::Underline};
}

TemplatePiece italic(const char* control, const char* text) {
    return {QString::fromLatin1(control), QString::fromLatin1(text), Emphasis::Italic};
}

TemplateLine line(std::vector<TemplatePiece> pieces) {
    return {std::move(pieces), false};
}

TemplateLine note(const char* control, const char* text) {
    return {{plain(control, text)}, true};
}

CitationSection section(const char* control, const char* heading, std::vector<TemplateLine> lines) {
    return {QString::fromLatin1(control), QString::fromLatin1(heading), std::move(lines)};
}

CitationGuideDefinition mla() {
    return {
        QStringLiteral("frmMLA"),
        QStringLiteral("Norq Reference  Helper - MLA"),
        QStringLiteral("Label1"),
        QStringLiteral("Modern Language Association (MLA)"),
        QStringLiteral("mnuExit"),
        {
            section("Label2", "One Author",
                    {line({plain("Label3", "Last Name, First Name. "),
                           underlined("Label4", "Title of Book."),
                           plain("Label5", "Place of Publication (IE:New York): Name of "
                                           "Publisher, Year Published.")})}),
            section(
                "Label6", "Two or More Authors ",
                {note("Label10", "NOTE: When you have two or more authors, only put the last/first "
                                 "name format of the first author, then put a comma. Then put the "
                                 "other authors names first/last name format. "),
                 line({plain("Label7", "Last Name, First Name, and 2nd First Name Last "
                                       "Name, and etc."),
                       underlined("Label8", "Title of Book.")}),
                 line({plain("Label9", "Place of Publication (IE:New York): Name of "
                                       "Publisher, Year Published.")})}),
            section("Label11", "Academic Articles",
                    {line({plain("Label14", "Last Name, First Name. "),
                           plain("Label15", "\"Title of Article.\""),
                           underlined("Label13", "Title of /Journal")}),
                     line({plain("Label12",
                                 " Volume Number, Issue Number. (Year Published): Pages")})}),
            section("Label16", "Newspaper Articles",
                    {line({plain("Label17", "Last Name, First Name. "),
                           plain("Label18", "\"Title of Article.\""),
                           underlined("Label19", "Title of Newspaper"),
                           plain("Label20", "Date of Newspaper, Edition: Pages.")})}),
        },
    };
}

CitationGuideDefinition apa() {
    return {
        QStringLiteral("frmAPA"),
        QStringLiteral("Norq Reference  Helperl - APA"),
        QStringLiteral("Label14"),
        QStringLiteral("American Psychological Association (APA)"),
        QStringLiteral("mnuExit"),
        {
            section("Label2", "Book Authors",
                    {line({plain("Label3", "Last Name, First Name Initial. "),
                           plain("Label5", " (Year Published). Title of Book. Place of "
                                           "Publication: Name of Publisher.")})}),
            section("Label1", "Journal Article",
                    {line({plain("Label6", "Last Name, First Name Initial. "),
                           plain("Label4", " (Year Published). Title of article."),
                           italic("Label7", "Title of Journal,"),
                           plain("Label8", " Volume #(Issue #), Pages of article.")})}),
            section("Label9", "Newspaper Article",
                    {line({plain("Label10", "Last Name, First Name Initial. "),
                           plain("Label11", " (Year Published). Title of article."),
                           italic("Label12", "Name of Newspaper,"), plain("Label13", "Pages.")})}),
        },
    };
}

CitationGuideDefinition chicago() {
    return {
        QStringLiteral("frmChicago"),
        QStringLiteral("Norq Reference  Helper - Chicago"),
        QStringLiteral("Label17"),
        QStringLiteral("Chicago Style"),
        QStringLiteral("mnExit"),
        {
            section("Label2", "Book Authors",
                    {line({plain("Label3", "Last Name, First Name."),
                           plain("Label5", " Year Published. Title of Book. Place of "
                                           "Publication: Name of Publisher.")})}),
            section("Label14", "Book Authors (More than one)",
                    {line({plain("Label16",
                                 "Last Name, First Name, and second first name last name.")}),
                     line({plain("Label15", " Year Published. Title of Book. Place of "
                                            "Publication: Name of Publisher.")})}),
            section("Label1", "Journal Article",
                    {line({plain("Label6", "Last Name, First Name."),
                           plain("Label4", " Year Published. Title of article."),
                           italic("Label7", "Title of Journal,"),
                           plain("Label8", " Volume #(Issue #), Pages of article.")})}),
            section("Label9", "Newspaper Article",
                    {line({plain("Label10", "Last Name, First Name."),
                           plain("Label11", " Year Published. Title of article."),
                           italic("Label12", "Name of Newspaper,"),
                           plain("Label13", "Date Published IE: March, 15, Section of Paper.")})}),
        },
    };
}

} // namespace

const std::vector<CitationGuideDefinition>& citationGuides() {
    static const std::vector<CitationGuideDefinition> guides = {mla(), apa(), chicago()};
    return guides;
}

} // namespace norq
