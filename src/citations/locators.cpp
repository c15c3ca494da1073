/*
 * Turns the link, pages and edition a student typed into the text the styles print. linkText tries
 * doiAddress first, so any form of DOI comes out as one doi.org address; pagesText builds on
 * pagesWithDash; editionText reads digits, ordinal words or free wording in that order. Each
 * regular expression is static and is compiled once.
 */
#include "locators.h"

#include <QRegularExpression>

namespace norq {

QString doiAddress(const QString& link) {
    static const QRegularExpression doi(
        QStringLiteral("^(?:https?://(?:dx\\.)?doi\\.org/|doi:\\s*)?(10\\.\\d{4,}/\\S+)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = doi.match(link.trimmed());
    if (!match.hasMatch())
        return {};
    return QStringLiteral("https://doi.org/") + match.captured(1);
}

QString linkText(const QString& link, bool withoutProtocol) {
    if (QString doi = doiAddress(link); !doi.isEmpty())
        return doi;
    static const QRegularExpression protocol(QStringLiteral("^https?://"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString text = link.trimmed();
    if (withoutProtocol)
        text.remove(protocol);
    return text;
}

QString pagesWithDash(const QString& pages, QChar dash) {
    // Each run of hyphens or en dashes, with the blanks around it, becomes one `dash`: "45 -- 67"
    // with an en dash gives "45–67".
    static const QRegularExpression dashes(QStringLiteral("\\s*[-–]+\\s*"));
    QString text = pages.trimmed();
    text.replace(dashes, QString(dash));
    return text;
}

QString pagesText(const QString& pages, QChar dash) {
    if (pages.trimmed().isEmpty())
        return {};
    // The test reads the text as typed, before its dashes are rewritten: "A3" gives "p. A3" and
    // "12, 15" gives "pp. 12, 15".
    const bool more = pages.contains(u'-') || pages.contains(u'–') || pages.contains(u',');
    return (more ? QStringLiteral("pp. ") : QStringLiteral("p. ")) + pagesWithDash(pages, dash);
}

QString editionText(const QString& edition) {
    static const QRegularExpression ordinal(
        QStringLiteral("^(\\d+)(?:st|nd|rd|th)?(?:\\s*(?:ed\\.?|edition))?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression words(
        QStringLiteral("^(first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth)"
                       "(?:\\s*(?:ed\\.?|edition))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = edition.trimmed();
    int number = 0;
    // "2nd edition", "2 ed." and "2" all give 2. A digit run too long for an int converts to 0,
    // which gives an empty text below.
    if (const auto match = ordinal.match(text); match.hasMatch()) {
        number = match.captured(1).toInt();
    } else if (const auto named = words.match(text); named.hasMatch()) {
        static const QStringList names{QStringLiteral("first"),   QStringLiteral("second"),
                                       QStringLiteral("third"),   QStringLiteral("fourth"),
                                       QStringLiteral("fifth"),   QStringLiteral("sixth"),
                                       QStringLiteral("seventh"), QStringLiteral("eighth"),
                                       QStringLiteral("ninth"),   QStringLiteral("tenth")};
        // The expression admits only the ten listed words, so indexOf finds one and the number is
        // 1 to 10.
        number = int(names.indexOf(named.captured(1).toLower())) + 1;
    } else if (!text.isEmpty()) {
        // "Revised", "Rev. ed.", "Expanded edition": the student's words, abbreviated.
        static const QRegularExpression editionWord(QStringLiteral("\\s+(?:ed\\.?|edition)$"),
                                                    QRegularExpression::CaseInsensitiveOption);
        // The trailing " ed." or " edition" is removed before " ed." is added back, so "Rev. ed."
        // stays "Rev. ed." and "Expanded edition" gives "Expanded ed.".
        QString wording = text;
        wording.remove(editionWord);
        if (wording.compare(QStringLiteral("revised"), Qt::CaseInsensitive) == 0)
            wording = QStringLiteral("Rev.");
        return wording + QStringLiteral(" ed.");
    }
    // "1", "first" and an empty text all end here with no edition.
    if (number <= 1)
        return {};
    // Last two digits of 11 to 13 take "th": 12 gives "12th", 112 gives "112th", while 22 gives
    // "22nd".
    const int lastTwo = number % 100;
    const int last = number % 10;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                         : last == 1                      ? "st"
                         : last == 2                      ? "nd"
                         : last == 3                      ? "rd"
                                                          : "th";
    return QString::number(number) + QLatin1String(suffix) + QStringLiteral(" ed.");
}

} // namespace norq
