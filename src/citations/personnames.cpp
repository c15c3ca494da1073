/*
 * Writes a person's name in full, inverted or with initials, and joins lists of names. Each name
 * writer trims the parts and goes through bothParts, so a missing given or family name drops its
 * separator too.
 */
#include "personnames.h"

#include <QRegularExpression>

namespace norq {
namespace {

QString bothParts(const QString& first, const QString& separator, const QString& second) {
    // An empty given name and "Unesco" joined by ", " give "Unesco", not ", Unesco".
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + separator + second;
}

QString initialsOfOne(const QString& name) {
    QStringList parts;
    // Each hyphenated part gets its own initial: "Jean-Paul" gives "J.-P."; only the first
    // character of a part is uppercased.
    for (const QString& part : name.split(u'-', Qt::SkipEmptyParts))
        parts << part.left(1).toUpper() + u'.';
    return parts.join(u'-');
}

} // namespace

QString invertedName(const PersonName& name) {
    return bothParts(name.family.trimmed(), QStringLiteral(", "), name.given.trimmed());
}

QString directName(const PersonName& name) {
    return bothParts(name.given.trimmed(), QStringLiteral(" "), name.family.trimmed());
}

QString initials(const QString& given) {
    // Splitting on blanks and periods reads "J.R." as "J" and "R", giving "J. R.".
    static const QRegularExpression separators(QStringLiteral("[\\s.]+"));
    QStringList letters;
    for (const QString& name : given.split(separators, Qt::SkipEmptyParts))
        letters << initialsOfOne(name);
    return letters.join(u' ');
}

QString invertedInitialsName(const PersonName& name) {
    return bothParts(name.family.trimmed(), QStringLiteral(", "), initials(name.given));
}

QString initialsFirstName(const PersonName& name) {
    return bothParts(initials(name.given), QStringLiteral(" "), name.family.trimmed());
}

QString joinNames(const QStringList& names, const QString& conjunction, bool commaBeforeLastOfTwo) {
    // No names give an empty text and one gives itself; three or more always take the serial
    // comma, "A, B, and C".
    if (names.size() <= 1)
        return names.join(QString());
    if (names.size() == 2)
        return names[0] + (commaBeforeLastOfTwo ? QStringLiteral(", ") : QStringLiteral(" ")) +
               conjunction + u' ' + names[1];
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(", ") +
           conjunction + u' ' + names.back();
}

std::vector<PersonName> namedPeople(const std::vector<PersonName>& people) {
    std::vector<PersonName> named;
    // A person is kept when either part has a non-blank character; the order is unchanged.
    for (const PersonName& person : people)
        if (!person.given.trimmed().isEmpty() || !person.family.trimmed().isEmpty())
            named.push_back(person);
    return named;
}

} // namespace norq
