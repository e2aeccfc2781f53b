#include "tests/support/TalixDatabaseFixture.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One company and customer, two bulletins (national and foreign currency),
// their items and incoming invoice, instructions of every kind and titles.
const char *const kFixture = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$'), (2, 'DÓLAR', 'US$');
INSERT INTO "TALIX_FIN.COTACAO_INDICE" (CODIGO_INDICE, DATA, VALOR) VALUES (2, 46371, 5.31);  -- 15/12/2026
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
  VALUES (1, 46370, 777, 7, 1, 1);
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, VALOR_UNITARIO)
  VALUES (1, 1, 1, NULL, 2, 0, 10.555), (1, 2, 2, 'UN', 0, 3, 7.333);
-- Bulletin 2: rate 5, an additional value, no incoming invoice: 100 x 2.675 / 5 = 53.50 + 4.25
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (ID_BOLETIM_OCORRENCIA_DEV, DATA, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_INDICE, TAXA_CAMBIO, VALOR_ADICIONAL)
  VALUES (2, 46370, 1, 2, 2, 5, 4.25);
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, VALOR_UNITARIO)
  VALUES (2, 1, 2, 'CX', 0, 100, 2.675);
INSERT INTO "TALIX_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO, ABATIMENTO)
  VALUES (10, 'T10', 1, 1, 46300, 46400, NULL, 100, 20, 0),
         (11, 'T11', 1, 1, 46300, 46400, 46350, 100, 100, 0),
         (12, 'T12', 1, 1, 46300, 46400, NULL, 12, 0, 1);
-- Discounts of bulletin 1: 10,00 (reverses commission) and 5,5 (GNRE side) count;
-- the agreement cancellation and a due-date change do not.
INSERT INTO "TALIX_FIN.INSTRUCAO_TITULO" (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, COMPLEMENTO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_REMESSA)
  VALUES (1, 4, 10, 46370, '10,00', 1, 99), (2, 20, 10, 46370, ' 5,5 ', 1, NULL),
         (3, 30, 10, 46370, '3,00', 1, NULL), (4, 6, 10, 46370, '99', 1, NULL),
         (5, 4, 12, 46370, '20,00', NULL, NULL);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 5 WHERE NAME = 'TALIX_FIN.SQ_INSTRUCAO_TITULO';
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, VALOR, ID_BOLETIM_OCORRENCIA_GNRE, DATA_VENCIMENTO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_PAGO)
  VALUES (1, 4.11, 1, 46380, 2, 0.5, 1, 46375, NULL, 0),
         (2, 10.6, NULL, 46380, 0, 0, 0, NULL, 46381, 10.6);
)SQL";

class Routines : public ::testing::Test {
protected:
    void SetUp() override { db.load(QString::fromUtf8(kFixture)); }
    QVariant call(const QString &expression) { return db.scalar(u"select "_s + expression + u" from dual"_s); }
    talix::test::TalixDatabaseFixture db;
};

struct Case {
    const char *expression;
    QVariant expected;  // null: NULL
};

class RoutineResults : public Routines, public ::testing::WithParamInterface<Case> {};

TEST_P(RoutineResults, AnswerFromTheRows)
{
    const QVariant got = call(QString::fromUtf8(GetParam().expression));
    const QVariant &want = GetParam().expected;
    if (want.isNull())
        EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
    else if (want.typeId() == QMetaType::QString)
        EXPECT_EQ(got.toString(), want.toString());
    else
        EXPECT_NEAR(got.toDouble(), want.toDouble(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineResults,
    ::testing::Values(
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
        Case{"talix.pkg_erro.mensagem_erro('algo inesperado')", u"algo inesperado"_s}));

TEST_F(Routines, BalanceFollowsConfirmedDiscountsAndReimbursements)
{
    const QString balance = u"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(1, 'D')"_s;
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 31.0);
    db.execute(u"insert into talix_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca,"
               u" sequencial_titulo_receber, data, complemento, id_boletim_ocorrencia_dev)"
               u" values (talix_fin.sq_instrucao_titulo.nextval, 4, 10, sysdate, '12,25', 1)"_s);
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 18.75);
    db.execute(u"update talix_fin.titulo_pagar set valor = 10.11 where sequencial_titulo_pagar = 1"_s);
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 12.75);
    db.execute(u"delete talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s);
    EXPECT_DOUBLE_EQ(call(balance).toDouble(), 22.86);
}

TEST_F(Routines, SessionCompanyAndPermissionsBelongToTheConnection)
{
    EXPECT_EQ(call(u"count(*)"_s).toInt(), 1);  // DUAL holds one row
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 1);
    db.execute(u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(:empresa); END;"_s.replace(u":empresa"_s, u"2"_s));
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 2);
    talix::database::setSessionUser(db.connection(), u"ana"_s);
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
    talix::test::TalixDatabaseFixture db;  // its session user TALIX is set before any row
    const auto uid = [&db] { return db.scalar(u"select uid from dual"_s).toInt(); };
    EXPECT_EQ(db.scalar(u"select user from dual"_s).toString(), u"TALIX"_s);
    EXPECT_EQ(uid(), 0);  // not registered yet
    db.load(u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (7, 'TALIX'), (8, 'BIA');"
            u"INSERT INTO \"TALIX_RH.FUNCIONARIO\" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_RECEBER)"
            u" VALUES (70, 'Administrador', 'TALIX', 1);"_s);
    EXPECT_EQ(uid(), 7);
    EXPECT_EQ(db.scalar(u"select f.codigo_funcionario from talix_rh.funcionario f where f.username = user"_s).toInt(), 70);
    talix::database::setSessionUser(db.connection(), u"bia"_s);
    EXPECT_EQ(uid(), 8);
    db.execute(u"update talix.usuario set codigo_usuario = 9 where username = 'BIA'"_s);
    EXPECT_EQ(uid(), 9);
    db.execute(u"delete talix.usuario where username = 'BIA'"_s);
    EXPECT_EQ(uid(), 0);
}

// Engine SQL (the sqlite3 shell's) can hand a routine an empty text, which the
// Oracle dialect never writes: it is no value, as in Oracle.
TEST_F(Routines, AnEmptyTextInEngineSqlIsNoValue)
{
    auto &connection = db.connection();
    EXPECT_TRUE(
        talix::database::scalar(connection, u"SELECT \"TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO\"('', 'D')"_s).isNull());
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
    EXPECT_EQ(call(u"sq_instrucao_titulo.currval"_s).toLongLong(), first + 1);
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
        return db.scalar(u"select last_value from talix_sequence where name = 'TALIX_FIN.SQ_INSTRUCAO_TITULO'"_s).toInt();
    };
    const auto openReadOnly = [](const QString &sql) {
        talix::db::Query q(nullptr);
        q.SetReadOnlySQL(true);
        q.SQL().SetText(sql);
        q.Open();
        return q.RecordCount();
    };
    EXPECT_EQ(openReadOnly(u"select numero_titulo from talix_fin.titulo_receber"
                           u" where talix_fin.pkg_titulo_receber.valor_aberto(sequencial_titulo_receber) > 0"_s),
              1);  // T10 is still open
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
        try {
            openReadOnly(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "opened";
        } catch (const talix::DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1StringView(c.error))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(lastValue(), 5);
    EXPECT_EQ(call(u"talix.pkg_talix.get_empresa"_s).toInt(), 1);
    EXPECT_EQ(call(u"(select count(*) from talix_ven.boletim_devolucao_comissao)"_s).toInt(), 0);
    EXPECT_EQ(call(u"(select sum(valor) from talix_fin.titulo_receber)"_s).toDouble(), 212.0);
    // The same connection writes again once the read-only query is done.
    EXPECT_EQ(call(u"talix_fin.sq_instrucao_titulo.nextval"_s).toInt(), 6);
}

TEST_F(Routines, CommissionReturnIsRecordedWithUserAndValues)
{
    db.connection().setServerTime(QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC));
    db.execute(u"BEGIN talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(1, 25.5, 30); END;"_s);
    talix::db::Query q(nullptr);
    q.SQL().Add(u"select id_boletim_ocorrencia_dev, valor_new, valor_old, usuario, data"
                u" from talix_ven.boletim_devolucao_comissao"_s);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"VALOR_NEW"_s)->AsFloat(), 25.5);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"VALOR_OLD"_s)->AsFloat(), 30.0);
    EXPECT_EQ(q.FieldByName(u"USUARIO"_s)->AsString(), u"TALIX"_s);
    EXPECT_EQ(q.FieldByName(u"DATA"_s)->AsDateTime().date(), QDate(2026, 12, 15));
}

TEST_F(Routines, InconsistenciesOutliveTheFailedAccountingUntilWrittenOrCleared)
{
    db.database.StartTransaction();
    db.execute(u"BEGIN talix_fis.pkg_inconsistencia_contabil.registra_inconsistencia(1, sysdate, 'TP-1', 'TP', '123',"
               u" 'Conta contábil não informada'); END;"_s);
    db.database.Rollback();  // the accounting failed with CTB_ONLINE
    db.execute(u"BEGIN  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"_s);
    EXPECT_EQ(call(u"(select count(*) from talix_fis.inconsistencia_contabilizacao)"_s).toInt(), 1);
    db.execute(u"BEGIN  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TALIX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"_s);
    db.execute(u"BEGIN  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"_s);
    EXPECT_EQ(call(u"(select count(*) from talix_fis.inconsistencia_contabilizacao)"_s).toInt(), 0);
}

} // namespace
