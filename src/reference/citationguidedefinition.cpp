#include "reference/citationguidedefinition.h"

namespace norq {
namespace {

CitationGuideDefinition mla() {
    return {
        .formName = QStringLiteral("frmMLA"),
        .title = QStringLiteral("Norq Reference  Helper - MLA"),
        .headingControl = QStringLiteral("Label1"),
        .heading = QStringLiteral("Modern Language Association (MLA)"),
        .exitControl = QStringLiteral("mnuExit"),
        .button = {.control = QStringLiteral("Command1"),
                   .caption = QStringLiteral("MLA"),
                   .description = QStringLiteral("Opens the Modern Language Association guide")},
        .sections =
            {
                {.control = QStringLiteral("Label2"),
                 .heading = QStringLiteral("One Author"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label3"),
                                        .text = QStringLiteral("Last Name, First Name. ")},
                                       {.control = QStringLiteral("Label4"),
                                        .text = QStringLiteral("Title of Book."),
                                        .emphasis = Emphasis::Underline},
                                       {.control = QStringLiteral("Label5"),
                                        .text = QStringLiteral(
                                            "Place of Publication (IE:New York): Name of "
                                            "Publisher, Year Published.")}}}}},
                {.control = QStringLiteral("Label6"),
                 .heading = QStringLiteral("Two or More Authors "),
                 .lines =
                     {{.pieces =
                           {{.control = QStringLiteral("Label10"),
                             .text = QStringLiteral(
                                 "NOTE: When you have two or more authors, only put the last/first "
                                 "name format of the first author, then put a comma. Then put the "
                                 "other authors names first/last name format. ")}},
                       .isNote = true},
                      {.pieces = {{.control = QStringLiteral("Label7"),
                                   .text = QStringLiteral(
                                       "Last Name, First Name, and 2nd First Name Last "
                                       "Name, and etc.")},
                                  {.control = QStringLiteral("Label8"),
                                   .text = QStringLiteral("Title of Book."),
                                   .emphasis = Emphasis::Underline}}},
                      {.pieces = {{.control = QStringLiteral("Label9"),
                                   .text =
                                       QStringLiteral("Place of Publication (IE:New York): Name of "
                                                      "Publisher, Year Published.")}}}}},
                {.control = QStringLiteral("Label11"),
                 .heading = QStringLiteral("Academic Articles"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label14"),
                                        .text = QStringLiteral("Last Name, First Name. ")},
                                       {.control = QStringLiteral("Label15"),
                                        .text = QStringLiteral("\"Title of Article.\"")},
                                       {.control = QStringLiteral("Label13"),
                                        .text = QStringLiteral("Title of /Journal"),
                                        .emphasis = Emphasis::Underline}}},
                           {.pieces =
                                {{.control = QStringLiteral("Label12"),
                                  .text = QStringLiteral(
                                      " Volume Number, Issue Number. (Year Published): Pages")}}}}},
                {.control = QStringLiteral("Label16"),
                 .heading = QStringLiteral("Newspaper Articles"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label17"),
                                        .text = QStringLiteral("Last Name, First Name. ")},
                                       {.control = QStringLiteral("Label18"),
                                        .text = QStringLiteral("\"Title of Article.\"")},
                                       {.control = QStringLiteral("Label19"),
                                        .text = QStringLiteral("Title of Newspaper"),
                                        .emphasis = Emphasis::Underline},
                                       {.control = QStringLiteral("Label20"),
                                        .text = QStringLiteral(
                                            "Date of Newspaper, Edition: Pages.")}}}}},
            },
    };
}

CitationGuideDefinition apa() {
    return {
        .formName = QStringLiteral("frmAPA"),
        .title = QStringLiteral("Norq Reference  Helperl - APA"),
        .headingControl = QStringLiteral("Label14"),
        .heading = QStringLiteral("American Psychological Association (APA)"),
        .exitControl = QStringLiteral("mnuExit"),
        .button = {.control = QStringLiteral("Command3"),
                   .caption = QStringLiteral("APA"),
                   .description =
                       QStringLiteral("Opens the American Psychological Association guide")},
        .sections =
            {
                {.control = QStringLiteral("Label2"),
                 .heading = QStringLiteral("Book Authors"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label3"),
                                        .text = QStringLiteral("Last Name, First Name Initial. ")},
                                       {.control = QStringLiteral("Label5"),
                                        .text = QStringLiteral(
                                            " (Year Published). Title of Book. Place of "
                                            "Publication: Name of Publisher.")}}}}},
                {.control = QStringLiteral("Label1"),
                 .heading = QStringLiteral("Journal Article"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label6"),
                                        .text = QStringLiteral("Last Name, First Name Initial. ")},
                                       {.control = QStringLiteral("Label4"),
                                        .text =
                                            QStringLiteral(" (Year Published). Title of article.")},
                                       {.control = QStringLiteral("Label7"),
                                        .text = QStringLiteral("Title of Journal,"),
                                        .emphasis = Emphasis::Italic},
                                       {.control = QStringLiteral("Label8"),
                                        .text = QStringLiteral(
                                            " Volume #(Issue #), Pages of article.")}}}}},
                {.control = QStringLiteral("Label9"),
                 .heading = QStringLiteral("Newspaper Article"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label10"),
                                        .text = QStringLiteral("Last Name, First Name Initial. ")},
                                       {.control = QStringLiteral("Label11"),
                                        .text =
                                            QStringLiteral(" (Year Published). Title of article.")},
                                       {.control = QStringLiteral("Label12"),
                                        .text = QStringLiteral("Name of Newspaper,"),
                                        .emphasis = Emphasis::Italic},
                                       {.control = QStringLiteral("Label13"),
                                        .text = QStringLiteral("Pages.")}}}}},
            },
    };
}

CitationGuideDefinition chicago() {
    return {
        .formName = QStringLiteral("frmChicago"),
        .title = QStringLiteral("Norq Reference  Helper - Chicago"),
        .headingControl = QStringLiteral("Label17"),
        .heading = QStringLiteral("Chicago Style"),
        .exitControl = QStringLiteral("mnExit"),
        .button = {.control = QStringLiteral("Command2"),
                   .caption = QStringLiteral("Chicago"),
                   .description = QStringLiteral("Opens the Chicago Style guide")},
        .sections =
            {
                {.control = QStringLiteral("Label2"),
                 .heading = QStringLiteral("Book Authors"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label3"),
                                        .text = QStringLiteral("Last Name, First Name.")},
                                       {.control = QStringLiteral("Label5"),
                                        .text = QStringLiteral(
                                            " Year Published. Title of Book. Place of "
                                            "Publication: Name of Publisher.")}}}}},
                {.control = QStringLiteral("Label14"),
                 .heading = QStringLiteral("Book Authors (More than one)"),
                 .lines = {{.pieces =
                                {{.control = QStringLiteral("Label16"),
                                  .text = QStringLiteral(
                                      "Last Name, First Name, and second first name last name.")}}},
                           {.pieces = {{.control = QStringLiteral("Label15"),
                                        .text = QStringLiteral(
                                            " Year Published. Title of Book. Place of "
                                            "Publication: Name of Publisher.")}}}}},
                {.control = QStringLiteral("Label1"),
                 .heading = QStringLiteral("Journal Article"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label6"),
                                        .text = QStringLiteral("Last Name, First Name.")},
                                       {.control = QStringLiteral("Label4"),
                                        .text =
                                            QStringLiteral(" Year Published. Title of article.")},
                                       {.control = QStringLiteral("Label7"),
                                        .text = QStringLiteral("Title of Journal,"),
                                        .emphasis = Emphasis::Italic},
                                       {.control = QStringLiteral("Label8"),
                                        .text = QStringLiteral(
                                            " Volume #(Issue #), Pages of article.")}}}}},
                {.control = QStringLiteral("Label9"),
                 .heading = QStringLiteral("Newspaper Article"),
                 .lines = {{.pieces = {{.control = QStringLiteral("Label10"),
                                        .text = QStringLiteral("Last Name, First Name.")},
                                       {.control = QStringLiteral("Label11"),
                                        .text =
                                            QStringLiteral(" Year Published. Title of article.")},
                                       {.control = QStringLiteral("Label12"),
                                        .text = QStringLiteral("Name of Newspaper,"),
                                        .emphasis = Emphasis::Italic},
                                       {.control = QStringLiteral("Label13"),
                                        .text = QStringLiteral(
                                            "Date Published IE: March, 15, Section of Paper.")}}}}},
            },
    };
}

} // namespace

const std::vector<CitationGuideDefinition>& citationGuides() {
    static const std::vector<CitationGuideDefinition> guides = {mla(), chicago(), apa()};
    return guides;
}

} // namespace norq
