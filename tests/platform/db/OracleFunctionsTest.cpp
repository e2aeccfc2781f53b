/*
 * Checks Oracle's SQL functions one expression at a time on a TestDatabase: the value they return,
 * the NULL, or the error that ends the statement. Tables of expressions feed the parameterized
 * tests, and each test opens its own database, so no case depends on another. Most expressions are
 * wrapped in a select from dual and go through scalar(); the empty-text cases are prepared
 * directly on the connection instead. Failures must arrive as DatabaseError, whose message is then
 * compared. The tests of limits and of the session change the connection first and query it
 * afterwards.
 */
#include "tests/support/TestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Shared by two suites that send the expression by different routes. A null pointer and an empty
// string are not the same expectation: only the pointer asks for NULL.
struct Case {
    const char *expression;
    const char *expected;  // nullptr: NULL
};

// Date cases wrap their result in to_char, so a date is compared as readable text and not as a
// number of days. The add_months rows show both month-end rules: 31/01/2026 plus one month is cut
// to 28/02, while 28/02/2026, itself a month's last day, moves on to 31/03.
class OracleFunctions : public ::testing::TestWithParam<Case> {};

// Results are compared as the text to_char gives without a format, dates as DD/MM/YYYY HH24:MI:SS.
TEST_P(OracleFunctions, MatchOracle)
{
    talix::test::TestDatabase db;
    // The expression is decoded from UTF-8 because several cases hold accented letters, whose
    // length and upper case only come out right as characters, not bytes.
    const QVariant got = db.scalar(u"select "_s + QString::fromUtf8(GetParam().expression) + u" r from dual"_s);
    // Must return before the comparison at the end, which would otherwise be handed a null pointer
    // as its expected text.
    if (!GetParam().expected) {
        EXPECT_TRUE(got.isNull()) << "got " << got.toString().toStdString();
        return;
    }
    QString text = got.toString();
    // Fifteen significant digits hide the binary tail of a double: 0.29 is stored as
    // 0.28999999999999998 and would show as such with seventeen. The format also drops trailing
    // zeros, so 10.0 compares as "10", and turns to an exponent for 1e300, giving "1e+300".
    if (got.typeId() == QMetaType::Double) {
        text = QString::number(got.toDouble(), 'g', 15);
    }
    EXPECT_EQ(text.toStdString(), GetParam().expected);
}

// Decimal results must not show binary error: 2.675 is held slightly below its value yet must
// round to 2.68, and 0.29 * 100 comes out just under 29 yet trunc(0.29, 2) must stay 0.29. Halves
// round away from zero, so -2.5 gives -3. Month names are padded to the nine letters of FEVEREIRO
// unless fm is given, hence MAIO with five blanks. A number too wide for its format fills it with
// #: five places and one for the sign make six. Padding text repeats and is cut: lpad('ab', 5,
// 'xy') is "xyx" before "ab".
INSTANTIATE_TEST_SUITE_P(
    Table, OracleFunctions,
    ::testing::Values(
        Case{"nvl(null, 2)", "2"}, Case{"nvl(1, 2)", "1"}, Case{"nvl2(null, 'a', 'b')", "b"},
        Case{"nvl2(0, 'a', 'b')", "a"},
        Case{"decode(2, 1, 'um', 2, 'dois', 'outro')", "dois"}, Case{"decode(9, 1, 'um', 'outro')", "outro"},
        Case{"decode(9, 1, 'um')", nullptr}, Case{"decode(null, null, 'nulo', 'x')", "nulo"},
        Case{"decode('1', 1, 'num')", "num"},
        Case{"trunc(12.789)", "12"}, Case{"trunc(12.789, 2)", "12.78"}, Case{"trunc(-12.7)", "-12"},
        Case{"trunc(0.29, 2)", "0.29"},
        Case{"round(2.675, 2)", "2.68"}, Case{"round(-2.5)", "-3"}, Case{"round(1.005, 2)", "1.01"},
        Case{"round(12.344, 2)", "12.34"}, Case{"round(null, 2)", nullptr},
        Case{"to_char(to_date('15/03/2026 14:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS')",
             "15/03/2026 14:05:09"},
        Case{"to_char(trunc(to_date('15/03/2026 14:05', 'DD/MM/YYYY HH24:MI'), 'MM'), 'DD/MM/YYYY')", "01/03/2026"},
        Case{"to_char(trunc(to_date('15/03/2026', 'DD/MM/YYYY'), 'YYYY'), 'DD/MM/YYYY')", "01/01/2026"},
        Case{"to_char(round(to_date('15/03/2026 13:00', 'DD/MM/YYYY HH24:MI'), 'DD'), 'DD/MM/YYYY')", "16/03/2026"},
        Case{"to_char(to_date('01/01/1500'), 'DD/MM/YYYY')", "01/01/1500"},
        Case{"to_char(to_date('05-FEV-2026', 'DD-MON-YYYY'), 'DD/MM/YYYY')", "05/02/2026"},
        Case{"to_char(to_date('05/02/2026', 'DD/MM/YYYY'), 'DD-MON-YYYY')", "05-FEV-2026"},
        Case{"to_char(to_date('05/02/2026', 'DD/MM/YYYY'), 'MONTH', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "FEVEREIRO"},
        Case{"to_char(to_date('05/05/2026', 'DD/MM/YYYY'), 'MONTH', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "MAIO     "},
        Case{"to_char(to_date('05/05/2026', 'DD/MM/YYYY'), 'DD')", "05"},
        Case{"to_char(to_date('05/05/2026', 'DD/MM/YYYY'), 'fmmonth', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "maio"},
        Case{"to_char(to_date('05/02/26', 'dd/mm/rrrr'), 'dd/mm/rrrr')", "05/02/2026"},
        Case{"to_char(1234567.891, 'FM99G999G990D00')", "1.234.567,89"}, Case{"to_char(0.5, 'FM99G999G990D00')", "0,50"},
        Case{"to_char(-12.5, 'FM99G999G990D00')", "-12,50"}, Case{"to_char(1.2345, 'FM9990D000')", "1,235"},
        Case{"to_char(5, '09')", " 05"}, Case{"to_char(123456, '9G999')", "######"},
        Case{"to_char(42)", "42"}, Case{"to_char(2.5)", "2,5"},
        Case{"to_number('10,00')", "10"}, Case{"to_number(' 7 ')", "7"}, Case{"to_number('2,5')", "2.5"},
        Case{"sign(-4)", "-1"}, Case{"sign(0)", "0"},
        Case{"lpad('7', 3, '0')", "007"}, Case{"lpad('abcd', 2)", "ab"}, Case{"rpad('ab', 4, '*')", "ab**"},
        Case{"rpad(' ', 2)", "  "},
        Case{"substr('abcdef', 0, 2)", "ab"}, Case{"substr('abcdef', -2)", "ef"}, Case{"substr('abc', 5)", nullptr},
        Case{"instr('a,b,c', ',', 1, 2)", "4"}, Case{"instr('a,b,c', ',', -1)", "4"}, Case{"instr('abc', 'z')", "0"},
        Case{"trim('  x  ')", "x"}, Case{"trim('   ')", nullptr}, Case{"ltrim('xxab', 'x')", "ab"},
        Case{"rtrim('ab  ')", "ab"},
        Case{"greatest(1, 5, 3)", "5"}, Case{"least(4, 2, 9)", "2"}, Case{"greatest(1, null)", nullptr},
        Case{"greatest('b', 'a')", "b"},
        Case{"to_char(add_months(to_date('31/01/2026', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "28/02/2026"},
        Case{"to_char(add_months(to_date('28/02/2026', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "31/03/2026"},
        Case{"to_char(add_months(to_date('15/01/2026', 'DD/MM/YYYY'), -2), 'DD/MM/YYYY')", "15/11/2025"},
        Case{"to_char(add_months(to_date('31/01/2028', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY')", "29/02/2028"},
        Case{"to_char(add_months(to_date('29/02/2028', 'DD/MM/YYYY'), 12), 'DD/MM/YYYY')", "28/02/2029"},
        Case{"to_char(last_day(to_date('10/02/2028', 'DD/MM/YYYY')), 'DD/MM/YYYY')", "29/02/2028"},
        Case{"mod(10, 3)", "1"}, Case{"replace('a-b-c', '-')", "abc"}, Case{"replace('a-b', '-', '+')", "a+b"},
        Case{"concat('a', null)", "a"}, Case{"initcap('joão da silva')", "João Da Silva"},
        Case{"upper('joão ação')", "JOÃO AÇÃO"}, Case{"lower('ÁGUA')", "água"},
        Case{"case when 'Abc' like 'abc' then 1 else 0 end", "0"},       // LIKE tells case apart
        Case{"case when upper('joão') like '%JOÃO%' then 1 else 0 end", "1"},
        Case{"lpad('x', 5, null)", nullptr}, Case{"lpad('ab', 5, 'xy')", "xyxab"}, Case{"rpad('ab', 5, 'xy')", "abxyx"},
        Case{"lpad('7', 3, 'çã')", "çã7"}, Case{"replace('aaa', 'a', 'bb')", "bbbbbb"},
        Case{"replace('ação', 'ç', 'c')", "acão"}, Case{"replace('abc', 'abc')", nullptr},
        Case{"to_char(2.5, null)", nullptr}, Case{"to_date('01/01/2026', null)", nullptr},
        // Counts, positions and places far out of range.
        Case{"trunc(2.5, 1e300)", "2.5"}, Case{"round(0, 400)", "0"}, Case{"round(123.456, -1e18)", "0"},
        Case{"round(1e300, 2)", "1e+300"}, Case{"substr('abc', -1e300)", nullptr}, Case{"substr('abcdef', 2, 1e300)", "bcdef"},
        Case{"instr('aaa', 'a', 1, 1e300)", "0"}, Case{"instr('aaa', 'a', -1e300)", "0"}, Case{"lpad('abc', -1e300)", nullptr},
        Case{"ltrim('xyxyab', 'yx')", "ab"}, Case{"chr(65)", "A"}, Case{"chr(227)", "ã"}));

// Reuses Case but needs its own suite, because here the SQL has to reach the engine with its empty
// literals still in place.
class EngineEmptyText : public ::testing::TestWithParam<Case> {};

// Engine SQL (the sqlite3 shell's, a bound value) can hand the functions an
// empty text, which the Oracle dialect never writes: it is NULL to them too.
TEST_P(EngineEmptyText, IsNull)
{
    talix::test::TestDatabase db;
    // Prepared on the connection itself rather than run through scalar(), and without dual, since
    // SQLite allows a SELECT with no FROM.
    auto statement = db.connection().prepare(u"select "_s + QString::fromUtf8(GetParam().expression));
    ASSERT_TRUE(statement->step());
    // With type Unknown no particular conversion is asked for, so one test body can serve both
    // text and NULL results.
    const QVariant got = statement->value(0, talix::db::FieldType::Unknown);
    if (!GetParam().expected)
        EXPECT_TRUE(got.isNull()) << "got " << got.toString().toStdString();
    else
        EXPECT_EQ(got.toString().toStdString(), GetParam().expected);
}

// Treating '' as NULL does not always make the result NULL. nvl falls through to 'x', decode
// matches '' with null and gives "nulo", and replace with nothing to search for returns "abc"
// unchanged. The other rows do become NULL.
INSTANTIATE_TEST_SUITE_P(
    Table, EngineEmptyText,
    ::testing::Values(Case{"nvl('', 'x')", "x"}, Case{"concat('', '')", nullptr}, Case{"instr('abc', '')", nullptr},
                      Case{"lpad('x', 5, '')", nullptr}, Case{"rpad('x', 5, '')", nullptr},
                      Case{"replace('abc', '', 'x')", "abc"}, Case{"to_char(2.5, '')", nullptr},
                      Case{"decode('', null, 'nulo', 'x')", "nulo"}, Case{"greatest(1, '')", nullptr}));

TEST(OracleFunctionErrors, BadInputFailsTheStatementWithOracleCode)
{
    talix::test::TestDatabase db;
    // 31/02/2026 has the right shape but is no real day, so checking the digits is not enough.
    // "nan" and "inf" are words that C's own number parsing accepts, and to_number must still
    // refuse them. chr is tried below its range and far above it.
    for (const char *expr : {"to_number('abc')", "to_date('31/02/2026', 'DD/MM/YYYY')", "to_date('xx/01/2026')",
                             "to_number('nan')", "to_number('inf')", "chr(-1)", "chr(1e300)"}) {
        // A try block instead of EXPECT_THROW, because the message has to be looked at. When
        // nothing is thrown, ADD_FAILURE records it and the loop still tries the remaining
        // expressions.
        try {
            db.scalar(u"select "_s + QString::fromUtf8(expr) + u" from dual"_s);
            ADD_FAILURE() << expr << " did not fail";
        } catch (const talix::DatabaseError &e) {
            EXPECT_TRUE(e.message().startsWith(u"ORA-"_s)) << e.message().toStdString();
        }
    }
}

// The message is only the beginning of the expected one, so a case can name an ORA code without
// fixing the text that follows it.
struct Refusal {
    const char *expression;
    const char *message;
};

class OracleFunctionRefusals : public ::testing::TestWithParam<Refusal> {};

// Arguments no result can come from end in the engine's error, and the process goes on.
TEST_P(OracleFunctionRefusals, EndInTheEnginesError)
{
    talix::test::TestDatabase db;
    try {
        db.scalar(u"select "_s + QString::fromUtf8(GetParam().expression) + u" from dual"_s);
        ADD_FAILURE() << "no error";
    } catch (const talix::DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(GetParam().message))) << e.message().toStdString();
    }
}

// The arguments are chosen to overflow in different places. 9e999 is too big for a double and
// becomes infinity. 31/12/9999 at 13:00 is a valid date, but rounding it to the day leads into
// year 10000. A length of 2e9 still fits a 32-bit integer, but each ã takes two bytes, so the
// result would need about 4e9 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, OracleFunctionRefusals,
    ::testing::Values(
        Refusal{"greatest()", "wrong number of arguments to function greatest()"},
        Refusal{"least()", "wrong number of arguments to function least()"},
        Refusal{"decode(1, 2)", "ORA-00938"},
        // Dates beyond Oracle's years.
        Refusal{"months_between(1e300, -1e300)", "ORA-01841"}, Refusal{"last_day(9e999)", "ORA-01841"},
        Refusal{"to_char(1e300, 'DD/MM/YYYY')", "ORA-01841"}, Refusal{"to_date(-1e300)", "ORA-01841"},
        Refusal{"add_months(to_date('15/01/2026', 'DD/MM/YYYY'), 1e300)", "ORA-01841"},
        Refusal{"round(to_date('31/12/9999 13:00', 'DD/MM/YYYY HH24:MI'), 'DD')", "ORA-01841"},
        // Results longer than the engine takes, refused before they are built.
        Refusal{"lpad('x', 1e10)", "string or blob too big"}, Refusal{"rpad('x', 9e18, 'ab')", "string or blob too big"},
        Refusal{"lpad('x', 2e9, 'ã')", "string or blob too big"}));

// Results are capped at the engine's own length limit, whatever the limit is set to.
TEST(OracleFunctionLimits, ResultsUpToTheEnginesLengthLimitAndNoLonger)
{
    talix::test::TestDatabase db;
    // The limit belongs to this one connection. Lowering it to 1000 bytes lets the test reach the
    // edge with short texts, and shows that the functions ask the engine for the limit rather than
    // rely on a fixed number.
    sqlite3_limit(db.connection().handle(), SQLITE_LIMIT_LENGTH, 1000);
    // Exactly 1000 must pass: the limit itself is still allowed. The letters are ASCII, so
    // characters and bytes are the same here.
    EXPECT_EQ(db.scalar(u"select length(lpad('x', 1000, 'ab')) from dual"_s).toInt(), 1000);
    // The result grows inside replace: 500 letters, each becoming two, reach the limit exactly.
    EXPECT_EQ(db.scalar(u"select length(replace(rpad('a', 500, 'a'), 'a', 'bb')) from dual"_s).toInt(), 1000);
    // Each expression passes 1000 bytes in its own way. The second has only 600 characters, but
    // one x and 599 ã of two bytes each make 1199 bytes. The third grows 500 letters to 1500. The
    // last joins two allowed texts of 600 with the engine's own operator.
    for (const char *expr : {"lpad('x', 1001)", "rpad('x', 600, 'ã')", "replace(rpad('a', 500, 'a'), 'a', 'bbb')",
                             "rpad('a', 600, 'a') || rpad('b', 600, 'b')"}) {
        try {
            db.scalar(u"select "_s + QString::fromUtf8(expr) + u" from dual"_s);
            ADD_FAILURE() << expr << " did not fail";
        } catch (const talix::DatabaseError &e) {
            // Compared whole, not by its beginning: the functions must fail with the very message
            // the engine gives for its own || operator.
            EXPECT_EQ(e.message(), u"string or blob too big"_s) << expr;
        }
    }
}

TEST(OracleSession, SysdateFollowsTheServerClockAndUserIsTheSessionUser)
{
    talix::test::TestDatabase db;
    // Marked as UTC so that no local time zone or daylight saving shift enters the comparison
    // below.
    const QDateTime server(QDate(2026, 3, 10), QTime(8, 30, 0), Qt::UTC);
    db.connection().setServerTime(server);
    db.connection().setSessionUser(u"maria"_s, 42);
    // sysdate arrives as a number of days with the time as its fraction, so it is turned back into
    // a date and time before it is compared.
    const QDateTime now = talix::db::daysToDateTime(db.scalar(u"select sysdate from dual"_s).toDouble());
    // Two seconds either way allow for the time the query takes and for rounding in the fraction
    // of a day.
    EXPECT_LE(std::abs(now.secsTo(server)), 2);
    EXPECT_EQ(db.scalar(u"select user from dual"_s).toString(), u"MARIA"_s);
    EXPECT_EQ(db.scalar(u"select uid from dual"_s).toLongLong(), 42);
    // trunc removes the 8:30, so the difference between 10/03 and 09/03 is exactly 1.0 and can be
    // compared without a tolerance. With the time left in, it would be about 1.354.
    EXPECT_EQ(db.scalar(u"select trunc(sysdate) - to_date('09/03/2026', 'DD/MM/YYYY') from dual"_s).toDouble(), 1.0);
}

} // namespace
