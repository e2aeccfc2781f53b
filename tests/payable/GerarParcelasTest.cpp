// The installment window, driven as a user does: the number of installments,
// the due-date rule, the origin, OK and the confirmation; then what the
// database holds. Either the whole series is written, with its shares, or none.
#include "tests/payable/PayableWindows.h"

#include "framework/C_PesquisaGlobal2.h"
#include "framework/NumEdit.h"
#include "module/session/Globals.h"
#include "payable/U_GerarParcelasContasPagar.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Translator.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/UiActions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::test::child;
using talix::ui::ModalResult;

namespace {

// Title 20, 123-1 of 100,00 shared 60 + 40, and title 21 of 100,00 of entry
// note 5 (total 250,00, no other title) with one share of 100,00; both of
// supplier 10, species DUP and company 1.
constexpr const char *kParcelasRows = R"SQL(
INSERT INTO "TALIX_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO) VALUES (3101, 'ALUGUEL'), (3102, 'MATERIAL');
INSERT INTO "TALIX_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (10, 'ADM'), (20, 'COM');
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (5, 55, 1, 250);
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,
    CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, CODIGO_INDICE, ORIGEM,
    SEQUENCIAL_NOTA_ENTRADA, OBSERVACAO, USUARIO_CRIACAO)
  VALUES (20, 1, 1, 1, 10, '123-1', TODAY, TODAY + 26, TODAY + 26, 100, 1, 'D', NULL, 'ALUGUEL JANEIRO', 'ANA'),
         (21, 1, 1, 1, 10, '77-1', TODAY, TODAY + 26, TODAY + 26, 100, 1, 'M', 5, NULL, 'ANA');
INSERT INTO "TALIX_FIN.CUSTO_TITULO_PAGAR" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,
    CODIGO_OBJETO_CUSTO, VALOR, ORIGEM, OBSERVACAO)
  VALUES (1, 20, 3101, 10, 60, NULL, 'ALUGUEL'), (2, 20, 3102, 20, 40, NULL, NULL), (3, 21, 3102, 10, 100, 'A', NULL);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 100 WHERE NAME = 'TALIX_FIN.SQ_TITULO_PAGAR';
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 50 WHERE NAME = 'TALIX_FIN.SQ_CUSTO_TITULO_PAGAR';
)SQL";

// The window asks this before it checks what was typed: in the refusal tests it comes first in
// dialogs.texts() and the reason second. A test that presses OK therefore needs an answer queued
// even when it expects a refusal.
const QString kConfirma = u"Confirma a criação das parcelas?"_s;
const QString kSucesso = u"Parcelas geradas com sucesso !"_s;

// The order is that of the buttons in AdrockRadioGroup1: modo() passes the value straight to
// button(), and SpeaksTheActiveLanguage compares it with ItemIndex(). DataFixa is 0, DiaFixo 1 and
// ProjecaoDias 2.
enum Modo { DataFixa, DiaFixo, ProjecaoDias };

// Fixture of the installment tests. A test hands its typing to gera(), which shows the window,
// presses OK and closes it; the test then compares the dialogs, the collected errors and the rows
// read back by parcelas() and custos(). Seeded keys stay at or below 100 for titles and 50 for
// shares, so what lies above them was written by the window.
class GerarParcelas : public PayableWindows {
public:
    void SetUp() override
    {
        // The base fixture is set up first, since the rows added next name supplier 10, species 1
        // and company 1 without inserting them.
        PayableWindows::SetUp();
        load(kParcelasRows);
    }

    // The title as the detail shows it: due on 10/01/2027 (a year that is not a
    // leap year), issued on 01/12/2026, paid by company 1.
    static TF_GerarParcelasContasPagar::Titulo titulo(int chave = 20)
    {
        // The dates are fixed, while the stored rows count from TODAY, so expected due dates can
        // be written out. The projection starts here: the first one is 30 days after 10/01/2027,
        // not after the stored TODAY + 26.
        return {chave, 100, QDate(2027, 1, 10), QDate(2026, 12, 1), 1, u"EMPRESA UM"_s};
    }

    // Prepares the window for a title, opens it, lets the user fill it, presses
    // OK (the confirmation answered Yes), looks at the window and closes it.
    void gera(const std::function<void()> &preenche, const TF_GerarParcelasContasPagar::Titulo &t = titulo(),
              const std::function<void()> &depois = {})
    {
        // The title, the answer and the handler are in place before showModal(), which returns
        // only when the window has closed. Everything the user does must therefore happen inside
        // the handler.
        janela.Prepara(t, detalhe);
        dialogs.answer(ModalResult::Yes);
        driver.on(u"F_GerarParcelasContasPagar"_s, [&](QDialog &) {
            preenche();
            janela.B_OK->click();
            // Runs while the window is still up, because focus and similar state can no longer be
            // read once it has closed.
            if (depois)
                depois();
            // A refusal leaves the window open; without this close showModal() would not return.
            janela.close();
        });
        talix::ui::showModal(janela);
    }

    // Nothing of the series was written and nothing said it was.
    void nadaGravado()
    {
        // Rows, shares, the last key and the success message are checked separately, as each could
        // survive a rollback that forgot it. Tests that plant a non-zero v_new_sequencial
        // beforehand also prove that a failure resets it to 0.
        EXPECT_TRUE(parcelas().isEmpty()) << parcelas().join(u'\n').toStdString();
        EXPECT_EQ(custosNovos(), 0);
        EXPECT_EQ(janela.v_new_sequencial, 0);
        EXPECT_FALSE(dialogs.texts().contains(kSucesso));
    }

    // Finds a control by its object name; the type defaults to the bound edit, so other widgets
    // name theirs, as in controle<QLabel>.
    template <class T = talix::ui::DBEdit>
    T &controle(const QString &nome)
    {
        return child<T>(janela, nome);
    }
    void modo(Modo m) { talix::test::clickIndicator(controle<talix::ui::DBRadioGroup>(u"AdrockRadioGroup1"_s).button(m)); }
    void escolhePrevisao()
    {
        talix::test::clickIndicator(controle<talix::ui::DBRadioGroup>(u"cxRadioGroup1"_s).button(1));
    }
    void quantidade(const QString &n)
    {
        // Typing alone does not run what the window does when the number is left, such as showing
        // Label4 or complaining of an empty value, so the focus moves on to Edit2. The fixed-date
        // and fixed-day rules hide Edit2, which is why tests call this before modo().
        talix::test::typeOver(controle(u"Edit1"_s), n);
        talix::test::focus(controle(u"Edit2"_s));
    }

    // The installments written, in key order: "number due original-due value origin".
    QStringList parcelas()
    {
        // Keys above 100 leave out titles 20 and 21 and the title 30 one test adds, since the
        // sequence was set to 100 before the window drew from it.
        return linhas(u"select numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') || ' '"
                      u" || to_char(data_vencimento_original, 'DD/MM/YYYY') || ' ' || to_char(valor, 'FM990D00')"
                      u" || ' ' || origem from talix_fin.titulo_pagar"
                      u" where sequencial_titulo_pagar > 100 order by sequencial_titulo_pagar"_s);
    }
    // A title's shares in key order: "budget item/cost object=value origin".
    QStringList custos(int titulo)
    {
        // A share without origin ends in a blank, because a null joins as empty text: share 1
        // reads "3101/10=60,00 ".
        return linhas(u"select codigo_empenho || '/' || codigo_objeto_custo || '=' || to_char(valor, 'FM990D00')"
                      u" || ' ' || origem from talix_fin.custo_titulo_pagar where sequencial_titulo_pagar = "_s
                      + QString::number(titulo) + u" order by id_custo_titulo_pagar"_s);
    }
    QStringList linhas(const QString &sql)
    {
        talix::db::Query q(nullptr);
        q.SQL().Add(sql);
        q.Open();
        // Only the first column of the statement is returned, so callers join what they need into
        // one expression.
        return talix::test::columnTexts(q, q.Fields(0)->FieldName());
    }
    int custosNovos() { return db->count(u"select 1 from talix_fin.custo_titulo_pagar where id_custo_titulo_pagar > 50"_s); }

    // Empties an edit as a user does.
    static void apaga(QLineEdit &edit)
    {
        // The text is removed with a key press rather than setText(), so the edit goes through its
        // own key handling. The focus stays in the edit: whoever wants its exit check must move
        // the focus afterwards.
        talix::test::focus(edit);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
    }

    // A member rather than a local of gera(), so labels and v_new_sequencial can still be read
    // after the window has closed.
    TF_GerarParcelasContasPagar janela;
    // Counts the calls of the distribution check, verificaRateio, the first callback of detalhe;
    // gravacoes counts those of the second. Together they tell how far OK got: both stay 0 when
    // the user answers No.
    int rateios = 0;
    int gravacoes = 0;
    TF_GerarParcelasContasPagar::Detalhe detalhe{[this] { ++rateios; }, [this] { ++gravacoes; }};
};

TEST_F(GerarParcelas, ProjectedDaysContinueTheNumberWithTheTitlesValueOriginAndShares)
{
    // Nothing but the number is changed, so the preset rule applies: projection by 30 days. From
    // 10/01/2027 that gives 09/02, 11/03 and 10/04/2027, each counted on through a February of 28
    // days.
    gera([&] {
        EXPECT_EQ(controle(u"Edit1"_s).text(), u"1"_s);
        EXPECT_EQ(controle<QLabel>(u"Label7"_s).text(), u"100,00"_s);
        EXPECT_TRUE(controle<QWidget>(u"Panel2"_s).isHidden());
        EXPECT_EQ(controle(u"Edit2"_s).text(), u"30"_s);
        quantidade(u"3"_s);
        EXPECT_FALSE(controle<QLabel>(u"Label4"_s).isHidden());
    });

    EXPECT_EQ(dialogs.texts(), (QStringList{kConfirma, kSucesso}));
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(parcelas(), (QStringList{u"123-2 09/02/2027 09/02/2027 100,00 D"_s, u"123-3 11/03/2027 11/03/2027 100,00 D"_s,
                                       u"123-4 10/04/2027 10/04/2027 100,00 D"_s}));
    // The last key written: the sequence stood at 100 and three titles were inserted.
    EXPECT_EQ(janela.v_new_sequencial, 103);
    // Both callbacks run once for the whole series, not once per installment.
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(rateios, 1);
    // A copy of the title's row, made by the session's user.
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar > 100 and codigo_empresa = 1"
                       u" and sequencial_especie_titulo = 1 and codigo_fornecedor = 10 and codigo_empresa_local = 1"
                       u" and observacao = 'ALUGUEL JANEIRO' and usuario_criacao = 'TALIX' and codigo_usuario = 1"
                       u" and trunc(data_emissao) = trunc(sysdate)"_s),
              3);
    // The value is repeated, not divided: each installment is worth 100,00 and carries the full 60
    // + 40.
    for (int chave : {101, 102, 103})
        EXPECT_EQ(custos(chave), (QStringList{u"3101/10=60,00 "_s, u"3102/20=40,00 "_s})) << chave;
    // Three installments with two shares each take six keys after 50.
    EXPECT_EQ(db->scalar(u"select min(id_custo_titulo_pagar) || '-' || max(id_custo_titulo_pagar) from"
                        u" talix_fin.custo_titulo_pagar where sequencial_titulo_pagar > 100"_s),
              u"51-56"_s);
    // The one note left is that of seeded share 1; the copies do not take it.
    EXPECT_EQ(db->count(u"select 1 from talix_fin.custo_titulo_pagar where observacao is not null"_s), 1);
    // The two seeded titles are still there beside the three new ones.
    EXPECT_EQ(parcelas().size() + 2, db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar >= 20"_s));
}

// One due-date rule with the start it counts from and the two due dates expected.
struct CasoVencimento {
    const char *nome;
    Modo modo;
    QDate inicio;    // typed in "Data Fixa"; else the detail's original due date
    const char *dia;  // typed in the day of "Dia Fixo"; nullptr: nothing typed
    QStringList vencimentos;
};

class Vencimentos : public GerarParcelas, public ::testing::WithParamInterface<CasoVencimento> {};

TEST_P(Vencimentos, FollowTheRuleChosen)
{
    const CasoVencimento &caso = GetParam();
    // The window has no edit for the start of the fixed-day rule; it takes the month from the
    // title's original due date, so the case's start goes in through the title.
    auto t = titulo();
    if (caso.modo != DataFixa)
        t.vencimentoOriginal = caso.inicio;
    gera(
        [&] {
            quantidade(u"2"_s);
            modo(caso.modo);
            if (caso.modo == DataFixa) {
                auto &inicio = controle<talix::ui::DBDateEdit>(u"cxDateEdit1"_s);
                // The date edit appears with the rule and proposes the title's own due date before
                // the case types over it.
                EXPECT_FALSE(inicio.isHidden());
                EXPECT_EQ(inicio.Date(), QDate(2027, 1, 10));
                talix::test::typeOver(inicio, caso.inicio.toString(u"ddMMyyyy"_s));
            }
            if (caso.dia)
                talix::test::typeOver(controle<TNumEdit>(u"edtDiaFixo"_s), QString::fromLatin1(caso.dia));
            // Each rule shows its own control and hides the others; the 30 days of Edit2 belong to
            // the projection alone.
            EXPECT_EQ(controle<QWidget>(u"edtDiaFixo"_s).isHidden(), caso.modo != DiaFixo);
            EXPECT_TRUE(controle<QWidget>(u"Edit2"_s).isHidden());
        },
        t);
    QStringList esperadas;
    // The second %2 repeats the date because due date and original due date are written alike.
    // Numbering goes on from 123-1, hence i + 2.
    for (int i = 0; i < 2; ++i)
        esperadas << u"123-%1 %2 %2 100,00 D"_s.arg(i + 2).arg(caso.vencimentos.at(i));
    EXPECT_EQ(parcelas(), esperadas);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

// From 31/01/2028 with no day typed, day 31 is kept: February ends at 29, yet March goes back to
// 31, so a shortened month does not shorten the next. Day 30 gives 29/02 and 30/03. Day 5 from
// 20/11/2027 crosses the year. A fixed date is the same for both installments.
INSTANTIATE_TEST_SUITE_P(
    Parcelas, Vencimentos,
    ::testing::Values(
        CasoVencimento{"DiaFixoSemDiaNoFimDoMes", DiaFixo, QDate(2028, 1, 31), nullptr, {u"29/02/2028"_s, u"31/03/2028"_s}},
        CasoVencimento{"DiaFixoNoDia30", DiaFixo, QDate(2028, 1, 31), "30", {u"29/02/2028"_s, u"30/03/2028"_s}},
        CasoVencimento{"DiaFixo5", DiaFixo, QDate(2027, 11, 20), "5", {u"05/12/2027"_s, u"05/01/2028"_s}},
        CasoVencimento{"DataFixa", DataFixa, QDate(2027, 5, 20), nullptr, {u"20/05/2027"_s, u"20/05/2027"_s}}),
    [](const auto &caso) { return std::string(caso.param.nome); });

struct CasoNumero {
    const char *nome;
    const char *numero;
    QStringList seguintes;
};

class Numeros : public GerarParcelas, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(Numeros, ContinueTheTitlesNumber)
{
    // titulo() carries no number, so the window has to read it from the stored row by its key;
    // changing the row is enough.
    db->execute(u"update talix_fin.titulo_pagar set numero_titulo = '"_s + QString::fromLatin1(GetParam().numero)
               + u"' where sequencial_titulo_pagar = 20"_s);
    gera([&] { quantidade(u"2"_s); });
    EXPECT_EQ(linhas(u"select numero_titulo from talix_fin.titulo_pagar where sequencial_titulo_pagar > 100"
                     u" order by sequencial_titulo_pagar"_s),
              GetParam().seguintes);
}

// The part after the first separator is counted up and what follows is kept: 123/1/5 gives
// 123-2/5, with a dash for the first slash. A part that is not a number starts at 1, so NF-A gives
// NF-1.
INSTANTIATE_TEST_SUITE_P(Parcelas, Numeros,
                         ::testing::Values(CasoNumero{"Traco", "123-1", {u"123-2"_s, u"123-3"_s}},
                                           CasoNumero{"Barras", "123/1/5", {u"123-2/5"_s, u"123-3/5"_s}},
                                           CasoNumero{"ParcelaNaoNumerica", "NF-A", {u"NF-1"_s, u"NF-2"_s}},
                                           CasoNumero{"SemSeparador", "123", {u"-124"_s, u"-125"_s}}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

TEST_F(GerarParcelas, TheLastInstallmentOfAnEntryNoteTitleTakesWhatTheNoteHasLeft)
{
    // The note is worth 250,00 and title 21 already takes 100,00. The first new installment takes
    // another 100,00 and the last the 50,00 left, and its share shrinks with it.
    gera([&] { quantidade(u"2"_s); }, titulo(21));
    EXPECT_EQ(parcelas(), (QStringList{u"77-2 09/02/2027 09/02/2027 100,00 M"_s, u"77-3 11/03/2027 11/03/2027 50,00 M"_s}));
    EXPECT_EQ(custos(101), QStringList{u"3102/10=100,00 A"_s});
    EXPECT_EQ(custos(102), QStringList{u"3102/10=50,00 A"_s});
    // The label has followed the value of the last installment, down from 100,00.
    EXPECT_EQ(controle<QLabel>(u"Label7"_s).text(), u"50,00"_s);
    EXPECT_EQ(janela.v_new_sequencial, 102);
}

// The forecast of an entry note's title: its own issue date and paying company,
// chosen with the lookup (F3); the note's remainder does not apply.
TEST_F(GerarParcelas, AForecastTakesTheIssueDateAndPayingCompanyChosen)
{
    TF_PesquisaGlobal2 pesquisa;
    modulo::F_PesquisaGlobal2 = &pesquisa;
    // Declared after pesquisa, so it is destroyed first and the global pointer is cleared before
    // the window it points to goes away.
    const auto semPesquisa = qScopeGuard([] { modulo::F_PesquisaGlobal2 = nullptr; });
    driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) {
        EXPECT_EQ(pesquisa.Query->RecordCount(), 2);  // the companies the user may see
        EXPECT_TRUE(pesquisa.Query->Locate(u"Código Empresa"_s, 2));
        pesquisa.B_OK->click();
    });
    gera(
        [&] {
            quantidade(u"2"_s);
            escolhePrevisao();
            auto &local = controle(u"EditEmpresaLocal"_s);
            auto &emissao = controle<talix::ui::DBDateEdit>(u"cxDateEdit2"_s);
            EXPECT_FALSE(controle<QWidget>(u"Panel2"_s).isHidden());
            // Both fields start from what Prepara() received: company 1 and 01/12/2026.
            EXPECT_EQ(local.text(), u"1"_s);
            EXPECT_EQ(controle<QLabel>(u"Label10"_s).text(), u"EMPRESA UM"_s);
            EXPECT_EQ(emissao.Date(), QDate(2026, 12, 1));
            talix::test::focus(local);
            // The lookup is modal, so the key press returns after company 2 was picked and the
            // edit and its label can be read at once.
            QTest::keyClick(&local, Qt::Key_F3);
            EXPECT_EQ(local.text(), u"2"_s);
            EXPECT_EQ(controle<QLabel>(u"Label10"_s).text(), u"EMPRESA DOIS"_s);
            talix::test::typeOver(emissao, u"05122026"_s);
        },
        titulo(21));
    // With origin P the last installment stays at 100,00, where the same title without the
    // forecast gets 50,00.
    EXPECT_EQ(parcelas(), (QStringList{u"77-2 09/02/2027 09/02/2027 100,00 P"_s, u"77-3 11/03/2027 11/03/2027 100,00 P"_s}));
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar > 100"
                       u" and codigo_empresa_local = 2 and data_emissao = to_date('05/12/2026', 'DD/MM/YYYY')"_s),
              2);
    EXPECT_EQ(custos(102), QStringList{u"3102/10=100,00 A"_s});
}

struct CasoRecusa {
    const char *nome;
    // Takes the fixture as an argument because the table is built before any fixture exists.
    std::function<void(GerarParcelas &)> preenche;
    const char *mensagem;
    const char *foco;  // the control the focus goes back to
};

class Recusas : public GerarParcelas, public ::testing::WithParamInterface<CasoRecusa> {};

// Each refusal comes after the confirmation, says why, puts the focus on the
// control in question and writes nothing.
TEST_P(Recusas, WriteNothing)
{
    QString focado;
    // The focus is taken in gera()'s last step, before the window closes and loses it.
    gera([&] { GetParam().preenche(*this); }, titulo(),
         [&] { focado = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); });
    EXPECT_EQ(dialogs.texts(), (QStringList{kConfirma, QString::fromUtf8(GetParam().mensagem)}));
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Error);
    EXPECT_EQ(focado, QString::fromLatin1(GetParam().foco));
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    nadaGravado();
}

// Each entry spoils one field and leaves the focus in it. OK is clicked by program, which does not
// move the focus, so the edit's exit check does not run and the message comes from OK. Day 32 is
// the first value past the range of 1 to 31.
INSTANTIATE_TEST_SUITE_P(
    Parcelas, Recusas,
    ::testing::Values(
        CasoRecusa{"SemQuantidade", [](GerarParcelas &f) { GerarParcelas::apaga(f.controle(u"Edit1"_s)); },
                   "Digite a quantidade de parcelas !", "Edit1"},
        CasoRecusa{"DiaForaDoMes",
                   [](GerarParcelas &f) {
                       f.modo(DiaFixo);
                       talix::test::typeOver(f.controle<TNumEdit>(u"edtDiaFixo"_s), u"32"_s);
                   },
                   "Informe um dia entre 1 e 31 !", "edtDiaFixo"},
        CasoRecusa{"PrevisaoSemEmpresaLocal",
                   [](GerarParcelas &f) {
                       f.escolhePrevisao();
                       GerarParcelas::apaga(f.controle(u"EditEmpresaLocal"_s));
                   },
                   "É necessário informar a Empresa Local!  ", "EditEmpresaLocal"},
        CasoRecusa{"PrevisaoSemEmissao",
                   [](GerarParcelas &f) {
                       f.escolhePrevisao();
                       GerarParcelas::apaga(f.controle<talix::ui::DBDateEdit>(u"cxDateEdit2"_s));
                   },
                   "É necessário informar data de Emissão!  ", "cxDateEdit2"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

TEST_F(GerarParcelas, LeavingTheNumberEmptyBringsTheFocusBack)
{
    driver.on(u"F_GerarParcelasContasPagar"_s, [&](QDialog &) {
        apaga(controle(u"Edit1"_s));
        talix::test::focus(controle(u"Edit2"_s));
        // The message comes on leaving the edit, so no confirmation precedes it.
        EXPECT_EQ(dialogs.texts(), QStringList{u"Digite a quantidade de parcelas !"_s});
        EXPECT_EQ(QApplication::focusWidget(), &controle(u"Edit1"_s));
        EXPECT_TRUE(controle<QLabel>(u"Label4"_s).isHidden());
        janela.close();
    });
    janela.Prepara(titulo(), detalhe);
    talix::ui::showModal(janela);
}

// 123-3 is taken: the warning, and not even 123-2 is written.
TEST_F(GerarParcelas, ANumberTakenAtTheSecondInstallmentWritesNone)
{
    // Same company, species and supplier as title 20, so only the number decides. Key 30 keeps it
    // out of parcelas().
    load(R"SQL(INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO,
                 CODIGO_FORNECEDOR, NUMERO_TITULO, VALOR, ORIGEM) VALUES (30, 1, 1, 10, '123-3', 100, 'D');)SQL");
    gera([&] {
        quantidade(u"3"_s);
        janela.v_new_sequencial = 7;  // as a series written before in this showing left it
    });
    EXPECT_EQ(dialogs.texts(), (QStringList{kConfirma, u"Operação não permitida! Já existe um título a pagar com este "
                                                       u"mesmo número, fornecedor, espécie e empresa!"_s}));
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Warning);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    nadaGravado();
}

// The database refuses the third installment: the first two go back with their
// shares, and the refusal reaches the error window.
TEST_F(GerarParcelas, ADatabaseFailureAtTheThirdInstallmentWritesNone)
{
    // Numbers 123-2 and 123-3 pass the condition and are inserted before 123-4 fails, so there is
    // something to take back.
    db->refuse(u"INSERT"_s, u"TALIX_FIN.TITULO_PAGAR"_s, u"NEW.NUMERO_TITULO = '123-4'"_s, u"parcela 123-4 recusada"_s);
    gera([&] {
        quantidade(u"3"_s);
        // Non-zero beforehand, so the 0 that nadaGravado() expects proves a reset.
        janela.v_new_sequencial = 7;
    });
    EXPECT_EQ(dialogs.texts(), QStringList{kConfirma});
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_TRUE(collected.errors.first().contains(u"parcela 123-4 recusada"_s)) << collected.errors.first().toStdString();
    nadaGravado();
}

TEST_F(GerarParcelas, ADistributionThatDoesNotMatchWritesNothing)
{
    const QString rateio = u"O total do rateio custo ( 90,00 ) não confere com o \r\nvalor do título ( 100,00 ) !"_s;
    // Replaced before gera() hands detalhe to Prepara(). It refuses as the title detail would when
    // the shares do not add up.
    detalhe.verificaRateio = [&] { talix::ui::Refuse(rateio, talix::ui::MsgDlgType::Error); };
    gera([&] {
        quantidade(u"2"_s);
        janela.v_new_sequencial = 7;
    });
    EXPECT_EQ(dialogs.texts(), (QStringList{kConfirma, rateio}));
    // The second callback had already run when the distribution check refused.
    EXPECT_EQ(gravacoes, 1);
    nadaGravado();
}

TEST_F(GerarParcelas, NoToTheQuestionDoesNothing)
{
    // gera() cannot serve here, as it queues a Yes.
    driver.on(u"F_GerarParcelasContasPagar"_s, [&](QDialog &) {
        quantidade(u"2"_s);
        dialogs.answer(ModalResult::No);
        janela.B_OK->click();
        janela.close();
    });
    janela.Prepara(titulo(), detalhe);
    talix::ui::showModal(janela);
    EXPECT_EQ(dialogs.texts(), QStringList{kConfirma});
    EXPECT_EQ(gravacoes, 0);
    EXPECT_EQ(rateios, 0);
    nadaGravado();
}

// The texts speak the active language; the choices made stay.
TEST_F(GerarParcelas, SpeaksTheActiveLanguage)
{
    talix::ui::Translator tradutor({u"platform_ui"_s, u"payable"_s});
    janela.Prepara(titulo(), detalhe);
    auto &modos = controle<talix::ui::DBRadioGroup>(u"AdrockRadioGroup1"_s);
    tradutor.SetActiveLanguage(talix::ui::Translator::English);
    EXPECT_EQ(janela.windowTitle(), u"Generate Payable Installments"_s);
    // The switch words the items anew, which could lose the selected one; the index must still be
    // that of the projection.
    EXPECT_EQ(modos.Items(), (QStringList{u"Fixed Date"_s, u"Fixed Day"_s, u"Days Projection"_s}));
    EXPECT_EQ(modos.ItemIndex(), ProjecaoDias);
    EXPECT_EQ(janela.B_OK->toolTip(), u"Saves and closes the screen"_s);
    EXPECT_EQ(controle<QLabel>(u"Label1"_s).text(), u"Installments"_s);
    tradutor.SetActiveLanguage(talix::ui::Translator::Portuguese);
    EXPECT_EQ(janela.windowTitle(), u"Gerar Parcelas Contas Pagar"_s);
    EXPECT_EQ(modos.ItemIndex(), ProjecaoDias);
}

} // namespace
