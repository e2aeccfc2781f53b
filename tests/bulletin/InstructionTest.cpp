#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"
#include "bulletin/U_BoletimDevolucaoFinanceiraInstrucaoDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "tests/bulletin/DemoWindows.h"
#include "module/session/Globals.h"
#include "framework/NumEdit.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TalixDatabaseFixture.h"
#include "tests/support/UiActions.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QSet>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Window = TF_BoletimDevolucaoFinanceiraDetalheInstrucao;
using ValueDialog = TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe;

namespace {

constexpr int kAbatimento = 4;       // reverses the commission, anyone may use it
constexpr int kAbatimentoGnre = 20;  // does not reverse it
constexpr int kRestrito = 21;        // nobody here may use it

class Instruction : public DemoWindows {
protected:
    // A pending bulletin of the list that can be opened, and whose customer has open titles.
    int openBulletin(const QString &extra = QString())
    {
        return db.scalar(u"select min(b.id_boletim_ocorrencia_dev) from talix_ven.boletim_ocorrencia_dev b"
                         u" join talix_mat.nota_entrada n on n.sequencial_nota_entrada = b.sequencial_nota_entrada"
                         u" where n.situacao = 'F' and b.data >= to_date('16/10/2026', 'DD/MM/YYYY')"
                         u" and talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev, 'D') > 0"_s
                         + extra)
            .toInt();
    }
    static QString withAgreement(bool with)
    {
        return (with ? u" and exists"_s : u" and not exists"_s)
            + u" (select 1 from talix_ven.item_pedido ip where ip.sequencial_pedido = b.sequencial_pedido"
              u" and ip.desconto_contratual > 0 and ip.quantidade_faturar > 0)"_s;
    }
    double balance(int bulletin)
    {
        return db.scalar(u"select talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(%1, 'D') from dual"_s.arg(bulletin))
            .toDouble();
    }
    // Opens the list, the bulletin's detail and, through "add", its instruction window.
    void withWindow(int bulletin, const std::function<void(Window &)> &act)
    {
        ASSERT_GT(bulletin, 0);
        list = std::make_unique<TF_BoletimDevolucaoFinanceira>();
        list->show();
        talix::test::child<talix::ui::DBDateEdit>(*list, u"dtInicial"_s).SetDate(kToday.addDays(-60));
        talix::test::child<talix::ui::DBDateEdit>(*list, u"dtFinal"_s).SetDate(kToday);
        list->atualizaGrid();
        ASSERT_TRUE(list->MainTable->Locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, bulletin));
        driver.on(u"F_BoletimDevolucaoFinanceiraDetalhe"_s, [this, act](QDialog &d) {
            auto &detail = static_cast<TF_BoletimDevolucaoFinanceiraDetalhe &>(d);
            driver.on(u"F_BoletimDevolucaoFinanceiraDetalheInstrucao"_s, [act](QDialog &w) {
                auto &window = static_cast<Window &>(w);
                act(window);
                if (window.isVisible())
                    window.B_Sair->click();
            });
            talix::test::child<QToolButton>(detail, u"b_add"_s).click();
            detailSaldo = detail.Q_BO->FieldByName(u"SALDO"_s)->AsFloat();
            detail.B_Sair->click();
        });
        list->B_Detalhes->click();
    }

    // Chooses the instruction and adds the current title with the amount typed in the value dialog
    // (none: the dialog is cancelled).
    void add(Window &w, int code, std::optional<QString> amount, const QString &remark = QString())
    {
        talix::test::child<TNumEdit>(w, u"Edit_Instrucao"_s).SetValue(code);
        if (amount)
            driver.on(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s, [amount, remark](QDialog &d) {
                auto &dialog = static_cast<ValueDialog &>(d);
                talix::test::typeOver(talix::test::child<talix::ui::DBEdit>(dialog, u"edtValor"_s), *amount);
                talix::test::child<QPlainTextEdit>(dialog, u"edtObservacao"_s).setPlainText(remark);
                dialog.SpeedButton2->click();
            });
        talix::test::child<QToolButton>(w, u"b_adiciona"_s).click();
    }

    talix::test::ModalDriver driver;
    std::unique_ptr<TF_BoletimDevolucaoFinanceira> list;
    double detailSaldo = 0;
};

TEST_F(Instruction, ConfirmingWritesTheDiscountAndLowersTheBalance)
{
    const int bulletin = openBulletin(withAgreement(false));
    const double before = balance(bulletin);
    int title = 0;
    withWindow(bulletin, [&](Window &w) {
        EXPECT_EQ(w.windowTitle(), u"Instrução Financeira"_s);
        EXPECT_EQ(talix::test::child<QLabel>(w, u"lblInstrucaoFinanceira"_s).text(), u"Instrução Devolução"_s);
        EXPECT_EQ(talix::test::child<QLineEdit>(w, u"edt_bo"_s).text(), QString::number(bulletin));
        ASSERT_FALSE(w.Q_TituloReceber->IsEmpty());
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_EQ(talix::test::child<talix::ui::DBDateEdit>(w, u"cxDataInstrucao"_s).Date(), kToday);
        title = w.Q_TituloReceber->FieldByName(u"Chave"_s)->AsInteger();
        add(w, kAbatimento, u"12,34"_s, u"devolução"_s);
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(talix::test::child<QLabel>(w, u"Label10"_s).text(), u"12,34"_s);
        EXPECT_FALSE(talix::test::child<talix::ui::DBDateEdit>(w, u"cxDataInstrucao"_s).isEnabled());
        EXPECT_TRUE(w.B_Grava->isEnabled());
        if (const QString dir = qEnvironmentVariable("TALIX_SCREENSHOTS"); !dir.isEmpty())
            w.grab().save(dir + u"/bulletin-instruction.png"_s);
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
    EXPECT_EQ(dialogs.last().text, u"Operação confirmada !"_s);
    talix::db::Query written(nullptr);
    written.SQL().Add(u"select codigo_instrucao_cobranca, sequencial_titulo_receber, complemento, observacao, usuario,"
                      u" data, sequencial_remessa from talix_fin.instrucao_titulo where id_boletim_ocorrencia_dev = %1"
                      u" and sequencial_instrucao_receber = (select max(sequencial_instrucao_receber)"
                      u" from talix_fin.instrucao_titulo)"_s.arg(bulletin));
    written.DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
    written.Open();
    ASSERT_FALSE(written.IsEmpty());
    EXPECT_EQ(written.FieldByName(u"CODIGO_INSTRUCAO_COBRANCA"_s)->AsInteger(), kAbatimento);
    EXPECT_EQ(written.FieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s)->AsInteger(), title);
    EXPECT_EQ(written.FieldByName(u"COMPLEMENTO"_s)->AsString(), u"12,34"_s);
    EXPECT_EQ(written.FieldByName(u"OBSERVACAO"_s)->AsString(), u"devolução"_s);
    EXPECT_EQ(written.FieldByName(u"DATA"_s)->AsDateTime().date(), kToday);
    EXPECT_TRUE(written.FieldByName(u"SEQUENCIAL_REMESSA"_s)->IsNull());
    EXPECT_EQ(written.FieldByName(u"USUARIO"_s)->AsInteger(),
              db.scalar(u"select uid from dual"_s).toInt());
    EXPECT_NEAR(balance(bulletin), before - 12.34, 0.005);
    EXPECT_NEAR(detailSaldo, before - 12.34, 0.005);  // the detail read its figures anew
}

TEST_F(Instruction, RefusalsOfTheInstructionAndItsDate)
{
    const int bulletin = openBulletin(withAgreement(false));
    const QDate entry = db.scalar(u"select n.data_entrada from talix_mat.nota_entrada n join talix_ven.boletim_ocorrencia_dev b"
                                  u" on b.sequencial_nota_entrada = n.sequencial_nota_entrada"
                                  u" where b.id_boletim_ocorrencia_dev = %1"_s.arg(bulletin))
                            .toDateTime().date();
    withWindow(bulletin, [&](Window &w) {
        add(w, 0, std::nullopt);
        EXPECT_EQ(dialogs.last().text, u"Instrução cobrança inválida !"_s);
        add(w, kAbatimentoGnre, std::nullopt);  // the commission side wants a reversing instruction
        EXPECT_EQ(dialogs.last().text, u"Operação não permitida! Instrução selecionada não está configurada para gerar "
                                       u"estorno da comissão."_s);
        EXPECT_TRUE(talix::test::child<QLabel>(w, u"Lb_Instrucao"_s).text().isEmpty());
        add(w, kRestrito, std::nullopt);
        EXPECT_EQ(dialogs.last().text, u"Operação não permitida! Usuário: \"TALIX\", não tem permissão na instrução de "
                                       u"cobrança: \"ABATIMENTO ESPECIAL (DIRETORIA)\".  Por favor, verifique!"_s);
        talix::test::child<talix::ui::DBDateEdit>(w, u"cxDataInstrucao"_s).SetDate(kToday.addDays(1));
        add(w, kAbatimento, std::nullopt);
        EXPECT_EQ(dialogs.last().text, u"A Data da Instrução deverá ser menor que a data atual. Por favor, verifique! "_s);
        if (entry.isValid()) {
            talix::test::child<talix::ui::DBDateEdit>(w, u"cxDataInstrucao"_s).SetDate(entry.addDays(-1));
            add(w, kAbatimento, std::nullopt);
            EXPECT_EQ(dialogs.last().text, u"A Data da Instrução deverá ser maior ou igual a Data de Entrada da Nota ("_s
                                               + entry.toString(u"dd/MM/yyyy"_s) + u"). Por favor, verifique! "_s);
        }
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
    });
    ASSERT_TRUE(entry.isValid());

    // The GNRE side, which the shipped figures never open, wants an instruction that keeps the commission.
    BoletimInstrucao gnre;
    gnre.idBoletim = bulletin;
    gnre.codigoCliente = db.scalar(u"select codigo_cliente from talix_ven.boletim_ocorrencia_dev"
                                   u" where id_boletim_ocorrencia_dev = %1"_s.arg(bulletin)).toDouble();
    gnre.saldo = 100;
    gnre.lado = LadoDesconto::Gnre;
    Window window(gnre, nullptr);
    window.show();
    EXPECT_EQ(talix::test::child<QLabel>(window, u"lblInstrucaoFinanceira"_s).text(), u"Instrução Devolução GNRE"_s);
    add(window, kAbatimento, std::nullopt);
    EXPECT_EQ(dialogs.last().text, u"Operação não permitida! Instrução selecionada está configurada para gerar "
                                   u"estorno da comissão. Por favor, informe uma instrução que não gere estorno "
                                   u"da comissão!"_s);
    EXPECT_TRUE(window.Q_Instrucao->IsEmpty());
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(Instruction, CancelledOrZeroAmountsAddNothingAndRemovingGivesEveryFigureBack)
{
    const int bulletin = openBulletin(withAgreement(false));
    withWindow(bulletin, [&](Window &w) {
        const QString saldo = talix::test::child<QLineEdit>(w, u"edt_saldo"_s).text();
        driver.on(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s,
                  [](QDialog &d) { static_cast<ValueDialog &>(d).SpeedButton1->click(); });
        talix::test::child<TNumEdit>(w, u"Edit_Instrucao"_s).SetValue(kAbatimento);
        talix::test::child<QToolButton>(w, u"b_adiciona"_s).click();
        EXPECT_FALSE(w.B_Grava->isEnabled()) << "nothing pending to confirm after a cancelled dialog";
        add(w, kAbatimento, u"0"_s);
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
        EXPECT_EQ(w.valor_total, 0);
        EXPECT_FALSE(w.B_Grava->isEnabled());

        add(w, kAbatimento, u"7,5"_s);
        EXPECT_EQ(talix::test::child<QLabel>(w, u"Label10"_s).text(), u"7,50"_s);
        EXPECT_NE(talix::test::child<QLineEdit>(w, u"edt_saldo"_s).text(), saldo);
        EXPECT_TRUE(talix::test::child<QToolButton>(w, u"b_remove"_s).isEnabled());
        EXPECT_TRUE(w.B_Grava->isEnabled());
        talix::test::child<QToolButton>(w, u"b_remove"_s).click();
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_TRUE(w.Q_Instrucao->IsEmpty());
        EXPECT_EQ(w.valor_total, 0);
        EXPECT_EQ(talix::test::child<QLabel>(w, u"Label10"_s).text(), u"0,00"_s);
        EXPECT_EQ(talix::test::child<QLineEdit>(w, u"edt_saldo"_s).text(), saldo);
        EXPECT_TRUE(talix::test::child<talix::ui::DBDateEdit>(w, u"cxDataInstrucao"_s).isEnabled());
        EXPECT_FALSE(talix::test::child<QToolButton>(w, u"b_remove"_s).isEnabled());
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(Instruction, TheSuggestedAmountSurvivesTheValueDialog)
{
    const int bulletin = openBulletin(withAgreement(false));
    withWindow(bulletin, [&](Window &w) {
        const double open = w.Q_TituloReceber->FieldByName(u"VALOR_ABERTO"_s)->AsFloat();
        const double available = w.Q_TituloReceber->IsEmpty() ? 0 : balance(bulletin);
        add(w, kAbatimento, u""_s);  // the user only confirms
        const double expected = std::round(std::min(open, available) * 100) / 100;
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_NEAR(w.Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat(), expected, 0.005);
        EXPECT_NEAR(w.valor_total, expected, 0.005);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(Instruction, AnAgreementDiscountGoesFirstAndEveryRowTakesItsOwnKeys)
{
    const int bulletin = openBulletin(withAgreement(true));
    const int before = db.count(u"select * from talix_fin.instrucao_titulo"_s);
    const double sequence = db.scalar(u"select talix_fin.sq_instrucao_titulo.nextval from dual"_s).toDouble();
    withWindow(bulletin, [&](Window &w) {
        ASSERT_EQ(w.Q_TituloReceber->FieldByName(u"Chave"_s)->IsNull(), false);
        add(w, kAbatimento, u"100"_s);
        add(w, kAbatimento, u"1"_s);
        add(w, kAbatimento, u"1"_s);
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 3);
        w.B_Grava->click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
    EXPECT_EQ(db.count(u"select * from talix_fin.instrucao_titulo"_s), before + 6);
    EXPECT_EQ(db.scalar(u"select talix_fin.sq_instrucao_titulo.nextval from dual"_s).toDouble(), sequence + 7);
    talix::db::Query first(nullptr);
    first.SQL().Add(u"select complemento, observacao, codigo_instrucao_cobranca from talix_fin.instrucao_titulo"
                    u" where sequencial_instrucao_receber > %1 order by sequencial_instrucao_receber"_s.arg(sequence));
    first.Open();
    ASSERT_GE(first.RecordCount(), 2);
    EXPECT_EQ(first.FieldByName(u"COMPLEMENTO"_s)->AsString(), u"10,00"_s);
    EXPECT_EQ(first.FieldByName(u"OBSERVACAO"_s)->AsString(), u"CANC REF A ACORDO COMERCIAL"_s);
    first.Next();
    EXPECT_EQ(first.FieldByName(u"COMPLEMENTO"_s)->AsString(), u"100"_s);
    EXPECT_EQ(first.FieldByName(u"CODIGO_INSTRUCAO_COBRANCA"_s)->AsInteger(), kAbatimento);
}

TEST_F(Instruction, AFailedInsertWritesNothingAndKeepsThePendingRows)
{
    const int bulletin = openBulletin(withAgreement(false));
    const int before = db.count(u"select * from talix_fin.instrucao_titulo"_s);
    db.connection().execute(u"CREATE TEMP TRIGGER falha BEFORE INSERT ON \"TALIX_FIN.INSTRUCAO_TITULO\""
                            u" WHEN NEW.OBSERVACAO = 'falha' BEGIN SELECT RAISE(ABORT, 'gravação recusada'); END"_s);
    withWindow(bulletin, [&](Window &w) {
        add(w, kAbatimento, u"5"_s);
        add(w, kAbatimento, u"6"_s, u"falha"_s);
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Q_Instrucao->RecordCount(), 2);
        EXPECT_FALSE(w.Q_Instrucao->database().InTransaction());
    });
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_TRUE(collected.errors.front().contains(u"gravação recusada"_s)) << collected.errors.front().toStdString();
    EXPECT_EQ(db.count(u"select * from talix_fin.instrucao_titulo"_s), before);
}

TEST_F(Instruction, AForeignTitleTakesItsAbatementAtTheDaysQuotation)
{
    const int bulletin = openBulletin(u" and b.codigo_indice = 2"_s);
    const double quotation =
        db.scalar(u"select nvl(talix_fin.valor_indice(2, trunc(sysdate)), 1) from dual"_s).toDouble();
    ASSERT_NE(quotation, 1.0) << "the demo quotes the dollar every day";
    withWindow(bulletin, [&](Window &w) {
        ASSERT_EQ(w.Q_TituloReceber->FieldByName(u"CODIGO_INDICE"_s)->AsInteger(), 2);
        talix::test::child<TNumEdit>(w, u"Edit_Instrucao"_s).SetValue(kAbatimento);
        driver.on(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s, [](QDialog &d) {
            auto &dialog = static_cast<ValueDialog &>(d);
            EXPECT_TRUE(talix::test::child<QWidget>(dialog, u"pnlCotacao"_s).isVisible());
            EXPECT_FALSE(talix::test::child<talix::ui::DBEdit>(dialog, u"edtValor"_s).isEnabled());
            talix::test::showActive(dialog);
            talix::test::typeOver(talix::test::child<talix::ui::DBEdit>(dialog, u"DBEditvlrAbat"_s), u"10"_s);
            talix::test::child<QPlainTextEdit>(dialog, u"edtObservacao"_s).setFocus(Qt::MouseFocusReason);  // leaving the abatement converts it
            QCoreApplication::processEvents();
            dialog.SpeedButton2->click();
        });
        talix::test::child<QToolButton>(w, u"b_adiciona"_s).click();
        ASSERT_EQ(w.Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(w.Q_Instrucao->FieldByName(u"VALOR_ABATIMENTO"_s)->AsFloat(), 10);
        EXPECT_NEAR(w.Q_Instrucao->FieldByName(u"VALOR_COTACAO"_s)->AsFloat(), quotation, 1e-9);
        EXPECT_NEAR(w.Q_Instrucao->FieldByName(u"COMPLEMENTO"_s)->AsFloat(), std::round(10 * quotation * 100) / 100, 0.005);
        EXPECT_EQ(w.valor_total, 10);  // the total counts the abatement in the title's currency
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

TEST_F(Instruction, CandidateTitlesAreOpenAndListedOnce)
{
    talix::db::Query titles(nullptr);
    titles.SQL().SetLines(Window::SqlTitulos());
    int converted = 0;
    for (int customer : {1, 2, 3, 4, 5, 6, 7, 8}) {
        titles.Close();
        titles.ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(customer);
        titles.Open();
        QSet<int> keys;
        for (titles.First(); !titles.Eof(); titles.Next()) {
            EXPECT_GT(titles.FieldByName(u"VALOR_ABERTO"_s)->AsFloat(), 0);
            EXPECT_FALSE(titles.FieldByName(u"BANCO"_s)->AsString().isEmpty());
            const int key = titles.FieldByName(u"Chave"_s)->AsInteger();
            EXPECT_FALSE(keys.contains(key)) << "title " << key << " twice for customer " << customer;
            keys.insert(key);
            converted += titles.FieldByName(u"Pedido/Nota"_s)->AsString() == u"DIVERSOS"_s;
        }
    }
    EXPECT_GT(converted, 0);
}

TEST_F(Instruction, F3SearchesTheInstructionsTheUserMayUse)
{
    TF_PesquisaGlobal5 search;
    modulo::F_PesquisaGlobal5 = &search;
    int rowsForTheRestrictedOne = -1;
    withWindow(openBulletin(withAgreement(false)), [&](Window &w) {
        talix::test::showActive(w);
        driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
            search.Word_Search->setText(u"ABATIMENTO ESPECIAL"_s);  // not granted to this user
            search.B_Localiza->click();
            rowsForTheRestrictedOne = search.Query->RecordCount();
            search.Word_Search->setText(u"CONCESSÃO"_s);
            search.B_Localiza->click();  // one row: it comes back
        });
        talix::test::child<TNumEdit>(w, u"Edit_Instrucao"_s).setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&talix::test::child<TNumEdit>(w, u"Edit_Instrucao"_s), Qt::Key_F3);
        EXPECT_EQ(talix::test::child<TNumEdit>(w, u"Edit_Instrucao"_s).Value(), kAbatimento);
        EXPECT_EQ(talix::test::child<QLabel>(w, u"Lb_Instrucao"_s).text(), u"CONCESSÃO DE ABATIMENTO - DEVOLUÇÃO"_s);
    });
    modulo::F_PesquisaGlobal5 = nullptr;
    EXPECT_EQ(rowsForTheRestrictedOne, 0);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u"; "_s).toStdString();
}

} // namespace
