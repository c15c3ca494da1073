/*
 * Parses typed publication dates into a year, month and day, and writes them in MLA, APA or
 * Chicago form. parseDate splits the text on spaces, commas, periods, slashes and hyphens and
 * accepts numbers and at most one month name. It then sets the year and day from how many numbers
 * there are and in what order, and validates the result through QDate. dateText writes only the
 * parts that the date has.
 */
#include "datetext.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace norq {
namespace {

constexpr std::array<const char16_t*, 12> monthNames{
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
constexpr std::array<const char16_t*, 12> mlaMonths{u"Jan.",  u"Feb.", u"Mar.", u"Apr.",
                                                    u"May",   u"June", u"July", u"Aug.",
                                                    u"Sept.", u"Oct.", u"Nov.", u"Dec."};

// 1 to 12 for a month's name or its first three letters or more; 0 otherwise.
int monthOf(const QString& word) {
    if (word.size() < 3)
        return 0;
    for (int month = 1; month <= 12; ++month) {
        const QString name = QString::fromUtf16(monthNames[month - 1]);
        if (name.startsWith(word, Qt::CaseInsensitive))
            return month;
    }
    return 0;
}

bool isValid(const PublicationDate& date) {
    // A month of 0 means no month, and years run from 1 to 9999.
    if (date.year < 1 || date.year > 9999 || date.month < 0 || date.month > 12)
        return false;
    if (date.day == 0)
        return true;
    // A day needs a month, and QDate rejects dates such as 31 April or 29 February in a year that
    // is not a leap year.
    return date.month != 0 && QDate(date.year, date.month, date.day).isValid();
}

} // namespace

std::optional<PublicationDate> parseDate(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,./-]+"));
    const QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
    // Blank text gives an empty date, which is distinct from nullopt, the result for text that
    // cannot be read.
    if (tokens.isEmpty())
        return PublicationDate{};
    PublicationDate date;
    std::vector<int> numbers;
    for (const QString& token : tokens) {
        bool isNumber = false;
        const int number = token.toInt(&isNumber);
        if (isNumber) {
            numbers.push_back(number);
        } else if (const int month = monthOf(token); month != 0 && date.month == 0) {
            date.month = month;
        } else {
            return std::nullopt;
        }
    }
    if (date.month == 0) {
        // Year first, then month and day: 2021-03-15.
        // A year alone may be short (the year 800); with a month and day it has four digits.
        if (numbers.size() > 3 || (numbers.size() > 1 && tokens.front().size() != 4))
            return std::nullopt;
        date.year = numbers[0];
        date.month = numbers.size() > 1 ? numbers[1] : 0;
        date.day = numbers.size() > 2 ? numbers[2] : 0;
    } else {
        // A month by name with a year and perhaps a day, in either order. As with numbers
        // alone, a year with a month has four digits: "March 15" lacks its year.
        if (numbers.empty() || numbers.size() > 2)
            return std::nullopt;
        // "15 March 2021": 15 is not above 31, so the year is last and the day is 15; "2021 March
        // 15" puts the year first; "March 2021" has no day; "March 15" takes 15 as the year and is
        // rejected below.
        const bool yearFirst = numbers.size() == 2 && numbers[0] > 31;
        date.year = numbers.size() == 1 || !yearFirst ? numbers.back() : numbers.front();
        date.day = numbers.size() == 2 ? (yearFirst ? numbers.back() : numbers.front()) : 0;
        if (date.year < 1000)
            return std::nullopt;
    }
    if (!isValid(date))
        return std::nullopt;
    return date;
}

QString dateText(const PublicationDate& date, DateStyle style) {
    if (date.isEmpty())
        return {};
    // A date with only a year prints just the year in every style.
    QString year = QString::number(date.year);
    if (date.month == 0)
        return year;
    const QString day = date.day != 0 ? QString::number(date.day) : QString();
    switch (style) {
    // For 15 March 2021: MLA writes "15 Mar. 2021", APA "2021, March 15" and Chicago "March 15,
    // 2021".
    case DateStyle::Mla: {
        const QString month = QString::fromUtf16(mlaMonths[date.month - 1]);
        return (day.isEmpty() ? QString() : day + u' ') + month + u' ' + year;
    }
    case DateStyle::Apa: {
        const QString month = QString::fromUtf16(monthNames[date.month - 1]);
        return year + QStringLiteral(", ") + month + (day.isEmpty() ? QString() : u' ' + day);
    }
    case DateStyle::Chicago: {
        const QString month = QString::fromUtf16(monthNames[date.month - 1]);
        return month + (day.isEmpty() ? QString() : u' ' + day + u',') + u' ' + year;
    }
    }
    // Reached only for a style the switch does not list.
    return year;
}

} // namespace norq
