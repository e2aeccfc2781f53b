// Oracle's built-in functions for SQLite, written on the C API because they run
// once per row of every list. Dates arrive as days since 1899-12-30, so the
// numeric and the date forms of TRUNC and ROUND are one and the same.
#include "platform/db/SqliteConnection.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/OracleFormat.h"

#include <sqlite3.h>

#include <QDate>
#include <cmath>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

bool isNull(sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_NULL; }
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
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

double number(sqlite3_value *v)
{
    if (isText(v))
        return oracle::parseNumber(text(v));
    return sqlite3_value_double(v);
}

QDateTime dateTime(sqlite3_value *v)
{
    if (isText(v))
        return oracle::parseDate(text(v), {});
    return daysToDateTime(sqlite3_value_double(v));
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
    sqlite3_result_double(ctx, dateTimeToDays(value));
}

SqliteConnection *session(sqlite3_context *ctx)
{
    return static_cast<SqliteConnection *>(sqlite3_user_data(ctx));
}

// Runs a function body; a talix::Error becomes the statement's error.
template <typename F>
void guarded(sqlite3_context *ctx, F &&body)
{
    try {
        body();
    } catch (const talix::Error &e) {
        const QByteArray utf8 = e.message().toUtf8();
        sqlite3_result_error(ctx, utf8.constData(), static_cast<int>(utf8.size()));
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
            const int places = argc > 1 ? static_cast<int>(number(v[1])) : 0;
            resultNumber(ctx, oracle::truncPlaces(number(v[0]), places));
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
            const int places = argc > 1 ? static_cast<int>(number(v[1])) : 0;
            resultNumber(ctx, oracle::roundHalfAway(number(v[0]), places));
        }
    });
}

// TO_CHAR(number|date [, format [, nls]]). Without a format a number is written
// as Oracle writes it; a date needs a format here (dates are numbers to SQLite).
void fnToChar(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0])) {
            sqlite3_result_null(ctx);
            return;
        }
        if (argc == 1 || isNull(v[1])) {
            resultText(ctx, isText(v[0]) ? text(v[0]) : oracle::numberText(number(v[0])));
            return;
        }
        const QString format = text(v[1]);
        const QString upper = format.toUpper();
        const bool numeric = !upper.isEmpty()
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
        if (isNull(v[0])) {
            sqlite3_result_null(ctx);
        } else if (isNumber(v[0]) && argc == 1) {
            sqlite3_result_value(ctx, v[0]);  // already a date
        } else {
            resultDate(ctx, oracle::parseDate(text(v[0]), argc > 1 && !isNull(v[1]) ? text(v[1]) : QString()));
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

void padText(sqlite3_context *ctx, int argc, sqlite3_value **v, bool left)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]) || (argc > 2 && isNull(v[2])))
            return sqlite3_result_null(ctx);
        const QString s = text(v[0]);
        const auto width = static_cast<qsizetype>(number(v[1]));
        const QString fill = argc > 2 ? text(v[2]) : u" "_s;
        if (width <= 0)
            return sqlite3_result_null(ctx);
        if (s.size() >= width)
            return resultText(ctx, s.left(width));
        QString padding;
        while (padding.size() < width - s.size())
            padding += fill;
        padding.truncate(width - s.size());
        resultText(ctx, left ? padding + s : s + padding);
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
        auto pos = static_cast<qsizetype>(number(v[1]));
        if (pos == 0)
            pos = 1;
        if (pos < 0)
            pos = s.size() + pos + 1;
        if (pos < 1 || pos > s.size())
            return sqlite3_result_null(ctx);
        if (argc > 2) {
            const auto len = static_cast<qsizetype>(number(v[2]));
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
        qsizetype pos = argc > 2 ? static_cast<qsizetype>(number(v[2])) : 1;
        qsizetype occurrence = argc > 3 ? static_cast<qsizetype>(number(v[3])) : 1;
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
        const QString set = argc > 1 ? text(v[1]) : u" "_s;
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

// ADD_MONTHS: the last day of a month stays the last day.
void fnAddMonths(sqlite3_context *ctx, int, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]))
            return sqlite3_result_null(ctx);
        const QDateTime d = dateTime(v[0]);
        const int months = static_cast<int>(number(v[1]));
        const QDate date = d.date();
        QDate shifted = QDate(date.year(), date.month(), 1).addMonths(months);
        const int day = date.day() == date.daysInMonth() ? shifted.daysInMonth() : std::min(date.day(), shifted.daysInMonth());
        resultDate(ctx, naiveDateTime(QDate(shifted.year(), shifted.month(), day), d.time()));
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

// a || b with Oracle's rule: NULL counts as empty text; NULL || NULL is NULL.
void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        QString out;
        bool any = false;
        for (int i = 0; i < argc; ++i) {
            if (isNull(v[i]))
                continue;
            any = true;
            out += text(v[i]);
        }
        if (!any)
            return sqlite3_result_null(ctx);
        resultText(ctx, out);
    });
}

void fnReplace(sqlite3_context *ctx, int argc, sqlite3_value **v)
{
    guarded(ctx, [&] {
        if (isNull(v[0]))
            return sqlite3_result_null(ctx);
        QString s = text(v[0]);
        if (isNull(v[1]))
            return resultText(ctx, s);
        const QString with = argc > 2 && !isNull(v[2]) ? text(v[2]) : QString();
        resultText(ctx, s.replace(text(v[1]), with));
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
        resultText(ctx, QString(QChar(static_cast<char16_t>(number(v[0])))));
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

void fnSysdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Whole seconds, as Oracle's DATE keeps them.
    QDateTime now = session(ctx)->serverTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    resultDate(ctx, now);
}

void fnUser(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, session(ctx)->sessionUser());
}

void fnUid(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int64(ctx, session(ctx)->sessionUserId());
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
