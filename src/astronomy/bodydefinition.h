#pragma once

// One row of the body-page family: everything that makes the Sun page or a planet page
// what it is, together with the button on Astronomy that opens it. BodyPage builds any
// row; adding a body means adding a row.

#include <QString>

#include <optional>
#include <vector>

namespace norq {

struct BodyCaption {
    QString frameTitle; // the caption frame's own caption
    QString text;
    // The Sun page keeps its caption and its disclaimer in one label array, Label5, as
    // elements 0 and 1; the other pages use Label4.
    bool inLabelArray = false;
};

// A planet's row leaves out what follows from its name (the form, title, heading and
// document); the table fills them in.
struct BodyDefinition {
    QString button; // on Astronomy
    QString buttonCaption;
    QString formName{};
    QString title{};
    QString name{};   // Label1
    QString category; // Label2
    QString picture;  // a Qt resource
    QString pictureSubject;
    std::optional<BodyCaption> caption{}; // none on four pages
    QString document{};                   // read by field from the program directory
};

// The Sun, then the planets outwards, as Astronomy lists them.
const std::vector<BodyDefinition>& bodyDefinitions();

} // namespace norq
