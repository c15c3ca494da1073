#include "bodydefinition.h"

namespace norq {
namespace {

// A planet's form, title, heading and document all follow from its name, the caption of
// its button: the row leaves them out and this fills them in.
BodyDefinition planet(BodyDefinition row) {
    const QString& name = row.buttonCaption;
    row.formName = name;
    row.title = QStringLiteral("Pellanor Solar System Helper - ") + name;
    row.name = QStringLiteral("Planet Name: ") + name;
    row.document = name + QStringLiteral(".txt");
    return row;
}

std::vector<BodyDefinition> makeDefinitions() {
    // The trailing blank of "Terrestrial " belongs to the category text.
    const QString terrestrial = QStringLiteral("Planet Category: Terrestrial ");
    const QString jovian = QStringLiteral("Planet Category: Jovian");
    const QString caption = QStringLiteral("Caption");
    return {
        {
            .button = QStringLiteral("Command1"),
            .buttonCaption = QStringLiteral("The Sun"),
            .formName = QStringLiteral("Sun"),
            .title = QStringLiteral("Pellanor Solar System Helper - The Sun"),
            .name = QStringLiteral("The Sun"),
            .category = QStringLiteral("Main Sequence Star"),
            .picture = QStringLiteral(":/pictures/astronomy/sun.svg"),
            .pictureSubject = QStringLiteral("The Sun seen through a red filter"),
            .caption = BodyCaption{.frameTitle = caption,
                                   .text = QStringLiteral(
                                       "The Sun: seen in red filter light , note it is not the "
                                       "actually color or colors of the sun, but to help "
                                       "protect the users eyes."),
                                   .inLabelArray = true},
            .document = QStringLiteral("Sun.txt"),
        },
        planet({
            .button = QStringLiteral("Command2"),
            .buttonCaption = QStringLiteral("Mercury"),
            .category = terrestrial,
            .picture = QStringLiteral(":/pictures/astronomy/mercury.svg"),
            .pictureSubject = QStringLiteral("Mercury, a grey world covered in craters"),
            .caption = BodyCaption{.frameTitle = caption,
                                   .text = QStringLiteral("Mercury, drawn after the images of the "
                                                          "Mariner 10 spacecraft.")},
        }),
        planet({
            .button = QStringLiteral("Command3"),
            .buttonCaption = QStringLiteral("Venus"),
            .category = terrestrial,
            .picture = QStringLiteral(":/pictures/astronomy/venus.svg"),
            .pictureSubject = QStringLiteral("Venus wrapped in pale yellow clouds"),
        }),
        planet({
            .button = QStringLiteral("Command4"),
            .buttonCaption = QStringLiteral("Earth"),
            .category = terrestrial,
            .picture = QStringLiteral(":/pictures/astronomy/earth.svg"),
            .pictureSubject =
                QStringLiteral("The Earth seen from space, with Africa under white clouds"),
            // The Earth page's caption frame keeps its own default caption.
            .caption = BodyCaption{.frameTitle = QStringLiteral("Frame1"),
                                   .text = QStringLiteral(
                                       "The Earth: seen from the Apollo 17 Space craft.")},
        }),
        planet({
            .button = QStringLiteral("Command5"),
            .buttonCaption = QStringLiteral("Mars"),
            .category = terrestrial,
            .picture = QStringLiteral(":/pictures/astronomy/mars.svg"),
            .pictureSubject = QStringLiteral("Mars, the red planet, with its white polar caps"),
        }),
        planet({
            .button = QStringLiteral("Command6"),
            .buttonCaption = QStringLiteral("Jupiter"),
            .category = jovian,
            .picture = QStringLiteral(":/pictures/astronomy/jupiter.svg"),
            .pictureSubject =
                QStringLiteral("Jupiter with its Great Red Spot, and its moon Ganymede"),
            .caption =
                BodyCaption{.frameTitle = caption,
                            .text = QStringLiteral("Jupiter:and one of its moons (Ganymede)")},
        }),
        planet({
            .button = QStringLiteral("Command7"),
            .buttonCaption = QStringLiteral("Saturn"),
            .category = jovian,
            .picture = QStringLiteral(":/pictures/astronomy/saturn.svg"),
            .pictureSubject = QStringLiteral("Saturn and its rings"),
        }),
        planet({
            .button = QStringLiteral("Command8"),
            .buttonCaption = QStringLiteral("Uranus"),
            .category = jovian,
            .picture = QStringLiteral(":/pictures/astronomy/uranus.svg"),
            .pictureSubject =
                QStringLiteral("Uranus in true colour (left) and false colour (right)"),
            .caption = BodyCaption{.frameTitle = caption,
                                   .text = QStringLiteral("Uranus: seen in true color (left) and "
                                                          "false color (right).")},
        }),
        planet({
            .button = QStringLiteral("Command9"),
            .buttonCaption = QStringLiteral("Neptune"),
            .category = jovian,
            .picture = QStringLiteral(":/pictures/astronomy/neptune.svg"),
            .pictureSubject = QStringLiteral("Neptune, a deep blue planet with a dark storm"),
        }),
        planet({
            .button = QStringLiteral("Command10"),
            .buttonCaption = QStringLiteral("Pluto"),
            .category = QStringLiteral("Planet Category: Disputed"),
            .picture = QStringLiteral(":/pictures/astronomy/pluto.svg"),
            .pictureSubject = QStringLiteral("Pluto (right) and its moon Charon (left)"),
            .caption = BodyCaption{.frameTitle = caption,
                                   .text = QStringLiteral(
                                       "Pluto (right) and its simular in size moon Charon "
                                       "(left) ")},
        }),
    };
}

} // namespace

const std::vector<BodyDefinition>& bodyDefinitions() {
    static const std::vector<BodyDefinition> definitions = makeDefinitions();
    return definitions;
}

} // namespace norq
