// Oracle's forms give the same result on SQLite and on the server: each case
// is the module's Oracle text, translated by the engine's own dialect and run.
#include "tests/support/Engines.h"
#include "tests/support/PgTestDatabase.h"

#include "platform/db/DateConv.h"
#include "platform/db/SqliteConnection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::Connection;
using talix::db::EngineStatement;
using talix::db::FieldType;
using talix::db::naiveDateTime;

namespace {

using talix::test::describe;
using talix::test::Engine;
using talix::test::engineName;

// The fixture keeps its connection as the plain Connection interface. These two functions hold on
// to the concrete engine's setters, so a test can fix the clock and the user without knowing which
// engine it runs on.
struct SessionClock {
    std::function<void(const QDateTime &)> set;
    std::function<void(const QString &, qint64)> user;
};

// Each test gets its own connection, with table t filled with the same two rows and a sequence
// that has not been used yet. Tests reach it through run(), which does the translating, binding
// and stepping.
class OracleFormsTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == Engine::Sqlite) {
            // Held by its concrete type until the functions are registered and the setters
            // captured; after the move below only the Connection interface is left.
            auto sqlite = talix::db::SqliteConnection::open(u":memory:"_s);
            // DUAL must hold exactly one row, since nearly every case selects from it and expects
            // one result.
            sqlite->execute(u"CREATE TABLE dual (dummy VARCHAR2(1)); INSERT INTO dual VALUES ('X');"
                            "CREATE TABLE t (k INTEGER, n NUMBER, s VARCHAR2(10))"_s);
            // The stand-in of a sequence: SQLite has none of its own.
            sqlite->registerFunction(u"nextval"_s, 1, [this](const QVariantList &) { return ++sequence; });
            // Returns the counter without advancing it, so it repeats the last NEXTVAL. The
            // sequence's name arrives as the argument and is ignored: one counter serves any name.
            sqlite->registerFunction(u"currval"_s, 1, [this](const QVariantList &) { return sequence; });
            // The raw pointer is taken before the unique_ptr is moved. Moving passes on ownership
            // but leaves the object where it is, so the pointer stays good for as long as
            // connection owns it.
            session = {[s = sqlite.get()](const QDateTime &now) { s->setServerTime(now); },
                       [s = sqlite.get()](const QString &name, qint64 id) { s->setSessionUser(name, id); }};
            connection = std::move(sqlite);
        } else {
            TALIX_NEED_PG_SERVER();
            database.emplace();
            auto server = database->connect();
            server->installOracleCompat();
            // A PostgreSQL sequence starts at 1 by default, which matches the SQLite counter: it
            // starts at 0 and is raised before it is returned.
            server->execute(u"CREATE TABLE t (k integer, n numeric, s varchar(10)); CREATE SEQUENCE sq_teste"_s);
            session = {[s = server.get()](const QDateTime &now) { s->setServerTime(now); },
                       [s = server.get()](const QString &name, qint64 id) { s->setSessionUser(name, id); }};
            connection = std::move(server);
        }
        // Row 1 has a NULL n for the DECODE case that must match NULL with NULL. Row 2 gives
        // ROWNUM and MINUS something to leave out, and is what the last case deletes.
        connection->execute(u"INSERT INTO t (k, n, s) VALUES (1, NULL, 'x'); INSERT INTO t (k, n, s) VALUES (2, 5, 'y')"_s);
    }

    // Runs every statement of the Oracle text; the first column of the last
    // statement's first row, read as the given type.
    QVariant run(const QString &oracleSql, FieldType as)
    {
        QVariant result;
        // One Oracle text can become several engine statements. They run in order, and each one
        // that is SQL overwrites result, so a block that ends in a SELECT returns that SELECT's
        // value.
        for (const EngineStatement &s : connection->dialect().translate(oracleSql).statements) {
            if (s.kind != EngineStatement::Sql) {
                // A COMMIT or ROLLBACK with no transaction open is skipped, because SQLite reports
                // an error for it. The block that deletes and commits can thus run without opening
                // a transaction first.
                if (connection->inTransaction())
                    connection->execute(s.kind == EngineStatement::Commit ? u"COMMIT"_s : u"ROLLBACK"_s);
                continue;
            }
            auto statement = connection->prepare(s.sql);
            // Placeholders count from 1 and the list from 0. Names are looked up in upper case, so
            // :d finds the key D; a name that is not in the map binds as NULL.
            for (int i = 0; i < s.parameters.size(); ++i)
                statement->bind(i + 1, parameters.value(s.parameters[i].toUpper()));
            // A statement that gives no row resets result to null, which a test cannot tell from a
            // row holding NULL.
            result = statement->step() ? statement->value(0, as) : QVariant();
        }
        return result;
    }

    std::optional<talix::test::PgTestDatabase> database;
    std::unique_ptr<Connection> connection;
    SessionClock session;
    qint64 sequence = 0;
    // Keys must be in upper case, as run() looks them up that way. D is 15/12/2026, so the case
    // ":d + 1" expects 16/12/2026.
    QVariantMap parameters{{u"D"_s, QDate(2026, 12, 15)}};
};

INSTANTIATE_TEST_SUITE_P(Engines, OracleFormsTest, ::testing::Values(Engine::Sqlite, Engine::PostgreSql),
                         [](const auto &engine) { return engineName(engine.param); });

// The Oracle text is held as UTF-8 bytes and decoded when it is run, as some cases contain
// accented letters. The requested type is part of the case: it decides whether a date difference
// is read as 4.5 or as a whole number.
struct FormCase {
    const char *oracle;
    FieldType as;
    QVariant expected;
};

// Some results worked out: from 10/12 at 12:00 to 15/12 at midnight is 4.5 days. From 10/02 to
// 15/03 at 12:00 is one month plus 5.5 days, counted in months of 31 days: 1 + 5.5 / 31 = 1.1774.
// ADD_MONTHS goes from the last day of a month to the last day of the next, so 28/02/2026 gives
// 31/03. ROUND(2.5) + TRUNC(-2.7) is 3 - 2 = 1. TO_CHAR(5, '09') keeps a leading blank where a
// minus sign would go.
TEST_P(OracleFormsTest, EachFormGivesOraclesResult)
{
    // The SYSDATE case formats to the minute. Starting at 30 seconds past leaves room for the
    // clock to run during the earlier cases without 10:20 becoming 10:21.
    session.set(naiveDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
    // Given in lower case on purpose: USER must return it in upper case, so USER || ':' || UID is
    // "ANA:7".
    session.user(u"ana"_s, 7);
    // Takes day, month and year in the order the Oracle texts write them, while QDate wants the
    // year first.
    const auto day = [](int d, int m, int y, QTime time = QTime(0, 0)) { return naiveDateTime(QDate(y, m, d), time); };
    // In order: the sequence, ROWNUM and MINUS cases read the rows the DELETE then removes.
    const FormCase cases[] = {
        {"SELECT NVL(NULL, 2) FROM DUAL", FieldType::Integer, qint64(2)},
        {"SELECT NVL('', 'vazio') FROM DUAL", FieldType::String, u"vazio"_s},
        {"SELECT NVL(TRIM('   '), 'vazio') FROM DUAL", FieldType::String, u"vazio"_s},
        {"SELECT '(' || TRIM(12) || ')' FROM DUAL", FieldType::String, u"(12)"_s},
        {"SELECT TO_DATE('15/12/2026','DD/MM/YYYY') + 1.5 FROM DUAL", FieldType::DateTime, day(16, 12, 2026, QTime(12, 0))},
        {"SELECT TO_DATE('15/12/2026','DD/MM/YYYY') - 1 FROM DUAL", FieldType::DateTime, day(14, 12, 2026)},
        {"SELECT TO_DATE('15/12/2026','DD/MM/YYYY') - TO_DATE('10/12/2026 12:00','DD/MM/YYYY HH24:MI') FROM DUAL",
         FieldType::Float, 4.5},
        {"SELECT TRUNC(TO_DATE('15/12/2026 18:30','DD/MM/YYYY HH24:MI')) FROM DUAL", FieldType::DateTime, day(15, 12, 2026)},
        {"SELECT ADD_MONTHS(TO_DATE('28/02/2026','DD/MM/YYYY'), 1) FROM DUAL", FieldType::DateTime, day(31, 3, 2026)},
        {"SELECT LAST_DAY(TO_DATE('10/02/2028','DD/MM/YYYY')) FROM DUAL", FieldType::DateTime, day(29, 2, 2028)},
        {"SELECT ROUND(MONTHS_BETWEEN(TO_DATE('15/03/2026 12:00','DD/MM/YYYY HH24:MI'), TO_DATE('10/02/2026','DD/MM/YYYY')), 4)"
         " FROM DUAL",
         FieldType::Float, 1.1774},
        {"SELECT TO_CHAR(1234.5, 'FM9G990D00') FROM DUAL", FieldType::String, u"1.234,50"_s},
        {"SELECT TO_CHAR(1234567.891, 'FM99G999G990D00') FROM DUAL", FieldType::String, u"1.234.567,89"_s},
        {"SELECT TO_CHAR(5, '09') FROM DUAL", FieldType::String, u" 05"_s},
        {"SELECT TO_CHAR(0.5) FROM DUAL", FieldType::String, u",5"_s},
        {"SELECT TO_CHAR(TO_DATE('05/03/2026 14:07','DD/MM/YYYY HH24:MI'), 'DD/MM/YYYY HH24:MI') FROM DUAL",
         FieldType::String, u"05/03/2026 14:07"_s},
        {"SELECT TO_CHAR(TO_DATE('05/03/2026','DD/MM/YYYY'), 'fmmonth', 'NLS_DATE_LANGUAGE=PORTUGUESE') FROM DUAL",
         FieldType::String, u"março"_s},
        {"SELECT TO_DATE(TO_CHAR(TO_DATE('05/12/2026','DD/MM/YYYY'),'DD-MON-YYYY'),'DD-MON-YYYY') - TO_DATE('01/12/2026')"
         " FROM DUAL",
         FieldType::Integer, qint64(4)},
        {"SELECT TO_NUMBER('1,5') FROM DUAL", FieldType::Float, 1.5},
        {"SELECT DECODE(n, NULL, 'nulo', 'outro') FROM t WHERE k = 1", FieldType::String, u"nulo"_s},
        {"SELECT DECODE(k + 0.5, 0, 'zero', 1.5, 'um e meio', 'outro') FROM t WHERE k = 1", FieldType::String,
         u"um e meio"_s},
        {"SELECT DECODE(k, 0, k * 10, 2.5) FROM t WHERE k = 1", FieldType::Float, 2.5},
        {"SELECT INSTR('abcabc', 'b', -1) FROM DUAL", FieldType::Integer, qint64(5)},
        {"SELECT SUBSTR('abcdef', -3, 2) FROM DUAL", FieldType::String, u"de"_s},
        {"SELECT SUBSTR('abc', 0, 2) FROM DUAL", FieldType::String, u"ab"_s},
        {"SELECT 'a' || NULL || 1 FROM DUAL", FieldType::String, u"a1"_s},
        {"SELECT 'n=' || 1.5 FROM DUAL", FieldType::String, u"n=1,5"_s},
        {"SELECT LPAD('7', 3, '0') FROM DUAL", FieldType::String, u"007"_s},
        {"SELECT RPAD('ab', 4, '.') FROM DUAL", FieldType::String, u"ab.."_s},
        {"SELECT GREATEST(1, NULL, 3) FROM DUAL", FieldType::Integer, QVariant()},
        {"SELECT LEAST(4, 2, 3) FROM DUAL", FieldType::Integer, qint64(2)},
        {"SELECT ROUND(2.5) + TRUNC(-2.7) FROM DUAL", FieldType::Integer, qint64(1)},
        {"SELECT UPPER('joão') || LOWER('X') FROM DUAL", FieldType::String, u"JOÃOx"_s},
        {"SELECT REPLACE('a-b-c', '-') FROM DUAL", FieldType::String, u"abc"_s},
        {"SELECT :d + 1 FROM DUAL", FieldType::DateTime, day(16, 12, 2026)},
        {"SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI') FROM DUAL", FieldType::String, u"15/12/2026 10:20"_s},
        {"SELECT USER || ':' || UID FROM DUAL", FieldType::String, u"ANA:7"_s},
        {"SELECT sq_teste.NEXTVAL FROM DUAL", FieldType::Integer, qint64(1)},
        {"SELECT sq_teste.CURRVAL FROM DUAL", FieldType::Integer, qint64(1)},
        {"SELECT COUNT(*) FROM (SELECT k FROM t WHERE ROWNUM = 1) x", FieldType::Integer, qint64(1)},
        {"SELECT COUNT(*) FROM (SELECT k FROM t MINUS SELECT 1 FROM DUAL) x", FieldType::Integer, qint64(1)},
        {"BEGIN DELETE t WHERE k = 2; COMMIT; SELECT COUNT(*) FROM t; END;", FieldType::Integer, qint64(1)},
    };
    // All cases share one connection, so state carries over: CURRVAL expects the 1 that NEXTVAL
    // has just drawn, and the final block leaves one row in t. With k = 1, DECODE(k + 0.5, ...)
    // must match 1.5 exactly, and DECODE(k, 0, k * 10, 2.5) must keep its fraction although its
    // first result is an integer. A negative start counts from the end: SUBSTR('abcdef', -3, 2)
    // begins at d and gives "de", and INSTR('abcabc', 'b', -1) searches backwards and finds
    // position 5.
    for (const FormCase &c : cases) {
        SCOPED_TRACE(c.oracle);
        EXPECT_EQ(describe(run(QString::fromUtf8(c.oracle), c.as)), describe(c.expected));
    }
}

} // namespace
