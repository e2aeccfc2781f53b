#include "tests/support/EngineTestDatabase.h"

#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/text/Format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::DataSet;
using talix::db::FieldType;
using talix::db::Query;

namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.exec(u"create table \"TALIX_FIN.TITULO\" (ID NUMBER primary key, NOME VARCHAR2(40), VALOR NUMBER, "
                u"VENC DATE, OBS CLOB, QTD INTEGER);"
                u"insert into \"TALIX_FIN.TITULO\" values (1, 'Alfa', 100.5, "_s
                + db.day(QDate(2025, 12, 9), QTime(12, 0)) + u", 'memo 1', 3);"
                  u"insert into \"TALIX_FIN.TITULO\" values (2, 'beta', NULL, "_s
                + db.day(QDate(2025, 12, 10)) + u", NULL, NULL);"
                  u"insert into \"TALIX_FIN.TITULO\" values (3, 'Gama', 1234.567, NULL, 'x', 1);"_s);
    }

    std::unique_ptr<Query> open(const QString &sql)
    {
        auto q = std::make_unique<Query>(nullptr, u"data_base"_s);  // the name in any letter case
        q->SQL().Add(sql);
        q->Open();
        return q;
    }

    talix::test::EngineTestDatabase db{{u"TALIX_FIN"_s}};
};

TEST_F(QueryTest, FieldsTakeTheirTypesFromTheDeclaredColumns)
{
    auto q = open(u"select t.*, t.valor * 2 dobro from talix_fin.titulo t order by id"_s);
    EXPECT_EQ(q->FieldByName(u"id"_s)->DataType(), FieldType::Float);
    EXPECT_EQ(q->FieldByName(u"NOME"_s)->DataType(), FieldType::String);
    EXPECT_EQ(q->FieldByName(u"VENC"_s)->DataType(), FieldType::DateTime);
    EXPECT_EQ(q->FieldByName(u"OBS"_s)->DataType(), FieldType::Memo);
    EXPECT_EQ(q->FieldByName(u"QTD"_s)->DataType(), FieldType::Integer);
    EXPECT_EQ(q->FieldByName(u"DOBRO"_s)->DataType(), FieldType::Float);  // from its values
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(q->FieldByName(u"VENC"_s)->AsDateTime(), QDateTime(QDate(2025, 12, 9), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(q->FieldByName(u"NOME"_s)->AsString(), u"Alfa"_s);
    EXPECT_THROW(q->FieldByName(u"NADA"_s), talix::Error);
    EXPECT_EQ(q->FindField(u"NADA"_s), nullptr);
}

TEST_F(QueryTest, DeclaredTypeWinsForAnExpressionColumn)
{
    Query q(nullptr);
    q.SQL().Add(u"select max(venc) ultimo, count(*) n from talix_fin.titulo"_s);
    q.DeclareField(u"ULTIMO"_s, FieldType::DateTime);
    q.Open();
    EXPECT_EQ(q.FieldByName(u"ULTIMO"_s)->AsDateTime().date(), QDate(2025, 12, 10));
    EXPECT_EQ(q.FieldByName(u"N"_s)->DataType(), FieldType::Integer);
}

TEST_F(QueryTest, ParametersByNameAndPositionOneValuePerName)
{
    Query q(nullptr);
    q.SQL().Add(u"select id from talix_fin.titulo"_s);
    q.SQL().Add(u" where (id = :id or :id is null) and nome <> :nome order by id"_s);
    ASSERT_EQ(q.Params().Count(), 2);
    EXPECT_EQ(q.Params()[0]->Name(), u"id"_s);
    q.ParamByName(u"ID"_s)->SetAsFloat(2);
    q.Params()[1]->SetAsString(u"x"_s);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(0)->AsInteger(), 2);

    q.Close();
    q.ParamByName(u"id"_s)->Clear();  // NULL: every row
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_THROW(q.ParamByName(u"outro"_s), talix::Error);
}

TEST_F(QueryTest, ParameterValuesSurviveAChangeOfTheSqlByName)
{
    Query q(nullptr);
    q.SQL().Add(u"select id from talix_fin.titulo where id >= :id"_s);
    q.ParamByName(u"id"_s)->SetAsInteger(3);
    q.SQL().Add(u" and nome like :n"_s);
    EXPECT_EQ(q.ParamByName(u"id"_s)->AsInteger(), 3);
    EXPECT_TRUE(q.ParamByName(u"n"_s)->IsNull());
    q.ParamByName(u"n"_s)->SetAsString(u"G%"_s);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(QueryTest, NavigationEofBofRecNoLocateAndBookmarks)
{
    auto q = open(u"select id, nome from talix_fin.titulo order by id"_s);
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    std::vector<qint64> seen;
    for (q->First(); !q->Eof(); q->Next())
        seen.push_back(q->FieldByName(u"ID"_s)->AsInteger());
    EXPECT_EQ(seen, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(q->RecNo(), 3);
    q->Prior();
    EXPECT_EQ(q->RecNo(), 2);
    const auto mark = q->GetBookmark();
    EXPECT_TRUE(q->Locate(u"NOME"_s, u"BETA"_s, {.caseInsensitive = true}));
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_TRUE(q->Locate(u"nome"_s, u"Ga"_s, {.partialKey = true}));
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_FALSE(q->Locate(u"ID;NOME"_s, QVariantList{1, u"Gama"_s}));
    EXPECT_TRUE(q->Locate(u"ID;NOME"_s, QVariantList{1, u"Alfa"_s}));
    q->GotoBookmark(mark);
    EXPECT_EQ(q->FieldByName(u"ID"_s)->AsInteger(), 2);
}

TEST_F(QueryTest, EmptyResultIsEofAndBof)
{
    auto q = open(u"select id from talix_fin.titulo where 1 = 0"_s);
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->RecNo(), 0);
    EXPECT_TRUE(q->Fields(0)->IsNull());
}

TEST_F(QueryTest, EventsComeInThePlatformsOrder)
{
    Query q(nullptr);
    q.SQL().Add(u"select id, nome from talix_fin.titulo order by id"_s);
    q.SetCachedUpdates(true);
    QStringList log;
    auto record = [&log](const char *name) { return [&log, name](DataSet &) { log << QString::fromLatin1(name); }; };
    q.BeforeOpen = record("BeforeOpen");
    q.AfterOpen = record("AfterOpen");
    q.BeforeScroll = record("BeforeScroll");
    q.AfterScroll = record("AfterScroll");
    q.BeforeInsert = record("BeforeInsert");
    q.OnNewRecord = [&log](DataSet &ds) {
        log << u"OnNewRecord"_s;
        ds.FieldByName(u"NOME"_s)->SetAsString(u"novo"_s);
    };
    q.AfterInsert = record("AfterInsert");
    q.BeforePost = record("BeforePost");
    q.AfterPost = record("AfterPost");
    q.BeforeEdit = record("BeforeEdit");
    q.AfterEdit = record("AfterEdit");
    q.BeforeCancel = record("BeforeCancel");
    q.AfterCancel = record("AfterCancel");
    q.BeforeDelete = record("BeforeDelete");
    q.AfterDelete = record("AfterDelete");
    q.BeforeClose = record("BeforeClose");
    q.AfterClose = record("AfterClose");

    q.Open();
    q.Next();
    q.Append();
    EXPECT_FALSE(q.Modified());  // values given by OnNewRecord do not count as typed
    q.Post();
    q.Edit();
    q.Cancel();
    q.Append();
    q.Cancel();  // dropping the new row scrolls
    q.Delete();
    q.Close();
    EXPECT_EQ(log.join(u' '),
              u"BeforeOpen AfterOpen AfterScroll BeforeScroll AfterScroll BeforeInsert BeforeScroll OnNewRecord "
              u"AfterInsert AfterScroll BeforePost AfterPost BeforeEdit AfterEdit BeforeCancel AfterCancel "
              u"BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll BeforeCancel AfterCancel AfterScroll "
              u"BeforeDelete BeforeScroll AfterDelete AfterScroll BeforeClose AfterClose"_s);
}

TEST_F(QueryTest, FieldFormatsAndTextConversion)
{
    auto q = open(u"select id, valor, venc from talix_fin.titulo order by id"_s);
    talix::db::Field *valor = q->FieldByName(u"VALOR"_s);
    valor->DisplayFormat = u",0.00"_s;
    q->Last();
    EXPECT_EQ(valor->DisplayText(), u"1.234,57"_s);
    EXPECT_EQ(valor->Text(), u"1234,567"_s);
    q->First();
    EXPECT_EQ(q->FieldByName(u"VENC"_s)->DisplayText(), u"09/12/2025 12:00:00"_s);
    q->Next();
    EXPECT_EQ(valor->DisplayText(), u""_s);  // NULL shows nothing
    EXPECT_EQ(valor->AsFloat(), 0.0);
}

TEST_F(QueryTest, OnValidateSeesTheNewValueAndCanRefuseIt)
{
    auto q = open(u"select id, valor, nome from talix_fin.titulo order by id"_s);
    q->SetCachedUpdates(false);
    talix::db::Field *valor = q->FieldByName(u"VALOR"_s);
    int changes = 0;
    valor->OnValidate = [](talix::db::Field &f) {
        if (f.AsFloat() < 0)
            throw talix::Error(u"Valor negativo"_s);
    };
    valor->OnChange = [&changes](talix::db::Field &) { ++changes; };
    EXPECT_THROW(valor->SetAsFloat(1), talix::Error);  // not in edit state
    // A query without an update object is read-only.
    EXPECT_THROW(q->Edit(), talix::Error);
    q->SetCachedUpdates(true);
    q->Edit();
    EXPECT_THROW(valor->SetAsFloat(-1), talix::Error);
    EXPECT_DOUBLE_EQ(valor->AsFloat(), 100.5);
    valor->SetText(u"2,5"_s);
    EXPECT_DOUBLE_EQ(valor->AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(valor->OldValue().toDouble(), 100.5);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(valor->SetText(u"abc"_s), talix::Error);
    q->FieldByName(u"NOME"_s)->SetAsString(u""_s);
    EXPECT_TRUE(q->FieldByName(u"NOME"_s)->IsNull());  // no empty text, as in Oracle
}

TEST_F(QueryTest, CalculatedFieldsFollowTheRowAndItsEdits)
{
    Query q(nullptr);
    q.SQL().Add(u"select id, valor from talix_fin.titulo order by id"_s);
    q.SetCachedUpdates(true);
    q.DeclareField(u"DOBRO"_s, FieldType::Float, true);
    q.OnCalcFields = [](DataSet &ds) {
        ds.FieldByName(u"DOBRO"_s)->SetAsFloat(ds.FieldByName(u"VALOR"_s)->AsFloat() * 2);
    };
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName(u"DOBRO"_s)->AsFloat(), 201.0);
    EXPECT_DOUBLE_EQ(q.valueAt(2, q.FieldByName(u"DOBRO"_s)->Index()).toDouble(), 2469.134);
    q.Edit();
    q.FieldByName(u"VALOR"_s)->SetAsFloat(1);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"DOBRO"_s)->AsFloat(), 2.0);
}

TEST_F(QueryTest, CalculatedFieldsWithoutAHandlerReadNullOnEveryRow)
{
    db.exec(u"insert into \"TALIX_FIN.TITULO\" (ID, NOME, VALOR, VENC, QTD) with recursive n(i) as "
            u"(select 4 union all select i + 1 from n where i < 3000) select i, 'n', i * 1.5, "_s
            + db.day(QDate(2025, 12, 9)) + u", i from n"_s);
    Query q(nullptr);
    q.DeclareField(u"ROTULO"_s, FieldType::String, true);
    q.DeclareField(u"DOBRO"_s, FieldType::Float, true);
    // A wider result first, so that the rows land on memory that held values.
    q.SQL().Add(u"select id, valor, venc, qtd, valor from talix_fin.titulo order by id"_s);
    q.Open();
    q.SQL().Clear();
    q.SQL().Add(u"select id, nome from talix_fin.titulo order by id"_s);
    q.Open();
    int valued = 0;
    for (int row = 0; row < q.RecordCount(); ++row)
        for (const QString &name : {u"ROTULO"_s, u"DOBRO"_s})
            valued += q.valueAt(row, q.FieldByName(name)->Index()).isNull() ? 0 : 1;
    EXPECT_EQ(q.RecordCount(), 3000);
    EXPECT_EQ(valued, 0);
    EXPECT_EQ(q.FieldByName(u"NOME"_s)->AsString(), u"Alfa"_s);
}

// What the engine stores (integer, real, text, blob, null) read into each field type.
TEST_F(QueryTest, EveryStoredKindReadsAsItsFieldType)
{
    const QDateTime noon(QDate(2025, 12, 9), QTime(12, 0), Qt::UTC);
    const struct {
        QString expression;
        FieldType type;
        QVariant expected;
    } cases[] = {
        {u"2"_s, FieldType::Float, 2.0},
        {u"2.5"_s, FieldType::Float, 2.5},
        {u"null"_s, FieldType::Float, QVariant()},
        {u"3"_s, FieldType::Integer, qint64(3)},
        {u"2.6"_s, FieldType::Integer, qint64(3)},
        {u"null"_s, FieldType::Integer, QVariant()},
        {u"46000"_s, FieldType::DateTime, QDateTime(QDate(2025, 12, 9), QTime(0, 0), Qt::UTC)},
        {u"46000.5"_s, FieldType::DateTime, noon},
        {u"'2025-12-09T12:00:00'"_s, FieldType::DateTime, noon},
        {u"'não é data'"_s, FieldType::DateTime, QVariant()},
        {u"7"_s, FieldType::String, u"7"_s},
        {u"3.0"_s, FieldType::String, u"3"_s},
        {u"'Comércio'"_s, FieldType::String, u"Comércio"_s},
        {u"null"_s, FieldType::String, QVariant()},
        {u"'12'"_s, FieldType::Float, u"12"_s},
    };
    QStringList columns;
    Query q(nullptr);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        columns << cases[i].expression + u" c"_s + QString::number(i);
        q.DeclareField(u"C"_s + QString::number(i), cases[i].type);
    }
    q.SQL().Add(u"select "_s + columns.join(u", "_s) + u" from talix_fin.titulo where id = 1"_s);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].expression.toStdString());
        const QVariant value = q.Fields(i)->Value();
        EXPECT_EQ(value.isNull(), cases[i].expected.isNull());
        if (!cases[i].expected.isNull()) {
            EXPECT_EQ(value.typeId(), cases[i].expected.typeId());
            EXPECT_EQ(value, cases[i].expected);
        }
    }
}

// A field reads the same whether its row is being browsed or edited.
TEST_F(QueryTest, FieldsReadAlikeWhileBrowsingAndEditing)
{
    auto q = std::make_unique<Query>(nullptr);
    q->SQL().Add(u"select venc, valor from talix_fin.titulo where id = 1"_s);
    q->SetCachedUpdates(true);  // editable
    q->Open();
    const talix::db::Field &venc = *q->FieldByName(u"VENC"_s);
    const talix::db::Field &valor = *q->FieldByName(u"VALOR"_s);
    const auto read = [&] {
        return QVariantList{venc.AsFloat(), venc.AsDateTime(), venc.AsString(),
                            valor.AsFloat(), valor.AsDateTime(), valor.AsInteger()};
    };
    const QVariantList browsing = read();
    EXPECT_DOUBLE_EQ(browsing[0].toDouble(), 46000.5);  // a date as days
    EXPECT_TRUE(browsing[4].toDateTime().isValid());    // a number as days
    q->Edit();
    EXPECT_EQ(read(), browsing);
    q->Cancel();
}

TEST_F(QueryTest, FieldSettingsSurviveReopening)
{
    auto q = open(u"select id, valor from talix_fin.titulo"_s);
    q->FieldByName(u"VALOR"_s)->DisplayFormat = u"0.00"_s;
    q->Close();
    q->Open();
    EXPECT_EQ(q->FieldByName(u"VALOR"_s)->DisplayFormat, u"0.00"_s);
}

// A search repeated reads into the memory the query already has: no more of
// it, and only the new rows' values.
TEST_F(QueryTest, AReopenedQueryReadsIntoTheMemoryItHas)
{
    struct Probe : Query {
        using Query::Query;
        using DataSet::cellStore;
    };
    db.exec(u"create table \"TALIX_FIN.LINHA\" (ID NUMBER primary key, TEXTO VARCHAR2(100));"
            u"insert into \"TALIX_FIN.LINHA\" with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
            u" select i, 'linha número ' || i || ' de um texto que ocupa a memória' from n;"_s);
    Probe q(nullptr);
    q.SQL().Add(u"select id, texto from talix_fin.linha where id <= :ultimo order by id"_s);
    q.ParamByName(u"ultimo"_s)->SetAsInteger(3000);
    q.Open();
    const size_t capacity = q.cellStore().capacity();
    EXPECT_GT(capacity, 3000u * 40);
    q.Close();
    db.exec(u"update \"TALIX_FIN.LINHA\" set texto = 'outro ' || id;"_s);
    for (int ultimo : {3000, 10}) {
        q.ParamByName(u"ultimo"_s)->SetAsInteger(ultimo);
        q.Open();
        EXPECT_EQ(q.cellStore().capacity(), capacity);
        EXPECT_EQ(q.RecordCount(), ultimo);
        q.Last();
        EXPECT_EQ(q.FieldByName(u"TEXTO"_s)->AsString(), u"outro %1"_s.arg(ultimo));
        q.First();
        EXPECT_EQ(q.FieldByName(u"TEXTO"_s)->AsString(), u"outro 1"_s);
        q.Close();
    }
}

// A wide result of mostly NULLs (most of a list's columns are) keeps only
// its values, and every column reads, locates and edits as in any other: past
// the first 64 columns, NULL turned into a value and a value into NULL.
TEST_F(QueryTest, AWideRowOfMostlyNullsKeepsOnlyItsValues)
{
    struct Probe : Query {
        using Query::Query;
        using DataSet::cellStore;
    };
    constexpr int kColumns = 130;
    constexpr int kRows = 200;
    db.exec(u"create table \"TALIX_FIN.NUMERO\" (ID NUMBER primary key);"
            u"insert into \"TALIX_FIN.NUMERO\" with recursive n(i) as (select 1 union all select i + 1 from n where i < 200)"
            u" select i from n;"_s);
    // Column c of row id holds id * 1000 + c on every seventh: untyped until read.
    const auto expected = [](int id, int c) { return (id + c) % 7 == 0 ? QVariant(id * 1000 + c) : QVariant(); };
    QStringList columns{u"id"_s};
    for (int c = 1; c < kColumns; ++c)
        columns << u"case when mod(id + %1, 7) = 0 then id * 1000 + %1 end c%1"_s.arg(c);
    Probe q(nullptr);
    q.SQL().Add(u"select "_s + columns.join(u", "_s) + u" from talix_fin.numero order by id"_s);
    q.SetCachedUpdates(true);
    q.Open();
    ASSERT_EQ(q.RecordCount(), kRows);
    EXPECT_LT(q.cellStore().capacity(), size_t(kRows) * kColumns * sizeof(talix::db::Cell) / 3);

    const auto expectRow = [&](int id) {
        for (int c = 1; c < kColumns; ++c) {
            const QVariant value = q.Fields(c)->Value();
            ASSERT_EQ(value.isNull(), expected(id, c).isNull()) << id << " " << c;
            if (!value.isNull()) {
                ASSERT_EQ(q.Fields(c)->AsInteger(), expected(id, c).toInt()) << id << " " << c;
            }
        }
    };
    for (q.First(); !q.Eof(); q.Next())
        expectRow(q.FieldByName(u"ID"_s)->AsInteger());

    ASSERT_TRUE(q.Locate(u"C100"_s, 5100, {}));
    EXPECT_EQ(q.FieldByName(u"ID"_s)->AsInteger(), 5);
    q.Edit();
    q.FieldByName(u"C1"_s)->SetAsInteger(42);  // was NULL
    q.FieldByName(u"C100"_s)->Clear();          // was 5100
    q.Post();
    EXPECT_EQ(q.FieldByName(u"C1"_s)->AsInteger(), 42);
    EXPECT_TRUE(q.FieldByName(u"C100"_s)->IsNull());
    EXPECT_EQ(q.FieldByName(u"C2"_s)->AsInteger(), 5002);
    EXPECT_TRUE(q.FieldByName(u"C99"_s)->IsNull());
    EXPECT_EQ(q.FieldByName(u"C128"_s)->AsInteger(), 5128);
    q.CancelUpdates();
    ASSERT_TRUE(q.Locate(u"ID"_s, 5, {}));
    expectRow(5);
}

// Texts and blobs of every length come back whole: either side of the
// one-byte count, and far beyond it.
TEST_F(QueryTest, TextsAndBlobsOfAnyLengthReadBackWhole)
{
    db.exec(u"create table \"TALIX_FIN.TEXTO\" (ID NUMBER primary key, TEXTO VARCHAR2(80000), DADOS BLOB);"_s);
    const int lengths[] = {1, 127, 128, 129, 255, 300, 70000};
    const QString zeros = db.engine() == talix::test::Engine::Sqlite ? u"zeroblob(%1)"_s : u"pg_catalog.decode(repeat('00', %1), 'hex')"_s;
    for (int n : lengths)
        db.exec(u"insert into \"TALIX_FIN.TEXTO\" values (%1, rpad('a', %1, 'a'), "_s.arg(n) + zeros.arg(n) + u");"_s);
    auto q = open(u"select id, texto, dados from talix_fin.texto order by id"_s);
    ASSERT_EQ(q->RecordCount(), static_cast<int>(std::size(lengths)));
    for (int n : lengths) {
        SCOPED_TRACE(n);
        EXPECT_EQ(q->FieldByName(u"TEXTO"_s)->AsString(), QString(n, u'a'));
        EXPECT_EQ(q->FieldByName(u"DADOS"_s)->Value().toByteArray(), QByteArray(n, '\0'));
        q->Next();
    }
}

TEST_F(QueryTest, DataSourceTellsControlsAndDisableControlsHoldsThemBack)
{
    auto q = open(u"select id from talix_fin.titulo order by id"_s);
    talix::db::DataSource ds(nullptr, q.get());
    int changes = 0;
    QObject::connect(&ds, &talix::db::DataSource::dataChanged, [&changes] { ++changes; });
    q->Next();
    EXPECT_EQ(changes, 1);
    q->DisableControls();
    q->Next();
    q->First();
    EXPECT_EQ(changes, 1);
    q->EnableControls();
    EXPECT_EQ(changes, 2);
}

TEST_F(QueryTest, EngineErrorsCarryTheEngineText)
{
    Query q(nullptr);
    q.SQL().Add(u"select nada from talix_fin.titulo"_s);
    try {
        q.Open();
        FAIL() << "opened";
    } catch (const talix::DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(u"nada"_s)) << e.message().toStdString();  // in the engine's words
    }
    EXPECT_FALSE(q.Active());

    Query other(nullptr, u"Outra_Base"_s);
    other.SQL().Add(u"select 1 from dual"_s);
    try {
        other.Open();
        FAIL() << "opened";
    } catch (const talix::Error &e) {
        EXPECT_EQ(e.message(), u"Banco de dados desconhecido: Outra_Base"_s);
    }
}

TEST_F(QueryTest, ExecSqlReportsRowsAffected)
{
    Query q(nullptr);
    q.SQL().Add(u"update talix_fin.titulo set nome = nome || '!' where id > :id"_s);
    q.ParamByName(u"id"_s)->SetAsInteger(1);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 2);
    EXPECT_EQ(db.scalar(u"select nome from talix_fin.titulo where id = 2"_s).toString(), u"beta!"_s);
}

} // namespace
