#pragma once

// The citation guides as data: one definition per style, made of sections (a kind of
// source), each with template lines read left to right. A line is a row of pieces, one
// label each, placed side by side with nothing between them, so the blanks inside the
// pieces are the only spacing. CitationGuideScreen builds any definition.

#include <QString>

#include <vector>

namespace norq {

enum class Emphasis { None, Underline, Italic };

struct TemplatePiece {
    QString control; // the label's name
    QString text;    // shown exactly, leading and trailing blanks included
    Emphasis emphasis = Emphasis::None;
};

// A template line, or the section's note: one black piece wrapped onto two lines.
struct TemplateLine {
    std::vector<TemplatePiece> pieces;
    bool isNote = false;
};

struct CitationSection {
    QString control; // the heading label's name
    QString heading;
    std::vector<TemplateLine> lines;
};

// The button on refmain that opens a guide.
struct GuideButton {
    QString control;
    QString caption;
    QString description; // its accessible description
};

struct CitationGuideDefinition {
    QString formName;
    QString title;
    QString headingControl;
    QString heading;
    QString exitControl; // the top-level "&Exit" entry
    GuideButton button;
    std::vector<CitationSection> sections;
};

// frmMLA, frmChicago and frmAPA, in the order of their buttons on refmain.
const std::vector<CitationGuideDefinition>& citationGuides();

} // namespace norq
