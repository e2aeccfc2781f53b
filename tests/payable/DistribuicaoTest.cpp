// The tab "Distribuição Financeira" of the payable title detail and its cost
// window, driven as a user does: the proposals, the checks of each mode, the
// split table, the entry note's distribution and the check on closing.
#include "tests/payable/PayableWindows.h"

#include "framework/C_PesquisaGlobal2.h"
#include "module/session/Globals.h"
#include "payable/AbaDistribuicao.h"
#include "payable/U_GerarParcelasContasPagar.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "payable/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "tests/support/CostShares.h"
#include "tests/support/UiActions.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::test::child;
using talix::ui::ModalResult;

namespace {

// Budget items 3101 and 3102 of expenses, 4101 of revenue; TALIX may charge to
// objects 10 and 20, not 30. With the unified chart 31 sums 3101, 3102 and
// 3202; 3101 takes object 10 only, 3102 objects 10 and 20, 3202 none.
constexpr const char *kCostRows = R"SQL(
UPDATE "TALIX_RH.FUNCIONARIO" SET PERMITE_EXCLUIR_DISTRIB_FIN = 1 WHERE USERNAME = 'TALIX';
INSERT INTO "TALIX_GER.GRUPO_EMPENHO" (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'DESPESAS', 'D'), (2, 'RECEITAS', 'R');
INSERT INTO "TALIX_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)
  VALUES (31, 'ADMINISTRATIVAS', 1), (3101, 'ALUGUEL', 1), (3102, 'MATERIAL', 1), (3202, 'ENERGIA', 1), (4101, 'VENDAS', 2);
INSERT INTO "TALIX_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (10, 'ADM'), (20, 'COMERCIAL'), (30, 'LOGISTICA');
INSERT INTO "TALIX_GER.OBJETO_CUSTO_FUNCIONARIO" (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (10, 1), (20, 1);
INSERT INTO "TALIX_GER.EMPENHO_CONTA" (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, CONTA)
  VALUES (3101, 1, 10, 3101), (3102, 1, 10, 3102), (3102, 1, 20, 3102), (3102, 1, 30, 3102), (4101, 1, 10, 4101);
INSERT INTO "TALIX_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI)
  VALUES (1, 31, 'ADMINISTRATIVAS', 1, 0, NULL), (2, 3101, 'ALUGUEL', 1, 1, 1), (3, 3102, 'MATERIAL', 1, 1, 1),
         (4, 3202, 'ENERGIA', 1, 0, 1);
INSERT INTO "TALIX_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (2, 10), (3, 10), (3, 20);
INSERT INTO "TALIX_GER.TABELA_RATEIO" (ID_TABELA_RATEIO, DESCRICAO) VALUES (7, 'MATERIAL EM TERCOS');
INSERT INTO "TALIX_GER.TABELA_RATEIO_ITEM" (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)
  VALUES (1, 7, 3102, 10, 33.33), (2, 7, 3102, 20, 33.33), (3, 7, 3102, 10, 33.34);
)SQL";

// One share as a user would type it. fill reads the three texts in the order amount, budget item,
// cost object, and a null pointer means that field is not typed into.
struct Share {
    // nullptr keeps the amount the window proposes, so a share can be stored with whatever is
    // still undistributed.
    const char *value;
    // Also skipped when the window has the item editor disabled, as happens with shares that come
    // from an entry note.
    const char *item;
    const char *object;  // nullptr: left empty
};

// Fixture of the tests below. SetUp leaves the title list open, onTab opens one title from it, and
// add and fill work the cost window from inside onTab's callback. Rows that a test needs in
// addition are loaded before onTab, because onTab runs the search again before it locates the
// title.
class Distribution : public PayableWindows {
public:
    void SetUp() override
    {
        // The base must run first: the cost rows update an employee and refer to company 1,
        // neither of which is inserted here.
        PayableWindows::SetUp();
        load(kCostRows);
        list = std::make_unique<TF_Titulo_Pagar>();
        list->show();
    }

    // Changes the setting with the list already on screen, so it has to run before the title is
    // opened for the detail to come up in the unified mode.
    void unified() { load("UPDATE \"TALIX.CONFIG_TALIX\" SET PLANO_CONTAS_UNIFICADO = 1"); }

    // Opens a title in the detail on the tab "Distribuição Financeira"; the
    // detail is closed afterwards unless the test left it.
    void onTab(int key, const std::function<void(QDialog &)> &work)
    {
        // Widens the search to every status box and runs it again, so that the title can be
        // located whatever its status and with the rows loaded since SetUp.
        statusAll();
        // A failed ASSERT returns from onTab alone. The calling test goes on, and its later
        // expectations then fail as well because the callback never ran.
        ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, key));
        // The handler is registered before the click that opens the detail. It captures by
        // reference, which holds because the window is worked and left before the click returns,
        // and the tests read their results right after onTab.
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
            auto &abas = child<QTabWidget>(detalhe, u"PageControl1"_s);
            abas.setCurrentWidget(&child<QWidget>(detalhe, u"TabSheet2"_s));
            work(detalhe);
            // A callback may already have closed the detail, as the mandatory distribution test
            // does.
            if (detalhe.isVisible())
                detalhe.close();
        });
        list->B_Altera->click();
    }

    // "A&diciona", the share typed into the cost window as a user does, then "&Grava"; a refused
    // share is dropped and the window closed.
    void add(QDialog &detalhe, const Share &s, const std::function<void(QDialog &)> &before = {})
    {
        // Registered before the button is pressed, for the same reason as in onTab: the cost
        // window is handled while the click is still running.
        driver.on(u"F_Titulo_Pagar_Detalhe_Custo"_s, [&](QDialog &w) {
            custo = &w;
            // Read before fill, which types over the same editor.
            proposed = child<talix::ui::DBEdit>(w, u"DBEdit1"_s).text();
            // Gives the test a look at the window as it opened, before anything is typed.
            if (before)
                before(w);
            fill(w, s);
            // An unchecked cast: it relies on the name given to driver.on belonging to this window
            // class.
            auto &janela = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(w);
            janela.B_Grava->click();
            // A window still visible after saving means the share was refused. The pending record
            // is cancelled before the window is closed, so the refused share does not reach the
            // table and the detail can go on with the next one.
            if (w.isVisible()) {
                janela.MainTable->Cancel();
                w.close();
            }
        });
        child<QToolButton>(detalhe, u"b_adiciona"_s).click();
    }

    // Types a share in the order the window depends on: the item comes before the object because
    // the account chosen can fill, lock or clear the object. The order also matters for focus,
    // since moving on is what makes an editor lose it.
    static void fill(QDialog &w, const Share &s)
    {
        if (s.value)
            talix::test::typeOver(child<talix::ui::DBEdit>(w, u"DBEdit1"_s), QString::fromLatin1(s.value));
        auto &item = child<talix::ui::DBEdit>(w, u"DBEdit3"_s);
        // A disabled editor cannot take keys, so an item fixed by an entry note is left as it is.
        if (s.item && item.isEnabled())
            talix::test::typeOver(item, QString::fromLatin1(s.item));
        auto &object = child<talix::ui::DBEdit>(w, u"DBEdit2"_s);
        // Focus moves to the object even when nothing will be typed there. That takes it off the
        // item first, so ReadOnly is read after the item has had its effect: with the unified
        // chart, 3101 allows object 10 alone and locks the field.
        talix::test::focus(object);
        if (s.object && !object.ReadOnly())
            talix::test::typeOver(object, QString::fromLatin1(s.object));
        // Takes the focus off the last field typed. A programmatic click on the save button does
        // not move the focus by itself, so the last entry could otherwise still be pending in its
        // editor.
        talix::test::focus(child<talix::ui::DBMemo>(w, u"DBMemo1"_s));
    }

    // Stored shares of a title as item/object=amount, in an order that does not depend on entry:
    // 3101 comes first below although it was added last. An empty object reads as 0. The expected
    // lists show T after shares from a split table and A after those from an entry note.
    static QStringList shares(int key) { return talix::test::costShares(key); }

    void statusAll()
    {
        for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox3"})
            child<QCheckBox>(*list, QLatin1StringView(box)).setChecked(true);
        // Ticking the boxes is followed by an explicit search, so the list is filled with all
        // three in effect.
        child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    }

    static QString label(QWidget &w, const char *name) { return child<QLabel>(w, QLatin1StringView(name)).text(); }

    std::unique_ptr<TF_Titulo_Pagar> list;
    QDialog *custo = nullptr;
    // The amount the cost window showed when add last reached it, kept as text so that a test can
    // compare it after add returns.
    QString proposed;
};

// Title 1 is worth 100, so the proposals run 100, then 100 - 60 = 40, then 40 - 30 = 10. The last
// share types no amount and is stored with the 10 proposed, which brings the total to 100,00 and
// the rest to 0,00.
TEST_F(Distribution, EachNewShareProposesWhatIsLeftAndTheTotalsFollow)
{
    onTab(1, [&](QDialog &d) {
        EXPECT_FALSE(child<QFrame>(d, u"Panel12"_s).isVisible());  // no split tables without the unified chart
        EXPECT_EQ(label(d, "DBText11"), u"100,00"_s);           // nothing stored: the whole value
        add(d, {"60", "3102", "10"});
        // The editor shows the bare number, while the labels show the same amount with two
        // decimals.
        EXPECT_EQ(proposed, u"100"_s);
        add(d, {"30", "3102", "20"});
        EXPECT_EQ(proposed, u"40"_s);
        add(d, {nullptr, "3101", "10"});
        EXPECT_EQ(proposed, u"10"_s);
        EXPECT_EQ(label(d, "DBText10"), u"100,00"_s);
        EXPECT_EQ(label(d, "DBText11"), u"0,00"_s);
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(shares(1), (QStringList{u"3101/10=10.00"_s, u"3102/10=60.00"_s, u"3102/20=30.00"_s}));
}

// One refused share and the message expected for it. The rows are loaded on top of the fixture's
// and before the title opens, so they can change the mode or set a minimum term.
struct Refusal {
    // Becomes part of the test's name, so it must be unique within the suite and made of letters,
    // digits or underscores.
    const char *name;
    Share share;
    const char *rows;  // further rows of the case
    const char *message;
};

class ShareRefused : public Distribution, public ::testing::WithParamInterface<Refusal> {};

// Each rule refuses the share with its message and nothing is written.
TEST_P(ShareRefused, WithItsMessageAndNothingWritten)
{
    if (GetParam().rows)
        load(GetParam().rows);
    onTab(1, [&](QDialog &d) { add(d, GetParam().share); });
    // Looks for the exact text among all the messages shown, so a rule may raise others or repeat
    // itself without failing the case.
    EXPECT_TRUE(dialogs.texts().contains(QString::fromUtf8(GetParam().message))) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_TRUE(shares(1).isEmpty());
}

// Each case breaks one rule on data that is otherwise acceptable. Object 30 is linked to item 3102
// but not granted to the user, and in the unified chart account 3102 lists 10 and 20 alone. Title
// 1 has a 25-day term: a company minimum of 30 refuses it, and with a company minimum of 10 it is
// the item's own 26 that does, as the number in the message shows. 3202 takes no object, so its
// case reaches the term check without one.
INSTANTIATE_TEST_SUITE_P(
    Rules, ShareRefused,
    ::testing::Values(
        Refusal{"NoBudgetItem", {"10", nullptr, nullptr}, nullptr, "Cadastre um empenho válido!"},
        Refusal{"RevenueItem",
                {"10", "4101", "10"},
                nullptr,
                "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                "não ser um empenho financeiro! Verifique no cadastro de empenho!"},
        Refusal{"ObjectNotGranted",
                {"10", "3102", "30"},
                nullptr,
                "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                "ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"},
        Refusal{"NoObject", {"10", "3102", nullptr}, nullptr,
                "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        Refusal{"CompanyMinimumTerm",
                {"10", "3102", "10"},
                "INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO, ID_PARAMETRO) VALUES (1, 30, 1)",
                "O prazo de vencimento deve ser maior que 30 dias!"},
        Refusal{"BudgetItemMinimumTerm",
                {"10", "3102", "10"},
                "INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO, ID_PARAMETRO) VALUES (1, 10, 1);"
                "INSERT INTO \"TALIX_FIN.PARAMETROS_EMPENHO\" VALUES (1, 3102, 26)",
                "O prazo de vencimento deve ser maior que 26 dias!"},
        Refusal{"UnifiedObjectOfAnotherAccount",
                {"10", "3102", "30"},
                "UPDATE \"TALIX.CONFIG_TALIX\" SET PLANO_CONTAS_UNIFICADO = 1",
                "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                "ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!"},
        Refusal{"UnifiedMinimumTerm",
                {"10", "3202", nullptr},
                "UPDATE \"TALIX.CONFIG_TALIX\" SET PLANO_CONTAS_UNIFICADO = 1;"
                "INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO, ID_PARAMETRO) VALUES (1, 30, 1)",
                "O prazo de vencimento deve ser maior que 30 dias!"}),
    [](const ::testing::TestParamInfo<Refusal> &p) { return std::string(p.param.name); });

// Without the right to the distribution, or to that of approved titles, the cost window does not open.
TEST_F(Distribution, WithoutTheRightTheCostWindowDoesNotOpen)
{
    // No WHERE clause: the right is taken from every employee, whoever is logged in.
    load("UPDATE \"TALIX_RH.FUNCIONARIO\" SET PERMITE_EXCLUIR_DISTRIB_FIN = 0");
    onTab(1, [&](QDialog &d) { child<QToolButton>(d, u"b_adiciona"_s).click(); });
    // The first right is given back so that the second refusal can come only from the right over
    // approved titles, which is why title 1 is also marked approved.
    load("UPDATE \"TALIX_RH.FUNCIONARIO\" SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, ALTERAR_DISTRIBUICAO = 0;"
         "UPDATE \"TALIX.CONFIG_TALIX\" SET APROVACAO_PAGAMENTO = 1;"
         "INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, ALTERA_TITULO_PAGAR) VALUES (1, 1);"
         "UPDATE \"TALIX_FIN.TITULO_PAGAR\" SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    // Tries the delete button this time, so both buttons are covered between the two openings.
    onTab(1, [&](QDialog &d) {
        child<QToolButton>(d, u"b_exclui"_s).click();
    });
    // The exact list also shows that the right is checked before the user is asked to confirm: no
    // question about deleting appears in it.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{u"Usuário não possui permissão para adicionar a Distribuição Financeira !"_s,
                           u"Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"_s}));
    EXPECT_TRUE(shares(1).isEmpty());
}

// A budget item's own minimum replaces the company's: 0 lifts it, 25 is met by a 25-day term.
TEST_F(Distribution, ABudgetItemsMinimumReplacesTheCompanys)
{
    // The company's 30 days alone would refuse both shares of this 25-day title. Item 3102 sits
    // exactly on its limit, which is accepted, while 26 in the refusal cases is not.
    load("INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO, ID_PARAMETRO) VALUES (1, 30, 1);"
         "INSERT INTO \"TALIX_FIN.PARAMETROS_EMPENHO\" VALUES (1, 3101, 0), (1, 3102, 25)");
    onTab(1, [&](QDialog &d) {
        add(d, {"40", "3101", "10"});
        add(d, {"60", "3102", "20"});
    });
    EXPECT_EQ(shares(1), (QStringList{u"3101/10=40.00"_s, u"3102/20=60.00"_s}));
}

TEST_F(Distribution, DeletingWarnsOfWhatIsLeftEvenWhenTheShareIsKept)
{
    // 70 + 30 covers the title's 100, so the first attempt starts with nothing left to distribute.
    load("INSERT INTO \"TALIX_FIN.CUSTO_TITULO_PAGAR\" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 1, 3102, 10, 70), (2, 1, 3102, 20, 30)");
    onTab(1, [&](QDialog &d) {
        // Declined with the full 100 still distributed: the question is the only message.
        dialogs.answer(ModalResult::No);
        child<QToolButton>(d, u"b_exclui"_s).click();
        EXPECT_EQ(dialogs.texts(), QStringList{u"Deseja excluir registro?"_s});  // all of it distributed
        // The texts are emptied so that the next list covers just the two attempts that follow.
        dialogs.clear();
        dialogs.answer(ModalResult::Yes);
        child<QToolButton>(d, u"b_exclui"_s).click();
        // The second refusal comes after the 70 is gone. Nothing more is deleted, yet the warning
        // returns, because it depends on what is missing and not on the answer.
        dialogs.answer(ModalResult::No);
        child<QToolButton>(d, u"b_exclui"_s).click();
        // 100 less the remaining 30 leaves 70, the same figure in both warnings.
        EXPECT_EQ(dialogs.texts(), (QStringList{u"Deseja excluir registro?"_s,
                                                u"Atenção! Faltam 70 a serem distribuídos na apuração dos custos!!!"_s,
                                                u"Deseja excluir registro?"_s,
                                                u"Atenção! Faltam 70 a serem distribuídos na apuração dos custos!!!"_s}));
    });
    EXPECT_EQ(shares(1), QStringList{u"3102/20=30.00"_s});
}

// A kind of title that must be distributed does not close until the shares add up to the cent.
TEST_F(Distribution, AMandatoryDistributionMustMatchTheValueToCloseTheTitle)
{
    // The two shares add up to 60 + 39.99 = 99.99, one cent short of the title.
    load("UPDATE \"TALIX_FIN.ESPECIE_TITULO\" SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE CODIGO_ESPECIE = 'DUP';"
         "INSERT INTO \"TALIX_FIN.CUSTO_TITULO_PAGAR\" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 1, 3102, 10, 60), (2, 1, 3102, 20, 39.99)");
    onTab(1, [&](QDialog &d) {
        // The close is refused, so the detail is still visible and the test can go on with the
        // same window.
        d.close();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogs.texts(),
                  QStringList{u"O total do rateio custo ( 99,99 ) não confere com o \r\nvalor do título ( 100,00 ) !"_s});
        // Rounded to the cent the totals agree.
        db->execute(u"UPDATE talix_fin.custo_titulo_pagar SET valor = 39.999 WHERE id_custo_titulo_pagar = 2"_s);
        // The total is now 60 + 39.999 = 99.999, which rounds to 100.00. The row was changed
        // directly in the database, so the check on closing has to work from stored values for
        // this to pass.
        dialogs.clear();
        d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    });
}

// ---- the unified chart of accounts ---------------------------------------------------------------

TEST_F(Distribution, AnAccountFixesFreesOrClearsTheCostObject)
{
    // Set before the title opens, since the panel and the captions checked first are those of the
    // opened detail.
    unified();
    onTab(1, [&](QDialog &d) {
        EXPECT_TRUE(child<QFrame>(d, u"Panel12"_s).isVisible());
        EXPECT_EQ(child<talix::ui::DBGrid>(d, u"DBGrid2"_s).Column(2).Caption(), u"Conta Contábil"_s);
        // One object allowed: filled in and locked.
        add(d, {"40", "3101", nullptr}, [&](QDialog &w) {
            EXPECT_EQ(label(w, "Label4"), u"Conta Contábil"_s);
            EXPECT_FALSE(child<QLabel>(w, u"L_Conta_Contabil"_s).isVisible());
        });
        // None allowed: whatever was typed is cleared.
        add(d, {"35", "3202", "20"});
        // Several: the user chooses.
        add(d, {"25", "3102", "20"});
        // A synthetic account takes no entries.
        add(d, {"5", "31", "10"});
    });
    // 40 + 35 + 25 makes the whole 100. The object typed for 3202 is gone and reads as 0, 3101
    // received object 10 without typing, and the share on 31 is absent.
    EXPECT_EQ(shares(1), (QStringList{u"3101/10=40.00"_s, u"3102/20=25.00"_s, u"3202/0=35.00"_s}));
    QStringList textos = dialogs.texts();
    // The same refusal may come up more than once for one share, so only the distinct texts are
    // compared.
    textos.removeDuplicates();
    EXPECT_EQ(textos,
              QStringList{u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                          u"visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"_s});
}

// Table 7 splits 100 into 33.33, 33.33 and 33.34, which add up exactly.
TEST_F(Distribution, ASplitTableSharesTheValueOutToTheCent)
{
    unified();
    // A share entered earlier, to show that the table replaces the distribution: its 5 on item
    // 3101 is not in the final list.
    load("INSERT INTO \"TALIX_FIN.CUSTO_TITULO_PAGAR\" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 1, 3101, 10, 5)");
    onTab(1, [&](QDialog &d) {
        auto &tabela = child<QLineEdit>(d, u"Edit2"_s);
        talix::test::typeOver(tabela, u"7"_s);
        // Leaving the table's code field is what brings up its description, checked on the next
        // line.
        talix::test::focus(child<talix::ui::DBGrid>(d, u"DBGrid2"_s));
        EXPECT_EQ(label(child<QFrame>(d, u"Panel12"_s), "Label44"), u"MATERIAL EM TERCOS"_s);
        // The answer is set before the click, because the question comes up while the click is
        // running.
        dialogs.answer(ModalResult::Yes);
        child<QToolButton>(d, u"SpeedButton5"_s).click();
        EXPECT_EQ(label(d, "DBText10"), u"100,00"_s);
    });
    EXPECT_EQ(dialogs.texts(), QStringList{u"Deseja incluir a Distribuição Financeira com base na Tabela MATERIAL EM TERCOS?"_s});
    // The two lines for object 10 stay apart as 33.33 and 33.34 and are not merged into 66.67.
    EXPECT_EQ(shares(1), (QStringList{u"3102/10=33.33T"_s, u"3102/10=33.34T"_s, u"3102/20=33.33T"_s}));
}

// ---- the searches ------------------------------------------------------------------------------

struct Search {
    const char *name;
    bool unified;
    const char *button;
    const char *item;    // the share's budget item when the search runs
    QStringList codes;   // what the search offers
    const char *column;  // the share's column that takes the choice
};

class ShareSearch : public Distribution, public ::testing::WithParamInterface<Search> {};

// Each search offers what the share may name in its mode, and the choice goes into the share.
TEST_P(ShareSearch, OffersWhatTheShareMayNameAndTakesTheChoice)
{
    const Search &c = GetParam();
    if (c.unified)
        unified();
    // The search window is local to the test and reached through the global pointer, so it must
    // exist before a search button is pressed.
    TF_PesquisaGlobal2 pesquisa;
    modulo::F_PesquisaGlobal2 = &pesquisa;
    // Declared after the window, so it is destroyed first: the global pointer is cleared before
    // the object it points to goes away, also when the test leaves early.
    const auto semPesquisa = qScopeGuard([] { modulo::F_PesquisaGlobal2 = nullptr; });
    QStringList offered;
    QString chosen;
    onTab(1, [&](QDialog &d) {
        driver.on(u"F_Titulo_Pagar_Detalhe_Custo"_s, [&](QDialog &w) {
            if (c.item)
                fill(w, {"10", c.item, nullptr});
            // Registered from inside the cost window's handler because the search opens on top of
            // it, from the click below.
            driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) {
                talix::db::Query &q = *pesquisa.Query;
                // The code is read from the second column, since field indexes start at 0.
                for (q.First(); !q.Eof(); q.Next())
                    offered << q.Fields(1)->AsString();
                // Sorting makes the comparison independent of the order in which the query returns
                // its rows.
                offered.sort();
                // The choice is the last row in the query's own order, which need not be the last
                // of the sorted list.
                q.Last();
                chosen = q.Fields(1)->AsString();
                pesquisa.B_OK->click();
            });
            child<QToolButton>(w, QLatin1StringView(c.button)).click();
            auto &janela = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(w);
            // Compared before the cancel, while the choice is still in the pending share.
            EXPECT_EQ(janela.MainTable->FieldByName(QLatin1StringView(c.column))->AsString(), chosen);
            janela.MainTable->Cancel();
            w.close();
        });
        child<QToolButton>(d, u"b_adiciona"_s).click();
    });
    EXPECT_EQ(offered, c.codes);
}

// Under budget items, 3202 is missing because it has no row linking it to an object, and 4101
// because it is revenue. The unified chart adds 3202 but not 31, the account above the others. For
// 3102 both modes offer 10 and 20, never 30.
INSTANTIATE_TEST_SUITE_P(
    Modes, ShareSearch,
    ::testing::Values(Search{"BudgetItems", false, "b_empenho", nullptr, {u"3101"_s, u"3102"_s}, "CODIGO_EMPENHO"},
                      Search{"ObjectsOfABudgetItem", false, "b_objeto", "3102", {u"10"_s, u"20"_s}, "CODIGO_OBJETO_CUSTO"},
                      Search{"Accounts", true, "b_empenho", nullptr, {u"3101"_s, u"3102"_s, u"3202"_s}, "CODIGO_EMPENHO"},
                      Search{"ObjectsOfAnAccount", true, "b_objeto", "3102", {u"10"_s, u"20"_s}, "CODIGO_OBJETO_CUSTO"}),
    [](const ::testing::TestParamInfo<Search> &p) { return std::string(p.param.name); });

// ---- titles of entry notes -------------------------------------------------------------------

// Title 2 (200,00) of a note of 400,00 distributed 300 + 100, entered after the
// day from which titles follow their notes.
constexpr const char *kEntryNote = R"SQL(
UPDATE "TALIX.CONFIG_TALIX" SET DATA_SISTEMA_CUSTO_NE = TODAY - 100;
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, ORIGEM, VALOR_TOTAL)
  VALUES (40, 4040, 1, TODAY - 21, 'M', 400);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA_CUSTO" (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)
  VALUES (1, 40, 3102, 10, 300), (2, 40, 3101, 10, 100);
UPDATE "TALIX_FIN.TITULO_PAGAR" SET SEQUENCIAL_NOTA_ENTRADA = 40, ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_PAGAR = 2;
)SQL";

// The title is 200 of the note's 400, so it takes half of each share: 300 becomes 150 and 100
// becomes 50.
TEST_F(Distribution, AnEntryNotesTitleTakesItsSharesFromTheNoteAndKeepsThem)
{
    load(kEntryNote);
    onTab(2, [&](QDialog &d) {
        // Checked before any button is pressed: the shares are already stored once the title is
        // open.
        EXPECT_EQ(shares(2), (QStringList{u"3101/10=50.00A"_s, u"3102/10=150.00A"_s}));
        // Not by hand: neither a new share nor a deleted one.
        add(d, {"10", "3102", "20"});
        // The answer is yes, so a share that survives was kept by the rule and not by the user.
        dialogs.answer(ModalResult::Yes);
        child<QToolButton>(d, u"b_exclui"_s).click();
        // Its amount may change: the item and object are the note's.
        driver.on(u"F_Titulo_Pagar_Detalhe_Custo"_s, [&](QDialog &w) {
            EXPECT_FALSE(child<talix::ui::DBEdit>(w, u"DBEdit3"_s).isEnabled());
            // Only the amount is typed; the null item and object leave the note's values in place.
            fill(w, {"45", nullptr, nullptr});
            static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(w).B_Grava->click();
        });
        child<QToolButton>(d, u"b_modifica"_s).click();
    });
    const QString locked = u"Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                           u"Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"_s;
    // One message for the attempted new share and one for the attempted deletion.
    EXPECT_EQ(dialogs.texts().count(locked), 2) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(shares(2).size(), 2);
    // The change goes to whichever share is current in the grid, so either row may hold the 45.
    EXPECT_TRUE(shares(2).contains(u"3101/10=45.00A"_s) || shares(2).contains(u"3102/10=45.00A"_s))
        << shares(2).join(u' ').toStdString();
}

// ---- installments from the detail -------------------------------------------------------------

// "G&erar Parcelas" on a distributed title: the installments carry its shares, the detail goes
// on with the last one written, and closing it shows the list as it first opens.
TEST_F(Distribution, InstallmentsFromTheDetailCarryTheSharesAndTheDetailShowsTheLastOne)
{
    // The shares are inserted with keys 1 and 2, so the sequence is moved to 2 as well; the shares
    // written for the installments would otherwise be given keys already in use.
    load("INSERT INTO \"TALIX_FIN.CUSTO_TITULO_PAGAR\" (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 1, 3102, 10, 70), (2, 1, 3101, 10, 30);"
         "UPDATE TALIX_SEQUENCE SET LAST_VALUE = 2 WHERE NAME = 'TALIX_FIN.SQ_CUSTO_TITULO_PAGAR'");
    QVariant mostrado;
    onTab(1, [&](QDialog &d) {
        auto &detalhe = list->Detalhe();
        dialogs.answer(ModalResult::Yes);
        driver.on(u"F_GerarParcelasContasPagar"_s, [&](QDialog &w) {
            // Two installments, which become titles 8 and 9.
            talix::test::typeOver(child<talix::ui::DBEdit>(w, u"Edit1"_s), u"2"_s);
            detalhe.F_GerarParcelasContasPagar->B_OK->click();
            w.close();
        });
        detalhe.b_parcela->click();
        // Read while the detail is still open, because closing it runs the list again and may move
        // the current row.
        mostrado = list->Q_TituloPagar->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value();
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        // onTab had brought the distribution tab to the front, so this shows that generating goes
        // back to the first tab.
        EXPECT_EQ(child<QTabWidget>(d, u"PageControl1"_s).currentWidget(), &child<QWidget>(d, u"TabSheet1"_s));
        // The grid's query has followed to the new title, which has two shares of its own.
        EXPECT_EQ(detalhe.abaDistribuicao->Q_Custo_Titulo_Pagar->RecordCount(), 2);
        EXPECT_TRUE(detalhe.gerou_parcela);
    });
    EXPECT_EQ(mostrado.toInt(), 9);
    // Both installments hold the full 70 and 30, not halves of them.
    for (int key : {8, 9})
        EXPECT_EQ(shares(key), (QStringList{u"3101/10=30.00"_s, u"3102/10=70.00"_s})) << key;
    EXPECT_TRUE(dialogs.texts().contains(u"Parcelas geradas com sucesso !"_s)) << dialogs.texts().join(u'\n').toStdString()
                                                                              << collected.errors.join(u'\n').toStdString();
    // The list as it first opens: open titles of every company, the new ones among them.
    EXPECT_TRUE(child<QCheckBox>(*list, u"CheckBox1"_s).isChecked());
    // onTab had ticked all three boxes, so an unticked one shows that the list was really reset.
    EXPECT_FALSE(child<QCheckBox>(*list, u"CheckBox2"_s).isChecked());
    const QList<int> shown = keys(*list);
    EXPECT_TRUE(shown.contains(8) && shown.contains(9) && !shown.contains(3)) << shown.size();
}

// The installments are asked for with the title's value deleted but not saved.
TEST_F(Distribution, InstallmentsNeedTheTitlesValue)
{
    onTab(1, [&](QDialog &d) {
        auto &valor = child<talix::ui::DBEdit>(d, u"DBEdit7"_s);
        // A disabled widget takes neither focus nor keys, so the editor is enabled by hand before
        // the value is deleted.
        valor.setEnabled(true);
        talix::test::focus(valor);
        valor.selectAll();
        QTest::keyClick(&valor, Qt::Key_Delete);
        list->Detalhe().b_parcela->click();
        // Drops the emptied value, so that closing the detail afterwards has no pending change to
        // deal with.
        list->Q_TituloPagar->Cancel();
    });
    // value(0) gives an empty string when no message was shown, so the comparison fails instead of
    // reading past the end of the list.
    EXPECT_EQ(dialogs.texts().value(0), u"Valor deve ser digitado !"_s);
}

} // namespace
