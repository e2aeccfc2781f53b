#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"

#include "tests/bulletin/DemoWindows.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TalixDatabaseFixture.h"
#include "tests/support/UiActions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/text/Format.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BulletinDetail : public DemoWindows {
protected:
    // Opens the list on a period and situation, selects the bulletin and opens its detail.
    void withDetail(int bulletin, const std::function<void(TF_BoletimDevolucaoFinanceiraDetalhe &)> &act,
                    const QString &situation = u"P"_s)
    {
        list = std::make_unique<TF_BoletimDevolucaoFinanceira>();
        list->show();
        talix::test::child<talix::ui::DBRadioGroup>(*list, u"rgSituacao"_s).SetItemIndex(situation == u"F"_s ? 1 : 0);
        talix::test::child<talix::ui::DBDateEdit>(*list, u"dtInicial"_s).SetDate(kToday.addDays(-60));
        talix::test::child<talix::ui::DBDateEdit>(*list, u"dtFinal"_s).SetDate(kToday);
        list->atualizaGrid();
        ASSERT_TRUE(list->MainTable->Locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, bulletin)) << "bulletin " << bulletin;
        driver.on(u"F_BoletimDevolucaoFinanceiraDetalhe"_s, [&act](QDialog &w) {
            auto &detail = static_cast<TF_BoletimDevolucaoFinanceiraDetalhe &>(w);
            act(detail);
            detail.B_Sair->click();
        });
        list->B_Detalhes->click();
    }

    int bulletinWith(const QString &condition)
    {
        return db.scalar(u"select min(b.id_boletim_ocorrencia_dev) from talix_ven.boletim_ocorrencia_dev b where "_s
                         + condition).toInt();
    }
    double balance(int bulletin)
    {
        return db.scalar(u"select talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(%1, 'D') from dual"_s.arg(bulletin))
            .toDouble();
    }

    talix::test::ModalDriver driver;
    std::unique_ptr<TF_BoletimDevolucaoFinanceira> list;
};

TEST_F(BulletinDetail, ShowsTheBulletinsFiguresAndItsOrderAndInvoice)
{
    withDetail(6, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        EXPECT_EQ(d.windowTitle(), u"Devolução Financeira Detalhe"_s);
        EXPECT_EQ(d.Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->AsInteger(), 6);
        EXPECT_EQ(d.Q_TituloReceber->RecordCount(), 2);  // one discount sent, one not
        // The value the list shows for the bulletin, and the balance the routines give.
        EXPECT_NEAR(d.Q_BO->FieldByName(u"VALOR_DEBITO_FINANCEIRO"_s)->AsFloat(),
                    list->MainTable->FieldByName(u"VALOR_TOTAL"_s)->AsFloat(), 0.005);
        EXPECT_NEAR(d.Q_BO->FieldByName(u"SALDO"_s)->AsFloat(), balance(6), 0.005);
        EXPECT_FALSE(talix::test::child<QLabel>(d, u"lblPedido"_s).text().isEmpty());
        EXPECT_FALSE(talix::test::child<QLabel>(d, u"lblNota"_s).text().isEmpty());
        EXPECT_FALSE(talix::test::child<QLabel>(d, u"DBText3"_s).isVisible());  // "R$": no symbols
        // The amounts in the module's money format, right after their captions.
        for (const auto &[label, field] : {std::pair{u"DBText4"_s, u"VALOR_DEBITO_FINANCEIRO"_s}, {u"DBText7"_s, u"SALDO"_s}})
            EXPECT_EQ(talix::test::child<QLabel>(d, label).text(),
                      talix::text::formatFloat(u",0.00"_s, d.Q_BO->FieldByName(field)->AsFloat()));
        const QLabel &caption = talix::test::child<QLabel>(d, u"Label_ValorDevolucao"_s);
        EXPECT_LT(talix::test::child<QLabel>(d, u"DBText4"_s).x() - caption.geometry().right(), 40);
        EXPECT_FALSE(talix::test::child<QTabWidget>(d, u"pgcTitulos"_s).isTabVisible(1));  // no GNRE side with the shipped list query
        if (const QString dir = qEnvironmentVariable("TALIX_SCREENSHOTS"); !dir.isEmpty())
            d.grab().save(dir + u"/bulletin-detail.png"_s);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(BulletinDetail, AForeignCurrencyShowsItsSymbol)
{
    const int foreign = bulletinWith(u"b.codigo_indice = 2"_s);
    withDetail(foreign, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        EXPECT_EQ(d.Q_BO->FieldByName(u"CIFRA"_s)->AsString(), u"US$"_s);
        EXPECT_TRUE(talix::test::child<QLabel>(d, u"DBText3"_s).isVisible());
        EXPECT_TRUE(talix::test::child<QLabel>(d, u"DBText6"_s).isVisible());
        // Each amount moves right of its symbol.
        for (const auto &[symbol, amount] : {std::pair{u"DBText3"_s, u"DBText4"_s}, {u"DBText6"_s, u"DBText7"_s}})
            EXPECT_LT(talix::test::child<QLabel>(d, symbol).geometry().right(),
                      talix::test::child<QLabel>(d, amount).x());
    });
}

TEST_F(BulletinDetail, NoBalanceRefusesEveryAdd)
{
    const int settled = bulletinWith(u"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev,'D') = 0"_s);
    ASSERT_GT(settled, 0);
    withDetail(settled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        talix::test::child<QToolButton>(d, u"b_add"_s).click();
        d.b_addGNREClick();  // its tab is hidden with the shipped list query; the rule still holds
    }, u"F"_s);
    ASSERT_EQ(dialogs.count(), 2);
    for (const auto &r : dialogs.records())
        EXPECT_EQ(r.text, u"O Saldo é \"Zero\", já foi feita a Devolução Financeira!"_s);
}

// A removal refused leaves every instruction of the title where it was.
TEST_F(BulletinDetail, RemovalsRefusedKeepEveryInstruction)
{
    const QString settledSql = u"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev,'D') = 0"_s;
    const struct {
        const char *why;
        QString user;
        QString bulletin;   // condition on the bulletin b
        QString situation;  // the list's "Pendente" (P) or "Fechada" (F)
        QString message;
    } cases[] = {
        // Today's partly settled bulletin: one discount sent to the bank, one not.
        {"a sent instruction", u"TALIX"_s,
         u"exists (select 1 from talix_fin.instrucao_titulo it where"
         u" it.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev and it.sequencial_remessa is not null)"
         u" and exists (select 1 from talix_fin.instrucao_titulo it where"
         u" it.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev and it.sequencial_remessa is null)"_s,
         u"P"_s, u"O título não pode ser alterado, pois já existe instrução enviada ao Banco!"_s},
        {"a user without employee row", u"VISITANTE"_s, settledSql, u"F"_s,
         u"O usuário 'VISITANTE' não tem permissão para excluir o título selecionado!"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        talix::database::setSessionUser(db.connection(), c.user);
        const int bulletin = bulletinWith(c.bulletin);
        ASSERT_GT(bulletin, 0);
        const int before = db.count(u"select * from talix_fin.instrucao_titulo"_s);
        withDetail(bulletin, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
            ASSERT_FALSE(d.Q_TituloReceber->IsEmpty());
            talix::test::child<QToolButton>(d, u"b_del_TituloReceber"_s).click();
        }, c.situation);
        EXPECT_EQ(dialogs.last().text, c.message);
        EXPECT_EQ(db.count(u"select * from talix_fin.instrucao_titulo"_s), before);
    }
}

TEST_F(BulletinDetail, RemovingAnUnsentDiscountGivesItsAmountBack)
{
    const int settled = bulletinWith(
        u"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev,'D') = 0"
        u" and not exists (select 1 from talix_fin.instrucao_titulo it where"
        u" it.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev and it.sequencial_remessa is not null)"_s);
    ASSERT_GT(settled, 0);
    double shown = -1;
    withDetail(settled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        talix::test::child<QToolButton>(d, u"b_del_TituloReceber"_s).click();
        shown = d.Q_BO->FieldByName(u"SALDO"_s)->AsFloat();
        EXPECT_TRUE(d.Q_TituloReceber->IsEmpty());
    }, u"F"_s);
    EXPECT_GT(balance(settled), 0);
    EXPECT_NEAR(shown, balance(settled), 0.005);
    EXPECT_FALSE(db.database.InTransaction());
    // Closing the detail ran the list again: the bulletin is no longer settled.
    EXPECT_FALSE(list->MainTable->Locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, settled));
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

// The discount grid's own menu keys: Insert adds, Ctrl+Delete removes, as its buttons do.
TEST_F(BulletinDetail, TheDiscountGridAnswersItsMenuKeys)
{
    const int settled = bulletinWith(
        u"talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev,'D') = 0"
        u" and not exists (select 1 from talix_fin.instrucao_titulo it where"
        u" it.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev and it.sequencial_remessa is not null)"_s);
    ASSERT_GT(settled, 0);
    withDetail(settled, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        QWidget &grid = talix::test::child<talix::ui::DBGrid>(d, u"cxGrid1DBTableView1"_s).view();
        talix::test::showActive(d);
        talix::test::focus(grid);
        QTest::keyClick(&grid, Qt::Key_Insert);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, u"O Saldo é \"Zero\", já foi feita a Devolução Financeira!"_s);
        ASSERT_FALSE(d.Q_TituloReceber->IsEmpty());
        QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(d.Q_TituloReceber->IsEmpty());
    }, u"F"_s);
    EXPECT_GT(balance(settled), 0);
}

TEST_F(BulletinDetail, OrderLabelDropsOnlyAdjacentRepeats)
{
    // A second order on bulletin 6 that belongs to another customer but was invoiced to this one:
    // the first half of the label query finds both orders, the second half only the first.
    const int order = db.scalar(u"select sequencial_pedido from talix_ven.boletim_ocorrencia_dev"
                                u" where id_boletim_ocorrencia_dev = 6"_s).toInt();
    const QString invoice = db.scalar(u"select min(nota_saida) from talix_mat.nota_saida where sequencial_pedido = %1"_s
                                          .arg(order)).toString();
    ASSERT_FALSE(invoice.isEmpty());
    db.load(u"INSERT INTO \"TALIX_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO)"
            u" SELECT 900001, CODIGO_EMPRESA, (SELECT MIN(CODIGO_CLIENTE) FROM \"TALIX_FIN.CLIENTE\""
            u"  WHERE CODIGO_CLIENTE <> B.CODIGO_CLIENTE), DATA FROM \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV\" B"
            u" WHERE ID_BOLETIM_OCORRENCIA_DEV = 6;"
            u"INSERT INTO \"TALIX_MAT.NOTA_SAIDA\" (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,"
            u" CODIGO_EMPRESA, DATA_EMISSAO) SELECT 900001, 900001, 900001, CODIGO_CLIENTE, CODIGO_EMPRESA, DATA"
            u" FROM \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV\" WHERE ID_BOLETIM_OCORRENCIA_DEV = 6;"
            u"INSERT INTO \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM\" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM,"
            u" SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, VALOR_UNITARIO)"
            u" SELECT 6, 99, SEQUENCIAL_PRODUTO, 900001, 'UN', 0, 1, 1 FROM \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM\""
            u" WHERE ID_BOLETIM_OCORRENCIA_DEV = 6 AND SEQUENCIAL_ITEM = 1;"_s);
    withDetail(6, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        EXPECT_EQ(talix::test::child<QLabel>(d, u"lblPedido"_s).text(), u"%1, 900001, %1"_s.arg(order));
        EXPECT_EQ(talix::test::child<QLabel>(d, u"lblNota"_s).text(), u"%1, 900001, %1"_s.arg(invoice));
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
