#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraInstrucaoDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "tests/bulletin/BulletinWindows.h"
#include "database/TalixDatabase.h"
#include "module/session/Globals.h"
#include "framework/NumEdit.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OtherStation.h"
#include "tests/support/UiActions.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/ui/DBDateEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using talix::test::child;
using talix::test::kAbatimento;
using talix::test::kAbatimentoGnre;
using talix::test::kAbatimentoRestrito;
using talix::ui::DBDateEdit;
using Window = TF_BoletimDevolucaoFinanceiraDetalheInstrucao;
namespace b = talix::test::bulletin;

namespace {

class Instruction : public BulletinWindows {
protected:
    explicit Instruction(const QString &path = u":memory:"_s) : BulletinWindows(path) {}

    double balance(int bulletin)
    {
        return db->scalar(u"select talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(%1, 'D') from dual"_s.arg(bulletin))
            .toDouble();
    }
    int instructions() { return db->count(u"select * from talix_fin.instrucao_titulo"_s); }

    // Opens the list, the bulletin's detail and, through "add", its instruction window.
    void withWindow(int bulletin, const std::function<void(Window &)> &act)
    {
        list = listOn(bulletin);
        driver.on(u"F_BoletimDevolucaoFinanceiraDetalhe"_s, [this, act](QDialog &detail) {
            driver.on(u"F_BoletimDevolucaoFinanceiraDetalheInstrucao"_s, [act](QDialog &w) {
                auto &window = static_cast<Window &>(w);
                act(window);
                if (window.isVisible())
                    child<QToolButton>(window, u"B_Sair"_s).click();
            });
            child<QToolButton>(detail, u"b_add"_s).click();
            detailSaldo = static_cast<TF_BoletimDevolucaoFinanceiraDetalhe &>(detail).Q_BO->FieldByName(u"SALDO"_s)
                              ->AsFloat();
            child<QToolButton>(detail, u"B_Sair"_s).click();
        });
        child<QToolButton>(*list, u"B_Detalhes"_s).click();
    }

    // What the user does in the value dialog before its "&OK".
    using ValueEntry = std::function<void(QDialog &)>;

    // Chooses the instruction and clicks "&Adiciona" for the current title; a value dialog is the caller's.
    void clickAdd(Window &w, int code)
    {
        child<TNumEdit>(w, u"Edit_Instrucao"_s).SetValue(code);
        child<QToolButton>(w, u"b_adiciona"_s).click();
    }
    // The same, with what the user does in the value dialog before its "&OK".
    void add(Window &w, int code, const ValueEntry &entry)
    {
        driver.on(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s, [entry](QDialog &dialog) {
            entry(dialog);
            child<QToolButton>(dialog, u"SpeedButton2"_s).click();
        });
        clickAdd(w, code);
    }
    // The same with the amount typed in the value dialog.
    void add(Window &w, int code, const QString &amount, const QString &remark = QString())
    {
        add(w, code, [amount, remark](QDialog &dialog) {
            talix::test::typeOver(child<QLineEdit>(dialog, u"edtValor"_s), amount);
            child<QPlainTextEdit>(dialog, u"edtObservacao"_s).setPlainText(remark);
        });
    }
    // The abatement typed in the foreign currency and left, so that it converts.
    static void abatement(QDialog &dialog, const QString &amount)
    {
        talix::test::showActive(dialog);
        talix::test::typeOver(child<QLineEdit>(dialog, u"DBEditvlrAbat"_s), amount);
        talix::test::focus(child<QPlainTextEdit>(dialog, u"edtObservacao"_s));
    }

    talix::test::ModalDriver driver;
    std::unique_ptr<TF_BoletimDevolucaoFinanceira> list;
    double detailSaldo = 0;
};

TEST_P(Instruction, ConfirmingWritesTheDiscountAndLowersTheBalance)
{
    ASSERT_EQ(balance(b::kOpen), 107.5);
    withWindow(b::kOpen, [&](Window &w) {
        EXPECT_EQ(w.windowTitle(), u"Instrução Financeira"_s);
        EXPECT_EQ(child<QLabel>(w, u"lblInstrucaoFinanceira"_s).text(), u"Instrução Devolução"_s);
        EXPECT_EQ(child<QLineEdit>(w, u"edt_bo"_s).text(), u"1"_s);
        EXPECT_EQ(child<QLineEdit>(w, u"edt_saldo"_s).text(), u"107,50"_s);
        ASSERT_FALSE(w.Q_TituloReceber->IsEmpty());
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
        EXPECT_FALSE(child<QToolButton>(w, u"B_Grava"_s).isEnabled());
        EXPECT_EQ(child<DBDateEdit>(w, u"cxDataInstrucao"_s).Date(), kToday);
        // The first title of the bulletin's order 11.
        EXPECT_EQ(w.Q_TituloReceber->FieldByName(u"Chave"_s)->AsInteger(), 111);
        add(w, kAbatimento, u"12,34"_s, u"devolução"_s);
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(child<QLabel>(w, u"Label10"_s).text(), u"12,34"_s);
        EXPECT_FALSE(child<DBDateEdit>(w, u"cxDataInstrucao"_s).isEnabled());
        EXPECT_TRUE(child<QToolButton>(w, u"B_Grava"_s).isEnabled());
        if (const QString dir = qEnvironmentVariable("TALIX_SCREENSHOTS"); !dir.isEmpty())
            w.grab().save(dir + u"/bulletin-instruction.png"_s);
        child<QToolButton>(w, u"B_Grava"_s).click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
    EXPECT_EQ(dialogs.last().text, u"Operação confirmada !"_s);
    talix::db::Query written(nullptr);
    written.SQL().Add(u"select codigo_instrucao_cobranca, sequencial_titulo_receber, complemento, observacao, usuario,"
                      u" data, sequencial_remessa from talix_fin.instrucao_titulo"
                      u" where id_boletim_ocorrencia_dev = %1"_s.arg(b::kOpen));
    written.DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
    written.Open();
    ASSERT_EQ(written.RecordCount(), 1);
    EXPECT_EQ(written.FieldByName(u"CODIGO_INSTRUCAO_COBRANCA"_s)->AsInteger(), kAbatimento);
    EXPECT_EQ(written.FieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s)->AsInteger(), 111);
    EXPECT_EQ(written.FieldByName(u"COMPLEMENTO"_s)->AsString(), u"12,34"_s);
    EXPECT_EQ(written.FieldByName(u"OBSERVACAO"_s)->AsString(), u"devolução"_s);
    EXPECT_EQ(written.FieldByName(u"DATA"_s)->AsDateTime().date(), kToday);
    EXPECT_TRUE(written.FieldByName(u"SEQUENCIAL_REMESSA"_s)->IsNull());
    EXPECT_EQ(written.FieldByName(u"USUARIO"_s)->AsInteger(), 1);  // TALIX's user code, the session's uid
    EXPECT_EQ(db->scalar(u"select uid from dual"_s).toInt(), 1);
    EXPECT_NEAR(balance(b::kOpen), 95.16, 0.005);  // 107,50 - 12,34
    EXPECT_NEAR(detailSaldo, 95.16, 0.005);        // the detail read its figures anew
}

// Two stations on one database: the bulletin's balance moves under an open instruction window.
class TwoStations : public Instruction {
protected:
    TwoStations() : Instruction(talix::test::EngineTalixDatabase::fileForTwoStations()) {}
    // What the other station's confirmation does for bulletin 1: it holds the
    // bulletin, then gives 50,00 of it back.
    static void holdAndGiveBack(talix::db::Connection &station)
    {
        using talix::test::runOracle;
        runOracle(station, u"SELECT ID_BOLETIM_OCORRENCIA_DEV FROM TALIX_VEN.BOLETIM_OCORRENCIA_DEV"
                           u" WHERE ID_BOLETIM_OCORRENCIA_DEV = 1 FOR UPDATE"_s);
        runOracle(station, u"INSERT INTO TALIX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
                           u" SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, ID_BOLETIM_OCORRENCIA_DEV)"
                           u" VALUES (90, 4, 111, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1, '50,00', 1)"_s);
    }
    // This station composes an abatement while the other holds the bulletin
    // in a transaction it has not committed yet.
    void composeWhileTheOtherHolds(Window &w, talix::db::Connection &other)
    {
        add(w, kAbatimento, u"12,34"_s);
        other.beginTransaction();
        holdAndGiveBack(other);
    }
    static inline const QString kMoved =
        u"O saldo do boletim passou a 57,50 enquanto estas instruções eram compostas: outra estação confirmou uma "
        u"devolução. Nada foi gravado. Feche esta janela e abra-a novamente para compor a devolução sobre o saldo "
        u"atual."_s;
};

TEST_P(TwoStations, AConfirmationAfterTheOtherStationsFindsTheBalanceMovedAndWritesNothing)
{
    const auto other = db->station();
    const int before = instructions();
    withWindow(b::kOpen, [&](Window &w) {
        composeWhileTheOtherHolds(w, *other);
        other->execute(u"COMMIT"_s);
        child<QToolButton>(w, u"B_Grava"_s).click();
        EXPECT_EQ(dialogs.last().text, kMoved);
        EXPECT_EQ(w.Q_Instrucao->RecordCount(), 1) << "the pending row stays in the window";
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(instructions(), before + 1);  // the other station's only
    EXPECT_NEAR(balance(b::kOpen), 57.5, 0.005);
    EXPECT_FALSE(db->database.InTransaction());
}

// Both confirm at once: this one waits while the other holds the bulletin,
// then sees the balance the other used and does not spend it again.
TEST_P(TwoStations, AConfirmationDuringTheOtherStationsWaitsAndDoesNotSpendItsBalanceAgain)
{
    const auto session = db->station();
    const int before = instructions();
    talix::test::OtherStation other(*session, holdAndGiveBack);
    withWindow(b::kOpen, [&](Window &w) {
        add(w, kAbatimento, u"12,34"_s);
        other.release();
        child<QToolButton>(w, u"B_Grava"_s).click();
        EXPECT_EQ(dialogs.last().text, kMoved);
        EXPECT_EQ(w.Q_Instrucao->RecordCount(), 1);
    });
    const QString stationError = other.finish();
    EXPECT_TRUE(stationError.isEmpty()) << stationError.toStdString();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
    EXPECT_EQ(instructions(), before + 1);
    EXPECT_NEAR(balance(b::kOpen), 57.5, 0.005);
}

// The other station holds the bulletin longer than this one waits: the
// confirmation ends with the busy message, writes nothing and keeps its rows.
TEST_P(TwoStations, ALockHeldLongerThanTheWaitEndsWithAMessage)
{
    db->setLockWait(200);
    const auto other = db->station();
    const int before = instructions();
    withWindow(b::kOpen, [&](Window &w) {
        composeWhileTheOtherHolds(w, *other);
        child<QToolButton>(w, u"B_Grava"_s).click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_FALSE(w.Q_Instrucao->database().InTransaction());
    });
    other->execute(u"ROLLBACK"_s);
    EXPECT_EQ(collected.errors, QStringList{u"O banco de dados está ocupado com o trabalho de outra estação. Tente novamente."_s});
    EXPECT_EQ(instructions(), before);
    EXPECT_NEAR(balance(b::kOpen), 107.5, 0.005);
}

TEST_P(Instruction, RefusalsOfTheInstructionAndItsDate)
{
    withWindow(b::kOpen, [&](Window &w) {
        DBDateEdit &date = child<DBDateEdit>(w, u"cxDataInstrucao"_s);
        clickAdd(w, 0);
        EXPECT_EQ(dialogs.last().text, u"Instrução cobrança inválida !"_s);
        clickAdd(w, kAbatimentoGnre);  // the commission side wants a reversing instruction
        EXPECT_EQ(dialogs.last().text, u"Operação não permitida! Instrução selecionada não está configurada para gerar "
                                       u"estorno da comissão."_s);
        EXPECT_TRUE(child<QLabel>(w, u"Lb_Instrucao"_s).text().isEmpty());
        clickAdd(w, kAbatimentoRestrito);
        EXPECT_EQ(dialogs.last().text, u"Operação não permitida! Usuário: \"TALIX\", não tem permissão na instrução de "
                                       u"cobrança: \"ABATIMENTO ESPECIAL (DIRETORIA)\".  Por favor, verifique!"_s);
        date.SetDate(kToday.addDays(1));
        clickAdd(w, kAbatimento);
        EXPECT_EQ(dialogs.last().text, u"A Data da Instrução deverá ser menor que a data atual. Por favor, verifique! "_s);
        // The incoming invoice of bulletin 1 was entered yesterday.
        date.SetDate(kToday.addDays(-2));
        clickAdd(w, kAbatimento);
        EXPECT_EQ(dialogs.last().text, u"A Data da Instrução deverá ser maior ou igual a Data de Entrada da Nota "
                                       u"(14/12/2026). Por favor, verifique! "_s);
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

// The GNRE side, which the shipped figures never open, wants an instruction that keeps the commission.
TEST_P(Instruction, TheGnreSideRefusesAReversingInstruction)
{
    BoletimInstrucao gnre;
    gnre.idBoletim = b::kOpen;
    gnre.codigoCliente = db->scalar(u"select codigo_cliente from talix_ven.boletim_ocorrencia_dev"
                                   u" where id_boletim_ocorrencia_dev = %1"_s.arg(b::kOpen)).toDouble();
    gnre.saldo = 107.5;
    gnre.lado = LadoDesconto::Gnre;
    Window window(gnre, nullptr);
    window.show();
    EXPECT_EQ(child<QLabel>(window, u"lblInstrucaoFinanceira"_s).text(), u"Instrução Devolução GNRE"_s);
    clickAdd(window, kAbatimento);
    EXPECT_EQ(dialogs.last().text, u"Operação não permitida! Instrução selecionada está configurada para gerar "
                                   u"estorno da comissão. Por favor, informe uma instrução que não gere estorno "
                                   u"da comissão!"_s);
    EXPECT_TRUE(window.Q_Instrucao->IsEmpty());
}

TEST_P(Instruction, CancelledOrZeroAmountsAddNothingAndRemovingGivesEveryFigureBack)
{
    withWindow(b::kOpen, [&](Window &w) {
        QToolButton &remove = child<QToolButton>(w, u"b_remove"_s);
        EXPECT_EQ(child<QLineEdit>(w, u"edt_saldo"_s).text(), u"107,50"_s);
        driver.on(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s,
                  [](QDialog &d) { child<QToolButton>(d, u"SpeedButton1"_s).click(); });
        QToolButton &confirm = child<QToolButton>(w, u"B_Grava"_s);
        clickAdd(w, kAbatimento);  // the value dialog is cancelled
        EXPECT_FALSE(confirm.isEnabled()) << "nothing pending to confirm after a cancelled dialog";
        add(w, kAbatimento, u"0"_s);
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
        EXPECT_EQ(w.valor_total, 0);
        EXPECT_FALSE(confirm.isEnabled());

        add(w, kAbatimento, u"7,5"_s);
        EXPECT_EQ(child<QLabel>(w, u"Label10"_s).text(), u"7,50"_s);
        EXPECT_EQ(child<QLineEdit>(w, u"edt_saldo"_s).text(), u"100,00"_s);
        EXPECT_TRUE(remove.isEnabled());
        EXPECT_TRUE(confirm.isEnabled());
        remove.click();
        EXPECT_FALSE(confirm.isEnabled());
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
        EXPECT_EQ(w.valor_total, 0);
        EXPECT_EQ(child<QLabel>(w, u"Label10"_s).text(), u"0,00"_s);
        EXPECT_EQ(child<QLineEdit>(w, u"edt_saldo"_s).text(), u"107,50"_s);
        EXPECT_TRUE(child<DBDateEdit>(w, u"cxDataInstrucao"_s).isEnabled());
        EXPECT_FALSE(remove.isEnabled());
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_P(Instruction, TheSuggestedAmountSurvivesTheValueDialog)
{
    withWindow(b::kOpen, [&](Window &w) {
        // Title 111 has 300,00 open; the bulletin's balance, 107,50, is less.
        EXPECT_EQ(w.Q_TituloReceber->FieldByName(u"VALOR_ABERTO"_s)->AsFloat(), 300);
        add(w, kAbatimento, [](QDialog &) {});  // the user only confirms
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_NEAR(w.Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat(), 107.5, 0.005);
        EXPECT_NEAR(w.valor_total, 107.5, 0.005);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_P(Instruction, AnAgreementDiscountGoesFirstAndEveryRowTakesItsOwnKeys)
{
    ASSERT_EQ(instructions(), 4);
    // The rows' keys end at 4: the sequence goes on from 5.
    ASSERT_EQ(db->scalar(u"select talix_fin.sq_instrucao_titulo.nextval from dual"_s).toInt(), 5);
    withWindow(b::kAgreement, [&](Window &w) {
        ASSERT_EQ(w.Q_TituloReceber->FieldByName(u"Chave"_s)->AsInteger(), 411);
        add(w, kAbatimento, u"100"_s);
        add(w, kAbatimento, u"1"_s);
        add(w, kAbatimento, u"1"_s);
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 3);
        child<QToolButton>(w, u"B_Grava"_s).click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
    // Each pending row writes the agreement's cancellation of 10% first, then itself: keys 6 to 11.
    EXPECT_EQ(instructions(), 4 + 6);
    EXPECT_EQ(db->scalar(u"select talix_fin.sq_instrucao_titulo.nextval from dual"_s).toInt(), 12);
    talix::db::Query written(nullptr);
    written.SQL().Add(u"select sequencial_instrucao_receber, complemento, observacao, codigo_instrucao_cobranca"
                      u" from talix_fin.instrucao_titulo where sequencial_instrucao_receber > 5"
                      u" order by sequencial_instrucao_receber"_s);
    written.Open();
    ASSERT_GE(written.RecordCount(), 2);
    EXPECT_EQ(written.FieldByName(u"SEQUENCIAL_INSTRUCAO_RECEBER"_s)->AsInteger(), 6);
    EXPECT_EQ(written.FieldByName(u"COMPLEMENTO"_s)->AsString(), u"10,00"_s);
    EXPECT_EQ(written.FieldByName(u"OBSERVACAO"_s)->AsString(), u"CANC REF A ACORDO COMERCIAL"_s);
    EXPECT_EQ(written.FieldByName(u"CODIGO_INSTRUCAO_COBRANCA"_s)->AsInteger(), talix::test::kCancelaAcordo);
    written.Next();
    EXPECT_EQ(written.FieldByName(u"COMPLEMENTO"_s)->AsString(), u"100"_s);
    EXPECT_EQ(written.FieldByName(u"CODIGO_INSTRUCAO_COBRANCA"_s)->AsInteger(), kAbatimento);
}

TEST_P(Instruction, AFailedInsertWritesNothingAndKeepsThePendingRows)
{
    db->refuse(u"INSERT"_s, u"TALIX_FIN.INSTRUCAO_TITULO"_s, u"NEW.OBSERVACAO = 'falha'"_s, u"gravação recusada"_s);
    withWindow(b::kOpen, [&](Window &w) {
        add(w, kAbatimento, u"5"_s);
        add(w, kAbatimento, u"6"_s, u"falha"_s);
        child<QToolButton>(w, u"B_Grava"_s).click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Q_Instrucao->RecordCount(), 2);
        EXPECT_FALSE(w.Q_Instrucao->database().InTransaction());
    });
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_TRUE(collected.errors.front().contains(u"gravação recusada"_s)) << collected.errors.front().toStdString();
    EXPECT_EQ(instructions(), 4);
}

// Title 311 of bulletin 4 is in dollars, quoted 5,25 today and 5,10 yesterday.
TEST_P(Instruction, AForeignTitleTakesItsAbatementAtTheDaysQuotation)
{
    withWindow(b::kForeign, [&](Window &w) {
        ASSERT_EQ(w.Q_TituloReceber->FieldByName(u"CODIGO_INDICE"_s)->AsInteger(), 2);
        add(w, kAbatimento, [](QDialog &dialog) {
            EXPECT_TRUE(child<QWidget>(dialog, u"pnlCotacao"_s).isVisible());
            EXPECT_FALSE(child<QLineEdit>(dialog, u"edtValor"_s).isEnabled());
            abatement(dialog, u"10"_s);
        });
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(w.Q_Instrucao->FieldByName(u"VALOR_ABATIMENTO"_s)->AsFloat(), 10);
        EXPECT_DOUBLE_EQ(w.Q_Instrucao->FieldByName(u"VALOR_COTACAO"_s)->AsFloat(), 5.25);
        EXPECT_NEAR(w.Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat(), 52.5, 0.005);
        EXPECT_EQ(w.valor_total, 10);  // the total counts the abatement in the title's currency
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_P(Instruction, AQuotationDayPickedFromTheCalendarConvertsAtThatDaysRate)
{
    withWindow(b::kForeign, [&](Window &w) {
        add(w, kAbatimento, [](QDialog &dialog) {
            abatement(dialog, u"10"_s);
            talix::test::pickDate(child<DBDateEdit>(dialog, u"cxDBEditDataCotacao"_s), kToday.addDays(-1));
            EXPECT_EQ(child<QLineEdit>(dialog, u"edtValor"_s).text(), u"51,00"_s);
        });
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(w.Q_Instrucao->FieldByName(u"DATA_COTACAO"_s)->AsDateTime().date(), kToday.addDays(-1));
        EXPECT_DOUBLE_EQ(w.Q_Instrucao->FieldByName(u"VALOR_COTACAO"_s)->AsFloat(), 5.1);
        EXPECT_NEAR(w.Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat(), 51, 0.005);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_P(Instruction, CandidateTitlesAreOpenAndListedOnce)
{
    // Besides titles 111 and 112 of its invoice 5011, customer 1 has: title 113 of that invoice,
    // paid and converted into title 116; title 114, abated to nothing; title 121 of its order 12,
    // not invoiced yet; and title 131 of customer 2's order 13, invoiced to customer 1.
    load(R"SQL(
INSERT INTO "TALIX_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO)
  VALUES (12, 1, 1, TODAY - 5), (13, 1, 2, TODAY - 5);
INSERT INTO "TALIX_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,
                                    CODIGO_EMPRESA, DATA_EMISSAO)
  VALUES (13, 5013, 13, 1, 1, TODAY - 4);
INSERT INTO "TALIX_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE,
                                        DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO, ABATIMENTO,
                                        CODIGO_INDICE, CODIGO_BANCO)
  VALUES (113, '5011/3', 1, 1, TODAY - 30, TODAY - 20, TODAY - 20, 80, 80, 0, 1, 341),
         (114, '5011/4', 1, 1, TODAY - 30, TODAY + 90, NULL, 50, 0, 50, 1, 341),
         (116, 'CONV-116', 1, 1, TODAY - 10, TODAY + 20, NULL, 80, 0, 0, 1, 237),
         (121, '12/1', 1, 1, TODAY - 5, TODAY + 25, NULL, 60, 0, 0, 1, NULL),
         (131, '5013/1', 1, 2, TODAY - 4, TODAY + 26, NULL, 70, 0, 0, 1, 341);
INSERT INTO "TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER" (ID_RELACIONAMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER,
                                                       SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO)
  VALUES (113, 113, 11, 11), (114, 114, 11, 11), (121, 121, NULL, 12), (131, 131, NULL, 13);
INSERT INTO "TALIX_FIN.ITEM_CONVERSAO_RECEBER" (SEQUENCIAL_CONVERSAO, SEQUENCIAL_ITEM, SEQUENCIAL_TITULO_ORIGEM,
                                                SEQUENCIAL_TITULO_DESTINO)
  VALUES (1, 1, 113, NULL), (1, 2, NULL, 116);
)SQL");
    // Per customer: key, "Pedido/Nota", open value, bank.
    const std::map<int, QStringList> expected = {
        {1, {u"111 11/5011 300 341-Itaú Unibanco S.A."_s, u"112 11/5011 150 237-Banco Bradesco S.A."_s,
             u"116 DIVERSOS 80 237-Banco Bradesco S.A."_s, u"121 12 60  "_s,  // no bank: a blank
             u"131 13/5013 70 341-Itaú Unibanco S.A."_s}},
        {2, {u"131 13 70 341-Itaú Unibanco S.A."_s, u"211 21/5021 59 341-Itaú Unibanco S.A."_s}},
        {3, {u"311 31/5031 500 341-Itaú Unibanco S.A."_s}},
        {4, {u"411 41/5041 1000 341-Itaú Unibanco S.A."_s}},
    };
    talix::db::Query titles(nullptr);
    titles.SQL().SetLines(Window::SqlTitulos());
    for (const auto &[customer, lines] : expected) {
        SCOPED_TRACE(customer);
        titles.Close();
        titles.ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(customer);
        titles.Open();
        QStringList listed;
        for (titles.First(); !titles.Eof(); titles.Next())
            listed << u"%1 %2 %3 %4"_s.arg(titles.FieldByName(u"Chave"_s)->AsString(),
                                           titles.FieldByName(u"Pedido/Nota"_s)->AsString(),
                                           titles.FieldByName(u"VALOR_ABERTO"_s)->AsString(),
                                           titles.FieldByName(u"BANCO"_s)->AsString());
        listed.sort();
        EXPECT_EQ(listed, lines);
    }
}

TEST_P(Instruction, F3SearchesTheInstructionsTheUserMayUse)
{
    TF_PesquisaGlobal5 search;
    modulo::F_PesquisaGlobal5 = &search;
    int rowsForTheRestrictedOne = -1;
    withWindow(b::kOpen, [&](Window &w) {
        talix::test::showActive(w);
        driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
            QLineEdit &words = child<QLineEdit>(search, u"Word_Search"_s);
            QToolButton &find = child<QToolButton>(search, u"B_Localiza"_s);
            words.setText(u"ABATIMENTO ESPECIAL"_s);  // not granted to this user
            find.click();
            rowsForTheRestrictedOne = search.Query->RecordCount();
            words.setText(u"CONCESSÃO"_s);
            find.click();  // one row: it comes back
        });
        TNumEdit &code = child<TNumEdit>(w, u"Edit_Instrucao"_s);
        code.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&code, Qt::Key_F3);
        EXPECT_EQ(code.Value(), kAbatimento);
        EXPECT_EQ(child<QLabel>(w, u"Lb_Instrucao"_s).text(), u"CONCESSÃO DE ABATIMENTO - DEVOLUÇÃO"_s);
    });
    modulo::F_PesquisaGlobal5 = nullptr;
    EXPECT_EQ(rowsForTheRestrictedOne, 0);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, Instruction, TALIX_BOTH_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, TwoStations, TALIX_BOTH_ENGINES);

} // namespace
