#include "database/DemoData.h"
#include "tests/support/TalixDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);

class DemoData : public ::testing::Test {
protected:
    void SetUp() override { talix::database::generateDemo(db.connection(), kToday, 7); }

    talix::test::TalixDatabaseFixture db;
};

TEST_F(DemoData, ShowsEverySituationOfTheSettlement)
{
    const QString bo = u"select b.id_boletim_ocorrencia_dev id,"
                       u" talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev, 'D') saldo,"
                       u" b.* from talix_ven.boletim_ocorrencia_dev b"_s;
    EXPECT_GE(db.count(bo + u" where trunc(b.data) = to_date('15/12/2026', 'DD/MM/YYYY')"_s), 5);
    EXPECT_GE(db.count(u"select * from ("_s + bo + u") where saldo > 0"_s), 5);
    EXPECT_GE(db.count(u"select * from ("_s + bo + u") where saldo = 0"_s), 2);
    EXPECT_GE(db.count(u"select * from ("_s + bo + u") where saldo < 0"_s), 2);
    EXPECT_GE(db.count(bo + u" where b.nota_entrada = 0"_s), 1);
    EXPECT_GE(db.count(bo + u" join talix_mat.nota_entrada n on n.sequencial_nota_entrada = b.sequencial_nota_entrada"
                         u" where n.situacao <> 'F'"_s), 1);
    EXPECT_GE(db.count(bo + u" where talix_ven.pkg_boletim_ocorrencia_dev.valor_taxa_cambio_bo(b.id_boletim_ocorrencia_dev) <> 1"_s), 1);
    EXPECT_GE(db.count(bo + u" join talix_ven.item_pedido ip on ip.sequencial_pedido = b.sequencial_pedido"
                         u" where ip.desconto_contratual > 0 and ip.quantidade_faturar > 0"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.instrucao_titulo where sequencial_remessa is not null"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.instrucao_titulo where sequencial_remessa is null"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.titulo_receber where codigo_indice = 2"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.item_conversao_receber"_s), 2);
    EXPECT_GE(db.count(u"select * from talix_fin.titulo_pagar where id_boletim_ocorrencia_gnre is not null"_s), 1);
    // Instruction codes with and without commission reversal, and one nobody may use.
    EXPECT_EQ(db.count(u"select * from talix_fin.instrucao_cobranca where campo_modificacao = 'A' and tipo_modificacao = 'A'"
                    u" and gera_estorno_comissao = 0"_s), 1);
    EXPECT_EQ(db.scalar(u"select talix_fin.pkg_instrucao_cobranca.permissao_usuario(21) from dual"_s).toInt(), 0);
    EXPECT_EQ(db.scalar(u"select talix_fin.pkg_instrucao_cobranca.permissao_usuario(4) from dual"_s).toInt(), 1);
    // Users with and without an employee row; one that may only look.
    EXPECT_EQ(db.count(u"select * from talix.usuario u where not exists"
                    u" (select 1 from talix_rh.funcionario f where f.username = u.username)"_s), 1);
    EXPECT_EQ(db.count(u"select * from talix.usuario_permissao where no_update = 1"_s), 1);
}

TEST(DemoDataSeed, SameSeedSameDatabase)
{
    // One database at a time: queries find their database by name.
    const auto digestOf = [](int seed) {
        talix::test::TalixDatabaseFixture db;
        talix::database::generateDemo(db.connection(), kToday, seed);
        return db.scalar(u"select sum(length(nome_fantazia) * codigo_cliente) + (select sum(valor * sequencial_titulo_receber)"
                         u" from talix_fin.titulo_receber) from talix_fin.cliente"_s)
            .toDouble();
    };
    EXPECT_EQ(digestOf(7), digestOf(7));
    EXPECT_NE(digestOf(7), digestOf(8));
}

} // namespace
