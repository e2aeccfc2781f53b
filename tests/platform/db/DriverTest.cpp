// What every engine driver must do alike, run against SQLite and PostgreSQL:
// the data layer reads both through the same interface and cannot tell them apart.
#include "tests/support/Engines.h"
#include "tests/support/PgTestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/Database.h"
#include "platform/db/SqliteConnection.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::Cell;
using talix::db::CellStore;
using talix::db::Connection;
using talix::db::FieldType;

namespace {

using talix::test::describe;
using talix::test::Engine;
using talix::test::engineName;

// gtest builds a new fixture for every test and every engine, so each run starts from an empty
// table t with the same seven column names on both engines. The tests can therefore share their
// SQL and differ only in the placeholder that param() writes.
class DriverTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == Engine::Sqlite) {
            connection = talix::db::SqliteConnection::open(u":memory:"_s);
            connection->execute(u"CREATE TABLE t (n NUMBER, i INTEGER, s VARCHAR2(30), m CLOB, d DATE, b BLOB, "
                                "f BOOLEAN)"_s);
            return;
        }
        TALIX_NEED_PG_SERVER();
        database.emplace();
        connection = database->connect();
        connection->execute(u"CREATE TABLE t (n numeric, i bigint, s varchar(30), m text, d timestamp, b bytea, "
                            "f boolean)"_s);
    }

    // The engine's placeholder for the n-th parameter.
    QString param(int n) const { return (GetParam() == Engine::Sqlite ? u"?"_s : u"$"_s) + QString::number(n); }

    // Steps once and reads the first column, which is enough for a count(*) since that gives one
    // row even over an empty table. The statement dies on return, so the check leaves no read open
    // on the connection that the caller goes on using.
    qint64 count(const QString &sql)
    {
        auto s = connection->prepare(sql);
        EXPECT_TRUE(s->step());
        return s->value(0, FieldType::Integer).toLongLong();
    }

    // Stays empty on SQLite. It is declared before connection because members are destroyed in
    // reverse order: the connection must close before the database it is connected to goes away.
    std::optional<talix::test::PgTestDatabase> database;
    std::unique_ptr<Connection> connection;
};

INSTANTIATE_TEST_SUITE_P(Engines, DriverTest, ::testing::Values(Engine::Sqlite, Engine::PostgreSql),
                         [](const auto &engine) { return engineName(engine.param); });

// One value's trip through a column. What is read may differ from what was bound, since the
// requested type converts: 42 bound to i and read as String is "42", while its stored type is
// still Integer.
struct RoundTrip {
    const char *column;
    QVariant bound;
    FieldType as;
    QVariant read;
    FieldType stored;  // what storedType says of the value
};

TEST_P(DriverTest, EveryFieldTypeComesBackAsBoundThroughValueAndCells)
{
    // The explicit length keeps all four bytes. Without it the constructor would stop at the first
    // zero byte and the blob would be empty, proving nothing about zeros inside the data.
    const QByteArray zeros("\0a\0\xff", 4);
    // 29 characters repeated 20 times make 580, far more than the 30 that column s holds, with
    // accented letters all through.
    const QString memo = u"Devolução do título à vista, "_s.repeated(20);
    // The 250 milliseconds must survive the trip, so a driver that keeps whole seconds fails this
    // case.
    const QDateTime withTime(QDate(2023, 12, 31), QTime(23, 59, 58, 250), Qt::UTC);
    const QDateTime leapDay = talix::db::naiveDateTime(QDate(2024, 2, 29));
    // The less obvious rows: 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour
    // through floating point would return ...992. An empty text comes back as NULL. Text "12" read
    // as Integer stays text, and -0.5 read as Integer is -1, not 0. A date read as Float is its
    // count of days from 30/12/1899, so 29/02/2024 is 45351. A value without a fraction is stored
    // as Integer, even 7.0 or a date at midnight; a time of day makes it Float.
    const RoundTrip cases[] = {
        {"n", QVariant(), FieldType::Float, QVariant(), FieldType::Unknown},
        {"i", 42, FieldType::Integer, qint64(42), FieldType::Integer},
        {"i", 42, FieldType::String, u"42"_s, FieldType::Integer},
        {"i", 42, FieldType::Float, 42.0, FieldType::Integer},
        {"i", qint64(9007199254740993), FieldType::Integer, qint64(9007199254740993), FieldType::Integer},
        {"n", 1234.56, FieldType::Float, 1234.56, FieldType::Float},
        {"n", 1234.56, FieldType::String, u"1234,56"_s, FieldType::Float},
        {"n", 0.1 + 0.2, FieldType::Float, 0.1 + 0.2, FieldType::Float},
        {"n", -0.5, FieldType::Integer, qint64(-1), FieldType::Float},
        {"n", 7.0, FieldType::Unknown, qint64(7), FieldType::Integer},
        {"n", 1e20, FieldType::Float, 1e20, FieldType::Float},
        {"s", u"Devolução à vista"_s, FieldType::String, u"Devolução à vista"_s, FieldType::String},
        {"s", u""_s, FieldType::String, QVariant(), FieldType::Unknown},
        {"s", u"12"_s, FieldType::Integer, u"12"_s, FieldType::String},
        {"m", memo, FieldType::Memo, memo, FieldType::String},
        {"d", QDate(2024, 2, 29), FieldType::DateTime, leapDay, FieldType::Integer},
        {"d", QDate(2024, 2, 29), FieldType::Float, 45351.0, FieldType::Integer},
        {"d", withTime, FieldType::DateTime, withTime, FieldType::Float},
        {"b", zeros, FieldType::Blob, zeros, FieldType::Blob},
        {"f", true, FieldType::Boolean, true, FieldType::Integer},
        {"f", false, FieldType::Boolean, false, FieldType::Integer},
    };
    for (const RoundTrip &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " bound " + describe(c.bound) + " read as " + talix::db::fieldTypeName(c.as));
        // Leaves the inserted row as the only one, so the SELECT below needs no condition and its
        // second step must find nothing.
        connection->execute(u"DELETE FROM t"_s);
        auto insert = connection->prepare(u"INSERT INTO t (%1) VALUES (%2)"_s.arg(QLatin1String(c.column), param(1)));
        insert->bind(1, c.bound);
        // step() tells whether there is a row to read, so an INSERT that succeeds still returns
        // false; its effect shows in rowsAffected().
        EXPECT_FALSE(insert->step());
        EXPECT_EQ(insert->rowsAffected(), 1);

        auto select = connection->prepare(u"SELECT %1 FROM t"_s.arg(QLatin1String(c.column)));
        ASSERT_TRUE(select->step());
        EXPECT_EQ(describe(select->value(0, c.as)), describe(c.read));
        EXPECT_EQ(select->storedType(0), c.stored);
        CellStore store;
        Cell cell;
        cell.kind = Cell::Blob;  // cells may come unset: it must be written whole
        // Reads the same current row a second time, now through the cell path, without stepping in
        // between. Both paths must agree with the same expected value. In the NULL case a driver
        // that merely skipped the cell would leave the Blob kind set above.
        select->readCells(&cell, &c.as, 1, store);
        EXPECT_EQ(describe(talix::db::cellValue(cell, c.as)), describe(c.read));
        EXPECT_FALSE(select->step());
    }
}

TEST_P(DriverTest, AStatementReadRowByRowLetsOthersRunInBetween)
{
    connection->execute(u"INSERT INTO t (i) VALUES (1); INSERT INTO t (i) VALUES (2); INSERT INTO t (i) VALUES (3)"_s);
    auto outer = connection->prepare(u"SELECT i FROM t ORDER BY i"_s);
    QList<qint64> read;
    // The outer SELECT is still in the middle of its rows while an UPDATE of the same table and a
    // third statement, inside count(), run on the same connection. The UPDATE changes n, not the i
    // that the rows are ordered by.
    while (outer->step()) {
        read.append(outer->value(0, FieldType::Integer).toLongLong());
        auto inner = connection->prepare(u"UPDATE t SET n = i * 10 WHERE i = %1"_s.arg(param(1)));
        inner->bind(1, read.last());
        EXPECT_FALSE(inner->step());
        // One row gets its n in each turn, so after the second turn both the count and read.size()
        // are 2. This shows that the write is visible at once, before the outer read ends.
        EXPECT_EQ(count(u"SELECT count(*) FROM t WHERE n IS NOT NULL"_s), read.size());
    }
    EXPECT_EQ(read, (QList<qint64>{1, 2, 3}));
}

// Text bound where the statement both compares it with a number and reads it
// back as a column, as a search by a code typed into a text box does.
TEST_P(DriverTest, ANumberBoundAsTextComparesWithANumberAndReadsBackAsText)
{
    connection->execute(u"INSERT INTO t (i, s) VALUES (11, 'onze'); INSERT INTO t (i, s) VALUES (12, 'doze')"_s);
    // arg() replaces both %1 marks with the same numbered placeholder, so one bind feeds the
    // column and the comparison. The driver must settle on a type for it that suits both uses.
    auto s = connection->prepare(u"SELECT s, %1 p FROM t WHERE i = %1"_s.arg(param(1)));
    for (const char *code : {"11", "12"}) {
        // The statement is prepared once and run for each code. The reset comes before the bind,
        // and on the first turn it meets a statement that has not run yet, which must be accepted
        // too.
        s->reset();
        s->bind(1, QString::fromLatin1(code));
        ASSERT_TRUE(s->step()) << code;
        EXPECT_EQ(s->value(0, FieldType::String).toString(), QString::fromLatin1(code) == u"11"_s ? u"onze"_s : u"doze"_s);
        EXPECT_EQ(s->value(1, FieldType::String).toString(), QString::fromLatin1(code));
        EXPECT_FALSE(s->step());
    }
}

TEST_P(DriverTest, ATransactionKeepsItsRowsOnlyWhenCommitted)
{
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        // Removes the row that the commit turn kept; otherwise the rollback turn would count 1
        // instead of 0.
        connection->execute(u"DELETE FROM t"_s);
        EXPECT_FALSE(connection->inTransaction());
        connection->beginTransaction();
        EXPECT_TRUE(connection->inTransaction());
        connection->execute(u"INSERT INTO t (i) VALUES (1)"_s);
        // The transaction was opened by a method but is ended by plain SQL, and inTransaction()
        // must still notice the end.
        connection->execute(commit ? u"COMMIT"_s : u"ROLLBACK"_s);
        EXPECT_FALSE(connection->inTransaction());
        EXPECT_EQ(count(u"SELECT count(*) FROM t"_s), commit ? 1 : 0);
    }
}

// A block of the module's statements is undone as a whole when one fails,
// inside a transaction (which goes on) or alone.
TEST_P(DriverTest, ABlockIsUndoneAsAWholeInOrOutOfATransaction)
{
    talix::db::Database module;
    // The module borrows the fixture's connection by raw pointer. It is local to the test, so it
    // is gone before the fixture releases the connection.
    module.SetHandle(connection.get());
    // The first INSERT is valid and the second cannot succeed, so a count of 0 afterwards shows
    // that the first was undone rather than never tried.
    const QString failing = u"BEGIN INSERT INTO T (I) VALUES (1); INSERT INTO NO_SUCH_TABLE VALUES (1); END;"_s;
    EXPECT_THROW(module.execute(failing), talix::DatabaseError);
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(count(u"SELECT count(*) FROM t"_s), 0);
    module.execute(u"BEGIN INSERT INTO T (I) VALUES (1); INSERT INTO T (I) VALUES (2); END;"_s);
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(count(u"SELECT count(*) FROM t"_s), 2);

    connection->beginTransaction();
    connection->execute(u"INSERT INTO t (i) VALUES (3)"_s);
    EXPECT_THROW(module.execute(failing), talix::DatabaseError);
    // PostgreSQL marks a whole transaction as failed after an error unless a savepoint is rolled
    // back, and COMMIT would then discard row 3. The final count of 3 is the two earlier rows plus
    // that one; a leftover from the failed block would make it 4.
    ASSERT_TRUE(connection->inTransaction());
    connection->execute(u"COMMIT"_s);
    EXPECT_EQ(count(u"SELECT count(*) FROM t"_s), 3);
}

TEST_P(DriverTest, AReadOnlyStatementReadsAndRefusesToWriteLeavingTheRowsAsTheyWere)
{
    connection->execute(u"INSERT INTO t (i) VALUES (1)"_s);
    // The order matters: the turn outside a transaction leaves one row for good, and the second
    // turn adds its own row and rolls it back.
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
        if (inTransaction) {
            connection->beginTransaction();
            connection->execute(u"INSERT INTO t (i) VALUES (2)"_s);
        }
        // Read-only statements run on the same connection, so inside the transaction they must see
        // its uncommitted row: 2 rows, against 1 when alone.
        auto reading = connection->prepareReadOnly(u"SELECT count(*) FROM t"_s);
        ASSERT_TRUE(reading->step());
        EXPECT_EQ(reading->value(0, FieldType::Integer).toLongLong(), inTransaction ? 2 : 1);
        for (const QString &write : {u"DELETE FROM t"_s, u"UPDATE t SET i = 5"_s, u"INSERT INTO t (i) VALUES (9)"_s}) {
            SCOPED_TRACE(write.toStdString());
            // Preparing and stepping stand in one block because an engine may refuse the write at
            // either moment.
            EXPECT_THROW(
                {
                    auto refused = connection->prepareReadOnly(write);
                    refused->step();
                },
                talix::DatabaseError);
        }
        // The transaction open before goes on, its own write kept and writable.
        EXPECT_EQ(connection->inTransaction(), inTransaction);
        connection->execute(u"UPDATE t SET n = 1"_s);
        // A DELETE that got through would leave nothing to count, and so would the UPDATE, which
        // moves every i to 5. A transaction left in a failed state would already have thrown at
        // the UPDATE above.
        EXPECT_EQ(count(u"SELECT count(*) FROM t WHERE i IN (1, 2) AND n = 1"_s), inTransaction ? 2 : 1);
        if (inTransaction)
            connection->execute(u"ROLLBACK"_s);
    }
}

} // namespace
