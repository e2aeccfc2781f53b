/*
 * Checks database routines by calling them in Oracle-style SQL and comparing the answers with
 * figures worked out from fixture rows. Two parameterised tables run their cases on an SQLite file
 * and on a PostgreSQL server, through an ordinary and a read-only query; other tests change rows
 * or session state and then ask again. The call helpers find their database by the name
 * "Data_Base" and not through an argument, so a fixture must have set it up before a helper is
 * used. Server rows are shared by the cases of a table, which therefore must not write.
 */
#include "tests/support/Engines.h"
#include "tests/support/ServerRows.h"
#include "tests/support/EngineTalixDatabase.h"
#include "tests/support/TalixDatabaseFixture.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// One company and customer, two bulletins (national and foreign currency),
// their items and incoming invoice, instructions of every kind and titles.
const char *const kFixture = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$'), (2, 'DÓLAR', 'US$');
INSERT INTO "TALIX_FIN.COTACAO_INDICE" (CODIGO_INDICE, DATA, VALOR) VALUES (2, to_date('15/12/2026'), 5.31);
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Empresa Um', 1), (2, 'Empresa Dois', NULL);
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'ANA');
INSERT INTO "TALIX.USUARIO_PERMISSAO" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('ANA', 0, 1, 1);
INSERT INTO "TALIX_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'Cliente Um');
INSERT INTO "TALIX_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, DESCRICAO) VALUES (1, 'Queijo'), (2, 'Leite');
INSERT INTO "TALIX_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, GERA_ESTORNO_COMISSAO)
  VALUES (4, 'ABATIMENTO', 'A', 'A', 1), (6, 'VENCIMENTO', 'V', 'A', 0), (20, 'ABATIMENTO GNRE', 'A', 'A', 0),
         (30, 'CANC REF A ACORDO COMERCIAL', 'A', 'A', 1);
INSERT INTO "TALIX_FIN.INSTRUCAO_COBRANCA_USUARIO" (CODIGO_INSTRUCAO_COBRANCA, USUARIO) VALUES (4, 'TALIX');
INSERT INTO "TALIX_VEN.PARAMETROS" (CODIGO_EMPRESA, INSTRUCAO_COB_CANCELAMENTO) VALUES (1, 30);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SITUACAO) VALUES (7, 777, 1, 'F');
INSERT INTO "TALIX_MAT.ITEM_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM, VALOR_ICMS_ST, DESPESAS_ACESSORIAS)
  VALUES (7, 1, 5, NULL), (7, 2, NULL, 2.5);
-- Bulletin 1: KG item 2 x 10.555 = 21.11, unit item 3 x 7.333 = 21.999 -> 22.00; taxes 7.50: value 50.61
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (ID_BOLETIM_OCORRENCIA_DEV, DATA, NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CLIENTE, CODIGO_EMPRESA)
  VALUES (1, to_date('14/12/2026'), 777, 7, 1, 1);
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, VALOR_UNITARIO)
  VALUES (1, 1, 1, NULL, 2, 0, 10.555), (1, 2, 2, 'UN', 0, 3, 7.333);
-- Bulletin 2: rate 5, an additional value, no incoming invoice: 100 x 2.675 / 5 = 53.50 + 4.25
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (ID_BOLETIM_OCORRENCIA_DEV, DATA, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_INDICE, TAXA_CAMBIO, VALOR_ADICIONAL)
  VALUES (2, to_date('14/12/2026'), 1, 2, 2, 5, 4.25);
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, VALOR_UNITARIO)
  VALUES (2, 1, 2, 'CX', 0, 100, 2.675);
INSERT INTO "TALIX_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO, ABATIMENTO)
  VALUES (10, 'T10', 1, 1, to_date('05/10/2026'), to_date('13/01/2027'), NULL, 100, 20, 0),
         (11, 'T11', 1, 1, to_date('05/10/2026'), to_date('13/01/2027'), to_date('24/11/2026'), 100, 100, 0),
         (12, 'T12', 1, 1, to_date('05/10/2026'), to_date('13/01/2027'), NULL, 12, 0, 1);
-- Discounts of bulletin 1: 10,00 (reverses commission) and 5,5 (GNRE side) count;
-- the agreement cancellation and a due-date change do not.
INSERT INTO "TALIX_FIN.INSTRUCAO_TITULO" (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, COMPLEMENTO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_REMESSA)
  VALUES (1, 4, 10, to_date('14/12/2026'), '10,00', 1, 99), (2, 20, 10, to_date('14/12/2026'), ' 5,5 ', 1, NULL),
         (3, 30, 10, to_date('14/12/2026'), '3,00', 1, NULL), (4, 6, 10, to_date('14/12/2026'), '99', 1, NULL),
         (5, 4, 12, to_date('14/12/2026'), '20,00', NULL, NULL);
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, VALOR, ID_BOLETIM_OCORRENCIA_GNRE, DATA_VENCIMENTO, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_PAGO)
  VALUES (1, 4.11, 1, to_date('24/12/2026'), 2, 0.5, 1, 'V', to_date('19/12/2026'), NULL, 0),
         (2, 10.6, NULL, to_date('24/12/2026'), 0, 0, 0, 'P', NULL, to_date('25/12/2026'), 10.6);
)SQL";

void expectResult(const QVariant &got, const QVariant &want)
{
    if (want.isNull())
        EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
    else if (want.typeId() == QMetaType::QString)
        EXPECT_EQ(got.toString(), want.toString());
    else
        EXPECT_NEAR(got.toDouble(), want.toDouble(), 1e-9);
}

// A routine call read from DUAL on the database "Data_Base".
QVariant call(const QString &expression)
{
    talix::db::Query q(nullptr);
    // Only the expression is given, so a scalar subquery works too if it brings its own
    // parentheses, as the count(*) checks below do.
    q.SQL().SetText(u"select "_s + expression + u" x from dual"_s);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

// The same inside a read-only query, where the file's routines of a row read
// its figures together.
QVariant callReadOnly(const QString &expression)
{
    talix::db::Query q(nullptr);
    // Has to be set before Open, which runs the statement. An error raised there is not caught
    // here, and errorOf relies on receiving it.
    q.SetReadOnlySQL(true);
    q.SQL().SetText(u"select "_s + expression + u" x from dual"_s);
    q.Open();
    return q.Fields(0)->Value();
}

// The second read takes the read-only path, where reads may be remembered, so a figure worked out
// differently there fails the same case. The expression is evaluated twice and must therefore
// change nothing.
void expectBothWays(const char *expression, const QVariant &expected)
{
    expectResult(call(QString::fromUtf8(expression)), expected);
    expectResult(callReadOnly(QString::fromUtf8(expression)), expected);
}

// A database with the rows of a fixture.
// On the engine under test.
class FixtureRows : public ::testing::Test {
protected:
    // Keeps the pointer, not the text, so the rows must outlive the test; the derived fixtures
    // pass constants with static lifetime.
    explicit FixtureRows(const char *rows) : m_rows(rows) {}
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.load(QString::fromUtf8(m_rows));
    }
    talix::test::EngineTalixDatabase db;

private:
    const char *m_rows;
};

// Fixture for tests that may add instructions of their own. It replaces SetUp, so the base version
// has to be called explicitly, or the fixture's rows would not be loaded.
class Routines : public FixtureRows {
protected:
    Routines() : FixtureRows(kFixture) {}
    // The counter of instructions, past the fixture's.
    void SetUp() override
    {
        FixtureRows::SetUp();
        // The fixture's instructions use keys 1 to 5. With the counter at 5 the first nextval
        // gives 6, so inserted rows do not collide with them. The read-only test below checks for
        // exactly this 5 and 6.
        db.load(u"UPDATE TALIX_SEQUENCE SET LAST_VALUE = 5 WHERE NAME = 'TALIX_FIN.SQ_INSTRUCAO_TITULO'"_s);
    }
};

// One row of a table: an SQL expression and the value that both engines must give for it. The type
// held by expected also chooses how expectResult compares, so a number is written as a double and
// a text as a QString.
struct Case {
    const char *expression;
    QVariant expected;  // null: NULL
};

// googletest finds this by argument-dependent lookup, so it has to stay in Case's namespace. A
// failure then shows the SQL expression instead of the bytes of the struct.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.expression;
}

using talix::test::Engine;

// A table of routine cases on a fixture's rows that the file and the server
// must answer alike. The server's rows are loaded once for a table: its
// cases only read.
class RoutineTable : public ::testing::TestWithParam<std::tuple<Engine, Case>> {
protected:
    explicit RoutineTable(const char *rows) : m_rows(rows) {}

    // Makes "Data_Base" for the engine in the parameter. The SQLite branch builds and loads a file
    // for this one case and returns; the server branch reuses rows loaded by an earlier case and
    // makes only a new Database over their connection.
    void SetUp() override
    {
        if (std::get<Engine>(GetParam()) == Engine::Sqlite) {
            file.emplace();
            file->load(QString::fromUtf8(m_rows));
            return;
        }
        TALIX_NEED_PG_SERVER();
        // operator[] adds an empty pointer at the first case and returns it by reference, so the
        // object made below is stored in the map itself. The key is the address of the fixture
        // text, not its content.
        std::unique_ptr<talix::test::ServerRows> &rows = servers()[m_rows];
        if (!rows)
            rows = std::make_unique<talix::test::ServerRows>(QString::fromUtf8(m_rows));
        server.emplace();
        // The connection is reached through the map's entry, which stays for the next case when
        // this Database goes.
        server->SetHandle(&rows->connection());
    }
    // Drops the server rows once the suite's last case has run, instead of at program exit.
    // googletest treats each instantiation as a suite of its own, so the Table and Documents cases
    // of RoutineResults load the rows separately.
    static void TearDownTestSuite() { servers().clear(); }

    void expectTheCase()
    {
        const Case &c = std::get<Case>(GetParam());
        expectBothWays(c.expression, c.expected);
    }

private:
    // A fixture object lives for one test, so what the cases share has to be static. The map is
    // built at first use.
    static std::map<const char *, std::unique_ptr<talix::test::ServerRows>> &servers()
    {
        static std::map<const char *, std::unique_ptr<talix::test::ServerRows>> made;
        return made;
    }

    const char *m_rows;
    // Just one of these two is filled, depending on the engine. Being optional, neither is
    // constructed until SetUp has read the parameter.
    std::optional<talix::test::TalixDatabaseFixture> file;
    std::optional<talix::db::Database> server;  // one "Data_Base" at a time: the file's or this
};

// Test names may hold only letters, digits and underscores, so the index stands in for the SQL
// expression. It runs over the whole combination: one expression has different numbers under File_
// and Server_, and inserting a case shifts the names after it.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Engine, Case>> &info)
{
    return (std::get<Engine>(info.param) == Engine::Sqlite ? "File_" : "Server_") + std::to_string(info.index);
}

class RoutineResults : public RoutineTable {
protected:
    RoutineResults() : RoutineTable(kFixture) {}
};

// The discount of bulletin 1 adds complements kept as text, with a decimal comma and perhaps
// blanks around them: '10,00' and ' 5,5 ' give 15.5. Instruction 30, which PARAMETROS sets for
// company 1, is left out there, and so is 6, whose CAMPO_MODIFICACAO is V. For title 10's open
// value instruction 30 does count, hence the further 3 taken off to reach 61.5.
TEST_P(RoutineResults, AnswerFromTheRows)
{
    expectTheCase();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineResults,
    ::testing::Combine(::testing::Values(Engine::Sqlite, Engine::PostgreSql), ::testing::Values(
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_taxa_cambio_bo(1)", 1.0},  // no rate: 1
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_taxa_cambio_bo(2)", 5.0},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_adicional(1)", QVariant()},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_adicional(2)", 4.25},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_desconto(1)", 15.5},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_desconto(2)", 0.0},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_ressarcimento(1)", 4.11},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(1, 'D')", 31.0},  // 50.61 - 15.50 - 4.11
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(2, 'D')", 57.75},  // 53.50 + 4.25
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(1, 'G')", 0.0},
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.codigo_indice_bo(1)", 1.0},  // the company's
        Case{"talix_ven.pkg_boletim_ocorrencia_dev.codigo_indice_bo(2)", 2.0},  // its own
        Case{"talix_fin.pkg_titulo_receber.valor_aberto(10)", 61.5},  // 100 - 20 paid - 10 - 5.5 - 3 abated
        Case{"talix_fin.pkg_titulo_receber.valor_aberto(11)", 0.0},   // settled
        Case{"talix_fin.pkg_titulo_receber.valor_aberto(12)", 0.0},   // abated past its value
        Case{"talix_fin.pkg_titulo_receber.valor_aberto(404)", QVariant()},
        Case{"talix_fin.valor_indice(2, to_date('15/12/2026 10:30', 'DD/MM/YYYY HH24:MI'))", 5.31},
        Case{"talix_fin.valor_indice(2, to_date('14/12/2026', 'DD/MM/YYYY'))", QVariant()},
        Case{"talix_fin.valor_indice(1, to_date('14/12/2026', 'DD/MM/YYYY'))", 1.0},  // national currency
        Case{"talix_fin.pkg_instrucao_cobranca.permissao_usuario(4)", 1.0},
        Case{"talix_fin.pkg_instrucao_cobranca.permissao_usuario(20)", 0.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(1)", 4.11},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(2, to_date('26/12/2026', 'DD/MM/YYYY'))", 0.0},  // paid on 25/12
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(2, to_date('20/12/2026', 'DD/MM/YYYY'))", 10.6},
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(1, to_date('27/12/2026', 'DD/MM/YYYY'))", 7.61},  // 3 days late
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(1, to_date('17/12/2026', 'DD/MM/YYYY'))", 3.11},  // discount
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(2, to_date('26/12/2026', 'DD/MM/YYYY'), 1)", 10.6},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(2, to_date('20/12/2026', 'DD/MM/YYYY'), 1)", 0.0},
        Case{"nvl(talix.pkg_talix.get_no_update, 0)", 0.0},  // TALIX has no restriction row
        Case{"talix.pkg_erro.mensagem_erro('UNIQUE constraint failed: T.ID')",
             u"Registro já cadastrado! Já existe um registro com as mesmas informações."_s},
        Case{"talix.pkg_erro.mensagem_erro('ORA-20001: Saldo insuficiente')", u"Saldo insuficiente"_s},
        Case{"talix.pkg_erro.mensagem_erro('algo inesperado')", u"algo inesperado"_s})),
    caseName);

// Starts from 50.61 - 15.50 - 4.11 = 31.00 and changes one term at a time, so each new balance can
// be traced to one statement.
TEST_F(Routines, BalanceFollowsConfirmedDiscountsAndReimbursements)
{
    const QString balance = u"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(1, 'D')"_s;
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 31.0);
    // Instruction 4 counts as a discount, so 31.00 - 12.25 = 18.75. The complement is text and
    // takes a decimal comma, unlike the numbers in the SQL.
    db.execute(u"insert into talix_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca,"
               u" sequencial_titulo_receber, data, complemento, id_boletim_ocorrencia_dev)"
               u" values (talix_fin.sq_instrucao_titulo.nextval, 4, 10, sysdate, '12,25', 1)"_s);
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 18.75);
    db.execute(u"update talix_fin.titulo_pagar set valor = 10.11 where sequencial_titulo_pagar = 1"_s);
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 12.75);
    // With no payable title left for the bulletin, the reimbursement counts as zero and does not
    // turn the balance into NULL: 50.61 - 27.75 = 22.86.
    db.execute(u"delete talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s);
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 22.86);
}

// A read-only query remembers what its routines read only within a step: each
// bulletin's row has its own figures, and a query run after a change sees it.
TEST_F(Routines, AReadOnlyQueryRemembersReadsOnlyWhileNothingChanges)
{
    // Runs the query anew at each call and lays the figures out flat, discount before balance. The
    // order by makes the positions fixed: 0 and 1 are bulletin 1, 2 and 3 are bulletin 2.
    const auto balances = [] {
        talix::db::Query q(nullptr);
        q.SetReadOnlySQL(true);
        q.SQL().SetText(u"select b.id_boletim_ocorrencia_dev id,"
                        u" talix_ven.pkg_boletim_ocorrencia_dev.valor_desconto(b.id_boletim_ocorrencia_dev) desconto,"
                        u" talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev, 'D') saldo"
                        u" from talix_ven.boletim_ocorrencia_dev b order by 1"_s);
        q.Open();
        QList<double> figures;
        for (q.First(); !q.Eof(); q.Next())
            figures << q.FieldByName(u"DESCONTO"_s)->AsFloat() << q.FieldByName(u"SALDO"_s)->AsFloat();
        return figures;
    };
    const QList<double> before = balances();
    // Stops here on a wrong count, since the indexes below would run past the end of the list.
    ASSERT_EQ(before.size(), 4);
    EXPECT_DOUBLE_EQ(before[1], 31.0);
    EXPECT_DOUBLE_EQ(before[3], 57.75);
    db.execute(u"insert into talix_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca,"
               u" sequencial_titulo_receber, data, complemento, id_boletim_ocorrencia_dev)"
               u" values (talix_fin.sq_instrucao_titulo.nextval, 4, 10, sysdate, '12,25', 1)"_s);
    const QList<double> after = balances();
    // 15.5 becomes 27.75, which a discount remembered from the first run would miss. Bulletin 2
    // has no instructions and must keep 57.75.
    EXPECT_DOUBLE_EQ(after[0], before[0] + 12.25);
    EXPECT_DOUBLE_EQ(after[1], 18.75);
    EXPECT_DOUBLE_EQ(after[3], 57.75);

    // Within one run, a row written on the connection between two steps is seen
    // by the next step.
    auto run = db.connection().prepareReadOnly(
        uR"(SELECT "TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_DESCONTO"(1) FROM "TALIX_VEN.BOLETIM_OCORRENCIA_DEV")"_s);
    // The fixture has two bulletins, so the statement yields two rows. The routine is given the
    // constant 1 in both, so an answer carried over from the first row would be noticed in the
    // second.
    ASSERT_TRUE(run->step());
    EXPECT_DOUBLE_EQ(run->value(0, talix::db::FieldType::Float).toDouble(), after[0]);
    // Written while the read-only statement is still between its rows. The discount goes from
    // 27.75 to 15.5 + 2.25 = 17.75, and the second step has to give the new figure.
    db.execute(u"update talix_fin.instrucao_titulo set complemento = '2,25' where complemento = '12,25'"_s);
    ASSERT_TRUE(run->step());
    EXPECT_DOUBLE_EQ(run->value(0, talix::db::FieldType::Float).toDouble(), before[0] + 2.25);
}

// Each call() opens a new query, so a company or user that persists between two of them must be
// held with the connection and not with a query.
TEST_F(Routines, SessionCompanyAndPermissionsBelongToTheConnection)
{
    EXPECT_EQ(call(u"count(*)"_s).toInt(), 1);  // DUAL holds one row
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 1);
    db.execute(u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(:empresa); END;"_s.replace(u":empresa"_s, u"2"_s));
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 2);
    // Given in lower case, yet it has to match the USERNAME 'ANA', whose id is 2 and whose
    // restriction row holds 0 for insert and 1 for update and delete.
    db.setSessionUser(u"ana"_s);
    EXPECT_EQ(call(u"uid"_s).toInt(), 2);
    EXPECT_EQ(call(u"NVL(talix.pkg_talix.get_NO_INSERT,0)"_s).toInt(), 0);
    EXPECT_EQ(call(u"NVL(talix.pkg_talix.get_NO_UPDATE,0)"_s).toInt(), 1);
    EXPECT_EQ(call(u"NVL(talix.pkg_talix.get_NO_DELETE,0)"_s).toInt(), 1);
    EXPECT_EQ(call(u"talix_fin.pkg_instrucao_cobranca.permissao_usuario(4)"_s).toInt(), 0);  // granted to TALIX only
}

// The user's id is read when asked, so it follows user rows written after the
// user was set, as a test's fixture writes them.
TEST(SessionUser, TheIdFollowsTheUsersRowWrittenAfterTheUserIsSet)
{
    TALIX_NEED_ENGINE_UNDER_TEST();
    talix::test::EngineTalixDatabase db;  // its session user TALIX is set before any row
    const auto uid = [&db] { return db.scalar(u"select uid from dual"_s).toInt(); };
    EXPECT_EQ(db.scalar(u"select user from dual"_s).toString(), u"TALIX"_s);
    EXPECT_EQ(uid(), 0);  // not registered yet
    // Loaded on the connection that has just answered 0, so an id looked up once and kept would
    // fail the next check.
    db.load(u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (7, 'TALIX'), (8, 'BIA');"
            u"INSERT INTO \"TALIX_RH.FUNCIONARIO\" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_RECEBER)"
            u" VALUES (70, 'Administrador', 'TALIX', 1);"_s);
    EXPECT_EQ(uid(), 7);
    EXPECT_EQ(db.scalar(u"select f.codigo_funcionario from talix_rh.funcionario f where f.username = user"_s).toInt(), 70);
    db.setSessionUser(u"bia"_s);
    EXPECT_EQ(uid(), 8);
    // The session user stays the same while its row changes: first the id, then the row itself
    // goes, and uid has to follow to 9 and then to 0.
    db.execute(u"update talix.usuario set codigo_usuario = 9 where username = 'BIA'"_s);
    EXPECT_EQ(uid(), 9);
    db.execute(u"delete talix.usuario where username = 'BIA'"_s);
    EXPECT_EQ(uid(), 0);
}

// Engine SQL (the sqlite3 shell's) can hand a routine an empty text, which the
// Oracle dialect never writes: it is no value, as in Oracle.
TEST_F(Routines, AnEmptyTextInEngineSqlIsNoValue)
{
    // Goes to the connection directly, because the queries used elsewhere are written in the
    // Oracle dialect. In engine SQL a routine is one quoted identifier that holds schema, package
    // and name.
    auto &connection = db.connection();
    EXPECT_TRUE(
        talix::database::scalar(connection, u"SELECT \"TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO\"('', 'D')"_s).isNull());
    // An empty company has to be refused with the same ORA-20002 that SessionRoutines expects for
    // NULL. ADD_FAILURE is reached only if the call returns normally.
    try {
        talix::database::scalar(connection, u"SELECT \"TALIX.PKG_TALIX.SET_EMPRESA\"('')"_s);
        ADD_FAILURE() << "an empty company was taken";
    } catch (const talix::DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith(u"ORA-20002"_s)) << e.message().toStdString();
    }
}

TEST_F(Routines, SequencesGiveNextValuesAndRefuseUnknownNames)
{
    const qint64 first = call(u"talix_fin.sq_instrucao_titulo.nextval"_s).toLongLong();
    EXPECT_EQ(call(u"sq_instrucao_titulo.NEXTVAL"_s).toLongLong(), first + 1);  // unqualified, as a synonym
    // currval repeats the last value that nextval gave in this session and does not move the
    // counter.
    EXPECT_EQ(call(u"sq_instrucao_titulo.currval"_s).toLongLong(), first + 1);
    // The first asks for a sequence that is not known; the second asks for currval with no nextval
    // before it in this test. Either Oracle code is accepted for both: ORA-02289 for a missing
    // sequence, ORA-08002 for a currval not yet defined in the session.
    for (const char *bad : {"sq_nada.nextval", "talix_ven.sq_boletim_devolucao_comissao.currval"}) {
        try {
            call(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const talix::DatabaseError &e) {
            EXPECT_TRUE(e.message().startsWith(u"ORA-02289"_s) || e.message().startsWith(u"ORA-08002"_s))
                << e.message().toStdString();
        }
    }
}

// What a user types into a condition runs read-only: it may read and call the
// routines that answer, but neither write nor reach one that writes.
TEST_F(Routines, AReadOnlyQueryReadsButNothingItCallsChangesData)
{
    const auto lastValue = [&] {
        return db.sequenceValue(u"TALIX_FIN.SQ_INSTRUCAO_TITULO"_s);
    };
    // A refusal is thrown by Open and passes through to the loop below, so the count is reached
    // only by a query that was allowed.
    const auto openReadOnly = [](const QString &sql) {
        talix::db::Query q(nullptr);
        q.SetReadOnlySQL(true);
        q.SQL().SetText(sql);
        q.Open();
        return q.RecordCount();
    };
    // T11 is settled and T12 is abated past its value, so both have 0 open and one row is left.
    EXPECT_EQ(openReadOnly(u"select numero_titulo from talix_fin.titulo_receber"
                           u" where talix_fin.pkg_titulo_receber.valor_aberto(sequencial_titulo_receber) > 0"_s),
              1);  // T10 is still open
    // Two kinds of refusal: ORA-14551 is for a select that reaches a writing routine, whether from
    // its list or its condition, and ORA-01456 is for a statement that is itself not a query.
    const struct {
        const char *sql;
        const char *error;
    } refused[] = {
        {"select 1 from talix_fin.titulo_receber where sequencial_titulo_receber < talix_fin.sq_instrucao_titulo.nextval",
         "ORA-14551"},
        {"select talix_fin.sq_instrucao_titulo.nextval from dual", "ORA-14551"},
        {"select 1 from dual where talix.pkg_talix.set_empresa(2) is null", "ORA-14551"},
        {"select talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(1, 25.5, 30) from dual", "ORA-14551"},
        {"select 1 from dual where talix_fis.pkg_inconsistencia_contabil.registra_inconsistencia(1, sysdate, 'K', 'TP',"
         " '1', 'x') is null",
         "ORA-14551"},
        {"delete from talix_fin.titulo_receber", "ORA-01456"},
        {"update talix_fin.titulo_receber set valor = 0", "ORA-01456"},
        {"pragma journal_mode = delete", "ORA-01456"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.sql);
        if (QByteArrayView(c.sql).startsWith("pragma") && db.engine() != Engine::Sqlite)
            continue;  // the file's own statement
        try {
            openReadOnly(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "opened";
        } catch (const talix::DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1StringView(c.error))) << e.message().toStdString();
        }
    }
    // The refusals must also have left no trace. The counter is still at 5 although two statements
    // asked for nextval, the company is still 1, no commission return was written, and the
    // receivables still add up to 100 + 100 + 12 = 212.
    EXPECT_EQ(lastValue(), 5);
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 1);
    EXPECT_EQ(call(u"(select count(*) from talix_ven.boletim_devolucao_comissao)"_s).toInt(), 0);
    EXPECT_EQ(call(u"(select sum(valor) from talix_fin.titulo_receber)"_s).toDouble(), 212.0);
    // The same connection writes again once the read-only query is done.
    EXPECT_EQ(call(u"talix_fin.sq_instrucao_titulo.nextval"_s).toInt(), 6);
}

TEST_F(Routines, CommissionReturnIsRecordedWithUserAndValues)
{
    // Fixed before the call so that the date stored by the routine can be checked below.
    db.setServerTime(QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC));
    db.execute(u"BEGIN talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(1, 25.5, 30); END;"_s);
    talix::db::Query q(nullptr);
    q.SQL().Add(u"select id_boletim_ocorrencia_dev, valor_new, valor_old, usuario, data"
                u" from talix_ven.boletim_devolucao_comissao"_s);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The second argument goes to VALOR_NEW and the third to VALOR_OLD. The two differ, so
    // swapping them would fail.
    EXPECT_DOUBLE_EQ(q.FieldByName(u"VALOR_NEW"_s)->AsFloat(), 25.5);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"VALOR_OLD"_s)->AsFloat(), 30.0);
    EXPECT_EQ(q.FieldByName(u"USUARIO"_s)->AsString(), u"TALIX"_s);
    EXPECT_EQ(q.FieldByName(u"DATA"_s)->AsDateTime().date(), QDate(2026, 12, 15));
}

TEST_F(Routines, InconsistenciesOutliveTheFailedAccountingUntilWrittenOrCleared)
{
    // The order matters: record inside the transaction, roll it back, then write. The recorded
    // entry has to survive the rollback, so grava_inconsistencia still finds it and adds one row.
    db.database.StartTransaction();
    db.execute(u"BEGIN talix_fis.pkg_inconsistencia_contabil.registra_inconsistencia(1, sysdate, 'TP-1', 'TP', '123',"
               u" 'Conta contábil não informada'); END;"_s);
    db.database.Rollback();  // the accounting failed with CTB_ONLINE
    db.execute(u"BEGIN  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"_s);
    EXPECT_EQ(call(u"(select count(*) from talix_fis.inconsistencia_contabilizacao)"_s).toInt(), 1);
    // Clears both places, what the session has recorded and what the table holds, so the last
    // count shows whether the next write finds anything.
    db.execute(u"BEGIN  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TALIX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"_s);
    db.execute(u"BEGIN  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"_s);
    EXPECT_EQ(call(u"(select count(*) from talix_fis.inconsistencia_contabilizacao)"_s).toInt(), 0);
}

// The routines that keep the session's state or write, on each engine. On
// the server, recorded inconsistencies go with a rollback of the transaction
// that recorded them (no store outside transactions there): the file's
// keeping them past it is shown above, on the file alone.
class SessionRoutines : public ::testing::TestWithParam<Engine> {
protected:
    // Unlike RoutineTable, this loads the server's rows for every test, because the test here
    // writes.
    void SetUp() override
    {
        if (GetParam() == Engine::Sqlite) {
            file.emplace();
            file->load(QString::fromUtf8(kFixture));
            return;
        }
        TALIX_NEED_PG_SERVER();
        rows.emplace(QString::fromUtf8(kFixture));
        server.emplace();
        server->SetHandle(&rows->connection());
    }
    static void execute(const QString &oracleSql) { talix::db::Database::byName(u"Data_Base"_s).execute(oracleSql); }
    // The text of the error that the statement ends with.
    static QString errorOf(const std::function<void()> &run)
    {
        // With no exception a fixed text is returned that matches none of the expected prefixes,
        // so a statement that wrongly succeeds is caught. Exceptions of other types pass through
        // and fail the test.
        try {
            run();
        } catch (const talix::DatabaseError &e) {
            return e.message();
        }
        return u"(no error)"_s;
    }

    std::optional<talix::test::TalixDatabaseFixture> file;
    // Declared before server and so destroyed after it: the Database goes away while the
    // connection it was given still exists.
    std::optional<talix::test::ServerRows> rows;
    std::optional<talix::db::Database> server;
};

INSTANTIATE_TEST_SUITE_P(Engines, SessionRoutines, ::testing::Values(Engine::Sqlite, Engine::PostgreSql),
                         [](const auto &engine) { return talix::test::engineName(engine.param); });

TEST_P(SessionRoutines, KeepTheCompanyRefuseWritesUnderAReadOnlyQueryAndWrite)
{
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 1);
    execute(u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(2); END;"_s);
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 2);
    EXPECT_TRUE(errorOf([] { execute(u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(NULL); END;"_s); })
                    .startsWith(u"ORA-20002: Empresa não informada"_s));
    // Each of these would change something if it ran. set_empresa(3), for one, would show in
    // get_empresa, which still has to give 2 afterwards.
    for (const char *writer :
         {"talix.pkg_talix.set_empresa(3)", "talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(1, 25.5, 30)",
          "talix_fis.pkg_inconsistencia_contabil.registra_inconsistencia(1, sysdate, 'K', 'TP', '1', 'x')"}) {
        SCOPED_TRACE(writer);
        EXPECT_TRUE(errorOf([writer] { callReadOnly(QString::fromUtf8(writer)); }).startsWith(u"ORA-14551"_s));
    }
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 2);

    EXPECT_TRUE(errorOf([] {
                    execute(u"BEGIN talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(NULL, 1, 2); END;"_s);
                }).startsWith(u"ORA-20001: Boletim de ocorrência não informado"_s));
    execute(u"BEGIN talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(1, 25.5, 30); END;"_s);
    // Read back as one text, which also checks how numbers turn into text: a decimal comma, and no
    // decimals for 30.
    EXPECT_EQ(call(u"(select valor_new || '/' || valor_old || '/' || usuario"
                   u" from talix_ven.boletim_devolucao_comissao)"_s)
                  .toString(),
              u"25,5/30/TALIX"_s);

    const auto written = [] {
        return call(u"(select count(*) from talix_fis.inconsistencia_contabilizacao)"_s).toInt();
    };
    const auto record = [](const char *key) {
        execute(u"BEGIN talix_fis.pkg_inconsistencia_contabil.registra_inconsistencia(1, sysdate, '%1', 'TP', '123',"
                u" 'Conta contábil não informada'); END;"_s.arg(QLatin1StringView(key)));
    };
    const auto write = [] { execute(u"BEGIN talix_fis.pkg_inconsistencia_contabil.grava_inconsistencia; END;"_s); };
    record("TP-1");
    record("TP-2");
    write();
    EXPECT_EQ(written(), 2);
    // Writing empties what was recorded, or this second call would bring the table to four rows.
    write();  // written once
    EXPECT_EQ(written(), 2);
    // Recorded and then cleared before the write, so TP-3 never reaches the table.
    record("TP-3");
    execute(u"BEGIN talix_fis.pkg_inconsistencia_contabil.zera_inconsistencia; END;"_s);
    write();
    EXPECT_EQ(written(), 2);
}

// Payable titles paid in parts, in another currency, by invoice, with a
// reversal and a request still waiting, carried over without payments, and
// with discounts; suppliers active, inactive and blocked; purchase orders.
const char *const kPayableFixture = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$'), (2, 'DÓLAR', 'US$');
INSERT INTO "TALIX_FIN.COTACAO_INDICE" (CODIGO_INDICE, DATA, VALOR) VALUES
  (2, to_date('04/12/2026'), 5.0), (2, to_date('09/12/2026'), 5.2), (2, to_date('15/12/2026'), 5.3);
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Um'), (2, 'Dois'), (3, 'Três');
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX');
INSERT INTO "TALIX.EMPRESA_USUARIO" (USUARIO, CODIGO_EMPRESA) VALUES ('TALIX', 1), ('TALIX', 2);
INSERT INTO "TALIX_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (5, 'Cliente Cinco');
INSERT INTO "TALIX_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO)
  VALUES (10, 'Fornecedor Dez', 'A'), (11, 'Fornecedor Onze', 'I'), (12, 'Fornecedor Doze', 'A'), (13, 'Fornecedor Treze', 'A');
INSERT INTO "TALIX_MAT.FORNECEDOR_BLOQUEIO" (ID_FORNECEDOR_BLOQUEIO, CODIGO_FORNECEDOR, DATA_BLOQUEIO, MOTIVO, DATA_DESBLOQUEIO)
  VALUES (1, 12, to_date('05/10/2026'), 'Certidão vencida', NULL),
         (2, 13, to_date('05/10/2026'), 'Certidão vencida', to_date('15/10/2026'));
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR, DESCRICAO) VALUES (1, 'ABATIMENTO'), (2, 'PRORROGAÇÃO');
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR_USUARIO" (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (1, 'TALIX');
-- 1: R$ 1000 due 14/12, 400 paid on 04/12, 300 (and 5 of interest) on 09/12
-- 2: US$ 100 paid with R$ 520 on 09/12 (5.2)
-- 3: US$ 200: US$ 50 on 04/12, US$ 30 by invoice on 09/12; a reversed payment and a waiting request do not count
-- 4: carried over settled on 24/11 without payments
-- 5: R$ 500 to a customer, abated by 20, 2 % discount up to 19/12, 0.50 a day before 24/12, slip fee 3.50
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_INDICE, VALOR,
  VALOR_PAGO, DATA_BAIXA, DATA_VENCIMENTO, MULTA, MORA_DIARIA, VALOR_JUROS, ABATIMENTO, DESCONTO, TIPO_DESCONTO,
  DATA_DESCONTO, DESCONTO_DIARIO, TAXA_BOLETO)
  VALUES (1, 10, NULL, 1, 1000, 705, NULL, to_date('14/12/2026'), 10, 1, 0, 0, 0, 'P', NULL, 0, 0),
         (2, 10, NULL, 2, 100, 100, to_date('09/12/2026'), to_date('14/12/2026'), 0, 0, 0, 0, 0, 'P', NULL, 0, 0),
         (3, 10, NULL, 2, 200, 80, NULL, to_date('03/01/2027'), 0, 0, 0, 0, 0, 'P', NULL, 0, 0),
         (4, 10, NULL, NULL, 80, 80, to_date('24/11/2026'), to_date('24/11/2026'), 0, 0, 0, 0, 0, 'P', NULL, 0, 0),
         (5, 10, 5, 1, 500, 0, NULL, to_date('24/12/2026'), 7, 1, 2, 20, 2, 'P', to_date('19/12/2026'), 0.5, 3.5);
INSERT INTO "TALIX_FIN.PAGAMENTO_TITULO" (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO,
  VALOR_BRUTO, ACRESCIMO1, VALOR_LIQUIDO, CODIGO_INDICE)
  VALUES (1, 1, to_date('04/12/2026'), 400, 0, 400, 1), (2, 1, to_date('09/12/2026 16:48', 'DD/MM/YYYY HH24:MI'), 300, 5, 305, 1),
         (3, 2, to_date('09/12/2026'), 520, 0, 520, 1), (4, 3, to_date('04/12/2026'), 50, 0, 50, 2);
INSERT INTO "TALIX_FIN.PAGAMENTO_FATURA" (ID_PAGAMENTO_FATURA, NUMERO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO,
  VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 1, 3, to_date('09/12/2026'), 30, 30);
INSERT INTO "TALIX_FIN.AGENCIA" (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (1, 1, '1');
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME) VALUES (1, 'Banco');
INSERT INTO "TALIX_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA) VALUES (1, 1, 1, '1');
INSERT INTO "TALIX_FIN.MOVIMENTO_BANCARIO" (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, TIPO, VALOR)
  VALUES (1, 1, to_date('05/12/2026'), 'D', 70), (2, 1, to_date('06/12/2026'), 'C', 70);
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_MOVIMENTO_ESTORNO,
  DATA_ESTORNO, USUARIO) VALUES (1, 1, 2, to_date('06/12/2026'), 'TALIX');
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO_TITULO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,
  DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE) VALUES (1, 9, 3, to_date('05/12/2026'), 70, 70, 2);
INSERT INTO "TALIX_GER.PAGAMENTO_FATURA_WF" (ID_PAGAMENTO_FATURA_WF, NUMERO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO,
  VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 2, 3, to_date('10/12/2026'), 20, 20);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (1, 501, 1), (2, 502, 1);
INSERT INTO "TALIX_MAT.ORDEM_COMPRA" (SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA)
  VALUES (1, 7003, 1), (2, 7001, 1), (3, 7001, 2), (4, 7002, 1);
INSERT INTO "TALIX_MAT.ORDEM_COMPRA_ENTREGUE" (SEQUENCIAL_ORDEM_COMPRA, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1), (2, 1), (3, 1);
)SQL";

// For tests that change the payable rows and so need them loaded anew each time; cases that only
// read use the table fixture below.
class PayableRoutines : public FixtureRows {
protected:
    PayableRoutines() : FixtureRows(kPayableFixture) {}
};

class PayableRoutineResults : public RoutineTable {
protected:
    PayableRoutineResults() : RoutineTable(kPayableFixture) {}
};

// Open values use gross amounts: title 1 is 1000 - 400 - 300 = 300, and the 5 of interest shows
// only in the net 705. Title 3, in dollars, has 200 - 50 - 30 = 120 open, without the reversed 70
// and the waiting 20. In reais each part takes the rate of its own day: 50 x 5.0 + 30 x 5.2 = 406.
// Title 4 has no payment rows, so its own VALOR_PAGO counts from DATA_BAIXA on.
TEST_P(PayableRoutineResults, AnswerFromThePayments)
{
    expectTheCase();
}

// Adjacent string literals are joined at compile time, so day must be a literal. The month is
// fixed, so an earlier date is reached by subtraction: ON("20") - 30 is 20/11/2026, before title 4
// was settled on 24/11.
#define ON(day) "to_date('" day "/12/2026 18:00', 'DD/MM/YYYY HH24:MI')"

// The 2 % discount of title 5 is taken on the full 500, giving 10, not on the 480 left after the
// abatement. It lapses after 19/12, while the 0.5 a day runs up to the due date: 9 days on 15/12,
// 4 on 20/12. Past the due date come the fine, the daily arrears and the interest; a null date
// adjusts nothing. Supplier 12 is B although its SITUACAO is A, since its block has no release
// date. Order numbers are sorted and listed once: 7003, 7001 and 7001 become "7001, 7003".
INSTANTIATE_TEST_SUITE_P(
    Table, PayableRoutineResults,
    ::testing::Combine(::testing::Values(Engine::Sqlite, Engine::PostgreSql), ::testing::Values(
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(1)", 300.0},  // paid in parts: open for the rest
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(1, " ON("06") ")", 600.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(1, " ON("03") ")", 1000.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(1, " ON("09") ", 1)", 700.0},  // gross: no interest
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(1, null, null)", 700.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_pago(1)", 705.0},                      // net
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(1, " ON("15") ")", 311.0},  // a day late: fine and arrears
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(2)", 0.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(2, " ON("08") ")", 100.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(2, " ON("15") ", 2)", 100.0},  // R$ 520 at 5.2
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(2, " ON("15") ", 1)", 520.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(2, " ON("15") ", null)", 100.0},  // the title's currency
        Case{"talix_fin.pkg_titulo_pagar.valor_pago(2)", 100.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(3)", 120.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(3, " ON("15") ", 1)", 406.0},  // 50 x 5.0 + 30 x 5.2
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(3, " ON("05") ", 2)", 50.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_pago(3)", 80.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(4, " ON("15") ", 1)", 80.0},  // carried over
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(4, " ON("20") " - 30, 1)", 0.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(4, " ON("20") " - 30)", 80.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(5)", 480.0},  // less the abatement
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(5, " ON("15") ")", 469.0},  // 480 - 10 - 9 x 0.5 + 3.5
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(5, " ON("20") ")", 481.5},  // 480 - 4 x 0.5 + 3.5
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(5, " ON("26") ")", 494.5},  // 480 + 7 + 2 x 1 + 2 + 3.5
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(5, null)", 480.0},
        Case{"talix_fin.pkg_titulo_pagar.valor_aberto(404)", QVariant()},
        Case{"talix_fin.pkg_titulo_pagar.valor_pago(404)", QVariant()},
        Case{"talix_fin.pkg_titulo_pagar.valor_atualizado(404, " ON("15") ")", QVariant()},
        Case{"talix_fin.pkg_titulo_pagar.valor_liquidado(404, " ON("15") ", 1)", QVariant()},
        Case{"talix_fin.descricao_titulo(1)", u"Fornecedor Dez"_s},
        Case{"talix_fin.descricao_titulo(5)", u"Cliente Cinco"_s},  // the customer is the creditor
        Case{"talix_fin.descricao_titulo(404)", QVariant()},
        Case{"talix.permissao_empresa(2)", 1.0},
        Case{"talix.permissao_empresa(3)", 0.0},
        Case{"talix.permissao_empresa(null)", 0.0},
        Case{"talix_mat.situacao_fornecedor(10)", u"A"_s},
        Case{"talix_mat.situacao_fornecedor(11)", u"I"_s},
        Case{"talix_mat.situacao_fornecedor(12)", u"B"_s},
        Case{"talix_mat.situacao_fornecedor(13)", u"A"_s},  // its block was lifted
        Case{"talix_mat.situacao_fornecedor(404)", QVariant()},
        Case{"talix_mat.pkg_ordem_compra_entregue.concatena_ordem_compra(1)", u"7001, 7003"_s},
        Case{"talix_mat.pkg_ordem_compra_entregue.concatena_ordem_compra(2)", QVariant()},
        Case{"talix_fin.pkg_ocorrencia_pagar.permissao_usuario(1)", 1.0},
        Case{"talix_fin.pkg_ocorrencia_pagar.permissao_usuario(2)", 0.0})),
    caseName);

#undef ON

// Recording the rest of a payment settles the title; reversing a payment
// opens it again for that amount.
TEST_F(PayableRoutines, TheOpenValueFollowsThePaymentsAsTheyAreRecordedAndReversed)
{
    // One day after title 1's due date of 14/12, which the last check needs for the fine and the
    // arrears.
    db.setServerTime(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC));
    const auto open = [] { return call(u"talix_fin.pkg_titulo_pagar.valor_aberto(1, sysdate)"_s).toDouble(); };
    EXPECT_DOUBLE_EQ(open(), 300.0);
    // The gross 300 closes the rest of the title although 285 is paid, as the discount of 15 makes
    // up the difference. The net total is 400 + 305 + 285 = 990.
    db.execute(u"insert into talix_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,"
               u" data_pagamento, valor_bruto, desconto1, valor_liquido, codigo_indice)"
               u" values (10, 1, sysdate, 300, 15, 285, 1)"_s);
    EXPECT_DOUBLE_EQ(open(), 0.0);
    EXPECT_DOUBLE_EQ(call(u"talix_fin.pkg_titulo_pagar.valor_pago(1)"_s).toDouble(), 990.0);  // with the discount
    // Takes back the 400 paid on 04/12: 1000 - 300 - 300 leaves 400 open, and the fine of 10 and
    // one day at 1 bring the updated value to 411.
    db.execute(u"delete talix_fin.pagamento_titulo where sequencial_pagamento_titulo = 1"_s);
    EXPECT_DOUBLE_EQ(open(), 400.0);
    EXPECT_DOUBLE_EQ(call(u"talix_fin.pkg_titulo_pagar.valor_atualizado(1, sysdate)"_s).toDouble(), 411.0);  // a day late
}

// The printed forms of taxpayer numbers and registrations; what does not fit stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Documents, RoutineResults,
    ::testing::Combine(::testing::Values(Engine::Sqlite, Engine::PostgreSql), ::testing::Values(
        Case{"talix.formata_cnpj('11222333000181')", u"11.222.333/0001-81"_s},
        Case{"talix.formata_cnpj('11.222.333/0001-81')", u"11.222.333/0001-81"_s},
        Case{"talix.formata_cnpj('1122233300018')", u"1122233300018"_s},
        Case{"talix.formata_cpf('52998224725')", u"529.982.247-25"_s},
        Case{"talix.formata_cpf(null)", QVariant()},
        Case{"talix.formata_rg_inscricao('123456789', 'F', 'PR')", u"12.345.678-9"_s},
        Case{"talix.formata_rg_inscricao('1234567890', 'J', 'pr')", u"12345678-90"_s},
        Case{"talix.formata_rg_inscricao('110042490114', 'J', 'SP')", u"110.042.490.114"_s},
        Case{"talix.formata_rg_inscricao('ISENTO', 'J', 'SP')", u"ISENTO"_s},
        Case{"talix.formata_rg_inscricao('123', 'J', 'AC')", u"123"_s})),
    caseName);

} // namespace
