/*
 * Checks how a Database gets and lets go of its session, how transactions begin, end and fail on
 * it, and how SQLite files behave when opened, tuned and shared. Queries made without an owner
 * still reach the Database in scope, so they work on its session and inside its open transaction.
 * Work passed to runInTransaction is committed if it returns and rolled back if it or the commit
 * throws, after which a recovery callback runs and the error reaches the caller. The later tests
 * go below Database and use two connections to one file to show who waits for whom.
 */
#include "tests/support/EngineTestDatabase.h"
#include "tests/support/TestDatabase.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::Database;
using talix::db::Query;

namespace {

// The Database borrows the raw pointer, and the connection stays owned by the unique_ptr outside
// the block. Neither Close nor the destructor may end the session, which the last insert proves by
// using it again.
TEST(DatabaseTest, AdoptedHandleIsNeverClosed)
{
    auto connection = talix::db::SqliteConnection::open(u":memory:"_s);
    connection->execute(u"create table t(a number); insert into t values (1)"_s);
    {
        Database database;
        database.SetHandle(connection.get());
        Query q(nullptr);
        q.SQL().Add(u"select a from t"_s);
        q.Open();
        database.Close();  // closes its datasets, lets go of the handle
        EXPECT_FALSE(q.Active());
        EXPECT_FALSE(database.Connected());
    }
    connection->execute(u"insert into t values (2)"_s);  // still usable
}

// A Database constructed without a name already answers to a default one, and an unknown name
// gives nullptr instead of an error.
TEST(DatabaseTest, FoundByNameInAnyLetterCase)
{
    Database database;
    EXPECT_EQ(Database::find(u"DATA_BASE"_s), &database);
    EXPECT_EQ(Database::find(u"data_base"_s), &database);
    EXPECT_EQ(Database::find(u"outra"_s), nullptr);
}

// The query does find the Database, but that has neither a handle nor a factory to make one, so
// Open throws an error that names it.
TEST(DatabaseTest, AnUnconnectedDatabaseIsAClearError)
{
    Database database;
    Query q(nullptr);
    q.SQL().Add(u"select 1 from dual"_s);
    try {
        q.Open();
        // FAIL returns from the test instead of throwing, so the catch below does not swallow it.
        FAIL();
    } catch (const talix::Error &e) {
        EXPECT_EQ(e.message(), u"O banco de dados \"Data_Base\" não está conectado"_s);
    }
}

TEST(DatabaseTest, OpensItsOwnConnectionAndRunsAfterConnect)
{
    Database database;
    int connects = 0;
    database.ConnectionFactory = [] { return talix::db::SqliteConnection::open(u":memory:"_s); };
    database.AfterConnect = [&connects](Database &) { ++connects; };
    // Nothing opened the database beforehand: the first statement calls the factory and then
    // AfterConnect. The second has to reuse that connection, because another :memory: database
    // would be empty and have no table t.
    database.execute(u"create table t(a number)"_s);
    database.execute(u"insert into t values (1)"_s);
    EXPECT_EQ(connects, 1);
    database.SetHandle(nullptr);
}

// On the engine under test.
class Transactions : public ::testing::Test {
protected:
    void SetUp() override { TALIX_NEED_ENGINE_UNDER_TEST(); }
    talix::test::EngineTestDatabase db;
};

// The insert is not told about tx; being on the same session is enough to put it inside.
// Transactions do not nest, so a second StartTransaction throws, and the first goes on until tx
// leaves its scope.
TEST_F(Transactions, AreSharedByEveryDatasetAndRollBack)
{
    db.exec(u"create table t(a number)"_s);
    {
        talix::db::Transaction tx(db.database);
        Query insert(nullptr);
        insert.SQL().Add(u"insert into t values (:a)"_s);
        insert.ParamByName(u"a"_s)->SetAsInteger(1);
        insert.ExecSQL();
        EXPECT_EQ(db.scalar(u"select count(*) from t"_s).toInt(), 1);  // same session sees it
        EXPECT_THROW(db.database.StartTransaction(), talix::Error);
    }  // not committed: rolled back
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_EQ(db.scalar(u"select count(*) from t"_s).toInt(), 0);
}

TEST_F(Transactions, SavesRunInOneThatFailuresRollBack)
{
    db.exec(u"create table t(a number check (a > 0))"_s);
    // The table's check refuses values of 0 and below, so insert(-1) is a failure that can be
    // placed after a good insert.
    auto insert = [&](int a) {
        db.database.execute(u"insert into t values ("_s + QString::number(a) + u")"_s);
    };
    talix::db::runInTransaction(db.database, [&] { insert(1); insert(2); });
    EXPECT_FALSE(db.database.InTransaction());

    int recovered = 0;
    // The 3 is accepted and the -1 is not, so there is something to undo. The error still reaches
    // the caller after the recovery callback has run once.
    EXPECT_THROW(talix::db::runInTransaction(db.database, [&] { insert(3); insert(-1); }, [&] { ++recovered; }),
                 talix::Error);
    EXPECT_EQ(recovered, 1);
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_EQ(db.scalar(u"select count(*) from t"_s).toInt(), 2);  // the 3 went with the failure

    db.database.StartTransaction();  // a caller's transaction is joined and committed
    insert(4);
    talix::db::runInTransaction(db.database, [&] { insert(5); });
    EXPECT_FALSE(db.database.InTransaction());
    // Rows 1, 2, 4 and 5. The joined transaction is over as well, so a caller must not count on it
    // being open after runInTransaction.
    EXPECT_EQ(db.scalar(u"select count(*) from t"_s).toInt(), 4);

    // A commit the engine refuses (a key checked at the end) is rolled back like any failure.
    db.exec(u"create table parent(id number primary key);"
            u"create table child(parent_id number references parent(id) deferrable initially deferred)"_s);
    recovered = 0;
    // The deferred key lets the insert of 99 pass although parent is empty, so the work itself
    // succeeds and the error first comes from the commit. Recovery and rollback have to cover that
    // step too.
    EXPECT_THROW(talix::db::runInTransaction(
                     db.database, [&] { db.database.execute(u"insert into child values (99)"_s); }, [&] { ++recovered; }),
                 talix::Error);
    EXPECT_EQ(recovered, 1);
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_EQ(db.scalar(u"select count(*) from child"_s).toInt(), 0);
}

// A session whose ROLLBACK fails, over a real one.
class RefusingRollback final : public talix::db::Connection {
public:
    // Keeps a plain reference, so the engine must outlive this object.
    explicit RefusingRollback(talix::db::Connection &engine) : m_engine(engine) {}

    std::unique_ptr<talix::db::Statement> prepare(const QString &sql) override { return m_engine.prepare(sql); }
    std::unique_ptr<talix::db::Statement> prepareReadOnly(const QString &sql) override
    {
        return m_engine.prepareReadOnly(sql);
    }
    void execute(const QString &sql) override
    {
        // Just this exact text is refused; any other statement goes on to the engine, the failing
        // insert included.
        if (sql == u"ROLLBACK"_s)
            throw talix::DatabaseError(u"rollback refused"_s);
        m_engine.execute(sql);
    }
    bool inTransaction() const override { return m_engine.inTransaction(); }
    void beginTransaction() override { m_engine.beginTransaction(); }
    const talix::db::OracleDialect &dialect() const override { return m_engine.dialect(); }
    void registerFunction(const QString &name, int argumentCount, ScalarFunction function, bool deterministic) override
    {
        m_engine.registerFunction(name, argumentCount, std::move(function), deterministic);
    }
    bool hasFunction(const QString &name) const override { return m_engine.hasFunction(name); }

private:
    talix::db::Connection &m_engine;
};

// Two errors occur in a row: the check refuses -1, then the rollback that follows is refused as
// well. The caller must see the first, which tells what went wrong, and the recovery callback must
// still run.
TEST(DatabaseTest, AFailingRollbackLeavesTheFirstErrorToTheCaller)
{
    auto engine = talix::db::SqliteConnection::open(u":memory:"_s);
    engine->execute(u"create table t(a number check (a > 0))"_s);
    RefusingRollback session(*engine);
    Database database;
    database.SetHandle(&session);
    int recovered = 0;
    try {
        talix::db::runInTransaction(
            database, [&] { database.execute(u"insert into t values (-1)"_s); }, [&] { ++recovered; });
        FAIL() << "the insert went through";
    } catch (const talix::Error &e) {
        EXPECT_TRUE(e.message().contains(u"CHECK constraint failed"_s)) << e.what();
    }
    EXPECT_EQ(recovered, 1);
    database.SetHandle(nullptr);
}

TEST(DatabaseTest, BlocksRunRoutinesAndTheirCommitActsOnTheSession)
{
    talix::test::TestDatabase db;
    // On SQLite the schema and table form one quoted name with a dot in it, which is what
    // talix.log in the block is translated to once TALIX is set as a schema.
    db.exec(u"create table \"TALIX.LOG\"(v varchar2(10))"_s);
    db.connection().dialect().setSchemas({u"TALIX"_s});
    QStringList calls;
    db.connection().registerFunction(u"TALIX.PKG_LOG.GRAVA"_s, 1, [&calls](const QVariantList &args) {
        calls << args.value(0).toString();
        return QVariant();
    });
    // The transaction is started outside the block, and the COMMIT inside ends it, so no commit or
    // rollback is due afterwards.
    db.database.StartTransaction();
    Query block(nullptr);
    block.SQL().Add(u"BEGIN"_s);
    block.SQL().Add(u"  talix.pkg_log.grava(:v);"_s);
    block.SQL().Add(u"  INSERT INTO talix.log VALUES (:v);"_s);
    block.SQL().Add(u"  COMMIT;"_s);
    block.SQL().Add(u"END;"_s);
    // Set once for both places where :v stands: the routine's argument and the inserted value.
    block.ParamByName(u"v"_s)->SetAsString(u"ok"_s);
    block.ExecSQL();
    EXPECT_EQ(calls, QStringList{u"ok"_s});
    EXPECT_FALSE(db.database.InTransaction());  // the block committed
    EXPECT_EQ(db.scalar(u"select count(*) from talix.log"_s).toInt(), 1);
}

// The block has no COMMIT and no transaction was started around it, yet the valid first insert is
// undone when the NULL is refused.
TEST_F(Transactions, AFailingBlockLeavesNothingHalfWritten)
{
    db.exec(u"create table t(a number not null)"_s);
    EXPECT_THROW(db.database.execute(u"BEGIN INSERT INTO t VALUES (1); INSERT INTO t VALUES (NULL); END;"_s),
                 talix::DatabaseError);
    EXPECT_EQ(db.scalar(u"select count(*) from t"_s).toInt(), 0);
}

// SQLite itself can open such a file and complain only at the first read, so open has to touch the
// contents for the error to appear here and not in some later query.
TEST(DatabaseTest, AnUnreadableFileIsAClearError)
{
    const QString path = QDir::tempPath() + u"/talix-not-a-db.txt"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no database, just some text that is long enough to look like a header....");
    file.close();
    try {
        talix::db::SqliteConnection::open(path);
        FAIL();
    } catch (const talix::DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(u"not a database"_s)) << e.message().toStdString();
    }
    QFile::remove(path);
}

TEST(DatabaseTest, AFileGetsTheCacheAndMapItIsGivenOrTheDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Reads both settings back from the connection, since SQLite keeps them per connection. A
    // negative cache_size is a size in KiB, a positive one a number of pages; mmap_size is in
    // bytes.
    const auto sizes = [](talix::db::SqliteConnection &c) {
        auto cache = c.prepare(u"PRAGMA cache_size"_s);
        auto map = c.prepare(u"PRAGMA mmap_size"_s);
        cache->step();
        map->step();
        return std::pair{cache->value(0, talix::db::FieldType::Integer).toLongLong(),
                         map->value(0, talix::db::FieldType::Integer).toLongLong()};
    };
    const QString path = dir.filePath(u"talix.db"_s);
    auto defaults = talix::db::SqliteConnection::open(path);
    EXPECT_EQ(sizes(*defaults), std::pair(-(talix::db::SqliteMemory::kCacheBound / 1024), talix::db::SqliteMemory::kMapBound));
    // 8 << 20 is 8388608 bytes, or 8192 KiB, hence -8192. A map of 0 turns memory mapping off.
    auto given = talix::db::SqliteConnection::open(path, {8 << 20, 0});
    EXPECT_EQ(sizes(*given), std::pair(qint64(-8192), qint64(0)));
}

// Two stations on one database file, the second one not waiting at all.
class TwoStations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        first = talix::db::SqliteConnection::open(dir.filePath(u"talix.db"_s));
        first->execute(u"create table t(a number); insert into t values (1)"_s);
        second = talix::db::SqliteConnection::open(dir.filePath(u"talix.db"_s));
        // With no timeout a held lock is reported at once, so the tests neither wait nor depend on
        // timing.
        second->setBusyTimeout(0);
    }
    // The statement ends with the call, so no read stays open to hold the next one to an older
    // snapshot.
    QVariant read(talix::db::Connection &connection)
    {
        auto statement = connection.prepare(u"select a from t"_s);
        return statement->step() ? statement->value(0, talix::db::FieldType::Integer) : QVariant();
    }

    // Declared before the connections, so both are closed before the directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<talix::db::SqliteConnection> first;
    std::unique_ptr<talix::db::SqliteConnection> second;
};

TEST_F(TwoStations, ATransactionTakesTheWriteLockAsItBeginsAndAnotherWriterHearsTheDatabaseIsBusy)
{
    Database database;
    database.SetHandle(first.get());
    database.StartTransaction();
    try {
        // The first station has written nothing yet. A plain SQLite BEGIN would let both in and
        // put off the conflict until the first write; here the second is turned away before it has
        // done any work.
        second->beginTransaction();
        FAIL() << "two stations write at once";
    } catch (const talix::BusyError &e) {
        EXPECT_EQ(e.message(), u"O banco de dados está ocupado com o trabalho de outra estação. Tente novamente."_s);
    }
    database.Rollback();
    second->beginTransaction();
    second->execute(u"ROLLBACK"_s);
}

TEST_F(TwoStations, AReaderGoesOnWithTheCommittedRowsWhileTheOtherWrites)
{
    // With a rollback journal this would shut readers out too. In WAL mode it blocks just other
    // writers, so the read below gives the committed 1 and, after the commit, 2.
    first->execute(u"BEGIN EXCLUSIVE"_s);
    first->execute(u"update t set a = 2"_s);
    EXPECT_EQ(read(*second).toInt(), 1);
    first->execute(u"COMMIT"_s);
    EXPECT_EQ(read(*second).toInt(), 2);
}

} // namespace
