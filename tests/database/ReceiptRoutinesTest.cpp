/*
 * Asks the payable-title routines, through selects from DUAL on the engine under test, for what a
 * supplier's receipt prints and for a title's net value. Before each test a small set of rows is
 * loaded and the clock is fixed; the test then compares the answers with values worked out from
 * those rows. Which titles are listed depends on the selection rows as well as on the supplier and
 * the day asked for.
 */
#include "tests/support/EngineTalixDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Supplier 10 has titles 1 (paid on 46370), 2 (open) and 3 (not selected); supplier 11
// title 4. Titles 1, 2 and 4 are the selected ones (TALIX.CLAUSULA_IN, key 0).
const char *const kFixture = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$');
INSERT INTO "TALIX.CONFIG_TALIX" (MOEDA_NACIONAL) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "TALIX.CONFIG_TALIX");
UPDATE "TALIX.CONFIG_TALIX" SET MOEDA_NACIONAL = 1;
INSERT INTO "TALIX_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (10, 'ALFA', 1), (11, 'BETA', 1);
INSERT INTO "TALIX_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO)
  VALUES (10, 'ALFA', 10, 'A'), (11, 'BETA', 11, 'A');
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO,
    DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_PAGO, DATA_BAIXA, CODIGO_INDICE, OBSERVACAO)
  VALUES (1, 10, 'NF-1', to_date('05/10/2026'), to_date('04/12/2026'), to_date('04/12/2026'), 100, 95, to_date('14/12/2026'), 1, 'Frete de novembro'),
         (2, 10, 'NF-2', to_date('06/10/2026'), to_date('03/01/2027'), to_date('03/01/2027'), 200, 0, NULL, 1, NULL),
         (3, 10, 'NF-3', to_date('07/10/2026'), to_date('02/02/2027'), to_date('02/02/2027'), 300, 0, NULL, 1, 'Fora do recibo'),
         (4, 11, 'BOL-4', to_date('08/10/2026'), to_date('24/12/2026'), to_date('24/12/2026'), 400, 0, NULL, 1, NULL);
INSERT INTO "TALIX_FIN.PAGAMENTO_TITULO" (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO,
    VALOR_BRUTO, DESCONTO1, VALOR_LIQUIDO, CODIGO_INDICE)
  VALUES (1, 1, to_date('14/12/2026'), 100, 5, 95, 1);
INSERT INTO "TALIX.CLAUSULA_IN" (CHAVE, NUMERO) VALUES (0, 1), (0, 2), (0, 4), (7, 3);
)SQL";

class ReceiptRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.load(QString::fromUtf8(kFixture));
        // One day after title 1 was paid and well before title 2 falls due on 03/01/2027, so title
        // 2 is worth its plain 200 with nothing late.
        db.setServerTime(QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC));
    }
    QString call(const QString &expression) { return db.scalar(u"select "_s + expression + u" from dual"_s).toString(); }
    talix::test::EngineTalixDatabase db;
};

// What a receipt lists of a supplier's selected titles, all of them or those paid on its day.
TEST_F(ReceiptRoutines, ListTheSuppliersSelectedTitles)
{
    // Title 3 is supplier 10's too, but its selection row is under key 7, so NF-3 must stay out.
    EXPECT_EQ(call(u"talix_fin.pkg_titulo_pagar.concatena_numero_titulo(10, null)"_s), u"NF-1, NF-2"_s);
    EXPECT_EQ(call(u"talix_fin.pkg_titulo_pagar.concatena_numero_titulo(10, to_date('14/12/2026', 'DD/MM/YYYY'))"_s),
              u"NF-1"_s);
    EXPECT_EQ(call(u"talix_fin.pkg_titulo_pagar.concatena_data_emissao(10, null)"_s), u"05/10/2026, 06/10/2026"_s);
    EXPECT_EQ(call(u"talix_fin.pkg_titulo_pagar.concatena_data_vencimento(11, null)"_s), u"24/12/2026"_s);
    // Title 2 has no note, and it must leave neither an empty entry nor a stray separator.
    EXPECT_EQ(call(u"talix_fin.pkg_titulo_pagar.concatena_obs_titulo_recibo(10, null)"_s), u"Frete de novembro"_s);
    // Read as a QVariant: the QString that call() returns would make NULL compare equal to an
    // empty text.
    EXPECT_TRUE(db.scalar(u"select talix_fin.pkg_titulo_pagar.concatena_numero_titulo(99, null) from dual"_s).isNull());
}

// A settled title comes to what was paid for it; an open one to what it is worth today.
TEST_F(ReceiptRoutines, TheNetValueIsWhatWasPaidOrWhatIsOwed)
{
    // Title 1 has a value of 100 and was paid with a discount of 5, so 95 shows that the payment
    // counts.
    EXPECT_DOUBLE_EQ(db.scalar(u"select talix_fin.valor_liquido_pagar(1) from dual"_s).toDouble(), 95.0);
    EXPECT_DOUBLE_EQ(db.scalar(u"select talix_fin.valor_liquido_pagar(2) from dual"_s).toDouble(), 200.0);
}

} // namespace
