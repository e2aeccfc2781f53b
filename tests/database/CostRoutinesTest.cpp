/*
 * Runs the database's cost routines against a small hand-made data set and checks the shares they
 * leave on payable titles. Each test gets its own fixture, so it starts from freshly loaded rows.
 * Functions are read through call, procedures run in a begin/end block, and shares then shows the
 * result for one title as text.
 */
#include "tests/support/CostShares.h"
#include "tests/support/EngineTalixDatabase.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Title 1 of 100,00 and title 2 of 50,00 of an entry note distributed 200 + 100;
// split tables of 60/40, three thirds, and one that does not add up to 100 %.
const char *const kFixture = R"SQL(
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um'), (2, 'Filial');
INSERT INTO "TALIX_GER.GRUPO_EMPENHO" (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'DESPESAS', 'D');
INSERT INTO "TALIX_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (31, 'SINTETICA', 1), (3101, 'ALUGUEL', 1), (3102, 'MATERIAL', 1);
INSERT INTO "TALIX_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (10, 'ADM'), (20, 'COM'), (30, 'LOG');
INSERT INTO "TALIX_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, CODIGO_CONTA_PAI)
  VALUES (1, 31, 'SINTETICA', 1, NULL), (2, 3101, 'ALUGUEL', 1, 1), (3, 3102, 'MATERIAL', 1, 1);
INSERT INTO "TALIX_GER.EMPENHO_CONTA" (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, CONTA) VALUES (3102, 1, 10, 3101);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (5, 55, 1, 300);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA_CUSTO" (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)
  VALUES (1, 5, 3101, 10, 100), (2, 5, 3102, 20, 100), (3, 5, 3102, 30, 100);
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, VALOR, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 100, 5), (2, 50, NULL);
INSERT INTO "TALIX_FIN.CUSTO_TITULO_PAGAR" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (1, 1, 3101, 7);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 1 WHERE NAME = 'TALIX_FIN.SQ_CUSTO_TITULO_PAGAR';
INSERT INTO "TALIX_GER.TABELA_RATEIO" (ID_TABELA_RATEIO, DESCRICAO) VALUES (1, '60/40'), (2, 'TERCOS'), (3, 'ERRADA');
INSERT INTO "TALIX_GER.TABELA_RATEIO_ITEM" (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)
  VALUES (1, 1, 3102, 10, 60), (2, 1, 3102, 20, 40),
         (3, 2, 3102, 10, 33.33), (4, 2, 3102, 20, 33.33), (5, 2, 3102, 30, 33.34),
         (6, 3, 3102, 10, 50), (7, 3, 3102, 20, 40);
)SQL";

// The script stores a share with key 1 and therefore sets that table's sequence to 1 as well;
// otherwise the first share a routine inserts could ask for the same key again.
class CostRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.load(QString::fromUtf8(kFixture));
    }
    QVariant call(const QString &expression) { return db.scalar(u"select "_s + expression + u" from dual"_s); }
    // One text per share: budget item, slash, cost object (0 when there is none), amount, then the
    // origin letter. The tests expect T after a split table, A after an entry note and no letter
    // for the loaded row.
    static QStringList shares(int title) { return talix::test::costShares(title); }
    talix::test::EngineTalixDatabase db;
};

TEST_F(CostRoutines, TheAccountOfABudgetItemAndWhetherAnAccountHasChildren)
{
    // Object 10 has a row in EMPENHO_CONTA, which wins over the account that carries the item's
    // own number.
    EXPECT_EQ(call(u"talix_fin.procura_conta_empenho(3102, 1, 10)"_s).toInt(), 3101);  // its own booking
    EXPECT_EQ(call(u"talix_fin.procura_conta_empenho(3102, 1, 20)"_s).toInt(), 3102);  // the account of its number
    EXPECT_TRUE(call(u"talix_fin.procura_conta_empenho(9999, 1, 10)"_s).isNull());
    // The argument is the account's key, not its number: key 1 is account 31, the parent of keys 2
    // and 3.
    EXPECT_EQ(call(u"talix_fis.pkg_conta_contabil.possui_filhos(1)"_s).toInt(), 1);
    EXPECT_EQ(call(u"talix_fis.pkg_conta_contabil.possui_filhos(2)"_s).toInt(), 0);
}

TEST_F(CostRoutines, ASplitTableReplacesTheSharesAndTheLastTakesTheRounding)
{
    db.execute(u"begin talix_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(1, 1); end;"_s);
    // 60 % and 40 % of 100,00; the loaded share of 7,00 on item 3101 must be gone.
    EXPECT_EQ(shares(1), (QStringList{u"3102/10=60.00T"_s, u"3102/20=40.00T"_s}));
    // 50,00 in thirds: 16,67 + 16,67 + 16,66.
    db.execute(u"begin talix_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(2, 2); end;"_s);
    // 33,33 % of 50,00 is 16,665, rounded to 16,67. The last share gets 50,00 - 33,34 = 16,66,
    // although its own 33,34 % would round to 16,67 and make 50,01.
    EXPECT_EQ(shares(2), (QStringList{u"3102/10=16.67T"_s, u"3102/20=16.67T"_s, u"3102/30=16.66T"_s}));
    EXPECT_DOUBLE_EQ(db.scalar(u"select sum(valor) from talix_fin.custo_titulo_pagar where sequencial_titulo_pagar = 2"_s)
                         .toDouble(),
                     50.0);
}

TEST_F(CostRoutines, ASplitTableThatCannotBeAppliedChangesNothing)
{
    // Table first, then title: table 3 adds up to 90 %, table 9 is not loaded, and title 99 does
    // not exist.
    for (const char *call : {"incluir_custo_titulo_pagar(3, 1)", "incluir_custo_titulo_pagar(9, 1)",
                             "incluir_custo_titulo_pagar(1, 99)"}) {
        SCOPED_TRACE(call);
        EXPECT_THROW(db.execute(u"begin talix_ger.pkg_tabela_rateio_item."_s + QLatin1StringView(call) + u"; end;"_s),
                     talix::DatabaseError);
        // Checked after every call, since all three run on the same database: the loaded share
        // must survive each failure.
        EXPECT_EQ(shares(1), QStringList{u"3101/0=7.00"_s});
    }
}

TEST_F(CostRoutines, AnEntryNoteTitleTakesItsPartOfTheNotesDistribution)
{
    // 100 of a note distributed 100 + 100 + 100: thirds, the last one 33,34.
    db.execute(u"begin talix_mat.pkg_nota_entrada_custo.gera_custo_titulo_pagar(5, 1, sysdate); end;"_s);
    // Each row of the note holds 100 of 300, so a title of 100,00 gets 33,33 twice and the rest,
    // 100,00 - 66,66, last.
    EXPECT_EQ(shares(1), (QStringList{u"3101/10=33.33A"_s, u"3102/20=33.33A"_s, u"3102/30=33.34A"_s}));
    // A note without a distribution leaves the title's shares alone.
    db.execute(u"begin talix_mat.pkg_nota_entrada_custo.gera_custo_titulo_pagar(6, 1, sysdate); end;"_s);
    // The three shares are those of the first call, so the second one must not clear them before
    // it finds nothing to distribute.
    EXPECT_EQ(shares(1).size(), 3);
}

} // namespace
