/*
 * Runs a cached-update query against the engine under test and checks what stays in memory, what
 * reaches the table, and what becomes of both when applying fails. The fixture opens a query on
 * three rows; a test changes them through it, then compares the query's own rows with the stored
 * ones, read back by a second query that has no part in the cache. Changes pass through Post or
 * Delete into the cache, ApplyUpdates sends them with the update object's statements, and
 * CommitUpdates ends their pending state. That last call has to follow a successful apply, since
 * until then the cache is what a retry works from.
 */
#include "tests/support/EngineTestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/UpdateSQL.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using talix::db::Query;
using talix::db::UpdateSQL;

namespace {

class CachedUpdates : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.exec(u"create table conta (id number primary key, nome varchar2(20) not null, saldo number);"
                u"insert into conta values (1, 'um', 10), (2, 'dois', 20), (3, 'tres', 30);"_s);
        // The tests rely on this order: after Open the cursor is on id 1, Next goes to 2 and Last
        // to 3.
        q.SQL().Add(u"select id, nome, saldo from conta order by id"_s);
        q.SetCachedUpdates(true);
        // The set list takes the new key and the where clause the key as read: for id 1 changed to
        // 10 they are 10 and 1. With :id in both places no row would match.
        upd.ModifySQL().Add(u"update conta set id = :id, nome = :nome, saldo = :saldo where id = :OLD_ID"_s);
        upd.InsertSQL().Add(u"insert into conta (id, nome, saldo) values (:id, :nome, :saldo)"_s);
        upd.DeleteSQL().Add(u"delete conta where id = :OLD_ID"_s);
        q.SetUpdateObject(&upd);
        q.Open();
    }

    // Reads the stored rows through a query of its own, so unapplied changes in q don't show. A
    // null saldo leaves nothing after its colon, as in "4:quatro:".
    QString table()
    {
        Query t(nullptr);
        t.SQL().Add(u"select id || ':' || nome || ':' || saldo from conta order by id"_s);
        t.Open();
        QStringList rows;
        for (; !t.Eof(); t.Next())
            rows << t.Fields(0)->AsString();
        return rows.join(u' ');
    }

    // Declared first and so destroyed last: q is gone before the database it reads.
    talix::test::EngineTestDatabase db;
    Query q{nullptr};
    UpdateSQL upd;
};

TEST_F(CachedUpdates, ChangesStayInTheCacheUntilApplied)
{
    q.Edit();
    q.FieldByName(u"ID"_s)->SetAsInteger(10);  // a key change finds the row by its old key
    q.FieldByName(u"SALDO"_s)->SetAsFloat(11);
    q.Post();
    q.Append();
    q.FieldByName(u"ID"_s)->SetAsInteger(4);
    q.FieldByName(u"NOME"_s)->SetAsString(u"quatro"_s);
    q.Post();
    // Post leaves the cursor on the new row 4, so the row to delete has to be looked up.
    q.Locate(u"ID"_s, 2);
    q.Delete();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(table(), u"1:um:10 2:dois:20 3:tres:30"_s);

    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    // All three kinds of change arrived: 1 became 10 with saldo 11, 4 is new and 2 is gone. The
    // ids sort as numbers, so 10 comes last.
    EXPECT_EQ(table(), u"3:tres:30 4:quatro: 10:um:11"_s);
}

TEST_F(CachedUpdates, AFailedApplyLeavesTheCacheAndTheDatabaseAsTheyWere)
{
    q.Edit();
    q.FieldByName(u"SALDO"_s)->SetAsFloat(99);
    q.Post();
    q.Append();
    q.FieldByName(u"ID"_s)->SetAsInteger(5);  // NOME missing: the insert fails
    q.Post();

    auto &database = db.database;
    database.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), talix::DatabaseError);
    // The caller started this transaction, so the failed apply leaves it open for the caller to
    // roll back.
    EXPECT_TRUE(database.InTransaction());
    database.Rollback();

    EXPECT_TRUE(q.UpdatesPending());
    // The three rows read plus the appended one, which stays in the query although its insert
    // failed.
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(table(), u"1:um:10 2:dois:20 3:tres:30"_s);

    // Mended, the same cache applies.
    q.Edit();
    // The cursor is still on row 5, so the missing name goes there. The 99 for row 1 is still
    // cached too and goes out in the same apply.
    q.FieldByName(u"NOME"_s)->SetAsString(u"cinco"_s);
    q.Post();
    talix::db::runInTransaction(database, [&] { q.ApplyUpdates(); });
    // Comes after the transaction has committed: had that failed, the cache would still hold the
    // changes for another try.
    q.CommitUpdates();
    EXPECT_EQ(table(), u"1:um:99 2:dois:20 3:tres:30 5:cinco:"_s);
}

// The insert fails on key 1, and the valid change of saldo to 1 must not be stored either. No
// transaction may stay open behind the failure.
TEST_F(CachedUpdates, ApplyOutsideATransactionWritesAllOrNothing)
{
    q.Edit();
    q.FieldByName(u"SALDO"_s)->SetAsFloat(1);
    q.Post();
    q.Append();
    q.FieldByName(u"ID"_s)->SetAsInteger(1);  // duplicate key
    q.FieldByName(u"NOME"_s)->SetAsString(u"dup"_s);
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), talix::DatabaseError);
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_EQ(table(), u"1:um:10 2:dois:20 3:tres:30"_s);
}

// Undoes one change of each kind: um gets its name back, row 7 goes, and dois returns to its place
// between the others.
TEST_F(CachedUpdates, CancelUpdatesRestoresEveryRow)
{
    q.Edit();
    q.FieldByName(u"NOME"_s)->SetAsString(u"UM"_s);
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName(u"ID"_s)->SetAsInteger(7);
    q.FieldByName(u"NOME"_s)->SetAsString(u"sete"_s);
    q.Post();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    QStringList names;
    for (q.First(); !q.Eof(); q.Next())
        names << q.FieldByName(u"NOME"_s)->AsString();
    EXPECT_EQ(names, (QStringList{u"um"_s, u"dois"_s, u"tres"_s}));
}

// Field reads keep following the current row when rows come and go around it.
TEST_F(CachedUpdates, FieldsReadTheCurrentRowAfterEveryChangeToTheRows)
{
    // Fills and posts a row that the caller has already begun with Append or Insert.
    const auto add = [](Query &rows, int id, const QString &nome) {
        rows.FieldByName(u"ID"_s)->SetAsInteger(id);
        rows.FieldByName(u"NOME"_s)->SetAsString(nome);
        rows.Post();
    };
    // Each case starts on um. A delete moves the cursor to the following row, or to the one before
    // when the last is deleted: from dois to tres, from tres to dois. In "delete undone" um comes
    // back above the cursor, which stays on dois, now record 2.
    const struct {
        const char *what;
        std::function<void(Query &)> steps;
        QString current;
    } cases[] = {
        {"append", [&](Query &rows) { rows.Append(); add(rows, 4, u"quatro"_s); }, u"quatro"_s},
        {"insert before the second", [&](Query &rows) { rows.Next(); rows.Insert(); add(rows, 5, u"cinco"_s); }, u"cinco"_s},
        {"insert cancelled", [](Query &rows) { rows.Next(); rows.Insert(); rows.Cancel(); }, u"dois"_s},
        {"delete in the middle", [](Query &rows) { rows.Next(); rows.Delete(); }, u"tres"_s},
        {"delete the last", [](Query &rows) { rows.Last(); rows.Delete(); }, u"dois"_s},
        {"delete undone", [](Query &rows) { rows.Delete(); rows.CancelUpdates(); }, u"dois"_s},
        {"insert undone", [&](Query &rows) { rows.Insert(); add(rows, 6, u"seis"_s); rows.CancelUpdates(); }, u"um"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Reopening drops what the previous case left in the cache; "delete the last" could not
        // end on dois if the earlier delete of dois still held.
        q.Close();
        q.Open();
        c.steps(q);
        const int nome = q.FieldByName(u"NOME"_s)->Index();
        EXPECT_EQ(q.FieldByName(u"NOME"_s)->AsString(), c.current);
        // RecNo counts from 1 and valueAt from 0. Reading both ways shows that the field and the
        // cursor mean the same row.
        EXPECT_EQ(q.valueAt(q.RecNo() - 1, nome).toString(), c.current);
    }
}

// OldValue stays at the 10 read from the table through a posted 1 and a typed 2. Cancel drops just
// the edit in progress, so the value goes back to 1, not to 10.
TEST_F(CachedUpdates, OldValueIsTheValueAsRead)
{
    q.Edit();
    q.FieldByName(u"SALDO"_s)->SetAsFloat(1);
    q.Post();
    q.Edit();
    q.FieldByName(u"SALDO"_s)->SetAsFloat(2);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"SALDO"_s)->OldValue().toDouble(), 10.0);
    q.Cancel();
    EXPECT_DOUBLE_EQ(q.FieldByName(u"SALDO"_s)->AsFloat(), 1.0);
}

// Row 8 was not in the database yet, so deleting it takes the insert out of the cache and adds no
// delete.
TEST_F(CachedUpdates, InsertThenDeleteLeavesNothingToApply)
{
    q.Append();
    q.FieldByName(u"ID"_s)->SetAsInteger(8);
    q.FieldByName(u"NOME"_s)->SetAsString(u"oito"_s);
    q.Post();
    q.Delete();
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(CachedUpdates, ScrollingPostsATypedRowAndCancelsAnUntouchedOne)
{
    q.Append();
    q.First();  // nothing typed: the new row goes away
    EXPECT_EQ(q.RecordCount(), 3);
    // This time a value is typed, so Next posts the edit and the change is pending.
    q.Edit();
    q.FieldByName(u"NOME"_s)->SetAsString(u"mudado"_s);
    q.Next();
    EXPECT_TRUE(q.UpdatesPending());
}

TEST(InMemoryTable, CommentOnlyUpdateObjectKeepsRowsOutOfTheDatabase)
{
    TALIX_NEED_ENGINE_UNDER_TEST();
    talix::test::EngineTestDatabase db;
    Query criteria(nullptr, u"Data_base"_s);
    // The condition 1 = 0 yields the columns without a row, so the rows counted below come from
    // Append alone.
    criteria.SQL().SetLines({u"select  rpad(' ',2) conector, "_s, u"           rpad(' ',30) campo,"_s,
                             u"           rpad(' ',40) valor1"_s, u"    from dual"_s, u"where 1 = 0"_s});
    UpdateSQL comments;
    comments.ModifySQL().Add(u"/* inserido para permitir alterar */"_s);
    comments.InsertSQL().Add(u"/* inserido para permitir inserir */"_s);
    comments.DeleteSQL().Add(u"/* inserido para permitir excluir */"_s);
    criteria.SetCachedUpdates(true);
    criteria.SetUpdateObject(&comments);
    criteria.DeclareField(u"CAMPO"_s, talix::db::FieldType::String);
    criteria.Open();
    EXPECT_TRUE(criteria.IsEmpty());
    criteria.Append();
    criteria.FieldByName(u"CAMPO"_s)->SetAsString(u"NOME"_s);
    criteria.Post();
    criteria.Append();
    criteria.FieldByName(u"CAMPO"_s)->SetAsString(u"VALOR"_s);
    criteria.Post();
    // The statements hold nothing but a comment, so applying changes nothing in the database, and
    // the two posted rows stay in the query afterwards.
    criteria.ApplyUpdates();
    criteria.CommitUpdates();
    EXPECT_EQ(criteria.RecordCount(), 2);
    criteria.First();
    EXPECT_EQ(criteria.FieldByName(u"CAMPO"_s)->AsString(), u"NOME"_s);
}

} // namespace

namespace {

// A row changed in the database by someone else is shown as stored: the edit
// in progress and its cached change are gone, and nothing is written back.
TEST_F(CachedUpdates, ARefreshedRowShowsTheStoredValuesAndWritesNothing)
{
    // Prepares two layers for the refresh to drop: a posted 99 in the cache and a name still being
    // typed.
    q.Edit();
    q.FieldByName(u"SALDO"_s)->SetAsFloat(99);
    q.Post();
    q.Edit();
    q.FieldByName(u"NOME"_s)->SetAsString(u"digitado"_s);
    db.exec(u"update conta set nome = 'UM', saldo = 15 where id = 1"_s);
    int edits = 0;
    q.BeforePost = [&edits](talix::db::DataSet &) { ++edits; };
    // The callback is asked field by field for the stored value; nullopt, here for ID, supplies
    // none.
    q.RefreshRecord([](const talix::db::Field &f) -> std::optional<QVariant> {
        if (f.FieldName().compare(u"NOME"_s, Qt::CaseInsensitive) == 0)
            return QVariant(u"UM"_s);
        if (f.FieldName().compare(u"SALDO"_s, Qt::CaseInsensitive) == 0)
            return QVariant(15);
        return std::nullopt;
    });
    EXPECT_EQ(q.State(), talix::db::DataSetState::Browse);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName(u"NOME"_s)->AsString(), u"UM"_s);
    EXPECT_EQ(q.FieldByName(u"SALDO"_s)->AsFloat(), 15);
    // A refresh that posted the open edit before replacing it would have counted 1.
    EXPECT_EQ(edits, 0);
    // Nothing is left to send: had the cached 99 survived, row 1 would no longer show 15.
    q.ApplyUpdates();
    EXPECT_EQ(table(), u"1:UM:15 2:dois:20 3:tres:30"_s);
}

} // namespace
