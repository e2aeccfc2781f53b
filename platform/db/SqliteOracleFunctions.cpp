// Oracle's built-in functions for SQLite, written on the C API because they run
// once per row of every list. Dates arrive as days since 1899-12-30, so the
// numeric and the date forms of TRUNC and ROUND are one and the same.
//
// Whatever SQL hands them, they answer with a value, NULL or the engine's error:
// empty text is NULL as in Oracle, counts and positions are held where no
// arithmetic on them overflows, dates stay within Oracle's years, and a text
// longer than the engine's limit is refused before it is built.
#include "platform/db/SqliteConnection.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/OracleFormat.h"

#include <sqlite3.h>

#include <QDate>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string.h>  // memmem
#include <utility>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

// Oracle keeps no empty text (nor empty raw): '' is NULL to every function.
bool isNull(sqlite3_value *v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_NULL || ((t == SQLITE_TEXT || t == SQLITE_BLOB) && sqlite3_value_bytes(v) == 0);
}
bool isText(sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_TEXT; }
bool isNumber(sqlite3_value *v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

QString text(sqlite3_value *v)
{
    if (isNumber(v)) {
        if (sqlite3_value_type(v) == SQLITE_INTEGER)
            return QString::number(sqlite3_value_int64(v));
        return oracle::numberText(sqlite3_value_double(v));
    }
    // The pointer first, then the size, as the engine asks.
    const auto *chars = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(chars, sqlite3_value_bytes(v));
}

double number(sqlite3_value *v)
{
    if (isText(v))
        return oracle::parseNumber(text(v));
    return sqlite3_value_double(v);
}

// A count, position or number of places, truncated as Oracle takes it and held
// within +-2^53, where no conversion or sum of it overflows and no text or date
// could tell a larger one apart.
qint64 whole(sqlite3_value *v)
{
    constexpr qint64 kLimit = qint64(1) << 53;
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return std::clamp<qint64>(sqlite3_value_int64(v), -kLimit, kLimit);
    const double x = number(v);
    if (std::isnan(x))
        throw DatabaseError(u"ORA-01722: invalid number"_s);
    return static_cast<qint64>(std::clamp(std::trunc(x), -double(kLimit), double(kLimit)));
}

// Decimal places for TRUNC and ROUND: beyond +-400 a double has no digit left to change.
int places(sqlite3_value *v)
{
    return static_cast<int>(std::clamp<qint64>(whole(v), -400, 400));
}

// Days since 1899-12-30 that Oracle can hold as a date: 1 January 4712 BC up to
// the end of 31 December 9999.
double checkedDays(double days)
{
    static const double first = dateToDays(QDate(-4712, 1, 1));
    static const double end = dateToDays(QDate(10000, 1, 1));
    if (!(days >= first && days < end))
        throw DatabaseError(u"ORA-01841: (full) year must be between -4713 and +9999, and not be 0"_s);
    return days;
}

QDateTime dateTime(sqlite3_value *v)
{
    if (isText(v))
        return oracle::parseDate(text(v), {});
    return daysToDateTime(checkedDays(number(v)));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    if (s.isEmpty()) {
        sqlite3_result_null(ctx);  // Oracle's empty text is NULL
        return;
    }
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text64(ctx, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultNumber(sqlite3_context *ctx, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 9e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(ctx, value);
}

void resultDate(sqlite3_context *ctx, const QDateTime &value)
{
    sqlite3_result_double(ctx, checkedDays(dateTimeToDays(value)));
}

SqliteConnection *session(sqlite3_context *ctx)
{
    return static_cast<SqliteConnection *>(sqlite3_user_data(ctx));
}

// A result longer than the engine takes: its own "string or blob too big".
struct TooBig {};

// A result text whose UTF-8 length is known before it is built: measured
// against the engine's limit first, then written once, straight into a buffer
// the engine takes over (a long text is never held twice).
class EngineText {
public:
    EngineText(sqlite3_context *ctx, qint64 bytes) : m_ctx(ctx)
    {
        if (bytes > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1))
            throw TooBig{};
        m_data = static_cast<char *>(sqlite3_malloc64(static_cast<sqlite3_uint64>(bytes) + 1));
        if (!m_data)
            throw std::bad_alloc();
    }
    ~EngineText() { sqlite3_free(m_data); }
    EngineText(const EngineText &) = delete;
    EngineText &operator=(const EngineText &) = delete;

    void append(const char *from, qsizetype size)
    {
        std::memcpy(m_data + m_size, from, static_cast<size_t>(size));
        m_size += size;
    }
    void append(const QByteArray &part) { append(part.constData(), part.size()); }

    void setResult()
    {
        if (m_size == 0)
            return sqlite3_result_null(m_ctx);  // Oracle's empty text is NULL
        sqlite3_result_text64(m_ctx, std::exchange(m_data, nullptr), static_cast<sqlite3_uint64>(m_size), sqlite3_free,
                              SQLITE_UTF8);
    }

private:
    sqlite3_context *m_ctx;
    char *m_data = nullptr;
    qsizetype m_size = 0;
};

// Runs a function body; a talix::Error becomes the statement's error, a text too
// long or memory refused the engine's own "too big" and "out of memory".
template <typename F>
void guarded(sqlite3_context *ctx, F &&body)
{
    try {
        body();
    } catch (const talix::Error &e) {
        const QByteArray utf8 = e.message().toUtf8();
        sqlite3_result_error(ctx, utf8.constData(), static_cast<int>(utf8.size()));
    } catch (const TooBig &) {
        sqlite3_result_error_toobig(ctx);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// A function of any number of arguments called with fewer than it needs: the
// error the engine gives for a fixed count.
bool enoughArguments(sqlite3_context *ctx, int argc, int needed, const char *name)
{
    if (argc >= needed)
        return true;
    const QByteArray message = "wrong number of arguments to function " + QByteArray(name) + "()";
    sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
    return false;
}

// Oracle compares a number with a text by turning the text into a number.
int compareValues(sqlite3_value *a, sqlite3_value *b)
{
    if (isNumber(a) || isNumber(b)) {
        const double x = number(a), y = number(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return text(a).compare(text(b));
}

void fnNvl(sqlite3_context *ctx, int, sqlite3_value **v)
{
    sqlite3_result_value(ctx, isNull(v[0]) ? v[1] : v[0]);
}

void fnNvl2(sqlite3_context *ctx, int, sqlite3_value **v)
{
    sqlite3_result_value(ctx, isNull(v[0]) ? v[2] : v[1]);
}

// DECODE(expr, search1, result1, ..., [default]); NULL matches NULL.
void fnDecode(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (argc < 3)
            throw DatabaseError(u"ORA-00938: not enough arguments for function"_s);
        int i = 1;
        for (; i + 1 < argc; i += 2) {
            const bool match = isNull(v[0]) ? isNull(v[i]) : (!isNull(v[i]) && compareValues(v[0], v[i]) == 0);
            if (match) {
                sqlite3_result_value(ctx, v[i + 1]);
                return;
            }
        }
        if (i < argc)
            sqlite3_result_value(ctx, v[i]);
        else
            sqlite3_result_null(ctx);
    });
}

// TRUNC(number [, places]) and TRUNC(date [, 'format']).
void fnTrunc(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1]))) {
            sqlite3_result_null(ctx);
        } else if (argc > 1 && isText(v[1])) {
            resultDate(ctx, oracle::truncDate(dateTime(v[0]), text(v[1])));
        } else {
            resultNumber(ctx, oracle::truncPlaces(number(v[0]), argc > 1 ? places(v[1]) : 0));
        }
    });
}

void fnRound(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1]))) {
            sqlite3_result_null(ctx);
        } else if (argc > 1 && isText(v[1])) {
            const QDateTime d = dateTime(v[0]);
            const QString f = text(v[1]).toUpper();
            if (f == u"DD"_s || f == u"DDD"_s || f == u"J"_s)
                resultDate(ctx, oracle::truncDate(d.time().hour() >= 12 ? d.addDays(1) : d, f));
            else
                resultDate(ctx, oracle::truncDate(d, f));
        } else {
            resultNumber(ctx, oracle::roundHalfAway(number(v[0]), argc > 1 ? places(v[1]) : 0));
        }
    });
}

// TO_CHAR(number|date [, format [, nls]]). Without a format a number is written
// as Oracle writes it; a date needs a format here (dates are numbers to SQLite).
// A NULL format gives NULL.
void fnToChar(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1]))) {
            sqlite3_result_null(ctx);
            return;
        }
        if (argc == 1) {
            resultText(ctx, isText(v[0]) ? text(v[0]) : oracle::numberText(number(v[0])));
            return;
        }
        const QString format = text(v[1]);
        const QString upper = format.toUpper();
        // A number format has digits; 'DD' alone is the day of a date.
        const bool numeric = (upper.contains(u'9') || upper.contains(u'0'))
            && std::all_of(upper.begin(), upper.end(), [](QChar c) {
                   return c == u'9' || c == u'0' || c == u'G' || c == u'D' || c == u',' || c == u'.' || c == u'F'
                       || c == u'M';
               });
        if (numeric)
            resultText(ctx, oracle::formatNumber(number(v[0]), format));
        else
            resultText(ctx, oracle::formatDate(dateTime(v[0]), format, argc > 2 ? text(v[2]) : QString()));
    });
}

void fnToDate(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1]))) {
            sqlite3_result_null(ctx);
        } else if (isNumber(v[0]) && argc == 1) {
            checkedDays(number(v[0]));
            sqlite3_result_value(ctx, v[0]);  // already a date
        } else {
            resultDate(ctx, oracle::parseDate(text(v[0]), argc > 1 ? text(v[1]) : QString()));
        }
    });
}

void fnToNumber(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            sqlite3_result_null(ctx);
        else if (isNumber(v[0]))
            sqlite3_result_value(ctx, v[0]);
        else
            resultNumber(ctx, oracle::parseNumber(text(v[0])));
    });
}

void fnSign(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            return sqlite3_result_null(ctx);
        const double x = number(v[0]);
        sqlite3_result_int(ctx, x > 0 ? 1 : (x < 0 ? -1 : 0));
    });
}

// LPAD/RPAD: the text cut or filled to `width` characters. A NULL or empty
// fill, or a width below 1, gives NULL. The result is measured before it is built.
void padText(sqlite3_context *ctx, int argc, sqlite3_value **v, bool left)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]) || (argc > 2 && isNull(v[2])))
            return sqlite3_result_null(ctx);
        const QString s = text(v[0]);
        const qint64 width = whole(v[1]);
        if (width <= 0)
            return sqlite3_result_null(ctx);
        if (s.size() >= width)
            return resultText(ctx, s.left(width));
        // Every character takes a byte at least: a wider text than the limit is refused unmeasured.
        if (width > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1))
            throw TooBig{};
        const QString fill = argc > 2 ? text(v[2]) : u" "_s;
        const qint64 missing = width - s.size();
        const QByteArray own = s.toUtf8();
        const QByteArray unit = fill.toUtf8();
        const QByteArray part = fill.left(missing % fill.size()).toUtf8();
        const qint64 repeats = missing / fill.size();
        EngineText out(ctx, own.size() + repeats * unit.size() + part.size());
        if (!left)
            out.append(own);
        for (qint64 i = 0; i < repeats; ++i)
            out.append(unit);
        out.append(part);
        if (left)
            out.append(own);
        out.setResult();
    });
}
void fnLpad(sqlite3_context *ctx, int argc, sqlite3_value **v) { padText(ctx, argc, v, true); }
void fnRpad(sqlite3_context *ctx, int argc, sqlite3_value **v) { padText(ctx, argc, v, false); }

// SUBSTR(text, position [, length]): position 0 is 1, a negative one counts from the end.
void fnSubstr(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]) || (argc > 2 && isNull(v[2])))
            return sqlite3_result_null(ctx);
        const QString s = text(v[0]);
        qint64 pos = whole(v[1]);
        if (pos == 0)
            pos = 1;
        if (pos < 0)
            pos = s.size() + pos + 1;
        if (pos < 1 || pos > s.size())
            return sqlite3_result_null(ctx);
        if (argc > 2) {
            const qint64 len = whole(v[2]);
            if (len < 1)
                return sqlite3_result_null(ctx);
            return resultText(ctx, s.mid(pos - 1, len));
        }
        resultText(ctx, s.mid(pos - 1));
    });
}

// INSTR(text, part [, position [, occurrence]]).
void fnInstr(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        for (int i = 0; i < argc; ++i)
            if (isNull(v[i]))
                return sqlite3_result_null(ctx);
        const QString s = text(v[0]);
        const QString part = text(v[1]);
        const qint64 pos = argc > 2 ? whole(v[2]) : 1;
        qint64 occurrence = argc > 3 ? whole(v[3]) : 1;
        if (pos == 0 || occurrence < 1)
            return sqlite3_result_int(ctx, 0);
        qsizetype found = -1;
        if (pos > 0) {
            qsizetype from = pos - 1;
            while (occurrence-- > 0) {
                found = s.indexOf(part, from);
                if (found < 0)
                    break;
                from = found + 1;
            }
        } else {
            qsizetype from = s.size() + pos;
            while (occurrence-- > 0) {
                found = from < 0 ? -1 : s.lastIndexOf(part, from);
                if (found < 0)
                    break;
                from = found - 1;
            }
        }
        sqlite3_result_int64(ctx, found < 0 ? 0 : found + 1);
    });
}

void trimSet(sqlite3_context *ctx, int argc, sqlite3_value **v, bool fromLeft, bool fromRight)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1])))
            return sqlite3_result_null(ctx);
        const QString s = text(v[0]);
        const QString written = argc > 1 ? text(v[1]) : u" "_s;
        const QSet<QChar> set(written.begin(), written.end());  // a long set is looked up, not scanned
        qsizetype a = 0, b = s.size();
        if (fromLeft)
            while (a < b && set.contains(s[a]))
                ++a;
        if (fromRight)
            while (b > a && set.contains(s[b - 1]))
                --b;
        resultText(ctx, s.mid(a, b - a));
    });
}
void fnTrim(sqlite3_context *ctx, int argc, sqlite3_value **v) { trimSet(ctx, argc, v, true, true); }
void fnLtrim(sqlite3_context *ctx, int argc, sqlite3_value **v) { trimSet(ctx, argc, v, true, false); }
void fnRtrim(sqlite3_context *ctx, int argc, sqlite3_value **v) { trimSet(ctx, argc, v, false, true); }

void pickExtreme(sqlite3_context *ctx, int argc, sqlite3_value **v, int wanted, const char *name)
{
    if (!enoughArguments(ctx, argc, 1, name))
        return;
    guarded(ctx, [&] {
        int best = 0;
        for (int i = 0; i < argc; ++i) {
            if (isNull(v[i]))
                return sqlite3_result_null(ctx);
            if (i > 0 && compareValues(v[i], v[best]) * wanted > 0)
                best = i;
        }
        sqlite3_result_value(ctx, v[best]);
    });
}
void fnGreatest(sqlite3_context *ctx, int argc, sqlite3_value **v) { pickExtreme(ctx, argc, v, 1, "greatest"); }
void fnLeast(sqlite3_context *ctx, int argc, sqlite3_value **v) { pickExtreme(ctx, argc, v, -1, "least"); }

void fnAddMonths(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]))
            return sqlite3_result_null(ctx);
        const QDateTime d = dateTime(v[0]);
        // Past 15000 years either way the result is out of Oracle's years anyway.
        const int months = static_cast<int>(std::clamp<qint64>(whole(v[1]), -12 * 15000, 12 * 15000));
        resultDate(ctx, naiveDateTime(oracle::addMonths(d.date(), months), d.time()));
    });
}

void fnLastDay(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            return sqlite3_result_null(ctx);
        const QDateTime d = dateTime(v[0]);
        resultDate(ctx, naiveDateTime(QDate(d.date().year(), d.date().month(), d.date().daysInMonth()), d.time()));
    });
}

void fnMonthsBetween(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]))
            return sqlite3_result_null(ctx);
        const QDate a = dateTime(v[0]).date(), b = dateTime(v[1]).date();
        const double whole = (a.year() - b.year()) * 12 + (a.month() - b.month());
        const bool lastDays = a.day() == a.daysInMonth() && b.day() == b.daysInMonth();
        if (a.day() == b.day() || lastDays)
            return resultNumber(ctx, whole);
        const double fraction = (number(v[0]) - std::floor(number(v[0])) - (number(v[1]) - std::floor(number(v[1])))
                                 + a.day() - b.day()) / 31.0;
        sqlite3_result_double(ctx, whole + fraction);
    });
}

// The UTF-8 bytes of a value as text (a number as Oracle writes it).
QByteArray utf8(sqlite3_value *v)
{
    if (isNumber(v))
        return text(v).toUtf8();
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QByteArray(bytes, sqlite3_value_bytes(v));
}

// a || b with Oracle's rule: NULL counts as empty text; NULL || NULL is NULL.
void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        std::vector<QByteArray> parts;
        qint64 bytes = 0;
        for (int i = 0; i < argc; ++i) {
            if (isNull(v[i]))
                continue;
            parts.push_back(utf8(v[i]));
            bytes += parts.back().size();
        }
        if (parts.empty())
            return sqlite3_result_null(ctx);
        EngineText out(ctx, bytes);
        for (const QByteArray &part : parts)
            out.append(part);
        out.setResult();
    });
}

// REPLACE(text, search [, replacement]) in two passes, counting and then
// copying, so that its time follows the lengths of the text and the result
// (the C library's memmem finds in linear time, whatever the texts repeat).
// UTF-8 is matched byte by byte: a whole character never matches inside another.
void fnReplace(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            return sqlite3_result_null(ctx);
        if (isNull(v[1]))
            return resultText(ctx, text(v[0]));
        const QByteArray s = utf8(v[0]);
        const QByteArray from = utf8(v[1]);
        const QByteArray with = argc > 2 && !isNull(v[2]) ? utf8(v[2]) : QByteArray();
        const char *const end = s.constEnd();
        const auto next = [&](const char *at) {
            const void *found =
                memmem(at, static_cast<size_t>(end - at), from.constData(), static_cast<size_t>(from.size()));
            return found ? static_cast<const char *>(found) : end;
        };
        qint64 count = 0;
        for (const char *at = next(s.constBegin()); at != end; at = next(at + from.size()))
            ++count;
        EngineText out(ctx, s.size() + count * (with.size() - from.size()));
        const char *copied = s.constBegin();
        for (const char *at = next(copied); at != end; at = next(copied)) {
            out.append(copied, at - copied);
            out.append(with);
            copied = at + from.size();
        }
        out.append(copied, end - copied);
        out.setResult();
    });
}

void fnMod(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]))
            return sqlite3_result_null(ctx);
        const double a = number(v[0]), b = number(v[1]);
        resultNumber(ctx, b == 0 ? a : a - b * std::trunc(a / b));
    });
}

void fnFloor(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] { isNull(v[0]) ? sqlite3_result_null(ctx) : resultNumber(ctx, std::floor(number(v[0]))); });
}
void fnCeil(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] { isNull(v[0]) ? sqlite3_result_null(ctx) : resultNumber(ctx, std::ceil(number(v[0]))); });
}
void fnPower(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        isNull(v[0]) || isNull(v[1]) ? sqlite3_result_null(ctx) : resultNumber(ctx, std::pow(number(v[0]), number(v[1])));
    });
}

void fnChr(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            return sqlite3_result_null(ctx);
        const qint64 code = whole(v[0]);
        if (code < 0 || code > 0x10FFFF)
            throw DatabaseError(u"ORA-01426: numeric overflow"_s);
        const char32_t character = static_cast<char32_t>(code);
        resultText(ctx, QString::fromUcs4(&character, 1));
    });
}

void fnInitcap(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            return sqlite3_result_null(ctx);
        QString s = text(v[0]).toLower();
        bool start = true;
        for (QChar &c : s) {
            if (start && c.isLetter())
                c = c.toUpper();
            start = !c.isLetterOrNumber();
        }
        resultText(ctx, s);
    });
}

// UPPER and LOWER of every letter, accented ones too ("joão" -> "JOÃO").
void fnUpper(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] { isNull(v[0]) ? sqlite3_result_null(ctx) : resultText(ctx, text(v[0]).toUpper()); });
}
void fnLower(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] { isNull(v[0]) ? sqlite3_result_null(ctx) : resultText(ctx, text(v[0]).toLower()); });
}

// Without a session (functions installed on a bare handle) these are NULL.
void fnSysdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    if (!session(ctx))
        return sqlite3_result_null(ctx);
    // Whole seconds, as Oracle's DATE keeps them.
    QDateTime now = session(ctx)->serverTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    resultDate(ctx, now);
}

void fnUser(sqlite3_context *ctx, int, sqlite3_value **)
{
    session(ctx) ? resultText(ctx, session(ctx)->sessionUser()) : sqlite3_result_null(ctx);
}

void fnUid(sqlite3_context *ctx, int, sqlite3_value **)
{
    guarded(ctx, [&] {
        if (auto *state = session(ctx))
            sqlite3_result_int64(ctx, state->sessionUserId());
        else
            sqlite3_result_null(ctx);
    });
}

struct Builtin {
    const char *name;
    int argc;  // -1: any
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    bool deterministic;
};

const Builtin kBuiltins[] = {
    {"nvl", 2, fnNvl, true},           {"nvl2", 3, fnNvl2, true},        {"decode", -1, fnDecode, true},
    {"trunc", 1, fnTrunc, true},       {"trunc", 2, fnTrunc, true},      {"round", 1, fnRound, true},
    {"round", 2, fnRound, true},       {"to_char", 1, fnToChar, true},   {"to_char", 2, fnToChar, true},
    {"to_char", 3, fnToChar, true},    {"to_date", 1, fnToDate, true},   {"to_date", 2, fnToDate, true},
    {"to_number", 1, fnToNumber, true}, {"to_number", 2, fnToNumber, true}, {"sign", 1, fnSign, true},
    {"lpad", 2, fnLpad, true},         {"lpad", 3, fnLpad, true},        {"rpad", 2, fnRpad, true},
    {"rpad", 3, fnRpad, true},         {"substr", 2, fnSubstr, true},    {"substr", 3, fnSubstr, true},
    {"instr", 2, fnInstr, true},       {"instr", 3, fnInstr, true},      {"instr", 4, fnInstr, true},
    {"trim", 1, fnTrim, true},         {"ltrim", 1, fnLtrim, true},      {"ltrim", 2, fnLtrim, true},
    {"rtrim", 1, fnRtrim, true},       {"rtrim", 2, fnRtrim, true},      {"greatest", -1, fnGreatest, true},
    {"least", -1, fnLeast, true},      {"add_months", 2, fnAddMonths, true}, {"last_day", 1, fnLastDay, true},
    {"months_between", 2, fnMonthsBetween, true}, {"talix_concat", -1, fnConcat, true}, {"concat", 2, fnConcat, true},
    {"replace", 2, fnReplace, true},   {"replace", 3, fnReplace, true},  {"mod", 2, fnMod, true},
    {"floor", 1, fnFloor, true},       {"ceil", 1, fnCeil, true},        {"power", 2, fnPower, true},
    {"chr", 1, fnChr, true},           {"initcap", 1, fnInitcap, true},  {"upper", 1, fnUpper, true},
    {"lower", 1, fnLower, true},  {"sysdate", 0, fnSysdate, false},
    {"user", 0, fnUser, false},        {"uid", 0, fnUid, false},
};

} // namespace

void SqliteConnection::installOracleFunctions(sqlite3 *db, SqliteConnection *sessionValues)
{
    for (const Builtin &b : kBuiltins) {
        const int flags = SQLITE_UTF8 | (b.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(db, b.name, b.argc, flags, sessionValues, b.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
        if (sessionValues)
            sessionValues->m_functions.insert(QString::fromLatin1(b.name).toUpper());
    }
}

} // namespace talix::db
