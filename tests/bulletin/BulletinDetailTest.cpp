#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"

#include "tests/bulletin/BulletinWindows.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UiActions.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::test::child;
namespace b = talix::test::bulletin;

namespace {

class BulletinDetail : public BulletinWindows {
protected:
    // Opens the list on a period and situation, selects the bulletin and opens its detail.
    void withDetail(int bulletin, const std::function<void(TF_BoletimDevolucaoFinanceiraDetalhe &)> &act,
                    const QString &situation = u"P"_s)
    {
        list = listOn(bulletin, situation);
        driver.on(u"F_BoletimDevolucaoFinanceiraDetalhe"_s, [&act](QDialog &w) {
            auto &detail = static_cast<TF_BoletimDevolucaoFinanceiraDetalhe &>(w);
            act(detail);
            child<QToolButton>(detail, u"B_Sair"_s).click();
        });
        child<QToolButton>(*list, u"B_Detalhes"_s).click();
    }

    double balance(int bulletin)
    {
        return db.scalar(u"select talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(%1, 'D') from dual"_s.arg(bulletin))
            .toDouble();
    }
    int instructions() { return db.count(u"select * from talix_fin.instrucao_titulo"_s); }

    talix::test::ModalDriver driver;
    std::unique_ptr<TF_BoletimDevolucaoFinanceira> list;
};

TEST_F(BulletinDetail, ShowsTheBulletinsFiguresAndItsOrderAndInvoice)
{
    withDetail(b::kPartlySettled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        EXPECT_EQ(d.windowTitle(), u"Devolução Financeira Detalhe"_s);
        EXPECT_EQ(d.Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->AsInteger(), b::kPartlySettled);
        // One discount sent, one not: 30,00 and 20,00 on title 112.
        QList<double> discounts;
        for (const QVariant &discount : talix::test::columnValues(*d.Q_TituloReceber, u"DESCONTO"_s))
            discounts << discount.toDouble();
        std::sort(discounts.begin(), discounts.end());
        EXPECT_EQ(discounts, (QList<double>{20, 30}));
        // The value the list shows for the bulletin, 10 kg x 12,00, and its balance, 120,00 - 50,00.
        EXPECT_DOUBLE_EQ(d.Q_BO->FieldByName(u"VALOR_DEBITO_FINANCEIRO"_s)->AsFloat(), 120.0);
        EXPECT_DOUBLE_EQ(list->MainTable->FieldByName(u"VALOR_TOTAL"_s)->AsFloat(), 120.0);
        EXPECT_DOUBLE_EQ(d.Q_BO->FieldByName(u"SALDO"_s)->AsFloat(), 70.0);
        EXPECT_EQ(child<QLabel>(d, u"lblPedido"_s).text(), u"11"_s);
        EXPECT_EQ(child<QLabel>(d, u"lblNota"_s).text(), u"5011"_s);
        EXPECT_FALSE(child<talix::ui::DBText>(d, u"DBText3"_s).isVisible());  // "R$": no symbols
        // The amounts in the module's money format, right after their captions.
        EXPECT_EQ(child<talix::ui::DBText>(d, u"DBText4"_s).text(), u"120,00"_s);
        EXPECT_EQ(child<talix::ui::DBText>(d, u"DBText7"_s).text(), u"70,00"_s);
        EXPECT_LT(child<talix::ui::DBText>(d, u"DBText4"_s).x()
                      - child<QLabel>(d, u"Label_ValorDevolucao"_s).geometry().right(),
                  40);
        // No GNRE side with the shipped list query.
        EXPECT_FALSE(child<QTabWidget>(d, u"pgcTitulos"_s).isTabVisible(1));
        if (const QString dir = qEnvironmentVariable("TALIX_SCREENSHOTS"); !dir.isEmpty())
            d.grab().save(dir + u"/bulletin-detail.png"_s);
    });
    EXPECT_DOUBLE_EQ(balance(b::kPartlySettled), 70.0);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(BulletinDetail, AForeignCurrencyShowsItsSymbol)
{
    withDetail(b::kForeign, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        EXPECT_EQ(d.Q_BO->FieldByName(u"CIFRA"_s)->AsString(), u"US$"_s);
        EXPECT_TRUE(child<talix::ui::DBText>(d, u"DBText3"_s).isVisible());
        EXPECT_TRUE(child<talix::ui::DBText>(d, u"DBText6"_s).isVisible());
        // Each amount moves right of its symbol.
        for (const auto &[symbol, amount] : {std::pair{u"DBText3"_s, u"DBText4"_s}, {u"DBText6"_s, u"DBText7"_s}})
            EXPECT_LT(child<talix::ui::DBText>(d, symbol).geometry().right(), child<talix::ui::DBText>(d, amount).x());
    });
}

TEST_F(BulletinDetail, NoBalanceRefusesEveryAdd)
{
    ASSERT_EQ(balance(b::kSettled), 0.0);
    withDetail(b::kSettled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        child<QToolButton>(d, u"b_add"_s).click();
        d.b_addGNREClick();  // its tab is hidden with the shipped list query; the rule still holds
    }, u"F"_s);
    ASSERT_EQ(dialogs.count(), 2);
    for (const auto &r : dialogs.records())
        EXPECT_EQ(r.text, u"O Saldo é \"Zero\", já foi feita a Devolução Financeira!"_s);
}

// The discount grid's own menu keys: Insert adds, Ctrl+Delete removes, as its buttons do.
TEST_F(BulletinDetail, TheDiscountGridAnswersItsMenuKeys)
{
    withDetail(b::kSettled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        QTableView &grid = child<talix::ui::DBGrid>(d, u"cxGrid1DBTableView1"_s).view();
        talix::test::showActive(d);
        talix::test::focus(grid);
        QTest::keyClick(&grid, Qt::Key_Insert);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, u"O Saldo é \"Zero\", já foi feita a Devolução Financeira!"_s);
        ASSERT_FALSE(d.Q_TituloReceber->IsEmpty());
        QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(d.Q_TituloReceber->IsEmpty());
    }, u"F"_s);
    EXPECT_GT(balance(b::kSettled), 0);
}

// A removal refused leaves every instruction of the title where it was.
TEST_F(BulletinDetail, RemovalsRefusedKeepEveryInstruction)
{
    const struct {
        const char *why;
        QString user;
        int bulletin;
        QString situation;  // the list's "Pendente" (P) or "Fechada" (F)
        QString message;
    } cases[] = {
        // Title 112: one discount sent to the bank, one not.
        {"a sent instruction", u"TALIX"_s, b::kPartlySettled, u"P"_s,
         u"O título não pode ser alterado, pois já existe instrução enviada ao Banco!"_s},
        {"a user without employee row", u"VISITANTE"_s, b::kSettled, u"F"_s,
         u"O usuário 'VISITANTE' não tem permissão para excluir o título selecionado!"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        talix::database::setSessionUser(db.connection(), c.user);
        withDetail(c.bulletin, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
            ASSERT_FALSE(d.Q_TituloReceber->IsEmpty());
            child<QToolButton>(d, u"b_del_TituloReceber"_s).click();
        }, c.situation);
        EXPECT_EQ(dialogs.last().text, c.message);
        EXPECT_EQ(instructions(), 4);
    }
}

TEST_F(BulletinDetail, RemovingAnUnsentDiscountGivesItsAmountBack)
{
    double shown = -1;
    withDetail(b::kSettled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        child<QToolButton>(d, u"b_del_TituloReceber"_s).click();
        shown = d.Q_BO->FieldByName(u"SALDO"_s)->AsFloat();
        EXPECT_TRUE(d.Q_TituloReceber->IsEmpty());
    }, u"F"_s);
    // Its only discount, 45,50 not sent, is gone: the balance is the bulletin's value again.
    EXPECT_DOUBLE_EQ(balance(b::kSettled), 45.5);
    EXPECT_DOUBLE_EQ(shown, 45.5);
    EXPECT_EQ(instructions(), 3);
    EXPECT_FALSE(db.database.InTransaction());
    // Closing the detail ran the list again: the bulletin is no longer settled.
    EXPECT_FALSE(list->MainTable->Locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, b::kSettled));
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(BulletinDetail, OrderLabelDropsOnlyAdjacentRepeats)
{
    // A second order on bulletin 1, of customer 2 but invoiced to customer 1: the first half
    // of the label query finds both orders, the second half only the first.
    load(R"SQL(
INSERT INTO "TALIX_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO)
  VALUES (12, 1, 2, TODAY - 20);
INSERT INTO "TALIX_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,
                                    CODIGO_EMPRESA, DATA_EMISSAO)
  VALUES (12, 5012, 12, 1, 1, TODAY - 20);
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO,
                                                     SEQUENCIAL_PEDIDO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE,
                                                     VALOR_UNITARIO)
  VALUES (1, 2, 2, 12, 'UN', 0, 1, 1);
)SQL");
    withDetail(b::kOpen, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        EXPECT_EQ(child<QLabel>(d, u"lblPedido"_s).text(), u"11, 12, 11"_s);
        EXPECT_EQ(child<QLabel>(d, u"lblNota"_s).text(), u"5011, 5012, 5011"_s);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST(Arredonda, TiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(0, 2.5), 2.0);
    EXPECT_EQ(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(0, 3.5), 4.0);
    EXPECT_EQ(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(2, 0.125), 0.12);
    EXPECT_EQ(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(2, 10.0 * 0.1), 1.0);
    EXPECT_EQ(TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(2, 1.2345), 1.23);
}

} // namespace
