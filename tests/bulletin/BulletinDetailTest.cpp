#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"

#include "module/session/U_Datamodule_Library.h"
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
        return db->scalar(u"select talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(%1, 'D') from dual"_s.arg(bulletin))
            .toDouble();
    }
    int instructions() { return db->count(u"select * from talix_fin.instrucao_titulo"_s); }

    talix::test::ModalDriver driver;
    std::unique_ptr<TF_BoletimDevolucaoFinanceira> list;
};

TEST_P(BulletinDetail, ShowsTheBulletinsFiguresAndItsOrderAndInvoice)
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

TEST_P(BulletinDetail, AForeignCurrencyShowsItsSymbol)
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

TEST_P(BulletinDetail, NoBalanceRefusesEveryAdd)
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
TEST_P(BulletinDetail, TheDiscountGridAnswersItsMenuKeys)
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
TEST_P(BulletinDetail, RemovalsRefusedKeepEveryInstruction)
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
        db->setSessionUser(c.user);
        withDetail(c.bulletin, [&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
            ASSERT_FALSE(d.Q_TituloReceber->IsEmpty());
            child<QToolButton>(d, u"b_del_TituloReceber"_s).click();
        }, c.situation);
        EXPECT_EQ(dialogs.last().text, c.message);
        EXPECT_EQ(instructions(), 4);
    }
}

TEST_P(BulletinDetail, RemovingAnUnsentDiscountGivesItsAmountBack)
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
    EXPECT_FALSE(db->database.InTransaction());
    // Closing the detail ran the list again: the bulletin is no longer settled.
    EXPECT_FALSE(list->MainTable->Locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, b::kSettled));
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_P(BulletinDetail, OrderLabelDropsOnlyAdjacentRepeats)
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

// The bulletin's reimbursement titles (payable titles to the customer): a
// settled one or one the user may not change stays; deleting one takes its
// occurrence history along and gives the commission back, its value as new
// and old.
class Reimbursement : public BulletinDetail {
protected:
    void SetUp() override
    {
        BulletinDetail::SetUp();
        load(R"SQL(
INSERT INTO "TALIX_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'TIT', 'TITULO');
UPDATE "TALIX_FIN.TITULO_PAGAR" SET SEQUENCIAL_ESPECIE_TITULO = 1, NUMERO_TITULO = '1', CODIGO_EMPRESA_LOCAL = 1
 WHERE SEQUENCIAL_TITULO_PAGAR = 1;
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR, DESCRICAO) VALUES (3, 'CANCELAMENTO COMISSAO');
INSERT INTO "TALIX_FIN.HISTORICO_OCORRENCIA" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA)
  VALUES (1, 3, 1, TODAY);
UPDATE "TALIX.CONFIG_TALIX" SET UTILIZA_ICMS_ST_ANTECIPADO = 1;
UPDATE "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" SET OPERACAO = 'I' WHERE ID_BOLETIM_OCORRENCIA_DEV = 9;
)SQL");
    }
    // The GNRE side shows for an integral return whose list row has a GNRE value,
    // which the shipped statement never gives: the test's list row does.
    void withGnre(const std::function<void(TF_BoletimDevolucaoFinanceiraDetalhe &)> &act)
    {
        list = listOn(b::kReimbursed);
        SubstituiSQL(*list->MainTable, u"0 VALOR_GNRE,"_s, u"100 VALOR_GNRE,"_s);
        list->atualizaGrid();
        ASSERT_TRUE(list->MainTable->Locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, b::kReimbursed));
        driver.on(u"F_BoletimDevolucaoFinanceiraDetalhe"_s, [&act](QDialog &w) {
            auto &detail = static_cast<TF_BoletimDevolucaoFinanceiraDetalhe &>(w);
            EXPECT_TRUE(detail.utilizaDescClienteGnre);
            act(detail);
            child<QToolButton>(detail, u"B_Sair"_s).click();
        });
        child<QToolButton>(*list, u"B_Detalhes"_s).click();
    }
    int titles() { return db->count(u"select 1 from talix_fin.titulo_pagar where id_boletim_ocorrencia_gnre = 9"_s); }
    int history() { return db->count(u"select 1 from talix_fin.historico_ocorrencia where sequencial_titulo_pagar = 1"_s); }
    QString commission()
    {
        return db->texts(u"select valor_new || '/' || valor_old from talix_ven.boletim_devolucao_comissao"
                         u" order by id_boletim_devolucao_comissao"_s)
            .join(u';');
    }
};

TEST_P(Reimbursement, RefusalsLeaveTheTitleAndItsHistory)
{
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        ASSERT_EQ(d.Q_TituloPagar->RecordCount(), 1);
        EXPECT_EQ(d.Q_TituloPagar->FieldByName(u"VALOR"_s)->DisplayText(), u"40,00"_s);
        // The shipped statement gives no GNRE balance to reimburse.
        child<QToolButton>(d, u"b_add_TituloPagar"_s).click();
        d.vVisualizarTituloPagar = 0;
        child<QToolButton>(d, u"b_mod_TituloPagar"_s).click();
        child<QToolButton>(d, u"b_del_TituloPagar"_s).click();
        d.vVisualizarTituloPagar = 1;
    });
    EXPECT_EQ(dialogs.texts(),
              (QStringList{u"O Saldo de GNRE é \"Zero\", já foi feita a Devolução Financeira para GNRE!"_s,
                           u"O usuário 'TALIX' não tem permissão para alterar o título selecionado!"_s,
                           u"O usuário 'TALIX' não tem permissão para excluir o título selecionado!"_s}));
    db->execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1"_s);
    dialogs.clear();
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) { child<QToolButton>(d, u"b_del_TituloPagar"_s).click(); });
    EXPECT_EQ(dialogs.texts(), QStringList{u"Exclusão não permitida. O Título selecionado já foi baixado!"_s});
    EXPECT_EQ(titles(), 1);
    EXPECT_EQ(history(), 1);
    EXPECT_TRUE(commission().isEmpty());
}

TEST_P(Reimbursement, DeletingTakesTheHistoryAndGivesTheCommissionBack)
{
    double saldo = 0;
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        child<QToolButton>(d, u"b_del_TituloPagar"_s).click();
        EXPECT_EQ(d.Q_TituloPagar->RecordCount(), 0);
        saldo = d.Q_BO->FieldByName(u"SALDO"_s)->AsFloat();
        // A new value above the bulletin's balance reaches the database as the balance.
        d.DevolucaoComissaoBO(b::kReimbursed, saldo + 500, 40);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(titles(), 0);
    EXPECT_EQ(history(), 0);
    EXPECT_EQ(saldo, 100);  // nothing reimbursed any more
    EXPECT_EQ(commission(), u"40/40;100/40"_s);
}

// Modifying a reimbursement opens it in the payable detail; its new value
// takes the commission along and drops the title's occurrence history.
class ReimbursementByPayable : public Reimbursement {
protected:
    void SetUp() override
    {
        Reimbursement::SetUp();
        load(R"SQL(
INSERT INTO "TALIX_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (70, 'CLIENTE FORNECEDOR', 1);
INSERT INTO "TALIX_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE, SITUACAO)
  VALUES (70, 'CLIENTE FORNECEDOR', 'Cliente', 70, 'A');
INSERT INTO "TALIX.EMPRESA_USUARIO" (CODIGO_EMPRESA, USUARIO) VALUES (1, 'TALIX');
INSERT INTO "TALIX_FIN.ESPECIE_TITULO_USUARIO" (ID_ESPECIE_TITULO, USUARIO) VALUES (1, 'TALIX');
UPDATE "TALIX_FIN.TITULO_PAGAR" SET CODIGO_EMPRESA = 1, CODIGO_FORNECEDOR = 70, CODIGO_INDICE = 1, ORIGEM = 'D',
  DATA_VENCIMENTO_ORIGINAL = DATA_VENCIMENTO, USUARIO_CRIACAO = 'TALIX' WHERE SEQUENCIAL_TITULO_PAGAR = 1;
UPDATE "TALIX_FIN.CLIENTE" SET ID_ENTIDADE = 70 WHERE CODIGO_CLIENTE = 2;
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 1 WHERE NAME = 'TALIX_FIN.SQ_TITULO_PAGAR';
)SQL");
    }
};

TEST_P(ReimbursementByPayable, ModifyingTheValueTakesTheCommissionAlong)
{
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
            auto &valor = child<talix::ui::DBEdit>(w, u"DBEdit7"_s);
            valor.setEnabled(true);  // the list is not shown: the value may be changed
            talix::test::typeOver(valor, u"50,00"_s);
            talix::test::focus(child<talix::ui::DBEdit>(w, u"DBEdit8"_s));
            child<QToolButton>(w, u"B_Grava"_s).click();
        });
        child<QToolButton>(d, u"b_mod_TituloPagar"_s).click();
        EXPECT_EQ(d.Q_TituloPagar->FieldByName(u"VALOR"_s)->AsFloat(), 50);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(db->scalar(u"select valor from talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s).toDouble(), 50);
    EXPECT_EQ(commission(), u"50/40"_s);
    EXPECT_EQ(history(), 0);
}

// Opened and closed unchanged, the commission hears the same value twice and the history stays.
TEST_P(ReimbursementByPayable, AnUnchangedValueKeepsTheHistory)
{
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) { child<QToolButton>(w, u"B_Sair"_s).click(); });
        child<QToolButton>(d, u"b_mod_TituloPagar"_s).click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(commission(), u"40/40"_s);
    EXPECT_EQ(history(), 1);
}

// A GNRE balance is reimbursed by a new payable title to the customer as
// supplier, pre-filled from the bulletin; saving it lowers the balance.
TEST_P(ReimbursementByPayable, AddingANewTitleReimbursesTheGnreBalance)
{
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        SubstituiSQL(*d.Q_BO, u"0 SALDO_GNRE,"_s, u"25 SALDO_GNRE,"_s);
        d.Q_BO->Close();
        d.Q_BO->Open();
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
            auto &detalhe = static_cast<TF_Titulo_Pagar_Detalhe &>(w);
            talix::db::Query &t = *detalhe.MainTable;
            EXPECT_EQ(t.State(), talix::db::DataSetState::Insert);
            EXPECT_EQ(t.FieldByName(u"CODIGO_FORNECEDOR"_s)->AsInteger(), 70);
            EXPECT_EQ(t.FieldByName(u"VALOR"_s)->AsFloat(), 25);
            EXPECT_EQ(t.FieldByName(u"ORIGEM"_s)->AsString(), u"D"_s);
            EXPECT_EQ(t.FieldByName(u"NUMERO_TITULO"_s)->AsString(), t.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->AsString());
            EXPECT_EQ(t.FieldByName(u"DATA_VENCIMENTO"_s)->AsDateTime().date(), kToday.addDays(-10));
            EXPECT_FALSE(child<QWidget>(w, u"DBEdit2"_s).isEnabled());
            EXPECT_FALSE(child<QWidget>(w, u"RG_Origem"_s).isEnabled());
            EXPECT_FALSE(detalhe.B_Novo->isEnabled());
            detalhe.B_Grava->click();
        });
        child<QToolButton>(d, u"b_add_TituloPagar"_s).click();
        EXPECT_EQ(d.Q_TituloPagar->RecordCount(), 2);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(titles(), 2);
    EXPECT_EQ(db->scalar(u"select sum(valor) from talix_fin.titulo_pagar where id_boletim_ocorrencia_gnre = 9"_s).toDouble(), 65);
    EXPECT_TRUE(commission().isEmpty());  // adding leaves the commission to the title's own life
}

// With a GNRE balance, a customer that is no supplier, or a user without the
// reimbursement's species, is refused before any payable window opens.
TEST_P(ReimbursementByPayable, AddingNeedsASupplierAndTheSpeciesRight)
{
    const auto adiciona = [&] {
        withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
            SubstituiSQL(*d.Q_BO, u"0 SALDO_GNRE,"_s, u"25 SALDO_GNRE,"_s);
            d.Q_BO->Close();
            d.Q_BO->Open();
            child<QToolButton>(d, u"b_add_TituloPagar"_s).click();
        });
    };
    db->execute(u"DELETE FROM TALIX_FIN.ESPECIE_TITULO_USUARIO"_s);
    adiciona();
    db->execute(u"UPDATE TALIX_FIN.CLIENTE SET ID_ENTIDADE = NULL WHERE CODIGO_CLIENTE = 2"_s);
    adiciona();
    EXPECT_EQ(dialogs.texts(), (QStringList{u"Espécie de Título não permitida para o usuário! Por favor, verifique!"_s,
                                            u"O Cliente selecionado não é um Fornecedor!!"_s}));
    EXPECT_EQ(titles(), 1);
}

// With a commercial agreement, the new value's share is recorded as the
// commission's cancellation occurrence: 5% of 200,00 is "10,00".
TEST_P(ReimbursementByPayable, AnAgreementRecordsItsShareOfTheNewValue)
{
    load(R"SQL(
INSERT INTO "TALIX_VEN.ITEM_PEDIDO" (SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO, QUANTIDADE,
                                     QUANTIDADE_FATURAR, VALOR_UNITARIO, DESCONTO_CONTRATUAL)
  VALUES (21, 1, 2, 5, 5, 10, 5);
UPDATE "TALIX_VEN.PARAMETROS" SET OCORRENCIA_PAGAR_CANCELAMENTO = 3, ESPECIE_COMISSAO_CANCELAMENTO = 1;
)SQL");
    withGnre([&](TF_BoletimDevolucaoFinanceiraDetalhe &d) {
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
            auto &valor = child<talix::ui::DBEdit>(w, u"DBEdit7"_s);
            valor.setEnabled(true);
            talix::test::typeOver(valor, u"200,00"_s);
            talix::test::focus(child<talix::ui::DBEdit>(w, u"DBEdit8"_s));
            child<QToolButton>(w, u"B_Grava"_s).click();
        });
        child<QToolButton>(d, u"b_mod_TituloPagar"_s).click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(commission(), u"60/40"_s);  // the new value, never above the balance before the change
    EXPECT_EQ(db->scalar(u"select id_ocorrencia_pagar || '|' || complemento || '|' || observacao || '|' || situacao_aprovacao"
                        u" || '|' || usuario from talix_fin.historico_ocorrencia where sequencial_titulo_pagar = 1"_s)
                  .toString(),
              u"3|10,00|CANC REF A ACORDO COMERCIAL|A|TALIX"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, BulletinDetail, TALIX_BOTH_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, Reimbursement, TALIX_BOTH_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, ReimbursementByPayable, TALIX_BOTH_ENGINES);

} // namespace
