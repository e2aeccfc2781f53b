/*
 * Turns the columns of a PostgreSQL result, which arrive as text, into the values a dataset keeps.
 * A column's type oid is mapped to a PgColumnKind, and that kind picks how each value's text is
 * parsed. The declared type name follows the same mapping, except for the text types, which are
 * told apart by oid and length modifier. Whole numerics that fit 64 bits and dates at midnight
 * come out as integers. Nothing here keeps state between calls: a bytea's bytes go into a buffer
 * the caller passes in.
 */
#include "platform/db/PgValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

// The server's type oids (pg_type.dat); they never change.
enum : unsigned {
    kBool = 16,
    kBytea = 17,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

constexpr int kVarHeader = 4;  // a length modifier counts the value's header too

StoredValue wholeOrReal(double d)
{
    // The bound stays below 2^63 (about 9.22e18), beyond which the cast would be undefined.
    // 45351.0 becomes the integer 45351 and 45351.5 stays a real; NaN fails the first test and
    // infinity the second.
    if (d == std::trunc(d) && std::fabs(d) < 9.2e18)
        return StoredValue::integer(static_cast<qint64>(d));
    return StoredValue::real(d);
}

StoredValue numericValue(const char *text, const char *end)
{
    // Whole when every decimal is zero: read as an integer, without a double's rounding.
    const char *point = std::find(text, end, '.');
    // Without a point the range is empty and all_of is true, so "42" passes like "42.00", while
    // "42.50" goes on to the double.
    if (std::all_of(point == end ? end : point + 1, end, [](char c) { return c == '0'; })) {
        qint64 i = 0;
        const auto [stop, error] = std::from_chars(text, point, i);
        // The digits must reach up to the point. "NaN" has none and a number past 64 bits is out
        // of range, so both fall through to the double.
        if (error == std::errc() && stop == point)
            return StoredValue::integer(i);
    }
    double d = 0;
    std::from_chars(text, end, d);  // NaN and Infinity too
    return StoredValue::real(d);
}

// An ISO date or timestamp as DateStyle ISO writes it: "2024-02-29",
// "2024-02-29 13:05:09.123456", with a zone ("+00", "-03:30") and " BC" after.
std::optional<double> timestampDays(const char *text, const char *end)
{
    const char *p = text;
    const auto field = [&](int &out) {
        const auto [stop, error] = std::from_chars(p, end, out);
        const bool read = error == std::errc() && stop != p;
        p = stop;
        return read;
    };
    // Moves on even past a wrong character, which does not matter because each failed expect ends
    // the parse.
    const auto expect = [&](char c) { return p < end && *p++ == c; };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    if (!field(year) || !expect('-') || !field(month) || !expect('-') || !field(day))
        return std::nullopt;
    // A time is read only when a digit follows the space, so the space of " BC" is not taken for
    // one. A plain date keeps 00:00:00.
    if (p < end && *p == ' ' && p + 1 < end && std::isdigit(static_cast<unsigned char>(p[1]))) {
        ++p;
        if (!field(hour) || !expect(':') || !field(minute) || !expect(':') || !field(second))
            return std::nullopt;
        if (p < end && *p == '.') {
            // Milliseconds, as QTime keeps them: the first three digits.
            ++p;
            // ".5" gives 500 and ".123456" gives 100 + 20 + 3; after the third digit scale is 0
            // and the rest adds nothing.
            for (int scale = 100; p < end && std::isdigit(static_cast<unsigned char>(*p)); ++p, scale /= 10)
                ms += (*p - '0') * scale;
        }
    }
    // A zone left over here is not applied: the date and time stay as the server wrote them. QDate
    // has no year 0 and counts 1 BC as -1, so the sign is all that changes.
    if (std::string_view(p, static_cast<size_t>(end - p)).ends_with(" BC"))
        year = -year;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return dateTimeToDays(date, time);
}

} // namespace

// A type without a case of its own, such as uuid or json, is Text and keeps the text the server
// sent.
PgColumnKind pgColumnKind(unsigned type)
{
    switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return PgColumnKind::Integer;
    case kBool:
        return PgColumnKind::Boolean;
    case kNumeric:
        return PgColumnKind::Numeric;
    case kFloat4:
    case kFloat8:
        return PgColumnKind::Real;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return PgColumnKind::Date;
    case kBytea:
        return PgColumnKind::Bytea;
    default:
        return PgColumnKind::Text;
    }
}

QString pgDeclaredType(unsigned type, int modifier, bool tableColumn)
{
    switch (type) {
    case kVarchar:
        // varchar(60) arrives with modifier 64 and gives "VARCHAR2(60)"; -1, for no length, gives
        // the bare name, from which declaredLength reads 0.
        return modifier >= kVarHeader ? u"VARCHAR2(%1)"_s.arg(modifier - kVarHeader) : u"VARCHAR2"_s;
    case kBpchar:
        return modifier >= kVarHeader ? u"CHAR(%1)"_s.arg(modifier - kVarHeader) : u"CHAR"_s;
    case kName:
        return u"VARCHAR2"_s;
    case kText:
        // A table keeps long texts (CLOB) as text; an expression of text is a plain one.
        return tableColumn ? u"CLOB"_s : u"VARCHAR2"_s;
    default:
        break;
    }
    switch (pgColumnKind(type)) {
    case PgColumnKind::Integer:
        return u"INTEGER"_s;
    case PgColumnKind::Boolean:
        return u"BOOLEAN"_s;
    case PgColumnKind::Numeric:
    case PgColumnKind::Real:
        // This name holds none of the words fieldTypeFromDeclared looks for, so the field becomes
        // a Float.
        return u"NUMBER"_s;
    case PgColumnKind::Date:
        return u"DATE"_s;
    case PgColumnKind::Bytea:
        return u"BLOB"_s;
    case PgColumnKind::Text:
        break;
    }
    return u"VARCHAR2"_s;  // any other type comes as its text
}

StoredValue pgStoredValue(PgColumnKind kind, const char *text, int length, QByteArray &scratch)
{
    const char *end = text + length;
    switch (kind) {
    case PgColumnKind::Integer: {
        qint64 i = 0;
        std::from_chars(text, end, i);
        return StoredValue::integer(i);
    }
    case PgColumnKind::Boolean:
        return StoredValue::integer(length > 0 && text[0] == 't' ? 1 : 0);
    case PgColumnKind::Numeric:
        return numericValue(text, end);
    case PgColumnKind::Real: {
        double d = 0;
        std::from_chars(text, end, d);
        return StoredValue::real(d);
    }
    case PgColumnKind::Date: {
        const std::optional<double> days = timestampDays(text, end);
        // "2024-02-29" gives the integer 45351, and the same day at 12:00 the real 45351.5.
        return days ? wholeOrReal(*days) : StoredValue();  // infinity is no day
    }
    case PgColumnKind::Bytea:
        // bytea_output is hex: "\x" and two digits a byte.
        if (length >= 2 && text[0] == '\\' && text[1] == 'x') {
            // The value is made from a pointer to these bytes, so they go into the caller's
            // scratch and not a local. The next hex bytea read with the same scratch replaces
            // them.
            scratch = QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2));
            return StoredValue::blob(scratch.constData(), scratch.size());
        }
        return StoredValue::blob(text, length);
    case PgColumnKind::Text:
        break;
    }
    return StoredValue::text(text, length);
}

} // namespace talix::db
