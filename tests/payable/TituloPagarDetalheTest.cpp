/*
 * Tests the payable title detail window in two ways. A table of cases feeds the net value
 * calculation directly, with no window or database. The other tests open the detail from the list,
 * act on it inside a handler registered with the driver, and compare three views of the result:
 * the list's current row, the stored row and the messages collected. List and detail work on the
 * same dataset, so its state (Browse, Edit or Insert) shows whether a save went through. The
 * handler and any answer to a question must be set before the click that needs them.
 */
#include "tests/payable/PayableWindows.h"

#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "platform/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "tests/support/UiActions.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::test::child;
using talix::db::DataSetState;

namespace {

// One row of the calculation table. The day is part of the case and not read from the clock,
// because the weekend cases hold only for particular dates.
struct NetCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char *name;
    QDate today;
    ValoresTitulo title;
    // Written in the table as a sum, so that each charge or discount can be seen: 100 + 2 + 3 *
    // 0.5 is 103.5.
    double expected;
};

// Sets the four values the late payment cases share and leaves the others at their defaults; cases
// with a discount, abatement or slip fee change the result afterwards. The discount counts as a
// percentage by default: 5 on a title of 200 takes 10 off, and a case that means an amount has to
// clear descontoPercentual.
ValoresTitulo titulo(double valor, QDate vencimento, double multa, double mora)
{
    ValoresTitulo t;
    t.valor = valor;
    t.vencimentoOriginal = vencimento;
    t.multa = multa;
    t.moraDiaria = mora;
    return t;
}

// Carries no state of its own; each case brings its title, its day and its expected value.
class NetValue : public ::testing::TestWithParam<NetCase> {};

// A due date on a weekend moves the last day without charges to Monday, but not the day the count
// starts. Due on Saturday the 12th and paid on Monday the 14th costs 100; paid on Tuesday the 15th
// it costs 100 + 2 + 3 * 0.5 = 103.5, with three days counted from Saturday. A discount still
// holds on its own date: 200 - 10 + 3 = 193 on the 10th, and a day later the discount is gone.
TEST_P(NetValue, FollowsTheDueDateFinesAndDiscounts)
{
    // Compared with a tolerance because the values are doubles. In the abatement case the fixed
    // discount and ten days of daily discount are both 10, yet 180 - 10 = 170 is expected, so the
    // two are not added together.
    EXPECT_NEAR(TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoTitulo(GetParam().title, GetParam().today),
                GetParam().expected, 1e-9);
}

// 2026-12-12 is a Saturday, 2026-12-14 a Monday.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetValue,
    ::testing::Values(
        NetCase{"NotDueYet", QDate(2026, 12, 10), titulo(100, QDate(2026, 12, 12), 2, 0.5), 100},
        NetCase{"LateSinceFriday", QDate(2026, 12, 14), titulo(100, QDate(2026, 12, 11), 2, 0.5), 100 + 2 + 3 * 0.5},
        NetCase{"DueOnSaturdayPaidMonday", QDate(2026, 12, 14), titulo(100, QDate(2026, 12, 12), 2, 0.5), 100},
        NetCase{"DueOnSundayPaidMonday", QDate(2026, 12, 14), titulo(100, QDate(2026, 12, 13), 2, 0.5), 100},
        NetCase{"DueOnSaturdayPaidTuesday", QDate(2026, 12, 15), titulo(100, QDate(2026, 12, 12), 2, 0.5),
                100 + 2 + 3 * 0.5},
        NetCase{"Settled", QDate(2026, 12, 15), [] { auto v = titulo(100, QDate(2026, 12, 1), 2, 0.5); v.liquidado = true; return v; }(), 0},
        NetCase{"PercentDiscountUntilItsDate", QDate(2026, 12, 10),
                [] { auto v = titulo(200, QDate(2026, 12, 20), 0, 0); v.desconto = 5; v.dataDesconto = QDate(2026, 12, 10); v.taxaBoleto = 3; return v; }(),
                200 - 10 + 3},
        NetCase{"ValueDiscountPastItsDate", QDate(2026, 12, 11),
                [] { auto v = titulo(200, QDate(2026, 12, 20), 0, 0); v.desconto = 5; v.descontoPercentual = false; v.dataDesconto = QDate(2026, 12, 10); return v; }(),
                200},
        NetCase{"DailyDiscountUntilDue", QDate(2026, 12, 10),
                [] { auto v = titulo(200, QDate(2026, 12, 20), 0, 0); v.descontoDiario = 1.5; return v; }(), 200 - 15},
        NetCase{"AbatementWithDiscount", QDate(2026, 12, 10),
                [] { auto v = titulo(200, QDate(2026, 12, 20), 0, 0); v.abatimento = 20; v.desconto = 10; v.descontoPercentual = false; v.dataDesconto = QDate(2026, 12, 15); v.descontoDiario = 1; return v; }(),
                180 - 10}),
    [](const ::testing::TestParamInfo<NetCase> &p) { return std::string(p.param.name); });

// The list with its record window, shown as the user has it.
class PayableDetail : public PayableWindows {
public:
    // The list has to be shown for these tests: a shown list fixes the title's number, supplier,
    // dates and value, while a hidden one lets them be changed. Showing it also leaves the query
    // open, so a test can locate a title at once.
    void SetUp() override
    {
        PayableWindows::SetUp();
        list = std::make_unique<TF_Titulo_Pagar>();
        list->show();
    }
    TF_Titulo_Pagar_Detalhe &detalhe() { return list->Detalhe(); }
    // Reads the current row of the list's dataset, which is the row the detail edits. Inside a
    // handler it therefore gives values that are typed but not yet saved; use stored() for what
    // the database holds.
    talix::db::Field &campo(const char *nome) { return *list->Q_TituloPagar->FieldByName(QLatin1StringView(nome)); }
    // Finds a control by object name. The form's names say nothing of their content, and those
    // used here include DBEdit1 for the number, DBEdit2 for the supplier, DBEdit7 for the value
    // and DBEdit8 for the fine.
    template <class T>
    T &control(QDialog &w, const char *name)
    {
        return child<T>(w, QLatin1StringView(name));
    }
    // Goes to the database and not through the dataset, so it proves that a value was really
    // written. The column is pasted into the query, which allows an expression such as
    // to_char(...) as well.
    QVariant stored(int key, const QString &column)
    {
        return db->scalar(u"select "_s + column + u" from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s
                         + QString::number(key));
    }

    // Every status box checked, the search again.
    void statusAll()
    {
        // Titles 2 and 3 need this before they can be located; title 1 is already in the list as
        // first shown.
        for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox3"})
            child<QCheckBox>(*list, QLatin1StringView(box)).setChecked(true);
        child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    }

    // Created in SetUp because a plain member would be constructed before the base set-up has run.
    std::unique_ptr<TF_Titulo_Pagar> list;
};

// Change a title through the detail and save: the list and the database show it.
// From the shown list the title's identity (number, supplier, dates, value) stays as it is.
TEST_F(PayableDetail, ATitleChangedAndSavedIsWrittenAndListed)
{
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    // Registered first, since the window opens and closes within the click on B_Altera; the checks
    // after that click see the finished result.
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_TRUE(detalhe().AtivaOuDesativa);
        // These are closed to typing because the list is visible.
        for (const char *fixo : {"DBEdit1", "DBEdit2", "DBEdit7", "DBEdit15", "DBEdit20"})
            EXPECT_FALSE(control<talix::ui::DBEdit>(w, fixo).isEnabled()) << fixo;
        // The comma is the decimal separator here, so the text becomes 7.5 in the field and in the
        // database.
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit8"), u"7,5"_s);  // fine
        // Calling click() on a button does not move the focus, so the test moves it by hand to
        // make the edit finish before the save.
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit14"));
        detalhe().B_Grava->click();
    });
    list->B_Altera->click();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(stored(1, u"multa"_s).toDouble(), 7.5);
    EXPECT_EQ(campo("MULTA").AsFloat(), 7.5);
    // Back in Browse means that the save ended the edit and left no row half changed.
    EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Browse);
}

// A title with an approval opens to be seen, not changed, unless the company allows it.
TEST_F(PayableDetail, AnApprovedTitleOpensReadOnlyUnlessTheCompanyAllowsChanges)
{
    // No columns are named, so the values depend on the order of the table's columns.
    load("INSERT INTO \"TALIX_FIN.TITULO_PAGAR_APROVACAO\" VALUES (1, 'A', 'ANA', TODAY)");
    // The list was read before the approval existed; searching again brings it into the rows.
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Browse);
        EXPECT_FALSE(detalhe().AtivaOuDesativa);
        EXPECT_FALSE(detalhe().B_Grava->isEnabled());
        EXPECT_FALSE(control<talix::ui::DBEdit>(w, "DBEdit7").isEnabled());  // value
        detalhe().B_Sair->click();
    });
    list->B_Altera->click();

    // Loaded between two openings with no new search, so this also shows that the company's
    // setting is taken into account each time the detail opens.
    db->load(u"INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, ALTERA_TITULO_PAGAR) VALUES (1, 1)"_s);
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &) {
        // The approval is still there; the parameter alone turns Browse into Edit.
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_TRUE(detalhe().AtivaOuDesativa);
        detalhe().B_Sair->click();
    });
    list->B_Altera->click();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

// A supplier that is not active leaves no name, and the title is not saved.
TEST_F(PayableDetail, AnInactiveSupplierIsRefusedWhenSaving)
{
    // The supplier exists but has SITUACAO 'I', so the refusal comes from its status and not from
    // an unknown code.
    load("INSERT INTO \"TALIX_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO)"
         " VALUES (12, 'GAMA INATIVA', 10, 'I')");
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        auto &fornecedor = control<talix::ui::DBEdit>(w, "DBEdit2");
        fornecedor.setEnabled(true);  // as in the hidden host, where the supplier may be typed
        talix::test::typeOver(fornecedor, u"12"_s);
        // Leaving the supplier field looks up its name. For supplier 12 that leaves the name null,
        // and the save relies on this to refuse the title.
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit8"));
        EXPECT_TRUE(campo("RAZAO_SOCIAL_FORNECEDOR").IsNull());
        detalhe().B_Grava->click();
        // A refused save must keep the window and the edit, so that the user can correct the
        // supplier.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        // Leaving with changes asks whether to save them. The answer is given beforehand, and No
        // drops the typed supplier.
        dialogs.answer(talix::ui::ModalResult::No);
        detalhe().B_Sair->click();
    });
    list->B_Altera->click();
    // Stops the test before first() is called on an empty list.
    ASSERT_GE(dialogs.count(), 1);
    EXPECT_EQ(dialogs.records().first().text, u"Fornecedor inexistente ou inativo!"_s);
    EXPECT_EQ(stored(1, u"codigo_fornecedor"_s).toInt(), 10);
}

// Opening a title writes what no modality covers; a title the checks refuse to
// write says so once and still opens, nothing written.
TEST_F(PayableDetail, OpeningATitleWritesItsPortfolioValueUnlessItIsRefused)
{
    statusAll();
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 2));
    // Nothing is typed: the write checked below comes from opening the window alone.
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) { w.close(); });
    list->B_Altera->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    // No modality takes part of title 2, so the whole 200 is portfolio value.
    EXPECT_EQ(stored(2, u"valor_carteira"_s).toDouble(), 200);  // stored as 0 until opened

    // The database refuses to write title 1.
    db->refuse(u"UPDATE"_s, u"TALIX_FIN.TITULO_PAGAR"_s, u"NEW.SEQUENCIAL_TITULO_PAGAR = 1"_s, u"titulo bloqueado"_s);
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    // Set inside the handler and checked outside, so the test also fails if the window did not
    // open and the handler did not run.
    bool aberta = false;
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        aberta = w.isVisible();
        // The failed write does not cost the user the edit; the row can still be changed.
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        dialogs.answer(talix::ui::ModalResult::No);
        w.close();
    });
    list->B_Altera->click();
    EXPECT_TRUE(aberta);
    // Exactly one: a second attempt on closing would add another error, which is why the closing
    // question is answered with No.
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_TRUE(collected.errors.first().contains(u"titulo bloqueado"_s)) << collected.errors.first().toStdString();
    EXPECT_EQ(stored(1, u"valor_carteira"_s).toDouble(), 0);
}

// A new title through the record window takes its defaults and is written whole.
TEST_F(PayableDetail, ANewTitleIsTypedAndSaved)
{
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Insert);
        // Set before anything is typed, so it is a default of the new row.
        EXPECT_EQ(campo("ORIGEM").AsString(), u"D"_s);
        const auto type = [&](const char *name, const QString &text) {
            talix::test::typeOver(control<talix::ui::DBEdit>(w, name), text);
        };
        type("DBEdit2", u"11"_s);
        type("DBEdit1", u"Nº 9ª/Ação"_s);
        type("DBEdit7", u"250,00"_s);
        // Day first, so this is 5 January 2027; the stored date is read back with the same format.
        talix::test::typeOver(control<talix::ui::DBDateEdit>(w, "DBDateEdit3"), u"05/01/2027"_s);
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit8"));
        // The name was not typed; it follows from supplier 11 once its field has been left.
        EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), u"BETA SERVICOS"_s);
        detalhe().B_Grava->click();
    });
    list->B_Novo->click();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    // The fixture has seven titles, so the new one gets key 8. Both ordinal signs become a full
    // stop and the tilde goes while the cedilla stays.
    EXPECT_EQ(stored(8, u"numero_titulo"_s).toString(), u"N. 9./Açao"_s);  // ordinals to ".", accents off, ç stays
    EXPECT_EQ(stored(8, u"valor"_s).toDouble(), 250.0);
    EXPECT_EQ(stored(8, u"codigo_fornecedor"_s).toInt(), 11);
    EXPECT_EQ(stored(8, u"usuario_criacao"_s).toString(), u"TALIX"_s);
    EXPECT_EQ(stored(8, u"to_char(data_vencimento, 'DD/MM/YYYY')"_s).toString(), u"05/01/2027"_s);
}

// A title without its number, or without a species, is not saved.
TEST_F(PayableDetail, ATitleNeedsItsNumberAndSpeciesToBeSaved)
{
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit2"), u"11"_s);
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit7"), u"250,00"_s);
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit8"));
        // Empties the record before each save, so the comparison after it sees that save's
        // messages alone.
        dialogs.clear();
        detalhe().B_Grava->click();
        // One message and no other: the missing number is reported by itself.
        EXPECT_EQ(dialogs.texts(), QStringList{u"Numero do Titulo Precisa Ser Preenchido !"_s});
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit1"), u"NF-900"_s);
        // Cleared in the field directly, as a new title comes with a species already filled in.
        campo("CODIGO_ESPECIE").Clear();
        dialogs.clear();
        detalhe().B_Grava->click();
        EXPECT_EQ(dialogs.texts(),
                  QStringList{u"Espécie de Título não permitida para o usuário! Por favor, verifique!"_s});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Insert);
        dialogs.answer(talix::ui::ModalResult::No);
        detalhe().B_Sair->click();
    });
    list->B_Novo->click();
    // Still the seven titles of the fixture, so neither refused save left a row behind.
    EXPECT_EQ(db->scalar(u"select count(*) from talix_fin.titulo_pagar"_s).toInt(), 7);
}

// A save the database refuses half way writes nothing: the row stays as typed.
TEST_F(PayableDetail, ASaveTheDatabaseRefusesWritesNothing)
{
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        const auto type = [&](const char *name, const QString &text) {
            talix::test::typeOver(control<talix::ui::DBEdit>(w, name), text);
        };
        type("DBEdit2", u"11"_s);
        type("DBEdit1", u"FALHA-1"_s);
        type("DBEdit4", u"99"_s);  // a currency the database does not know
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit8"));
        // The window's own checks let this title through; the foreign key in the database is what
        // stops it.
        detalhe().B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        // Accepts Insert as well as Edit; what matters is that the row was not taken as saved.
        EXPECT_NE(list->Q_TituloPagar->State(), DataSetState::Browse);  // back in edit, as typed
        EXPECT_EQ(campo("NUMERO_TITULO").AsString(), u"FALHA-1"_s);
        dialogs.answer(talix::ui::ModalResult::No);
        detalhe().B_Sair->click();
    });
    list->B_Novo->click();
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_TRUE(collected.errors.first().contains(u"FOREIGN KEY"_s, Qt::CaseInsensitive)) << collected.errors.first().toStdString();
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where numero_titulo = 'FALHA-1'"_s), 0);
    // Leaving with No must also drop the change held in the dataset, or a later save from the list
    // could send the refused row again.
    EXPECT_FALSE(list->Q_TituloPagar->UpdatesPending());
}

// A new title due sooner than its company's minimum term is saved, but its
// window stays open on the due date until the term is long enough; a title
// whose dates cannot be changed from the list closes as it is.
TEST_F(PayableDetail, ADueDateSoonerThanTheCompanyMinimumKeepsTheWindowOpen)
{
    load("INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO) VALUES (1, 30)");
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit2"), u"11"_s);
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit1"), u"CURTO-1"_s);
        talix::test::typeOver(control<talix::ui::DBEdit>(w, "DBEdit7"), u"250,00"_s);
        // The second date tried, 24/01/2027, is 30 days after this one, so the term grows by 30
        // days whatever day it is counted from.
        talix::test::typeOver(control<talix::ui::DBDateEdit>(w, "DBDateEdit3"), u"25/12/2026"_s);
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit8"));
        detalhe().B_Grava->click();
        EXPECT_EQ(dialogs.texts(), QStringList{u"O prazo de vencimento deve ser maior que 30 dias!"_s});
        ASSERT_TRUE(w.isVisible());
        // The window comes back on the tab that holds the due date, ready for the correction.
        EXPECT_EQ(control<QTabWidget>(w, "PageControl1").currentWidget()->objectName(), u"TabSheet1"_s);
        EXPECT_EQ(stored(8, u"numero_titulo"_s).toString(), u"CURTO-1"_s);  // written all the same
        // Keeps the first warning out of the check after the click, which expects the second save
        // to be silent.
        dialogs.clear();
        talix::test::typeOver(control<talix::ui::DBDateEdit>(w, "DBDateEdit3"), u"24/01/2027"_s);
        talix::test::focus(control<talix::ui::DBEdit>(w, "DBEdit8"));
        detalhe().B_Grava->click();
        // With a long enough term the same button saves and closes.
        EXPECT_FALSE(w.isVisible());
    });
    list->B_Novo->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(stored(8, u"to_char(data_vencimento, 'DD/MM/YYYY')"_s).toString(), u"24/01/2027"_s);

    // Title 1 runs 25 days, but its dates are fixed once the list shows it.
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    bool fechou = false;
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        w.close();
        // Read straight after the one close(), so a window held open by the term check would show
        // here.
        fechou = !w.isVisible();
    });
    list->B_Altera->click();
    EXPECT_TRUE(fechou);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
}

// "Novo" saves the title and a new one follows, with the header's company open
// to typing; companions write the title with Gravar and go on editing it.
TEST_F(PayableDetail, NewAfterAChangeAndGravarSaveTheTitleAndGoOnEditing)
{
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        // Written to the field directly, as code that works with the detail would do, with no
        // control or focus involved.
        campo("MULTA").SetAsFloat(3);
        detalhe().Gravar(*list->Q_TituloPagar);
        EXPECT_EQ(stored(1, u"multa"_s).toDouble(), 3);
        // Unlike the save button, Gravar leaves the title in Edit and the window open, so the
        // caller can go on changing it.
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        // A refused write leaves the row in edit, as typed.
        campo("RAZAO_SOCIAL_FORNECEDOR").Clear();
        campo("MULTA").SetAsFloat(4);
        // The refusal shows its message and then throws Abort, so a caller's next steps do not run
        // as if the title had been written.
        EXPECT_THROW(detalhe().Gravar(*list->Q_TituloPagar), talix::Abort);
        EXPECT_EQ(dialogs.texts(), QStringList{u"Fornecedor inexistente ou inativo!"_s});
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_EQ(stored(1, u"multa"_s).toDouble(), 3);
        // The name has to be put back, because a null one would refuse the next save too.
        campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(u"ALFA COMERCIO"_s);
        campo("MULTA").SetAsFloat(5);

        // Saves the fine of 5 first and then starts an empty title in the same window.
        detalhe().B_Novo->click();
        EXPECT_EQ(stored(1, u"multa"_s).toDouble(), 5);
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Insert);
        auto &empresa = control<talix::ui::DBEdit>(w, "DBEdit20");
        // Both conditions are needed: an enabled edit may still be read-only.
        EXPECT_TRUE(empresa.isEnabled() && !empresa.ReadOnly());
        EXPECT_TRUE(detalhe().b_parcela->isEnabled());
        dialogs.answer(talix::ui::ModalResult::No);
        detalhe().B_Sair->click();
    });
    list->B_Altera->click();
    // The new title was abandoned with No, so the count stays at the fixture's seven.
    EXPECT_EQ(db->scalar(u"select count(*) from talix_fin.titulo_pagar"_s).toInt(), 7);
}

// Deleting asks first; a title of an entry note is refused once the list is shown.
TEST_F(PayableDetail, DeletingAsksAndFollowsTheOriginRule)
{
    statusAll();
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 3));
    // The question appears inside the click, so its answer has to be waiting.
    dialogs.answer(talix::ui::ModalResult::Yes);
    list->B_Exclui->click();
    // The origin is checked after the confirmation: a title from an entry note first brings the
    // question and then the refusal, even when the answer is Yes.
    EXPECT_EQ(dialogs.texts(), (QStringList{u"Deseja excluir registro?"_s,
                                            u"Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, "
                                            u"Contratos, Adiantamentos e Conversão por suas respectivas Telas!"_s}));
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar = 3"_s), 1);

    dialogs.clear();
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 2));
    // The earlier Yes went with the first question; this deletion asks again.
    dialogs.answer(talix::ui::ModalResult::Yes);
    list->B_Exclui->click();
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar = 2"_s), 0);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

// Leaving the entry notes behind asks first: No keeps the origin, Yes unlinks the notes at once.
TEST_F(PayableWindows, AnOriginWithoutNotesUnlinksThemOnlyWhenConfirmed)
{
    // Links title 1 to one note, giving the question something to remove.
    load("INSERT INTO \"TALIX_MAT.NOTA_ENTRADA\" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SITUACAO)"
         " VALUES (70, 700, 1, 'F');"
         "INSERT INTO \"TALIX_MAT.VENCIMENTOS_NOTA\" (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (70, 1);");
    TF_Titulo_Pagar list;  // hidden, as the bulletin keeps it: the origin may be changed
    talix::db::Query &q = *list.Q_TituloPagar;
    // A hidden list has not run its search, so the query's parameters are filled in by hand before
    // it is opened.
    for (const auto &[name, value] : {std::pair{"EMPRESA", QVariant(0)}, {"CHAVE", QVariant(1)},
                                       {"ABERTO", QVariant(u"S"_s)}, {"LIQUIDADO", QVariant(u"N"_s)},
                                       {"VENCIDO", QVariant(u"N"_s)}, {"RETORNO_PAGFOR", QVariant(0)}})
        q.ParamByName(QLatin1StringView(name))->SetValue(value);
    q.Open();
    // Counts in the database each time it is called, so a change is seen at the moment it happens.
    const auto vinculadas = [&] {
        return db->count(u"select 1 from talix_mat.vencimentos_nota where sequencial_titulo_pagar = 1"_s);
    };
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
        auto &origem = child<talix::ui::DBRadioGroup>(w, u"RG_Origem"_s);
        talix::test::focus(origem);
        // Remembered so that the test can tell whether No puts the earlier choice back.
        const int antes = origem.ItemIndex();
        ASSERT_EQ(origem.Value(), u"D"_s);
        dialogs.answer(talix::ui::ModalResult::No);
        origem.button(4)->click();  // "Previsões"
        // The click had already moved the selection, so No has to restore it as well as keep the
        // link.
        EXPECT_EQ(origem.ItemIndex(), antes);
        EXPECT_EQ(vinculadas(), 1);
        dialogs.answer(talix::ui::ModalResult::Yes);
        origem.button(4)->click();
        // Checked while the window is still open and the title unsaved. The links are gone from
        // here on, even though the title's own changes are then dropped with No.
        EXPECT_EQ(vinculadas(), 0);
        dialogs.answer(talix::ui::ModalResult::No);  // "Dados alterados...": not saved
        list.Detalhe().B_Sair->click();
    });
    // Calls the button's handler directly, as the list and its buttons are not on screen.
    list.B_AlteraClick();
    EXPECT_EQ(dialogs.texts().first(), u"As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"_s);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

} // namespace
