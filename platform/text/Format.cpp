/*
 * Converts numbers and dates to and from text with Delphi-style formats. A number format is cut
 * into sections, the value's sign and rounded size choose one, and that section is parsed and
 * rendered from the absolute value. Date formats are translated to Qt's letters first, and Qt does
 * the rest. The conversions share the one mutable object behind formatSettings(), so a changed
 * separator or date format acts on the next call.
 */
#include "platform/text/Format.h"

#include "platform/Errors.h"
#include "platform/text/Rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace talix::text {
namespace {

// One parsed format section. minFrac never exceeds maxFrac, and without hasDigits the section is
// pure literal text that shows no number.
struct Section {
    QString prefix;
    QString suffix;
    int minInt = 0;       // zeros before the decimal mark
    int minFrac = 0;      // zeros after it
    int maxFrac = 0;      // zeros and #s after it
    bool thousands = false;
    bool hasDigits = false;
};

// Splits at semicolons outside quotes. The quotes stay in the pieces because parseSection needs
// them, and the result holds at least one section, even an empty one, so formatFloat can read
// sections[0].
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

Section parseSection(const QString &s)
{
    Section sec;
    bool inDigits = false, afterDigits = false, afterPoint = false;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (afterDigits || inDigits ? sec.suffix : sec.prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (placeholder && !afterDigits) {
            inDigits = true;
            if (c == u'.') {
                afterPoint = true;
            } else if (c == u',') {
                // A comma counts for grouping only before the decimal point; after it, the comma
                // is swallowed without effect.
                sec.thousands = sec.thousands || !afterPoint;
            } else {
                sec.hasDigits = true;
                if (afterPoint) {
                    ++sec.maxFrac;
                    // The last 0 fixes the minimum, so "0.0#" gives minFrac 1 and maxFrac 2.
                    if (c == u'0')
                        sec.minFrac = sec.maxFrac;
                } else if (c == u'0' || sec.minInt > 0) {
                    // Once a 0 has been seen, a following # counts as a required digit too: "0##"
                    // gives minInt 3.
                    ++sec.minInt;
                }
            }
            continue;
        }
        // The first plain literal after the digits closes the number, and later placeholder
        // characters become part of the suffix: "0 (0)" has the suffix " (0)".
        if (inDigits)
            afterDigits = true;
        (afterDigits ? sec.suffix : sec.prefix) += c;
    }
    return sec;
}

QString groupThousands(const QString &digits, QChar separator)
{
    QString out;
    const auto n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes in wherever a multiple of three digits remains: with 1234567 that is
        // before index 1 and index 4, giving 1.234.567.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// Expects a value without sign; the caller or the section's literals supply it. With ",0.00" and
// the default separators, 1234.5 becomes "1234.50", is split into "1234" and "50", and ends as
// "1.234,50".
QString render(const Section &sec, double absValue)
{
    if (!sec.hasDigits)
        return sec.prefix + sec.suffix;
    const FormatSettings &fs = formatSettings();
    // Rounding comes before QString::number so that decimal ties follow roundHalfAway: 2.675 at
    // two places shows as 2,68.
    const double rounded = roundHalfAway(absValue, sec.maxFrac);
    QString fixed = QString::number(rounded, 'f', sec.maxFrac);
    QString intPart = fixed.section(u'.', 0, 0);
    QString frac = sec.maxFrac > 0 ? fixed.section(u'.', 1, 1) : QString();
    // Zeros beyond the required places are dropped: 1.50 under "0.0#" keeps only "5".
    while (frac.size() > sec.minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    if (intPart == u"0"_s && sec.minInt == 0)
        intPart.clear();
    // Padding precedes grouping, so the added zeros are grouped as well: 5 under "0,000" gives
    // "0.005".
    intPart = intPart.rightJustified(sec.minInt, u'0');
    if (sec.thousands)
        intPart = groupThousands(intPart, fs.thousandSeparator);
    QString number = intPart;
    if (!frac.isEmpty())
        number += fs.decimalSeparator + frac;
    // With "#.##" a zero loses both its parts, and a single 0 stands in for them.
    if (number.isEmpty())
        number = u"0"_s;
    return sec.prefix + number + sec.suffix;
}

QString qtDateFormat(const QString &delphi)
{
    // Delphi: d dd m mm yyyy yy h hh n nn s ss; Qt: d dd M MM yyyy yy h hh m mm s ss.
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < delphi.size(); ++i) {
        const QChar c = delphi[i].toLower();
        if (c == u'm') {
            qsizetype j = i;
            while (j < delphi.size() && delphi[j].toLower() == u'm')
                ++j;
            // A run of m means minutes once an hour letter has passed and months otherwise, and a
            // d or y switches back to months: "dd/mm/yyyy hh:mm" becomes "dd/MM/yyyy hh:mm".
            out += QString(j - i, afterHour ? u'm' : u'M');
            i = j - 1;
        } else if (c == u'n') {
            out += u'm';
        } else if (c == u'h') {
            afterHour = true;
            out += u'h';
        } else if (c == u'd' || c == u'y' || c == u's') {
            out += c;
            if (c == u'd' || c == u'y')
                afterHour = false;
        } else {
            out += delphi[i];
        }
    }
    return out;
}

} // namespace

FormatSettings &formatSettings()
{
    static FormatSettings settings;
    return settings;
}

QString formatFloat(const QString &format, double value)
{
    if (format.isEmpty())
        return floatToStr(value);
    const QStringList sections = splitSections(format);
    const Section positive = parseSection(sections[0]);
    const bool negative = value < 0;
    // Zero is judged after rounding to the first section's places, so 0.004 under "0.00;;-" shows
    // "-". This test precedes the negative one, so tiny negative values take the zero section too.
    if (sections.size() >= 3 && !sections[2].isEmpty()
        && roundHalfAway(std::fabs(value), positive.maxFrac) == 0.0)
        return render(parseSection(sections[2]), 0.0);
    // The negative section gets no automatic minus: -5 under "0.00;(0.00)" shows "(5,00)".
    if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        return render(parseSection(sections[1]), -value);
    const QString text = render(positive, std::fabs(value));
    // No minus is put before a number that rounds to zero: -0.001 under "0.00" is "0,00".
    const bool showsNonZero = roundHalfAway(std::fabs(value), positive.maxFrac) != 0.0;
    return negative && showsNonZero ? u"-"_s + text : text;
}

QString floatToStr(double value)
{
    // Whole numbers go through an integer, which also turns negative zero into "0". The bound
    // keeps the cast well inside the range of qint64.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    QString s = QString::number(value, 'g', 15);
    return s.replace(u'.', formatSettings().decimalSeparator);
}

bool tryStrToFloat(const QString &text, double &value)
{
    const FormatSettings &fs = formatSettings();
    QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    // Thousands separators must go before the decimal separator becomes a point, or that new point
    // would be removed with them: "1.234,56" turns into "1234,56" and then "1234.56".
    if (fs.thousandSeparator != fs.decimalSeparator)
        s.remove(fs.thousandSeparator);
    s.replace(fs.decimalSeparator, u'.');
    bool ok = false;
    value = s.toDouble(&ok);
    return ok && std::isfinite(value);
}

double strToFloat(const QString &text)
{
    double value = 0;
    if (!tryStrToFloat(text, value))
        throw Error(u"'"_s + text + u"' não é um valor numérico válido"_s);
    return value;
}

// Unlike tryStrToFloat, this accepts no thousands separators, so "1.234" throws.
qint64 strToInt(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(u"'"_s + text + u"' não é um valor inteiro válido"_s);
    return value;
}

QString formatDateTime(const QString &delphiFormat, const QDateTime &value)
{
    return value.toString(qtDateFormat(delphiFormat));
}

QString dateToStr(const QDate &date)
{
    return date.toString(qtDateFormat(formatSettings().shortDateFormat));
}

QString dateTimeToStr(const QDateTime &value)
{
    const QString date = dateToStr(value.date());
    if (value.time() == QTime(0, 0))
        return date;
    return date + u' ' + value.time().toString(u"hh:mm:ss"_s);
}

QDateTime strToDateTime(const QString &text)
{
    const QString s = text.trimmed();
    const QString dateFormat = qtDateFormat(formatSettings().shortDateFormat);
    // Each format must match the whole text, so seconds, minutes and a bare date are tried in
    // turn. A bare date yields midnight, which dateTimeToStr writes without a time.
    for (const QString &f : {dateFormat + u" hh:mm:ss"_s, dateFormat + u" hh:mm"_s, dateFormat}) {
        const QDateTime dt = QDateTime::fromString(s, f);
        if (dt.isValid())
            return QDateTime(dt.date(), dt.time(), Qt::UTC);  // naive, as the database keeps it
    }
    return {};
}

} // namespace talix::text
