/*
 * Formats and parses dates and numbers by Oracle format models, and does month arithmetic and date
 * truncation. Both date directions walk the format left to right, with matchElement cutting off
 * one element at a time; formatDate appends text for it, while parseDate consumes input for it and
 * checks ranges at the end. Numbers are laid out from the right, so that digits and group marks
 * line up with the format. Decimal sign, group sign, default date format and language come from
 * the one settings object behind sessionNls, so results change when it does. Bad input leaves
 * through oraError as a DatabaseError that starts with the Oracle code.
 */
#include "platform/db/OracleFormat.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace talix::db::oracle {
namespace {

// Indexed by month() - 1, in the same order in both languages, because readMonthName tries both
// with one index. MARÇO is not ASCII, so the full names must be read with fromUtf8.
const char *const kMonthsPt[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO",
                                 "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char *const kMonthsEn[] = {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
                                 "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
// Plain ASCII, which is why formatDate may read these with fromLatin1.
const char *const kMonAbbrPt[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char *const kMonAbbrEn[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Monday comes first because QDate::dayOfWeek() counts from Monday = 1; the index is dayOfWeek() -
// 1.
const char *const kDaysPt[] = {"SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO", "DOMINGO"};
const char *const kDaysEn[] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};

// Being noreturn lets truncDate and the readMonthName lambda end in a call to it without returning
// a value.
[[noreturn]] void oraError(const char *code, const char *text)
{
    throw DatabaseError(QString::fromLatin1(code) + u": "_s + QString::fromUtf8(text));
}

// Applies the letter case of the format element to a word: MONTH, Month, month.
QString applyCase(const QString &word, const QString &element)
{
    // The second letter tells Month from MONTH, so this test comes before the one on the first
    // letter alone.
    if (element.size() >= 2 && element[0].isUpper() && element[1].isLower())
        return word.left(1).toUpper() + word.mid(1).toLower();
    if (element[0].isLower())
        return word.toLower();
    return word.toUpper();
}

// A language named in the parameters wins over the session's; text that names neither language, or
// an empty one, falls back to the session setting.
bool nlsPortuguese(const QString &nlsParams)
{
    const QString p = nlsParams.toUpper();
    if (p.contains(u"PORTUGUESE"_s) || p.contains(u"BRAZILIAN"_s))
        return true;
    if (p.contains(u"ENGLISH"_s) || p.contains(u"AMERICAN"_s))
        return false;
    return sessionNls().portuguese;
}

// The date format elements, longest first so that MONTH wins over MON and MM.
const QStringList &dateElements()
{
    static const QStringList elements = {u"YYYY"_s, u"RRRR"_s, u"MONTH"_s, u"HH24"_s, u"HH12"_s, u"YYY"_s, u"DDD"_s,
                                         u"DAY"_s,  u"MON"_s,  u"YY"_s,    u"RR"_s,   u"MM"_s,   u"DD"_s,  u"DY"_s,
                                         u"HH"_s,   u"MI"_s,   u"SS"_s,    u"AM"_s,   u"PM"_s,   u"FM"_s,  u"Y"_s,
                                         u"D"_s,    u"Q"_s};
    return elements;
}

// Returns the element as the format spells it, not in upper case, since applyCase reads the wanted
// case from that spelling. Empty means that no element starts at pos.
QString matchElement(const QString &format, qsizetype pos)
{
    for (const QString &e : dateElements())
        if (format.mid(pos, e.size()).compare(e, Qt::CaseInsensitive) == 0)
            return format.mid(pos, e.size());
    return {};
}

// A value wider than width is kept whole, because rightJustified does not cut by default.
QString pad(int value, int width, bool fill)
{
    return fill ? QString::number(value).rightJustified(width, u'0') : QString::number(value);
}

} // namespace

// One object for the whole process, created on first use. The reference is writable, and a change
// through it affects later calls of the formatting and parsing functions here.
NlsSettings &sessionNls()
{
    static NlsSettings settings;
    return settings;
}

// Needs a valid date, since month and weekday index the name tables directly. As an example, 5
// March 2024 with DD" de "FMMonth" de "YYYY gives "05 de Março de 2024" in Portuguese: FM comes
// after DD, so the day keeps its zero and only the month loses its padding.
QString formatDate(const QDateTime &value, const QString &format, const QString &nlsParams)
{
    const bool pt = nlsPortuguese(nlsParams);
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool fm = false;
    qsizetype i = 0;
    while (i < format.size()) {
        // Quoted text is copied without its quotes and never matched; outside quotes, the d of
        // "de" would be taken for the element D. An unclosed quote runs to the end of the format.
        if (format[i] == u'"') {
            const qsizetype end = format.indexOf(u'"', i + 1);
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        const QString e = matchElement(format, i);
        // A character that starts no element is copied as it stands, which is how the slashes in
        // DD/MM/YYYY get through.
        if (e.isEmpty()) {
            out += format[i++];
            continue;
        }
        i += e.size();
        const QString u = e.toUpper();
        const bool fill = !fm;
        if (u == u"FM"_s) {
            // FM is a switch: a second FM in the same format turns padding back on. Years keep
            // their zeros either way.
            fm = !fm;
        } else if (u == u"YYYY"_s || u == u"RRRR"_s) {
            out += pad(d.year(), 4, true);
        } else if (u == u"YYY"_s) {
            out += pad(d.year() % 1000, 3, true);
        } else if (u == u"YY"_s || u == u"RR"_s) {
            out += pad(d.year() % 100, 2, true);
        } else if (u == u"Y"_s) {
            out += QString::number(d.year() % 10);
        } else if (u == u"MM"_s) {
            out += pad(d.month(), 2, fill);
        } else if (u == u"MONTH"_s) {
            // The UTF-8 text is decoded before padding, so Ç counts as one character: MARÇO gets
            // four blanks to reach 9, the length of the longest name in either language.
            QString name = QString::fromUtf8(pt ? kMonthsPt[d.month() - 1] : kMonthsEn[d.month() - 1]);
            if (!fm)
                name = name.leftJustified(9, u' ');
            out += applyCase(name, e);
        } else if (u == u"MON"_s) {
            out += applyCase(QString::fromLatin1(pt ? kMonAbbrPt[d.month() - 1] : kMonAbbrEn[d.month() - 1]), e);
        } else if (u == u"DD"_s) {
            out += pad(d.day(), 2, fill);
        } else if (u == u"DDD"_s) {
            out += pad(d.dayOfYear(), 3, fill);
        } else if (u == u"D"_s) {
            // Monday is 1 in Qt, so 1 % 7 + 1 = 2, and Saturday gives 7.
            out += QString::number(d.dayOfWeek() % 7 + 1);  // Sunday = 1
        } else if (u == u"DAY"_s) {
            QString name = QString::fromUtf8(pt ? kDaysPt[d.dayOfWeek() - 1] : kDaysEn[d.dayOfWeek() - 1]);
            // 13 is the length of SEGUNDA-FEIRA and 9 that of WEDNESDAY, the longest day names of
            // each language.
            out += applyCase(fm ? name : name.leftJustified(pt ? 13 : 9, u' '), e);
        } else if (u == u"DY"_s) {
            // Cutting after decoding keeps whole letters, so SÁBADO gives SÁB.
            out += applyCase(QString::fromUtf8(pt ? kDaysPt[d.dayOfWeek() - 1] : kDaysEn[d.dayOfWeek() - 1]).left(3), e);
        } else if (u == u"HH24"_s) {
            out += pad(t.hour(), 2, fill);
        } else if (u == u"HH"_s || u == u"HH12"_s) {
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            out += pad(h, 2, fill);
        } else if (u == u"MI"_s) {
            out += pad(t.minute(), 2, fill);
        } else if (u == u"SS"_s) {
            out += pad(t.second(), 2, fill);
        } else if (u == u"AM"_s || u == u"PM"_s) {
            // Either element prints the half of the day that the time is in; the format's choice
            // of AM or PM only sets the letter case.
            out += applyCase(t.hour() < 12 ? u"AM"_s : u"PM"_s, e);
        } else if (u == u"Q"_s) {
            // Integer division groups the months by three: March gives 2 / 3 + 1 = 1, April 3 / 3
            // + 1 = 2.
            out += QString::number((d.month() - 1) / 3 + 1);
        }
    }
    return out;
}

// Walks format and text side by side, with fi and ti as their positions. Fields are only collected
// in the loop and checked after it, because the day's limit depends on month and year, which may
// come later in the text.
QDateTime parseDate(const QString &text, const QString &format)
{
    const QString fmt = format.isEmpty() ? sessionNls().dateFormat : format;
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool pm = false, hasMeridian = false;
    bool haveYear = false, haveMonth = false;
    qsizetype ti = 0;
    qsizetype fi = 0;
    const QString src = text.trimmed();
    // Takes at most maxDigits digits but accepts fewer, so DD/MM/YYYY reads 5/3/2024 as well as
    // 05/03/2024, and DDMMYYYY can split 05032024 by width. Finding no digit is an error, so a
    // text that ends before its format's numeric elements is refused.
    auto readNumber = [&](int maxDigits) {
        while (ti < src.size() && src[ti].isSpace())
            ++ti;
        qsizetype start = ti;
        while (ti < src.size() && ti - start < maxDigits && src[ti].isDigit())
            ++ti;
        if (ti == start)
            oraError("ORA-01858", "a non-numeric character was found where a numeric was expected");
        return src.mid(start, ti - start).toInt();
    };
    // Tries both languages whatever the session says, so FEV and FEB both give 2. On a match ti
    // moves past the name.
    auto readMonthName = [&](bool abbreviated) {
        for (int m = 0; m < 12; ++m) {
            for (int lang = 0; lang < 2; ++lang) {
                const QString name = QString::fromUtf8(abbreviated ? (lang ? kMonAbbrEn[m] : kMonAbbrPt[m])
                                                                   : (lang ? kMonthsEn[m] : kMonthsPt[m]));
                if (src.mid(ti, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                    ti += name.size();
                    return m + 1;
                }
            }
        }
        oraError("ORA-01843", "not a valid month");
    };
    while (fi < fmt.size()) {
        const QString e = matchElement(fmt, fi);
        if (e.isEmpty()) {
            // Punctuation in the format matches any punctuation (or none) in the text.
            ++fi;
            // A letter or digit is left in place for the next element to read.
            if (ti < src.size() && !src[ti].isLetterOrNumber())
                ++ti;
            continue;
        }
        fi += e.size();
        const QString u = e.toUpper();
        if (u == u"YYYY"_s || u == u"RRRR"_s || u == u"YYY"_s || u == u"Y"_s) {
            const qsizetype start = ti;
            year = readNumber(4);
            // One or two digits get a century here: 24 becomes 2024 and 75 becomes 1975. With YYYY
            // the number stays as typed.
            if (u == u"RRRR"_s && ti - start <= 2)
                year += year < 50 ? 2000 : 1900;
            haveYear = true;
        } else if (u == u"YY"_s || u == u"RR"_s) {
            year = readNumber(2);
            // RR splits at 50, so 49 is 2049 and 50 is 1950; YY puts 75 in 2075.
            year += (u == u"RR"_s && year >= 50) ? 1900 : 2000;
            haveYear = true;
        } else if (u == u"MM"_s) {
            month = readNumber(2);
            haveMonth = true;
        } else if (u == u"MONTH"_s) {
            month = readMonthName(false);
            haveMonth = true;
        } else if (u == u"MON"_s) {
            month = readMonthName(true);
            haveMonth = true;
        } else if (u == u"DD"_s) {
            day = readNumber(2);
        } else if (u == u"HH24"_s || u == u"HH"_s || u == u"HH12"_s) {
            hour = readNumber(2);
        } else if (u == u"MI"_s) {
            minute = readNumber(2);
        } else if (u == u"SS"_s) {
            second = readNumber(2);
        } else if (u == u"AM"_s || u == u"PM"_s) {
            hasMeridian = true;
            pm = src.mid(ti, 2).compare(u"PM"_s, Qt::CaseInsensitive) == 0;
            ti += 2;
        }
        // FM, D, DY, DAY, Q, DDD are accepted and ignored when parsing.
    }
    while (ti < src.size() && src[ti].isSpace())
        ++ti;
    // Text left over is an error: 05/03/2024 10:00 does not pass with DD/MM/YYYY.
    if (ti < src.size())
        oraError("ORA-01830", "date format picture ends before converting entire input string");
    // A format with only a time, such as HH24:MI, lands on the first day of the current month, as
    // day keeps its initial 1. A month without a year is taken in the current year.
    if (!haveYear) {
        const QDate today = QDate::currentDate();
        year = today.year();
        if (!haveMonth)
            month = today.month();
    }
    // Done after the loop because the marker may stand before the hour in the format. 3 PM becomes
    // 15, 12 PM stays 12 and 12 AM becomes 0.
    if (hasMeridian) {
        if (pm && hour < 12)
            hour += 12;
        if (!pm && hour == 12)
            hour = 0;
    }
    if (month < 1 || month > 12)
        oraError("ORA-01843", "not a valid month");
    // The month must be in range before this date is built, since daysInMonth() needs a valid one.
    // For February 2023 it gives 28, so day 30 is refused.
    const QDate date(year, month, 1);
    if (day < 1 || day > date.daysInMonth())
        oraError("ORA-01847", "day of month must be between 1 and last day of month");
    // Only upper limits are tested here and below, because readNumber reads digits alone and
    // cannot return a negative number.
    if (hour > 23)
        oraError("ORA-01850", "hour must be between 0 and 23");
    if (minute > 59)
        oraError("ORA-01851", "minutes must be between 0 and 59");
    if (second > 59)
        oraError("ORA-01852", "seconds must be between 0 and 59");
    return naiveDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

QString numberText(double value)
{
    // Whole numbers below 1e15 go through qint64, which prints them without an exponent or a
    // decimal mark; a double holds them exactly in that range.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as ,3 with a comma as
    // decimal sign. The decimal sign is replaced last, because the tests for a leading 0. look for
    // a point.
    QString s = QString::number(value, 'g', 15);
    if (s.startsWith(u"0."_s))
        s.remove(0, 1);  // Oracle writes .5, not 0.5
    else if (s.startsWith(u"-0."_s))
        s.remove(1, 1);
    return s.replace(u'.', sessionNls().decimal);
}

// With the default signs, 1234.5 in 9G999D99 counts 4 integer and 2 fraction digits, splits into
// 1234 and 50, and is filled from the right to 1.234,50 with a blank in front for the sign.
QString formatNumber(double value, const QString &format)
{
    if (format.isEmpty())
        return numberText(value);
    QString fmt = format.toUpper();
    const bool fm = fmt.startsWith(u"FM"_s);
    if (fm)
        fmt.remove(0, 2);
    // Digit positions before and after the decimal mark, and where the groups go.
    qsizetype decimalPos = -1;
    int intDigits = 0, fracDigits = 0;
    int firstZero = -1;  // leading zeros are printed from this integer position on
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u'D' || c == u'.') {
            decimalPos = i;
        } else if (c == u'9' || c == u'0') {
            if (decimalPos < 0) {
                if (c == u'0' && firstZero < 0)
                    firstZero = intDigits;
                ++intDigits;
            } else {
                ++fracDigits;
            }
        }
    }
    // Rounding comes before the width test, since it can add a digit: 99.7 in format 99 becomes
    // 100 and overflows. The sign is set aside here and put back at the end.
    const double rounded = roundHalfAway(std::fabs(value), fracDigits);
    QString digits = QString::number(rounded, 'f', fracDigits);
    QString intPart = digits.section(u'.', 0, 0);
    const QString fracPart = fracDigits > 0 ? digits.section(u'.', 1, 1) : QString();
    if (intPart == u"0"_s && (firstZero < 0 || firstZero >= intDigits) && fracDigits > 0)
        intPart.clear();  // "9D99" prints ,50 for 0.5
    // The first 0 in the format forces zeros from its place on: 5 gives 0005 in 0999, where the 0
    // is at position 0, and 05 in 9909, where it is at position 2.
    const int minIntDigits = firstZero < 0 ? 0 : intDigits - firstZero;
    intPart = intPart.rightJustified(minIntDigits, u'0');
    if (intPart.size() > intDigits) {
        // Too many integer digits give # signs rather than a cut number. The width is the format's
        // length plus one for the sign.
        return QString(fmt.size() + 1, u'#');
    }
    // Fill the format from the right with the integer digits.
    QString intOut;
    int remaining = static_cast<int>(intPart.size());
    const qsizetype intEnd = decimalPos < 0 ? fmt.size() : decimalPos;
    for (qsizetype i = intEnd - 1; i >= 0; --i) {
        const QChar c = fmt[i];
        if (c == u'9' || c == u'0') {
            if (remaining > 0)
                intOut.prepend(intPart[--remaining]);
            else if (!fm)
                intOut.prepend(u' ');
        } else if (c == u'G' || c == u',') {
            // A group mark is printed only while digits remain to its left, so 12 in 9G999 shows
            // no stray mark. G takes the session's sign, a comma stays a comma.
            if (remaining > 0)
                intOut.prepend(c == u'G' ? sessionNls().group : u',');
            else if (!fm)
                intOut.prepend(u' ');
        }
    }
    QString out = intOut;
    // D prints the session's decimal sign, whereas a point in the format is printed as a point.
    if (decimalPos >= 0)
        out += (fmt[decimalPos] == u'D' ? sessionNls().decimal : u'.') + fracPart;
    // A value that rounds to zero loses its minus: -0.001 in 9D99 prints as zero without a sign.
    const bool negative = value < 0 && rounded != 0;
    // The sign goes just before the first digit; a blank stands for + without FM.
    qsizetype firstDigit = 0;
    while (firstDigit < out.size() && out[firstDigit] == u' ')
        ++firstDigit;
    out.insert(firstDigit, negative ? u"-"_s : (fm ? QString() : u" "_s));
    return out;
}

// A point is tried as the decimal mark first, so 1.234 is read as a fraction even when the session
// groups with points. Only if that fails is the session's sign tried, which reads 1,5 as 1.5.
// Group marks are not removed, so 1.234,50 raises the error.
double parseNumber(const QString &text)
{
    QString s = text.trimmed();
    bool ok = false;
    double v = s.toDouble(&ok);
    if (!ok && sessionNls().decimal != u'.') {
        s.replace(sessionNls().decimal, u'.');
        v = s.toDouble(&ok);
    }
    if (!ok || s.isEmpty() || !std::isfinite(v))  // "inf" and "nan" are no Oracle numbers
        oraError("ORA-01722", "invalid number");
    return v;
}

// An empty format cuts to midnight, like DD. A format that matches none of the groups raises
// ORA-01898.
QDateTime truncDate(const QDateTime &value, const QString &format)
{
    const QString f = format.toUpper();
    const QDate d = value.date();
    const QTime t = value.time();
    if (f.isEmpty() || f == u"DD"_s || f == u"DDD"_s || f == u"J"_s)
        return naiveDateTime(d, QTime(0, 0));
    if (f == u"MM"_s || f == u"MON"_s || f == u"MONTH"_s || f == u"RM"_s)
        return naiveDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0));
    if (f == u"YYYY"_s || f == u"YEAR"_s || f == u"YYY"_s || f == u"YY"_s || f == u"Y"_s || f == u"RRRR"_s || f == u"RR"_s)
        return naiveDateTime(QDate(d.year(), 1, 1), QTime(0, 0));
    // Integer division finds the quarter's first month: for May, 4 / 3 * 3 + 1 = 4, so April.
    if (f == u"Q"_s)
        return naiveDateTime(QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1), QTime(0, 0));
    // Sunday is 7 in Qt, and 7 % 7 moves it back 0 days; Monday goes back 1 and Saturday 6.
    if (f == u"D"_s || f == u"DY"_s || f == u"DAY"_s)
        return naiveDateTime(d.addDays(-(d.dayOfWeek() % 7)), QTime(0, 0));  // back to Sunday
    if (f == u"HH"_s || f == u"HH24"_s || f == u"HH12"_s)
        return naiveDateTime(d, QTime(t.hour(), 0));
    if (f == u"MI"_s)
        return naiveDateTime(d, QTime(t.hour(), t.minute()));
    oraError("ORA-01898", "too many precision specifiers");
}

QDate addMonths(QDate date, int months)
{
    // The shift starts from day 1, which exists in each month, so the day can be chosen separately
    // afterwards.
    const QDate month = QDate(date.year(), date.month(), 1).addMonths(months);
    // 31 January 2024 plus 1 gives 29 February, and 29 February 2024 plus 1 gives 31 March, as
    // both start on a last day. 30 January 2023 plus 1 is limited to 28 February.
    const int day = date.day() == date.daysInMonth() ? month.daysInMonth() : std::min(date.day(), month.daysInMonth());
    return QDate(month.year(), month.month(), day);
}

} // namespace talix::db::oracle
