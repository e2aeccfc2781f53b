#include "DemoData.h"
#include "support/TalixDatabaseFixture.h"

#include "db/DateConv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);

// The bulletin list's query, as the list window runs it.
const char *const kBulletinList = R"SQL(
SELECT /*PRG# 8742*/ TMP.*, TMP.VALOR_TOTAL_SEM_GNRE VALOR_TOTAL
  FROM (SELECT B.DATA, B.ID_BOLETIM_OCORRENCIA_DEV,
               DECODE(B.OPERACAO, 'I', 'INTEGRAL', 'PARCIAL') TIPO_DEVOLUCAO,
               B.SEQUENCIAL_PEDIDO, B.NOTA_ENTRADA, B.SEQUENCIAL_NOTA_ENTRADA,
               C.CODIGO_CLIENTE, C.ID_ENTIDADE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,
               SUM(ROUND(DECODE(NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', I.PESO, I.QUANTIDADE)
                         * (I.VALOR_UNITARIO / TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO(B.ID_BOLETIM_OCORRENCIA_DEV)), 2))
               + (NVL((SELECT SUM(NVL(IE.VALOR_ICMS_ST, 0)) FROM TALIX_MAT.ITEM_ENTRADA IE
                        WHERE IE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA), 0)
                  + NVL((SELECT SUM(NVL(IE.DESPESAS_ACESSORIAS, 0)) FROM TALIX_MAT.ITEM_ENTRADA IE
                        WHERE IE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA), 0))
                 / TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO(B.ID_BOLETIM_OCORRENCIA_DEV)
               + NVL(TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_ADICIONAL(B.ID_BOLETIM_OCORRENCIA_DEV), 0) VALOR_TOTAL_SEM_GNRE,
               TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_DESCONTO(B.ID_BOLETIM_OCORRENCIA_DEV) DESCONTO,
               TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_RESSARCIMENTO(B.ID_BOLETIM_OCORRENCIA_DEV) RESSARCIMENTO,
               TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO(B.ID_BOLETIM_OCORRENCIA_DEV,'D') SALDO,
               NVL(P.DESC_CLIENTE_ICMSST_DEVOLVIDO,0) DESC_CLIENTE_ICMSST_DEVOLVIDO,
               0 VALOR_GNRE,
               B.OPERACAO
          FROM TALIX_VEN.BOLETIM_OCORRENCIA_DEV B
          JOIN TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
          JOIN TALIX_VEN.PRODUTO PR ON I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
          JOIN TALIX_FIN.CLIENTE C ON B.CODIGO_CLIENTE = C.CODIGO_CLIENTE
          LEFT JOIN TALIX_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
          LEFT JOIN TALIX_FIS.EMPRESA E ON B.CODIGO_EMPRESA = E.CODIGO_EMPRESA
          LEFT JOIN TALIX_VEN.PARAMETROS P ON B.CODIGO_EMPRESA = P.CODIGO_EMPRESA
         WHERE C.CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, C.CODIGO_CLIENTE, :CODIGO_CLIENTE)
           AND B.DATA BETWEEN :DATA_INCIAL AND :DATA_FINAL
         GROUP BY PD.DATA_FATURAMENTO, B.DATA, B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE,
                  C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, B.OPERACAO, B.NOTA_ENTRADA,
                  B.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_INDICE, NVL(P.DESC_CLIENTE_ICMSST_DEVOLVIDO,0)) TMP
 WHERE ((TMP.SALDO > 0 AND :SITUACAO = 'P') OR
        (TMP.SALDO <= 0 AND :SITUACAO = 'F'))
)SQL";

class DemoData : public ::testing::Test {
protected:
    void SetUp() override { talix::database::generateDemo(db.connection(), kToday, 7); }

    int count(const QString &oracleSql) { return db.scalar(u"select count(*) from ("_s + oracleSql + u")"_s).toInt(); }

    std::unique_ptr<talix::db::Query> bulletinList(int customer, QDate from, QDate to, const QString &situation)
    {
        auto q = std::make_unique<talix::db::Query>(nullptr);
        q->SQL().SetText(QString::fromUtf8(kBulletinList));
        q->ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(customer);
        q->ParamByName(u"DATA_INCIAL"_s)->SetAsDateTime(talix::db::naiveDateTime(from));
        q->ParamByName(u"DATA_FINAL"_s)->SetAsDateTime(talix::db::naiveDateTime(to));
        q->ParamByName(u"SITUACAO"_s)->SetAsString(situation);
        q->Open();
        return q;
    }

    talix::test::TalixDatabaseFixture db;
};

TEST_F(DemoData, ShowsEverySituationOfTheSettlement)
{
    const QString bo = u"select b.id_boletim_ocorrencia_dev id,"
                       u" talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev, 'D') saldo,"
                       u" b.* from talix_ven.boletim_ocorrencia_dev b"_s;
    EXPECT_GE(count(bo + u" where trunc(b.data) = to_date('15/12/2026', 'DD/MM/YYYY')"_s), 5);
    EXPECT_GE(count(u"select * from ("_s + bo + u") where saldo > 0"_s), 5);
    EXPECT_GE(count(u"select * from ("_s + bo + u") where saldo = 0"_s), 2);
    EXPECT_GE(count(u"select * from ("_s + bo + u") where saldo < 0"_s), 2);
    EXPECT_GE(count(bo + u" where b.nota_entrada = 0"_s), 1);
    EXPECT_GE(count(bo + u" join talix_mat.nota_entrada n on n.sequencial_nota_entrada = b.sequencial_nota_entrada"
                         u" where n.situacao <> 'F'"_s), 1);
    EXPECT_GE(count(bo + u" where talix_ven.pkg_boletim_ocorrencia_dev.valor_taxa_cambio_bo(b.id_boletim_ocorrencia_dev) <> 1"_s), 1);
    EXPECT_GE(count(bo + u" join talix_ven.item_pedido ip on ip.sequencial_pedido = b.sequencial_pedido"
                         u" where ip.desconto_contratual > 0 and ip.quantidade_faturar > 0"_s), 1);
    EXPECT_GE(count(u"select * from talix_fin.instrucao_titulo where sequencial_remessa is not null"_s), 1);
    EXPECT_GE(count(u"select * from talix_fin.instrucao_titulo where sequencial_remessa is null"_s), 1);
    EXPECT_GE(count(u"select * from talix_fin.titulo_receber where codigo_indice = 2"_s), 1);
    EXPECT_GE(count(u"select * from talix_fin.item_conversao_receber"_s), 2);
    EXPECT_GE(count(u"select * from talix_fin.titulo_pagar where id_boletim_ocorrencia_gnre is not null"_s), 1);
    // Instruction codes with and without commission reversal, and one nobody may use.
    EXPECT_EQ(count(u"select * from talix_fin.instrucao_cobranca where campo_modificacao = 'A' and tipo_modificacao = 'A'"
                    u" and gera_estorno_comissao = 0"_s), 1);
    EXPECT_EQ(db.scalar(u"select talix_fin.pkg_instrucao_cobranca.permissao_usuario(21) from dual"_s).toInt(), 0);
    EXPECT_EQ(db.scalar(u"select talix_fin.pkg_instrucao_cobranca.permissao_usuario(4) from dual"_s).toInt(), 1);
    // Users with and without an employee row; one that may only look.
    EXPECT_EQ(count(u"select * from talix.usuario u where not exists"
                    u" (select 1 from talix_rh.funcionario f where f.username = u.username)"_s), 1);
    EXPECT_EQ(count(u"select * from talix.usuario_permissao where no_update = 1"_s), 1);
}

TEST_F(DemoData, ListFiguresAgreeWithTheRoutines)
{
    auto open = bulletinList(0, kToday.addDays(-60), kToday, u"P"_s);
    auto closed = bulletinList(0, kToday.addDays(-60), kToday, u"F"_s);
    EXPECT_EQ(open->RecordCount() + closed->RecordCount(),
              count(u"select * from talix_ven.boletim_ocorrencia_dev"_s));
    for (auto *q : {open.get(), closed.get()}) {
        for (q->First(); !q->Eof(); q->Next()) {
            const double value = q->FieldByName(u"VALOR_TOTAL"_s)->AsFloat();
            const double expected = std::round((value - q->FieldByName(u"DESCONTO"_s)->AsFloat()
                                                - q->FieldByName(u"RESSARCIMENTO"_s)->AsFloat()) * 100) / 100;
            EXPECT_NEAR(q->FieldByName(u"SALDO"_s)->AsFloat(), expected, 0.005)
                << "bulletin " << q->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->AsInteger();
            EXPECT_EQ(q->FieldByName(u"SALDO"_s)->AsFloat() > 0, q == open.get());
        }
    }
    // Today's pending bulletins of every customer: the list's first screen is never empty.
    EXPECT_GE(bulletinList(0, kToday, kToday, u"P"_s)->RecordCount(), 4);
}

TEST_F(DemoData, SameSeedSameDatabase)
{
    talix::test::TalixDatabaseFixture other;
    talix::database::generateDemo(other.connection(), kToday, 7);
    const QString digest = u"select sum(length(nome_fantazia) * codigo_cliente) + (select sum(valor * sequencial_titulo_receber)"
                           u" from talix_fin.titulo_receber) from talix_fin.cliente"_s;
    EXPECT_EQ(db.scalar(digest).toDouble(), other.scalar(digest).toDouble());
}

TEST(DemoFile, OpensInTheSqliteShellWithTheExtensionAndAnswersTheList)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"demo.db"_s);
    int inProcess = 0;
    QString engineSql;
    {
        auto connection = talix::database::create(file);
        talix::database::generateDemo(*connection, kToday, 7);
        talix::db::Database database;
        database.SetHandle(connection.get());
        talix::db::Query q(nullptr);
        q.SQL().SetText(QString::fromUtf8(kBulletinList));
        q.ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(0);
        q.ParamByName(u"DATA_INCIAL"_s)->SetAsDateTime(talix::db::naiveDateTime(kToday.addDays(-60)));
        q.ParamByName(u"DATA_FINAL"_s)->SetAsDateTime(talix::db::naiveDateTime(kToday));
        q.ParamByName(u"SITUACAO"_s)->SetAsString(u"P"_s);
        q.Open();
        inProcess = q.RecordCount();
        engineSql = connection->dialect().translate(QString::fromUtf8(kBulletinList)).statements.front().sql;
    }
    ASSERT_GT(inProcess, 0);
    const auto day = [](QDate d) { return QString::number(talix::db::dateToDays(d)); };
    const QString script = u".load "_s + QString::fromUtf8(TALIX_SQLITE_EXTENSION) + u"\n"
        u".parameter set ?1 0\n.parameter set ?2 "_s + day(kToday.addDays(-60)) + u"\n.parameter set ?3 "_s
        + day(kToday) + u"\n.parameter set ?4 'P'\n"_s + u"SELECT count(*) FROM ("_s + engineSql + u");\n"_s;
    QProcess shell;
    shell.start(u"sqlite3"_s, {u"-bail"_s, file});
    ASSERT_TRUE(shell.waitForStarted());
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(30000));
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).trimmed().toInt(), inProcess);
}

} // namespace
