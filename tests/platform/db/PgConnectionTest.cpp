// What the PostgreSQL driver does of its own: statements prepared on the server
// for the types bound, the server's refusals, locks, and the catalogue.
#include "tests/support/PgTestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/PgSession.h"
#include "platform/db/Query.h"
#include "tests/support/QtPrinters.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::FieldType;
using talix::db::PgConnection;

namespace {

constexpr char kBusy[] = "O banco de dados está ocupado com o trabalho de outra estação. Tente novamente.";

class PgConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_PG_SERVER();
        database.emplace();
        connection = database->connect();
    }

    QVariant scalar(const QString &sql, FieldType as = FieldType::Unknown)
    {
        auto s = connection->prepare(sql);
        EXPECT_TRUE(s->step()) << sql.toStdString();
        return s->value(0, as);
    }

    std::optional<talix::test::PgTestDatabase> database;
    std::unique_ptr<PgConnection> connection;
};

TEST_F(PgConnectionTest, ColumnNamesComeInUpperCaseAsOracleGivesThemUnlessQuotedInMixedCase)
{
    auto s = connection->prepare(u"SELECT 1 AS valor, 2 AS \"Razão Social\", 3 AS \"CODIGO\""_s);
    ASSERT_TRUE(s->step());
    EXPECT_EQ(s->columnName(0), u"VALOR"_s);
    EXPECT_EQ(s->columnName(1), u"Razão Social"_s);
    EXPECT_EQ(s->columnName(2), u"CODIGO"_s);
}

TEST_F(PgConnectionTest, TheSessionValuesAreTheConnectionsOwn)
{
    connection->installOracleCompat();
    connection->installOracleCompat();  // again, as every start of the host does
    auto other = database->connect();
    connection->setSessionUser(u"ana"_s, 7);
    const QDateTime fixed = talix::db::naiveDateTime(QDate(2026, 12, 15), QTime(10, 20, 30));
    connection->setServerTime(fixed);
    EXPECT_EQ(connection->sessionUser(), u"ANA"_s);
    EXPECT_EQ(connection->sessionUserId(), 7);
    EXPECT_LE(std::abs(connection->serverTime().secsTo(fixed)), 2);
    EXPECT_EQ(other->sessionUser(), u"TALIX"_s);
    EXPECT_GT(std::abs(other->serverTime().secsTo(fixed)), 60);
    connection->resetServerTime();
    EXPECT_LE(std::abs(connection->serverTime().secsTo(other->serverTime())), 2);
}

TEST_F(PgConnectionTest, AStatementIsPreparedAgainOnlyWhenTheTypesBoundChange)
{
    const struct {
        QVariant bound;
        const char *serverType;
    } cases[] = {
        {5, "bigint"},
        {6, "bigint"},
        {2.5, "numeric"},
        {true, "boolean"},
        {QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC), "timestamp without time zone"},
        {QDate(2024, 1, 2), "timestamp without time zone"},
        {QByteArray("\x01", 1), "bytea"},
        {u"x"_s, "text"},
        {QVariant(), "text"},
        {7, "bigint"},
    };
    const auto preparedAs = [this] {
        return scalar(u"SELECT string_agg(name, ',') FROM pg_prepared_statements "
                      "WHERE statement = 'SELECT pg_typeof(v)::text FROM (SELECT $1 AS v) AS p'"_s).toString();
    };
    auto statement = connection->prepare(u"SELECT pg_typeof(v)::text FROM (SELECT $1 AS v) AS p"_s);
    QString previousName;
    const char *previousType = "";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serverType);
        statement->reset();
        statement->bind(1, c.bound);
        ASSERT_TRUE(statement->step());
        EXPECT_EQ(statement->value(0, FieldType::String).toString(), QLatin1String(c.serverType));
        const QString name = preparedAs();
        EXPECT_FALSE(name.contains(u','));  // the one before is gone
        EXPECT_EQ(name != previousName, qstrcmp(c.serverType, previousType) != 0);
        previousName = name;
        previousType = c.serverType;
    }
    statement.reset();
    EXPECT_EQ(preparedAs(), QString());
}

TEST_F(PgConnectionTest, ColumnsAreDeclaredAsTheDataLayerNamesTheirTypes)
{
    connection->execute(u"CREATE TABLE t (a int2, b int4, c int8, d numeric(12,2), e float8, f varchar(12), g char(3), "
                        "h text, i date, j timestamp, k timestamptz, l bytea, m boolean)"_s);
    auto s = connection->prepare(u"SELECT * FROM t"_s);
    const struct {
        const char *declared;
        FieldType type;
    } expected[] = {
        {"INTEGER", FieldType::Integer},   {"INTEGER", FieldType::Integer},       {"INTEGER", FieldType::Integer},
        {"NUMBER", FieldType::Float},      {"NUMBER", FieldType::Float},          {"VARCHAR2(12)", FieldType::String},
        {"CHAR(3)", FieldType::String},    {"CLOB", FieldType::Memo},             {"DATE", FieldType::DateTime},
        {"DATE", FieldType::DateTime},     {"DATE", FieldType::DateTime},         {"BLOB", FieldType::Blob},
        {"BOOLEAN", FieldType::Boolean},
    };
    ASSERT_EQ(s->columnCount(), std::ssize(expected));
    for (int c = 0; c < s->columnCount(); ++c) {
        SCOPED_TRACE(s->columnName(c).toStdString());
        EXPECT_EQ(s->declaredType(c), QLatin1String(expected[c].declared));
        EXPECT_EQ(talix::db::fieldTypeFromDeclared(s->declaredType(c)), expected[c].type);
    }
    EXPECT_EQ(talix::db::declaredLength(s->declaredType(5)), 12);
    EXPECT_EQ(s->columnName(12), u"M"_s);  // as Oracle names an unquoted column
    EXPECT_FALSE(s->step());
    // Text made by an expression is plain text, not a long one.
    auto expression = connection->prepare(u"SELECT h || 'x' AS hx FROM t"_s);
    EXPECT_EQ(talix::db::fieldTypeFromDeclared(expression->declaredType(0)), FieldType::String);
}

TEST_F(PgConnectionTest, TimestampsOfTheServerReadAsTheDaysTheyShow)
{
    const struct {
        const char *sql;
        QDateTime read;
    } cases[] = {
        {"SELECT timestamp '2024-02-29 13:05:09.123456'",
         QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9, 123), Qt::UTC)},
        {"SELECT timestamptz '2024-02-29 13:05:09.5+00'",
         QDateTime(QDate(2024, 2, 29), QTime(10, 5, 9, 500), Qt::UTC)},
        {"SELECT date '0044-03-15 BC'", QDateTime(QDate(-44, 3, 15), QTime(0, 0), Qt::UTC)},
        {"SELECT timestamp 'infinity'", QDateTime()},
    };
    connection->execute(u"SET TimeZone = 'America/Sao_Paulo'"_s);  // a zone's time reads as the wall clock shows it
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(scalar(QString::fromLatin1(c.sql), FieldType::DateTime).toDateTime(), c.read);
    }
}

// Behind Oracle's code, which the messages for the user are chosen by.
TEST_F(PgConnectionTest, RefusalsCarryTheServersTextBehindOraclesCode)
{
    connection->execute(u"CREATE TABLE t (a int PRIMARY KEY, b varchar(2) NOT NULL DEFAULT 'x' CHECK (b <> 'no'));"
                        u" CREATE TABLE c (a int REFERENCES t); INSERT INTO t VALUES (1); INSERT INTO c VALUES (1)"_s);
    const struct {
        const char *sql;
        const char *text;
        const char *sqlState;
    } cases[] = {
        {"SELECT * FROM missing_table", "ORA-00942: relation \"missing_table\" does not exist", "42P01"},
        {"SELECT missing_column FROM t", "ORA-00904: column \"missing_column\" does not exist", "42703"},
        {"INSERT INTO t VALUES (1)",
         "ORA-00001: duplicate key value violates unique constraint \"t_pkey\"\nKey (a)=(1) already exists.", "23505"},
        {"INSERT INTO t VALUES (2, NULL)", "ORA-01400: null value in column \"b\"", "23502"},
        {"INSERT INTO t VALUES (2, 'abc')", "ORA-12899: value too long for type character varying(2)", "22001"},
        {"INSERT INTO t VALUES (2, 'no')", "ORA-02290: new row for relation \"t\" violates check constraint", "23514"},
        {"INSERT INTO c VALUES (2)", "ORA-02291: insert or update on table \"c\" violates foreign key", "23503"},
        {"DELETE FROM t WHERE a = 1", "ORA-02292: update or delete on table \"t\" violates foreign key", "23503"},
        {"UPDATE t SET a = 3", "ORA-02292: update or delete on table \"t\" violates foreign key", "23503"},
        {"SELECT 1/0", "ORA-01476: division by zero", "22012"},
        {"SELECT 1::numeric(2)  * 1000::numeric(4) :: numeric(3)", "ORA-01438: numeric field overflow", "22003"},
        {"SELECT 'x'::int", "invalid input syntax for type integer", "22P02"},  // no code of Oracle's
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromLatin1(c.sql);
        for (const bool prepared : {true, false}) {
            try {
                if (prepared)
                    connection->prepare(sql)->step();
                else
                    connection->execute(sql);
                ADD_FAILURE() << "not refused";
            } catch (const talix::DatabaseError &e) {
                EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.text))) << e.message().toStdString();
                EXPECT_EQ(e.engineCode(), talix::db::pgSqlStateCode(c.sqlState));
            }
        }
    }
}

TEST(PgConnectionOpen, AnAddressThatFailsIsRefusedWithoutItsPassword)
{
    const QString addresses[] = {
        u"postgresql://someone:s3cret@127.0.0.1:1/talix"_s,
        u"postgresql://someone:s3cr%zzet@127.0.0.1:1/talix"_s,
        u"host=127.0.0.1 port=1 user=someone password=s3cret dbname=talix"_s,
        u"host=127.0.0.1 port=1 user=someone password s3cret"_s,
    };
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        try {
            PgConnection::open(address);
            ADD_FAILURE() << "connected";
        } catch (const talix::DatabaseError &e) {
            EXPECT_FALSE(e.message().contains(u"s3cr"_s)) << e.message().toStdString();
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
}

TEST_F(PgConnectionTest, ALockHeldByAnotherSessionEndsInBusyAfterTheLockTimeout)
{
    EXPECT_EQ(scalar(u"SHOW lock_timeout"_s).toString(), u"5s"_s);
    connection->execute(u"CREATE TABLE t (a int); INSERT INTO t VALUES (1)"_s);
    auto holder = database->connect();
    holder->beginTransaction();
    holder->execute(u"UPDATE t SET a = 2"_s);
    connection->setLockTimeout(100);
    for (const bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "executed");
        QElapsedTimer waited;
        waited.start();
        try {
            if (prepared)
                connection->prepare(u"UPDATE t SET a = 3"_s)->step();
            else
                connection->execute(u"UPDATE t SET a = 3"_s);
            ADD_FAILURE() << "no lock met";
        } catch (const talix::BusyError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(kBusy));
        }
        EXPECT_LT(waited.elapsed(), 3000);
    }
    holder->execute(u"ROLLBACK"_s);
    connection->execute(u"UPDATE t SET a = 3"_s);
    EXPECT_EQ(scalar(u"SELECT a FROM t"_s, FieldType::Integer).toLongLong(), 3);
}

TEST_F(PgConnectionTest, AReadOnlyStatementAdvancesNoSequence)
{
    connection->execute(u"CREATE SEQUENCE s"_s);
    EXPECT_THROW(connection->prepareReadOnly(u"SELECT nextval('s')"_s)->step(), talix::DatabaseError);
    EXPECT_EQ(scalar(u"SELECT nextval('s')"_s, FieldType::Integer).toLongLong(), 1);
}

TEST_F(PgConnectionTest, FunctionsAreLookedUpInTheServersCatalogue)
{
    connection->execute(u"CREATE SCHEMA \"TALIX_FIN\"; "
                        "CREATE FUNCTION \"TALIX_FIN\".\"PKG_X.FUNC\"() RETURNS int LANGUAGE sql AS 'SELECT 1'"_s);
    const std::pair<QString, bool> cases[] = {
        {u"TALIX_FIN.PKG_X.FUNC"_s, true}, {u"talix_fin.pkg_x.func"_s, false}, {u"TALIX_FIN.PKG_X.OTHER"_s, false},
        {u"lower"_s, true},                {u"NO_SUCH_FUNCTION"_s, false},
    };
    for (const auto &[name, found] : cases)
        EXPECT_EQ(connection->hasFunction(name), found) << name.toStdString();
    EXPECT_THROW(connection->registerFunction(u"F"_s, 0, [](const QVariantList &) { return QVariant(); }),
                 talix::Error);
}

} // namespace
