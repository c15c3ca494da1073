#include "bodydefinition.h"

namespace norq {
namespace {

BodyDefinition planet(const char* button, const char* name, const char* category,
                      const char* picture, const char* subject,
                      std::optional<BodyCaption> caption = std::nullopt) {
    const QString planetName = QString::fromLatin1(name);
    return {QString::fromLatin1(button),
            planetName,
            planetName,
            QStringLiteral("Pellanor Solar System Helper - ") + planetName,
            QStringLiteral("Planet Name: ") + planetName,
            QStringLiteral("Planet Category: ") + QString::fromLatin1(category),
            QStringLiteral(":/pictures/astronomy/") + QString::fromLatin1(picture),
            QString::fromLatin1(subject),
            std::move(caption),
            planetName + QStringLiteral(".txt")};
}

BodyCaption caption(const char* text) {
    return {QStringLiteral("Caption"), QString::fromLatin1(text)};
}

std::vector<BodyDefinition> makeDefinitions() {
    // The trailing blank of "Terrestrial " belongs to the category text.
    const char* terrestrial = "Terrestrial ";
    const char* jovian = "Jovian";
    return {
        {QStringLiteral("Command1"), QStringLiteral("The Sun"), QStringLiteral("Sun"),
         QStringLiteral("Pellanor Solar System Helper - The Sun"), QStringLiteral("The Sun"),
         QStringLiteral("Main Sequence Star"), QStringLiteral(":/pictures/astronomy/sun.svg"),
         QStringLiteral("The Sun seen through a red filter"),
         BodyCaption{QStringLiteral("Caption"),
                     QStringLiteral("The Sun: seen in red filter light , note it is not the "
                                    "actually color or colors of the sun, but to help protect "
                                    "the users eyes."),
                     true},
         QStringLiteral("Sun.txt")},
        planet("Command2", "Mercury", terrestrial, "mercury.svg",
               "Mercury, a grey world covered in craters",
               caption("Left side of Mercury image taken from the Marnier 1 space craft.")),
        planet("Command3", "Venus", terrestrial, "venus.svg",
               "Venus wrapped in pale yellow clouds"),
        planet("Command4", "Earth", terrestrial, "earth.svg",
               "The Earth seen from space, with Africa under white clouds",
               BodyCaption{QStringLiteral("Frame1"),
                           QStringLiteral("The Earth: seen from the Apollo 17 Space craft.")}),
        planet("Command5", "Mars", terrestrial, "mars.svg",
               "Mars, the red planet, with its white polar caps"),
        planet("Command6", "Jupiter", jovian, "jupiter.svg",
               "Jupiter with its Great Red Spot, and its moon Ganymede",
               caption("Jupiter:and one of its moons (Ganymede)")),
        planet("Command7", "Saturn", jovian, "saturn.svg", "Saturn and its rings"),
        planet("Command8", "Uranus", jovian, "uranus.svg",
               "Uranus in true colour (left) and false colour (right)",
               caption("Uranus: seen in true color (left) and false color (right).")),
        planet("Command9", "Neptune", jovian, "neptune.svg",
               "Neptune, a deep blue planet with a dark storm"),
        planet("Command10", "Pluto", "Disputed", "pluto.svg",
               "Pluto (right) and its moon Charon (left)",
               caption("Pluto (right) and its simular in size moon Charon (left) ")),
    };
}

} // namespace

const std::vector<BodyDefinition>& bodyDefinitions() {
    static const std::vector<BodyDefinition> definitions = makeDefinitions();
    return definitions;
}

} // namespace norq
