/*
 * Drives the bank list and its record window through their real buttons and edits, then checks
 * what reached the database. A button that opens a modal window does not return until that window
 * closes, so each test registers with the driver what the user does in the window before it
 * clicks. Windows opened from inside another are registered the same way, within the outer
 * window's callback. Answers to questions are queued in the dialog recorder ahead of the click
 * that raises them.
 */
#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe.h"
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "framework/C_PesquisaGlobal5.h"
#include "module/session/Globals.h"

#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "tests/support/UiActions.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::test::child;
using talix::db::DataSetState;

namespace {

// Two banks; Bradesco holds a homologated slip account, so its code and name are fixed.
constexpr const char *kRows = R"SQL(
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'EMPRESA UM');
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX');
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME, HOME_PAGE) VALUES
  (1, 'BANCO DO BRASIL S.A.', 'www.bb.com.br'), (237, 'BANCO BRADESCO S.A.', 'www.bradesco.com.br');
INSERT INTO "TALIX_FIN.AGENCIA" (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (1, 237, '1234'), (2, 1, '0001');
INSERT INTO "TALIX_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA)
  VALUES (1, 1, 1, '55555-5'), (2, 2, 1, '11111-1');
INSERT INTO "TALIX_FIN.HOMOLOGACAO_BOLETO" (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE, DATA_HOMOLOGACAO) VALUES (1, 1, %1);
INSERT INTO "TALIX_FIN.TIPO_CODBAR" (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
  VALUES (1, 237, 'BOLETO BRADESCO', 1), (2, 237, 'CONVENIO', 0);
INSERT INTO "TALIX_FIN.PRODUTO_FINANCEIRO" (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (1, 'CDB'), (2, 'FUNDO DI');
INSERT INTO "TALIX_FIN.ESPECIE_MOVIMENTO" (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES (1, 'CREDITO', 'C'), (2, 'DEBITO', 'D');
INSERT INTO "TALIX_FIN.HISTORICO_BANCARIO" (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO)
  VALUES (10, 'DEPOSITO', 1), (20, 'TARIFA', 2);
)SQL";

// Gives each test a freshly loaded database, the recorders and a shown bank list. The list is the
// last member, so it is destroyed first, while the database and recorders it worked with still
// exist.
class Banks : public ::testing::Test {
public:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The script has a single %1, the homologation date, and db.day supplies the text for it.
        // The rows must be loaded before the list is shown.
        db.load(QString::fromUtf8(kRows).arg(db.day(QDate(2026, 10, 5))));
        list.show();
    }
    talix::db::Field &campo(const char *nome) { return *list.Q_Banco->FieldByName(QLatin1StringView(nome)); }
    QVariant stored(int bank, const QString &column)
    {
        // The column text is pasted into the select as it stands, so an expression over several
        // columns works as well as a name.
        return db.scalar(u"select "_s + column + u" from talix_fin.banco where codigo_banco = "_s + QString::number(bank));
    }
    // Opens the bank's record window and lets the user act in it.
    void edit(int bank, const std::function<void(QDialog &)> &user)
    {
        // An ASSERT in a helper leaves just the helper: when the bank is not found the failure is
        // recorded and no window opens, but the calling test goes on.
        ASSERT_TRUE(list.Q_Banco->Locate(u"CODIGO_BANCO"_s, bank));
        driver.on(u"F_Banco_Detalhe"_s, user);
        list.B_Altera->click();
    }

    talix::test::EngineTalixDatabase db;
    talix::test::CollectedErrors collected;
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
    TF_Banco list;
};

// Types a code and a name and nothing else, so every other value read back below was filled in by
// the program.
TEST_F(Banks, ANewBankStartsWithItsDefaultsAndIsWritten)
{
    driver.on(u"F_Banco_Detalhe"_s, [&](QDialog &w) {
        // The record window works on the list's own dataset, which the button has already put into
        // insert state.
        EXPECT_EQ(list.Q_Banco->State(), DataSetState::Insert);
        talix::test::typeOver(child<talix::ui::DBEdit>(w, u"DBEdit1"_s), u"341"_s);
        talix::test::typeOver(child<talix::ui::DBEdit>(w, u"DBEdit2"_s), u"ITAU UNIBANCO S.A."_s);
        list.Detalhe().B_Grava->click();
    });
    list.B_Novo->click();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(341, u"nome"_s).toString(), u"ITAU UNIBANCO S.A."_s);
    EXPECT_EQ(stored(341, u"leiaute_pagfor"_s).toString(), u"CNAB 240"_s);
    EXPECT_EQ(stored(341, u"descricao_vencimento"_s).toString(), u"BOM PARA "_s);
    EXPECT_EQ(stored(341, u"ano_quantidade_casas"_s).toInt(), 4);
    EXPECT_EQ(stored(341, u"numero_inicial_remessa_pagfor"_s).toInt(), 1);
    // Five number columns are added in the select, so one query covers them all.
    EXPECT_EQ(stored(341, u"linha_valor + coluna_valor + quantidade_linhas + largura + quantidade_cheques"_s).toInt(), 0);
    EXPECT_EQ(stored(341, u"banco_correspondente"_s).toString(), u"0"_s);
}

// Bank 1 is saved with 0 typed over its first remittance number; the stored 1 shows the value is
// replaced on the way to the database.
TEST_F(Banks, AFirstRemittanceNumberOfZeroIsStoredAsOne)
{
    edit(1, [&](QDialog &w) {
        talix::test::typeOver(child<talix::ui::DBEdit>(w, u"DBEdit8"_s), u"0"_s);
        list.Detalhe().B_Grava->click();
    });
    EXPECT_EQ(stored(1, u"numero_inicial_remessa_pagfor"_s).toInt(), 1);
}

// A bank a homologated slip account uses keeps its code and name; another does not.
TEST_F(Banks, ABankInUseBySlipsKeepsItsCodeAndName)
{
    // Bank 237 owns agency 1 and through it account 1, which has the homologation row. Bank 1 has
    // an account as well, but without such a row, so having an account is not enough to fix the
    // code and name.
    for (const auto &[bank, fixed] : {std::pair{237, true}, std::pair{1, false}}) {
        edit(bank, [&, fixedBank = fixed](QDialog &w) {
            EXPECT_EQ(child<talix::ui::DBEdit>(w, u"DBEdit1"_s).ReadOnly(), fixedBank);
            EXPECT_EQ(child<talix::ui::DBEdit>(w, u"DBEdit2"_s).ReadOnly(), fixedBank);
            // The third edit stays open for both banks: the lock covers the code and name, not the
            // whole record.
            EXPECT_FALSE(child<talix::ui::DBEdit>(w, u"DBEdit3"_s).ReadOnly());
            list.Detalhe().B_Sair->click();
        });
    }
    // The same rule asked directly, without a window, for both banks.
    EXPECT_TRUE(TF_Banco_Detalhe::emUsoPorContaHomologada(237));
    EXPECT_FALSE(TF_Banco_Detalhe::emUsoPorContaHomologada(1));
}

// A cheque position typed and left with the close button still in the edit is kept.
TEST_F(Banks, AChequePositionTypedIsKeptAndSavedWithTheBank)
{
    // Three levels of windows: the list opens the bank, and the bank opens one position window
    // after another. Each position window has its actions registered just before the button that
    // opens it.
    edit(1, [&](QDialog &w) {
        child<QTabWidget>(w, u"PageControl1"_s).setCurrentIndex(1);
        // The click on the close button comes while "Coluna" still has the focus, so the 52
        // reaches the record only if closing the window also takes over the edit in progress.
        driver.on(u"F_Detalhe_Banco_Cheque_Valores"_s, [&](QDialog &posicao) {
            EXPECT_EQ(posicao.windowTitle(), u"Detalhes do Valor..."_s);
            talix::test::typeOver(child<talix::ui::DBEdit>(posicao, u"edtLinha"_s), u"3"_s);
            talix::test::typeOver(child<talix::ui::DBEdit>(posicao, u"edtColuna"_s), u"52"_s);
            child<QToolButton>(posicao, u"B_Sair"_s).click();  // the cursor still in "Coluna"
        });
        child<QPushButton>(w, u"b_valor"_s).click();
        driver.on(u"F_Detalhe_Banco_Cheque_Ano"_s, [&](QDialog &posicao) {
            // The year's position window also offers the number of characters.
            EXPECT_TRUE(child<QWidget>(posicao, u"cbCaracteres"_s).isVisible());
            child<QToolButton>(posicao, u"B_Sair"_s).click();
        });
        child<QPushButton>(w, u"b_ano"_s).click();
        // The positions are written with the bank, so the checks on the stored values come after
        // this save.
        list.Detalhe().B_Grava->click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(1, u"linha_valor"_s).toInt(), 3);
    EXPECT_EQ(stored(1, u"coluna_valor"_s).toInt(), 52);
}

// A product is linked, and unlinked after the question, at once in the database.
TEST_F(Banks, FinancialProductsAreLinkedAndUnlinkedAtOnce)
{
    TF_PesquisaGlobal5 search;
    modulo::F_PesquisaGlobal5 = &search;
    // The global points at a local window. The guard is declared after that window and so runs
    // before it is destroyed, also when an ASSERT ends the test early.
    const auto restore = qScopeGuard([] { modulo::F_PesquisaGlobal5 = nullptr; });
    // Queries the database afresh at each call, so a link shows up here only once it is really
    // stored.
    const auto links = [&] { return db.count(u"select 1 from talix_fin.banco_produto_financeiro where codigo_banco = 1"_s); };
    edit(1, [&](QDialog &w) {
        child<QTabWidget>(w, u"PageControl1"_s).setCurrentIndex(4);
        driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &lookup) {
            auto *view = child<QWidget>(lookup, u"DBGrid1"_s).findChild<QTableView *>();
            ASSERT_EQ(view->model()->rowCount(), 2);
            // Picks the second of the two products; the row count is asserted first so that this
            // index exists.
            view->setCurrentIndex(view->model()->index(1, 0));
            child<QToolButton>(lookup, u"B_OK"_s).click();
        });
        child<QToolButton>(w, u"b_adicionaProduto"_s).click();
        // Counted while the bank window is still open and before any save: the link does not wait
        // for the bank's own record.
        EXPECT_EQ(links(), 1);
        // Queued before the click, because the question comes up and is answered while the click
        // is still running.
        dialogs.answer(talix::ui::ModalResult::Yes);
        child<QToolButton>(w, u"b_excluiProduto"_s).click();
        EXPECT_EQ(links(), 0);
        list.Detalhe().B_Sair->click();  // the bank itself unchanged: no question
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    ASSERT_FALSE(dialogs.records().isEmpty());
    EXPECT_EQ(dialogs.records().first().text, u"Deseja excluir o registro ?"_s);
}

// A statement text: refused without a description or with a history of the wrong
// kind; typed in upper case and saved with its histories.
TEST_F(Banks, AStatementTextIsCheckedAndSavedWithItsHistories)
{
    // Walks one statement text through two refusals to a valid save. The same window stays open
    // throughout, which lets the refused values be corrected in place.
    edit(1, [&](QDialog &w) {
        child<QTabWidget>(w, u"PageControl1"_s).setCurrentIndex(3);
        driver.on(u"F_Banco_Detalhe_Extrato_Bancario"_s, [&](QDialog &extrato) {
            auto &grava = *list.Detalhe().F_Extrato->B_Grava;
            grava.click();  // no description
            talix::test::typeOver(child<talix::ui::DBEdit>(extrato, u"edtHistorico"_s), u"dep dinheiro"_s);
            talix::test::typeOver(child<talix::ui::DBEdit>(extrato, u"edtCredito"_s), u"20"_s);  // a debit history
            // Moving the focus away makes the credit edit check its history. 20 is of kind 'D', so
            // the second message comes here, not at the save.
            talix::test::focus(child<talix::ui::DBEdit>(extrato, u"edtDebito"_s));
            talix::test::typeOver(child<talix::ui::DBEdit>(extrato, u"edtCredito"_s), u"10"_s);
            talix::test::typeOver(child<talix::ui::DBEdit>(extrato, u"edtDebito"_s), u"20"_s);
            // Leaves the debit edit so that its 20 is checked too before saving; this one fits and
            // adds no message.
            talix::test::focus(child<talix::ui::DBEdit>(extrato, u"edtHistorico"_s));
            grava.click();
        });
        child<QToolButton>(w, u"b_adicionaExtrato"_s).click();
        list.Detalhe().B_Grava->click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    // The whole list is compared, in order: the empty description first, then the wrong kind. A
    // message for the corrected values 10 and 20 would make it longer and fail the test.
    EXPECT_EQ(dialogs.texts(), (QStringList{u"Campo descrição precisa ser preenchido."_s,
                                            u"Histórico Bancário não é do tipo 'Crédito'."_s}));
    const QString row = u"from talix_fin.historico_conciliacao_extrato where codigo_banco = 1"_s;
    // Typed as "dep dinheiro", stored in upper case.
    EXPECT_EQ(db.scalar(u"select historico_correspondente "_s + row).toString(), u"DEP DINHEIRO"_s);
    EXPECT_EQ(db.scalar(u"select codigo_historico_bancario || '/' || codigo_historico_bancario_deb "_s + row).toString(),
              u"10/20"_s);
    // Neither value was typed; 1 and 0 are what a new statement text starts with.
    EXPECT_EQ(db.scalar(u"select atualiza_extrato || '/' || forma_busca_hist_bancario "_s + row).toString(), u"1/0"_s);
}

// The bank's default barcode type is drawn in blue; the ISPB takes digits only.
TEST_F(Banks, TheDefaultBarcodeTypeIsBlueAndTheIspbTakesDigits)
{
    edit(237, [&](QDialog &w) {
        QAbstractItemModel &model = *child<talix::ui::DBGrid>(w, u"DBGrid1"_s).view().model();
        ASSERT_EQ(model.rowCount(), 2);
        // Row 0 is type 1, the one stored with CODIGO_BARRA_PADRAO 1.
        EXPECT_EQ(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        // Type 2 is not the default: the model gives no colour of its own, which converts to an
        // invalid QColor.
        EXPECT_FALSE(model.index(1, 1).data(Qt::ForegroundRole).value<QColor>().isValid());
        auto &ispb = child<talix::ui::DBEdit>(w, u"edtISPB"_s);
        talix::test::typeOver(ispb, u"60a7b46c9"_s);
        // The letters a, b and c are dropped and the digits keep their order: 60, 7, 46 and 9 give
        // 607469.
        EXPECT_EQ(ispb.text(), u"607469"_s);
        // The typed ISPB has changed the bank, so leaving asks a question; No discards the change.
        dialogs.answer(talix::ui::ModalResult::No);
        list.Detalhe().B_Sair->click();
    });
}

} // namespace
