/*
 * Drives the record windows of generations 2 and 5 through edit, insert, look and delete on a bank
 * table, and compares what they leave in the database, in the cached query and in the questions
 * asked. A small window derived from either generation is bound to a data source over the
 * fixture's query. A test queues a script with the modal driver, calls one of the window's record
 * methods, and checks the outcome once that call has returned. The query caches its updates, so a
 * change reaches the table just when the window applies it. Saved values are therefore read back
 * with a separate statement.
 */
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"

#include "platform/Errors.h"
#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "tests/support/UiActions.h"
#include "platform/db/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <type_traits>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// Anything other than TF_DetailGrid2 counts as 5, so a third window type would need a case of its
// own here.
template <class Window>
constexpr int generation = std::is_same_v<Window, TF_DetailGrid2> ? 2 : 5;

// A bank record window: code and name, the name checked on exit.
template <class Base>
class BankDetail : public Base {
public:
    explicit BankDetail(talix::db::DataSource &source)
    {
        // Scripts are registered under this name, so it must match the one given to the driver.
        this->setObjectName(u"F_BankDetail"_s);
        auto *layout = new QVBoxLayout(this->ClientArea());
        code = new talix::ui::DBEdit(this->ClientArea());
        code->SetDataSource(&source);
        code->SetDataField(u"CODIGO_BANCO"_s);
        name = new talix::ui::DBEdit(this->ClientArea());
        name->SetDataSource(&source);
        name->SetDataField(u"NOME"_s);
        // Counts how often the exit check runs, so a test can tell a skipped check from a doubled
        // one.
        name->OnExit = [this](QObject *) { ++exitChecks; };
        grid = new talix::ui::DBGrid(this->ClientArea());
        // Both grids start writable, so that a later read-only state can come just from the
        // session.
        grid->SetReadOnly(false);
        view = new talix::ui::DBGrid(this->ClientArea());  // one of the toolkit's views
        view->SetKind(talix::ui::GridKind::TableView);
        view->SetReadOnly(false);
        search = new QToolButton(this->ClientArea());  // the search button beside the code
        addRow = new QToolButton(this->ClientArea());  // a sub-record grid's add button
        layout->addWidget(code);
        layout->addWidget(search);
        layout->addWidget(name);
        layout->addWidget(addRow);
        layout->addWidget(grid);
        this->FirstTabField = code;
    }
    talix::ui::DBEdit *code;
    talix::ui::DBEdit *name;
    talix::ui::DBGrid *grid;
    talix::ui::DBGrid *view;
    QToolButton *search;
    QToolButton *addRow;
    int exitChecks = 0;
};

template <class Window>
class DetailGridTest : public ::testing::Test {
protected:
    // The order matters: rows first, then the SQL and the update object, and the query is opened
    // last. Sorted by code, it opens on bank 1, the row that tests edit when they do not move
    // elsewhere.
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // Rows are loaded by the quoted dotted table names, whereas the statements below use
        // schema and table. VISITANTE is denied insert, update and delete, which makes its
        // sessions read-only.
        db.load(u"INSERT INTO \"TALIX_FIN.BANCO\" (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil'), (341, 'Itaú');"
                u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'VISITANTE');"
                u"INSERT INTO \"TALIX.USUARIO_PERMISSAO\" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('VISITANTE', 1, 1, 1)"_s);
        banks.SQL().Add(u"select codigo_banco, nome from talix_fin.banco order by codigo_banco"_s);
        banks.SetCachedUpdates(true);
        // The old_ parameter carries the key as it was read. When code 1 is typed over with 341,
        // the statement still looks for 1, and the clash comes from the new value.
        update.ModifySQL().Add(u"update talix_fin.banco set codigo_banco = :codigo_banco, nome = :nome where codigo_banco = :old_codigo_banco"_s);
        update.InsertSQL().Add(u"insert into talix_fin.banco (codigo_banco, nome) values (:codigo_banco, :nome)"_s);
        update.DeleteSQL().Add(u"delete talix_fin.banco where codigo_banco = :old_codigo_banco"_s);
        banks.SetUpdateObject(&update);
        banks.Open();
    }
    // Asks the database and not the cached query, so an unsaved change does not show. A code
    // without a row gives an empty string, which the delete tests rely on.
    QString bankName(int code)
    {
        return db.scalar(u"select nome from talix_fin.banco where codigo_banco = "_s + QString::number(code)).toString();
    }
    // Declared first and so destroyed last, after the query and the other members declared below
    // it.
    talix::test::EngineTalixDatabase db;
    talix::db::Query banks{nullptr};
    talix::db::UpdateSQL update;
    talix::db::DataSource source{nullptr, &banks};
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
};

// ---- the edit cycle both generations share

template <class Window>
class DetailGrid : public DetailGridTest<Window> {};

// Puts Gen2 or Gen5 in the test names in place of a bare index.
struct GenerationName {
    template <class Window>
    static std::string GetName(int) { return generation<Window> == 2 ? "Gen2" : "Gen5"; }
};
using Generations = ::testing::Types<TF_DetailGrid2, TF_DetailGrid5>;
TYPED_TEST_SUITE(DetailGrid, Generations, GenerationName);

TYPED_TEST(DetailGrid, CtrlSInAnEditRunsItsExitCheckOnceAndSaves)
{
    BankDetail<TypeParam> detail(this->source);
    // The script runs while AlteraRegistro is still on the stack, so capturing the test's locals
    // by reference is sound.
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        talix::test::showActive(w);
        talix::test::typeOver(*detail.name, u"Banco do Brasil S.A."_s);
        // The shortcut fires with the focus still in the edit, so the typed text has to be taken
        // over without the field being left.
        QTest::keyClick(detail.name, Qt::Key_S, Qt::ControlModifier);
    });
    detail.AlteraRegistro(this->banks);
    // One run in total: saving by shortcut performs the check, and the closing that follows does
    // not repeat it.
    EXPECT_EQ(detail.exitChecks, 1);
    EXPECT_EQ(this->bankName(1), u"Banco do Brasil S.A."_s);
    EXPECT_FALSE(this->banks.UpdatesPending());
    EXPECT_EQ(this->dialogs.count(), 0);
}

TYPED_TEST(DetailGrid, AFailedSaveRollsBackAndKeepsTheTypedRowInEdit)
{
    BankDetail<TypeParam> detail(this->source);
    bool openAfterFailure = false;
    QString typed;
    talix::db::DataSetState state{};
    talix::test::CollectedErrors collected;
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        talix::test::typeOver(*detail.code, u"341"_s);  // the key of another bank
        detail.B_Grava->click();
        // These three values are taken inside the script because the exit below discards the row
        // and changes them.
        openAfterFailure = w.isVisible();
        typed = this->banks.FieldByName(u"CODIGO_BANCO"_s)->AsString();
        state = this->banks.State();
        // The failed save leaves the row changed, so the exit asks; No is queued to let the window
        // close without a second attempt.
        this->dialogs.answer(ModalResult::No);
        detail.B_Sair->click();
    });
    detail.AlteraRegistro(this->banks);
    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(typed, u"341"_s);
    EXPECT_EQ(state, talix::db::DataSetState::Edit);
    ASSERT_EQ(collected.errors.size(), 1);
    // The wording belongs to the database engine, so the test looks for one word in either letter
    // case.
    EXPECT_TRUE(collected.errors[0].contains(u"unique"_s, Qt::CaseInsensitive));
    // A transaction left open by the failed save would show here.
    EXPECT_FALSE(this->db.database.InTransaction());
    EXPECT_EQ(this->bankName(1), u"Banco do Brasil"_s);
    EXPECT_EQ(this->dialogs.last().text, u"Dados alterados. Deseja gravar o registro?"_s);
    EXPECT_FALSE(this->banks.UpdatesPending());  // No dropped the change
}

TYPED_TEST(DetailGrid, ClosingAnUntouchedNewRowAsksNothing)
{
    BankDetail<TypeParam> detail(this->source);
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &) { detail.B_Sair->click(); });
    detail.NovoRegistro(this->banks);
    EXPECT_EQ(this->dialogs.count(), 0);
    // The two loaded banks are all that remain: the blank row was cancelled, not posted.
    EXPECT_EQ(this->banks.RecordCount(), 2);
    EXPECT_EQ(this->banks.State(), talix::db::DataSetState::Browse);
}

TYPED_TEST(DetailGrid, OnlyGeneration2CanBeResized)
{
    BankDetail<TypeParam> detail(this->source);
    bool fixed = false;
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        // A window cannot be resized when its smallest and largest sizes are equal. This is read
        // while it is shown, as the test looks at the open window.
        fixed = w.minimumSize() == w.maximumSize();
        detail.B_Sair->click();
    });
    detail.AlteraRegistro(this->banks);
    EXPECT_EQ(fixed, generation<TypeParam> == 5);
}

// Esc right after typing, the text not yet in its field: the change is not lost unasked.
TYPED_TEST(DetailGrid, EscWithTheTypedTextStillInTheEditAsksAndSavesIt)
{
    BankDetail<TypeParam> detail(this->source);
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        talix::test::showActive(w);
        talix::test::typeOver(*detail.name, u"Banco do Brasil S.A."_s);
        this->dialogs.answer(ModalResult::Yes);
        QTest::keyClick(detail.name, Qt::Key_Escape);
    });
    detail.AlteraRegistro(this->banks);
    // Stops the test here if nothing was asked, since the next line reads the last recorded
    // dialog.
    ASSERT_EQ(this->dialogs.count(), 1);
    EXPECT_EQ(this->dialogs.last().text, u"Dados alterados. Deseja gravar o registro?"_s);
    // Esc, the question and the save together run the exit check once, not once for each step.
    EXPECT_EQ(detail.exitChecks, 1);
    EXPECT_EQ(this->bankName(1), u"Banco do Brasil S.A."_s);
}

// Runs three sessions on one window object, two read-only and one with full rights. The session
// user changes between them, so rights have to be taken up at each opening and not just when the
// window is built. The middle session matters because a window that stored its controls' states
// again while they were already disabled would later restore the disabled ones.
TYPED_TEST(DetailGrid, ReadOnlySessionsDisableAllButTheExitAndNewGivesEverythingBack)
{
    this->db.setSessionUser(u"VISITANTE"_s);
    BankDetail<TypeParam> detail(this->source);
    detail.B_Novo->setEnabled(false);  // a state of its own before any read-only session
    // Shared by both read-only sessions, so the second is held to exactly the same state as the
    // first.
    auto lookAndLeave = [&](QDialog &) {
        EXPECT_FALSE(detail.B_Grava->isEnabled());
        EXPECT_FALSE(detail.Grava1->isEnabled());
        EXPECT_TRUE(detail.B_Sair->isEnabled());
        EXPECT_TRUE(detail.Sair1->isEnabled());
        EXPECT_TRUE(detail.grid->ReadOnly());
        EXPECT_FALSE(detail.view->ReadOnly());  // the read-only mode names the plain grid only
        EXPECT_FALSE(detail.search->isEnabled());
        EXPECT_FALSE(detail.addRow->isEnabled());
        detail.B_Sair->click();
    };
    // Two registrations under one name serve the two openings below.
    this->driver.on(u"F_BankDetail"_s, lookAndLeave).on(u"F_BankDetail"_s, lookAndLeave);
    detail.AlteraRegistro(this->banks);
    detail.AlteraRegistro(this->banks);  // a second read-only session in a row
    EXPECT_EQ(this->dialogs.count(), 0);  // closing asks nothing

    this->db.setSessionUser(u"TALIX"_s);
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &) {
        EXPECT_TRUE(detail.B_Grava->isEnabled());
        EXPECT_TRUE(detail.Grava1->isEnabled());
        EXPECT_FALSE(detail.B_Novo->isEnabled());  // as it was before the first read-only session
        EXPECT_FALSE(detail.grid->ReadOnly());
        EXPECT_TRUE(detail.search->isEnabled());
        EXPECT_TRUE(detail.addRow->isEnabled());
        detail.B_Sair->click();
    });
    detail.NovoRegistro(this->banks);
}

// A look at a row offers no saving; generation 2 enables the four save controls
// afterwards, generation 5 gives each its former state back.
TYPED_TEST(DetailGrid, ALookAtARowOffersNoSaving)
{
    BankDetail<TypeParam> detail(this->source);
    // This is the control that tells the generations apart: disabled beforehand, it ends enabled
    // in generation 2 and disabled again in generation 5.
    detail.B_Novo->setEnabled(false);
    this->driver.on(u"F_BankDetail"_s, [&](QDialog &) {
        EXPECT_FALSE(detail.B_Grava->isEnabled());
        EXPECT_FALSE(detail.Grava1->isEnabled());
        EXPECT_FALSE(detail.Novo1->isEnabled());
        detail.B_Sair->click();
    });
    detail.ConsultaRegistro(this->banks);
    // Checked after the call has returned, so this is the state left behind for the next opening.
    EXPECT_TRUE(detail.B_Grava->isEnabled());
    EXPECT_TRUE(detail.Novo1->isEnabled());
    EXPECT_EQ(detail.B_Novo->isEnabled(), generation<TypeParam> == 2);
}

// ---- generation 2

using DetailGrid2 = DetailGridTest<TF_DetailGrid2>;

TEST_F(DetailGrid2, DeleteAlwaysAsks)
{
    BankDetail<TF_DetailGrid2> detail(source);
    // The query opened on bank 1, so the row to delete has to be made current first.
    banks.Locate(u"CODIGO_BANCO"_s, 341);
    dialogs.answer(ModalResult::No);
    detail.ExcluiRegistro(banks);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text, u"Deseja excluir registro?"_s);
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Confirmation);
    EXPECT_EQ(dialogs.last().buttons, talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No);
    // The answer was No, so the row is still in the table and the second call finds it current.
    EXPECT_EQ(bankName(341), u"Itaú"_s);

    dialogs.answer(ModalResult::Yes);
    detail.ExcluiRegistro(banks);
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_TRUE(bankName(341).isEmpty());
    EXPECT_EQ(bankName(1), u"Banco do Brasil"_s);
    EXPECT_FALSE(banks.UpdatesPending());
}

// A derived window that sets up its rows and checks them before saving.
class CheckedBankDetail : public BankDetail<TF_DetailGrid2> {
public:
    using BankDetail::BankDetail;
    // The base runs first to put the query on a new row; the name is then set on that row and not
    // on the one before it.
    void Novo() override
    {
        BankDetail::Novo();
        banks().FieldByName(u"NOME"_s)->SetAsString(u"Novo banco"_s);
        ++novos;
    }
    void Grava() override
    {
        // Counted before the check, so refused attempts count too.
        ++gravacoes;
        // Moves the text still in the edit into its field. Without it, a code just typed would
        // look null to the test below and be refused.
        ExecutaOnExit();  // the code being typed counts
        if (banks().FieldByName(u"CODIGO_BANCO"_s)->IsNull())
            throw talix::Error(u"Informe o código"_s);
        BankDetail::Grava();
    }
    int novos = 0;
    int gravacoes = 0;

private:
    talix::db::Query &banks() { return *MainTable; }
};

TEST_F(DetailGrid2, TheBaseSavesAndInsertsThroughTheDerivedWindow)
{
    CheckedBankDetail detail(source);
    talix::test::CollectedErrors collected;
    bool openAfterRefusal = false;
    driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        detail.B_Grava->click();  // no code yet: the derived check refuses
        openAfterRefusal = w.isVisible();
        // The refused row is still in edit, so the code is typed into it and no new row is needed.
        talix::test::typeOver(*detail.code, u"100"_s);
        detail.B_Novo->click();  // saves bank 100, then the derived window's new row
        talix::test::typeOver(*detail.code, u"200"_s);
        dialogs.answer(ModalResult::Yes);
        detail.B_Sair->click();  // Yes: saves bank 200
    });
    detail.NovoRegistro(banks);
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_EQ(collected.errors[0], u"Informe o código"_s);
    // One refused call, one from the new button for bank 100 and one from the exit for bank 200.
    EXPECT_EQ(detail.gravacoes, 3);
    // Once when the window opened on a new row and once for the new button.
    EXPECT_EQ(detail.novos, 2);
    // Both names come from the derived Novo, as no test step typed one.
    EXPECT_EQ(bankName(100), u"Novo banco"_s);
    EXPECT_EQ(bankName(200), u"Novo banco"_s);
    // The new button saved bank 100 without asking; the question came from the exit alone.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text, u"Dados alterados. Deseja gravar o registro?"_s);
}

// ---- generation 5

using DetailGrid5 = DetailGridTest<TF_DetailGrid5>;

TEST_F(DetailGrid5, DeleteWithoutAskingWhenTold)
{
    BankDetail<TF_DetailGrid5> detail(source);
    banks.Locate(u"CODIGO_BANCO"_s, 341);
    // With false as second argument the row goes without a question, which is why no answer has
    // been queued.
    detail.ExcluiRegistro(banks, false, ModalResult::Yes);
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(bankName(341).isEmpty());
    banks.First();
    dialogs.answer(ModalResult::No);
    // With true the user's No decides, although the same Yes is passed as the third argument.
    detail.ExcluiRegistro(banks, true, ModalResult::Yes);
    EXPECT_EQ(dialogs.last().text, u"Deseja excluir registro?"_s);
    EXPECT_EQ(bankName(1), u"Banco do Brasil"_s);
}

// Generation 5's Novo and Grava are its own: a derived window's same-named
// functions are not what the buttons run.
TEST_F(DetailGrid5, TheButtonsSaveWithTheBasesOwnGrava)
{
    struct OwnGrava : BankDetail<TF_DetailGrid5> {
        using BankDetail::BankDetail;
        // Hides the base's function without overriding it, so a call made inside the base does not
        // arrive here.
        void Grava() { ++gravacoes; }
        int gravacoes = 0;
    } detail(source);
    driver.on(u"F_BankDetail"_s, [&](QDialog &) {
        talix::test::typeOver(*detail.name, u"Banco do Brasil S.A."_s);
        detail.B_Grava->click();
    });
    detail.AlteraRegistro(banks);
    // Zero calls together with the saved name below show that the button did save, through the
    // base's function.
    EXPECT_EQ(detail.gravacoes, 0);
    EXPECT_EQ(bankName(1), u"Banco do Brasil S.A."_s);
}

} // namespace
