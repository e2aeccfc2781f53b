/*
 * Tests the session functions, the helpers that rewrite a query, and the data module that connects
 * by itself. The session functions take no connection: they work on the database object a fixture
 * holds, and fail once its handle is removed, so the fixture has to exist before they are called.
 * The query helpers need no database at all and are checked on the SQL text and parameters of an
 * unopened query. Sequence locking is tested with two connections to one file, where the second
 * plays another station.
 */
#include "module/session/U_Datamodule_Library.h"
#include "tests/support/EngineTalixDatabase.h"
#include "tests/support/TalixDatabaseFixture.h"

#include "platform/Errors.h"

#include <QSysInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::Query;

namespace {

class SessionUtilities : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The index row goes in before the company that refers to it. Client, entity and user have
        // different codes (5, 8, 3), so an answer taken from the wrong one of these tables shows.
        db.load(u"INSERT INTO \"TALIX_FIN.INDICE\" (CODIGO_INDICE, DESCRICAO) VALUES (1, 'REAL');"
                u"INSERT INTO \"TALIX_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Empresa Um Ltda', 1);"
                u"INSERT INTO \"TALIX_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA) VALUES (5, 'Cliente Cinco', 'Cinco');"
                u"INSERT INTO \"TALIX_VEN.ENTIDADE\" (ID_ENTIDADE, NOME, ATIVA) VALUES (8, 'Entidade', 1);"
                u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (3, 'TALIX');"_s);
        // Given in lower case, while USERNAME is stored in capitals; the tests expect TALIX and
        // code 3, so the case must not matter.
        db.setSessionUser(u"talix"_s);
    }
    talix::test::EngineTalixDatabase db;
};

TEST_F(SessionUtilities, AnswerTheSessionQuestions)
{
    EXPECT_EQ(RetornaUsuario(), u"TALIX"_s);
    EXPECT_EQ(RetornaCodigoUsuario(), 3);
    EXPECT_EQ(RetornaEmpresa().toInt(), 1);
    // The stored name comes back in capitals, and an unknown code gives an empty text instead of
    // an error.
    EXPECT_EQ(NomeEmpresa(1), u"EMPRESA UM LTDA"_s);
    EXPECT_EQ(NomeEmpresa(99), u""_s);
    EXPECT_FALSE(LogotipoEmpresa().has_value());  // no logo, no error
    const QDateTime server(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
    db.setServerTime(server);
    // Two seconds either way allow for the time that passes between setting the clock and reading
    // it.
    EXPECT_LE(std::abs(DataHoraServidor().secsTo(server)), 2);
    // The arguments are table, wanted column, key column, extra condition and key value. No match
    // gives a null value; the condition 1 = 0 shows that the extra condition is applied together
    // with the key, as client 5 does exist.
    EXPECT_EQ(BuscaCampo(u"TALIX_FIN.CLIENTE"_s, u"NOME_FANTAZIA"_s, u"CODIGO_CLIENTE"_s, u""_s, 5).toString(), u"Cinco"_s);
    EXPECT_TRUE(BuscaCampo(u"TALIX_FIN.CLIENTE"_s, u"NOME_FANTAZIA"_s, u"CODIGO_CLIENTE"_s, u""_s, 6).isNull());
    EXPECT_TRUE(BuscaCampo(u"TALIX_FIN.CLIENTE"_s, u"NOME_FANTAZIA"_s, u"CODIGO_CLIENTE"_s, u"1 = 0"_s, 5).isNull());
    // Several columns come back as parameters named after them, and a missing row as a null
    // pointer, so the result must be tested before it is used.
    auto fields = BuscaCampos(u"TALIX_FIN.CLIENTE"_s, u"RAZAO_SOCIAL, NOME_FANTAZIA"_s, u"CODIGO_CLIENTE"_s, u""_s, 5);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->ParamByName(u"NOME_FANTAZIA"_s)->AsString(), u"Cinco"_s);
    EXPECT_EQ(BuscaCampos(u"TALIX_FIN.CLIENTE"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_CLIENTE"_s, u""_s, 6), nullptr);
    EXPECT_EQ(BuscaConfiguracao(u"MOEDA_NACIONAL"_s).toInt(), 1);
    EXPECT_EQ(EntidadeAtiva(8), 1);
    // An entity that does not exist counts as inactive.
    EXPECT_EQ(EntidadeAtiva(9), 0);
}

TEST_F(SessionUtilities, CompanyNameForNoCompanyNeedsNoDatabase)
{
    // With the handle gone a query must fail, so the answers for 0 and -1 show that none is run
    // for them, while code 1 has to look up its name and throws.
    db.database.SetHandle(nullptr);
    EXPECT_EQ(NomeEmpresa(0), u"<Todas>"_s);
    EXPECT_EQ(NomeEmpresa(-1), u"<Todas>"_s);
    EXPECT_THROW(NomeEmpresa(1), talix::Error);
}

TEST_F(SessionUtilities, SequencesByTrimmedNameOrTheirOwnMessage)
{
    // The starting value is not known, so only the step is checked: both spellings, with blanks
    // and without, must draw from one sequence, the second number being the first plus 1.
    const double first = ProximoSequencial(u"  talix_fin.sq_instrucao_titulo "_s);
    EXPECT_EQ(ProximoSequencial(u"talix_fin.sq_instrucao_titulo"_s), first + 1);
    try {
        ProximoSequencial(u"  sq_nada  "_s);
        FAIL();
    } catch (const talix::Error &e) {
        // The message carries the trimmed name, without the blanks that were passed in.
        EXPECT_EQ(e.message(), u"Sequence sq_nada não existe!"_s);
    }
}

TEST_F(SessionUtilities, ASequenceWithoutADatabaseIsNoMissingSequence)
{
    db.database.SetHandle(nullptr);
    try {
        ProximoSequencial(u"talix_fin.sq_instrucao_titulo"_s);
        FAIL();
    } catch (const talix::Error &e) {
        // A lost connection must be told as such; the message for a missing sequence would send
        // the user looking in the wrong place.
        EXPECT_EQ(e.message(), u"O banco de dados \"Data_Base\" não está conectado"_s);
    }
}

// Another station confirming on the same file holds the write lock (the
// server's sequences never wait).
class SequenceUnderAnotherStationsLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The fixture creates the file, so it has to come before the second connection opens it.
        db = std::make_unique<talix::test::TalixDatabaseFixture>(dir.filePath(u"talix.db"_s));
        other = talix::database::open(dir.filePath(u"talix.db"_s));
        // From here the other station holds the write lock until releaseOnFirstWait commits.
        other->beginTransaction();
    }
    // Lets the other station commit the first time this one waits for it.
    static int releaseOnFirstWait(void *self, int)
    {
        auto *test = static_cast<SequenceUnderAnotherStationsLock *>(self);
        // SQLite calls this on the waiting connection each time it meets the lock. COMMIT runs on
        // the first call only, because a second one would find no transaction to end.
        if (test->waits++ == 0)
            test->other->execute(u"COMMIT"_s);
        // A result other than 0 tells SQLite to try again; 0 would give up with the busy error.
        return 1;
    }
    double lastValue()
    {
        // Reads the stored counter directly, since asking ProximoSequencial would itself use up a
        // number.
        return db->scalar(u"select last_value from talix_sequence where name = 'TALIX_FIN.SQ_INSTRUCAO_TITULO'"_s)
            .toDouble();
    }

    QTemporaryDir dir;
    std::unique_ptr<talix::test::TalixDatabaseFixture> db;
    std::unique_ptr<talix::db::SqliteConnection> other;
    int waits = 0;
};

TEST_F(SequenceUnderAnotherStationsLock, IsWaitedForThenSaidBusyAndTheNumberComesOnceItIsReleased)
{
    const double before = lastValue();
    // A wait of 50 milliseconds keeps the test short: the lock is not released in this part, so
    // the attempt must run out.
    db->connection().setBusyTimeout(50);
    try {
        ProximoSequencial(u"talix_fin.sq_instrucao_titulo"_s);
        FAIL() << "a number while another station holds the lock";
    } catch (const talix::Error &e) {
        EXPECT_EQ(e.message(), u"O banco de dados está ocupado com o trabalho de outra estação. Tente novamente."_s);
    }
    // A failed attempt must not use up a number.
    EXPECT_EQ(lastValue(), before);

    // A connection has one busy handler, so this one takes the place of the timeout set above.
    sqlite3_busy_handler(db->connection().handle(), releaseOnFirstWait, this);
    EXPECT_EQ(ProximoSequencial(u"talix_fin.sq_instrucao_titulo"_s), before + 1);
    // Exactly one wait shows that the lock was met and then released. The next number comes
    // without waiting, so the count stays at 1.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(ProximoSequencial(u"talix_fin.sq_instrucao_titulo"_s), before + 2);
    EXPECT_EQ(waits, 1);
}

TEST_F(SessionUtilities, SessionRowsAreReadInOrderAndConsumed)
{
    db.load(u"INSERT INTO \"TALIX.TALIX_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES"
            u" ('*BDE*LANGUAGE', '2', 2), ('*BDE*USER NAME', 'X', 1), ('OUTRO', 'y', 0)"_s);
    // N_VALUE decides the order, so USER NAME (1) comes before LANGUAGE (2) although it was
    // inserted after it. The *BDE* prefix is dropped, and the row OUTRO, which lacks it, is
    // neither returned nor deleted: one row remains.
    EXPECT_EQ(CarregaParametrosSessao(), u"USER NAME=X\nLANGUAGE=2"_s);
    EXPECT_EQ(db.scalar(u"select count(*) from talix.talix_session"_s).toInt(), 1);
    // The rows read before are gone, so a second call finds no parameters.
    EXPECT_EQ(CarregaParametrosSessao(), u""_s);
}

TEST_F(SessionUtilities, KeyListsTakeNumbersDatesAndTextsOnly)
{
    InsereClausulaIn(7, 10);
    InsereClausulaIn(7, 2.5);
    InsereClausulaIn(7, u"ABC"_s);
    InsereClausulaIn(7, QDate(2026, 12, 15));
    try {
        // A boolean could pass for the number 1, so it has to be refused explicitly; the count of
        // 4 below shows it left no row.
        InsereClausulaIn(7, true);
        FAIL();
    } catch (const talix::Error &e) {
        EXPECT_EQ(e.message(), u"Tipo de dado inválido!"_s);
    }
    EXPECT_EQ(db.scalar(u"select count(*) from talix.clausula_in where chave = 7"_s).toInt(), 4);
    // 10 + 2.5 = 12.5: the text and the date add nothing to the numeric column.
    EXPECT_EQ(db.scalar(u"select sum(numero) from talix.clausula_in where chave = 7"_s).toDouble(), 12.5);
    EXPECT_EQ(db.scalar(u"select to_char(data, 'DD/MM/YYYY') from talix.clausula_in where data is not null"_s).toString(),
              u"15/12/2026"_s);
    ApagaClausulaIn(7);
    EXPECT_EQ(db.scalar(u"select count(*) from talix.clausula_in"_s).toInt(), 0);
}

TEST(QueryHelpers, SubstituiTextoReplacesWithoutRescanning)
{
    EXPECT_EQ(SubstituiTexto(u"aXbXc"_s, u"X"_s, u"XX"_s), u"aXXbXXc"_s);
    // The replacement contains the text searched for. Each of the four colons becomes two, eight
    // in all; scanning the result again would double them once more.
    EXPECT_EQ(SubstituiTexto(u"::a::"_s, u":"_s, u"::"_s), u"::::a::::"_s);
    EXPECT_EQ(SubstituiTexto(u"abc"_s, u"z"_s, u"y"_s), u"abc"_s);
}

TEST(QueryHelpers, AtivaCriteriosSwitchesEveryBlockOfATagAndItsColons)
{
    Query q(nullptr);
    q.SQL().SetLines({u"select * from t where 1 = 1"_s,
                      u"/*CRITERIO-01(I)*/ and a = :a /*CRITERIO-01(F)*/"_s,
                      u"/*CRITERIO-02(I)*/ and b = :b /*CRITERIO-02(F)*/"_s,
                      u"/*CRITERIO-01(I)*/ and c = :a /*CRITERIO-01(F)*/"_s});
    q.ParamByName(u"b"_s)->SetAsInteger(5);
    AtivaCriterios(q, {u"CRITERIO-01"_s, u"CRITERIO-02"_s}, false);
    // Switching off joins the block into one comment: the inner comment ends are dropped, (I) and
    // (F) become (R), and :a becomes ::a so that it no longer counts as a parameter.
    EXPECT_EQ(q.SQL()[1], u"/*CRITERIO-01(R) and a = ::a CRITERIO-01(R)*/"_s);
    EXPECT_EQ(q.SQL()[3], u"/*CRITERIO-01(R) and c = ::a CRITERIO-01(R)*/"_s);
    // Both :a and :b stood only in blocks that are now off, so no parameter is left, not even b
    // with its value 5.
    EXPECT_EQ(q.Params().Count(), 0);
    AtivaCriterios(q, {u"CRITERIO-02"_s}, true);
    EXPECT_EQ(q.SQL()[2], u"/*CRITERIO-02(I)*/ and b = :b /*CRITERIO-02(F)*/"_s);
    EXPECT_EQ(q.SQL()[1], u"/*CRITERIO-01(R) and a = ::a CRITERIO-01(R)*/"_s);  // other tags stay
    ASSERT_EQ(q.Params().Count(), 1);
    AtivaCriterios(q, {u"CRITERIO-02"_s}, true);  // already on: nothing changes
    EXPECT_EQ(q.SQL()[2], u"/*CRITERIO-02(I)*/ and b = :b /*CRITERIO-02(F)*/"_s);
}

TEST(QueryHelpers, ParameterValuesSurviveTheSwitchByName)
{
    Query q(nullptr);
    q.SQL().SetLines({u"select 1 from dual where :x = 1"_s, u"/*T(I)*/ and :y = 2 /*T(F)*/"_s});
    q.ParamByName(u"x"_s)->SetAsInteger(1);
    // The switch changes the SQL and with it the parameter list: y disappears with its block,
    // while x has to keep its 1.
    AtivaCriterios(q, {u"T"_s}, false);
    EXPECT_EQ(q.ParamByName(u"x"_s)->AsInteger(), 1);
}

TEST_F(SessionUtilities, RegistroAlteradoSeesTypedValuesOnly)
{
    Query q(nullptr);
    q.SQL().Add(u"select codigo_cliente, razao_social, nome_fantazia from talix_fin.cliente"_s);
    q.SetCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // browsing
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));  // every field NULL
    q.FieldByName(u"RAZAO_SOCIAL"_s)->SetAsString(u"Novo"_s);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    // Cancel drops the appended row and returns to the client loaded in SetUp. Its name is already
    // Cinco, so assigning it again is no change: values are compared, not the fact of an
    // assignment.
    q.Edit();
    q.FieldByName(u"NOME_FANTAZIA"_s)->SetAsString(u"Cinco"_s);  // the same value
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(u"NOME_FANTAZIA"_s)->SetAsString(u"Outro"_s);
    EXPECT_TRUE(RegistroAlterado(&q));
}

struct StationCase {
    const char *clientName;  // nullptr: unset
    bool computerName;
    const char *expected;    // when not the computer name
};

class Station : public ::testing::TestWithParam<StationCase> {};

TEST_P(Station, ClientNameOrComputerName)
{
    const auto &c = GetParam();
    if (c.clientName)
        qputenv("ClientName", QByteArray(c.clientName));
    else
        qunsetenv("ClientName");
    // The expected computer name is the first part of the host name, at most 15 characters, in
    // capitals: a host called estacao-01.loja gives ESTACAO-01.
    const QString computer = QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper();
    EXPECT_EQ(NomeEstacao(), c.computerName ? computer : QString::fromUtf8(c.expected));
    // The environment belongs to the whole process, so the value would otherwise reach later
    // tests.
    qunsetenv("ClientName");
}

// A client name that is unset, too short, Console, or holds an inner blank or a question mark
// gives way to the computer name. An accepted one is trimmed and put in capitals, so "  caixa02  "
// gives CAIXA02.
INSTANTIATE_TEST_SUITE_P(Table, Station,
                         ::testing::Values(StationCase{nullptr, true, ""}, StationCase{"ab", true, ""},
                                           StationCase{"Console", true, ""}, StationCase{"MS Sans Serif", true, ""},
                                           StationCase{"caixa?02", true, ""},
                                           StationCase{"  caixa02  ", false, "CAIXA02"},
                                           StationCase{"Loja1", false, "LOJA1"}));

TEST(DataModule, ConnectingByItselfRunsTheAfterConnectStatements)
{
    // A company that is not a number falls back to 1.
    for (const auto &[company, expected] : {std::pair{u"2"_s, 2}, std::pair{u"abc"_s, 1}}) {
        TDataModule_Library dm;
        dm.Database1.ConnectionFactory = [] {
            auto c = talix::database::create(u":memory:"_s);
            talix::database::setSessionUser(*c, u"TALIX"_s);
            return std::unique_ptr<talix::db::Connection>(c.release());
        };
        // Any earlier DEFAULT COMPANY line goes first, so the one appended below is the only one.
        dm.Database1.Params().removeIf([](const QString &l) { return l.startsWith(u"DEFAULT COMPANY="_s); });
        dm.Database1.Params() << u"DEFAULT COMPANY="_s + company;
        qputenv("TALIX_ROLE_PASSWORD", "NOT-IN-THE-SOURCE");  // a setting; no role on this engine
        // Nothing has connected yet: this question makes the database open through
        // ConnectionFactory, and the statements run after connecting set the company it returns.
        EXPECT_EQ(RetornaEmpresa().toInt(), expected);
        qunsetenv("TALIX_ROLE_PASSWORD");
    }
}

} // namespace
