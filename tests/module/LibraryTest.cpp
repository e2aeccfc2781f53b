// The library driven through its exported entry points, loaded with dlopen as
// the suite's host loads it.
#include "api/TalixModule.h"
#include "module/session/U_Datamodule_Library.h"

#include "database/TalixDatabase.h"
#include "tests/support/EngineTalixDatabase.h"
#include "platform/db/DateConv.h"
#include "tests/support/BulletinRows.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PayableRows.h"
#include "tests/support/UiActions.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLibrary>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// Addresses of the library's exported functions. They are found by name and cast, so the compiler
// cannot check them against the library: a changed signature there has to be changed here too.
struct Module {
    void (*dbSync)(void *, TalixEngineHandle *, void *);
    void (*entry)(void *, unsigned char);
    void (*payables)(void *, unsigned char);
    void (*banks)(void *, unsigned char);
    void (*libExit)();
    // Lets a test replace the library's message service and modal hook and reach its data module,
    // none of which the other entry points offer.
    TalixTestHooks *hooks;
};

const Module &module()
{
    // Static, so the library is loaded at the first call and shared by the tests; what one test
    // leaves in it is cleared by LibExit, not by unloading.
    static QLibrary library(QString::fromUtf8(TALIX_MODULE_LIBRARY));
    static Module m = [] {
        if (!library.load())
            ADD_FAILURE() << library.errorString().toStdString();
        return Module{reinterpret_cast<decltype(Module::dbSync)>(library.resolve("DBSync")),
                      reinterpret_cast<decltype(Module::entry)>(library.resolve("Ex_F_BoletimDevolucaoFinanceira")),
                      reinterpret_cast<decltype(Module::payables)>(library.resolve("Ex_F_Titulo_Pagar")),
                      reinterpret_cast<decltype(Module::banks)>(library.resolve("Ex_F_Banco")),
                      reinterpret_cast<decltype(Module::libExit)>(library.resolve("LibExit")),
                      reinterpret_cast<TalixTestHooks *(*)()>(library.resolve("TalixModuleTestHooks"))()};
    }();
    return m;
}

// A host: its database on the engine under test, its session rows, and the
// library's dialogs and modal windows answered by the test.
class Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.emplace();
        // Both calls return what was installed before, which TearDown puts back so that no hook
        // points to a destroyed fixture.
        previousMessages = module().hooks->installMessageService(&dialogs);
        previousModal = module().hooks->installModalHook(&driver);
    }
    void TearDown() override
    {
        // LibExit runs first, while the database, dialogs and driver still exist; the members are
        // destroyed only after TearDown. One test has already called it by then, so a second call
        // must do no harm.
        module().libExit();
        module().hooks->installMessageService(previousMessages);
        module().hooks->installModalHook(previousModal);
    }

    // The order number decides the sequence in which the rows become parameters.
    void sessionRow(const QString &name, const QString &value, int order)
    {
        talix::database::addSessionRow(db->connection(), name, value, order);
    }
    void dbSync()
    {
        // Hands over the address of the fixture's own connection as the engine handle, so the
        // library works on the same database the test queries. The connection has to outlive the
        // library's use of it.
        module().dbSync(nullptr, reinterpret_cast<TalixEngineHandle *>(&db->connection()), nullptr);
    }
    // Null once LibExit has run. The cast assumes that the test and the library are built from the
    // same class definition.
    TDataModule_Library *dataModule() { return static_cast<TDataModule_Library *>(module().hooks->dataModule()); }
    int sessionRows()
    {
        return db->scalar(u"select count(*) from talix.talix_session"_s).toInt();
    }

    // Rows written for the file's engine, dated from `today` (TODAY - 1 is yesterday).
    void load(const char *rows, QDate today) { db->load(talix::test::datedFrom(db->day(today), rows)); }

    // Optional, so that it is created in SetUp after the engine check and not together with the
    // fixture.
    std::optional<talix::test::EngineTalixDatabase> db;
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
    void *previousMessages = nullptr;
    void *previousModal = nullptr;
};

TEST_F(Host, SessionRowsBecomeTheParametersAndTheLanguage)
{
    sessionRow(u"*BDE*USER NAME"_s, u"X"_s, 1);
    sessionRow(u"*BDE*LANGUAGE"_s, u"2"_s, 2);
    dbSync();
    ASSERT_NE(dataModule(), nullptr);
    // Both rows arrive without the *BDE* prefix and in the order of their numbers, and the table
    // is empty afterwards.
    EXPECT_EQ(dataModule()->Database1.Params(), (QStringList{u"USER NAME=X"_s, u"LANGUAGE=2"_s}));
    EXPECT_EQ(sessionRows(), 0);
    EXPECT_EQ(dataModule()->siLangDispatcher_Main.ActiveLanguage(), 2);
}

TEST_F(Host, MissingOrBadLanguageIsPortuguese)
{
    // The first round has no language row at all, the second one that is not a number. LibExit
    // does not run in between, so DBSync also has to cope with being called again.
    for (const QString &value : {QString(), u"dois"_s}) {
        if (!value.isNull())
            sessionRow(u"*BDE*LANGUAGE"_s, value, 1);
        dbSync();
        EXPECT_EQ(dataModule()->siLangDispatcher_Main.ActiveLanguage(), 1);
    }
}

// When windowOpens is false, one warning is expected in place of the list.
struct ClockCase {
    int minutes;        // server minus workstation
    bool modal;
    bool windowOpens;
};

// Host is already a test class, so only the parameter interface is added to it.
class Clock : public Host, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clock, ModalEntryChecksTheServerClock)
{
    const ClockCase &c = GetParam();
    // The server's clock is set relative to the workstation's, so the cases hold at whatever time
    // the test runs.
    db->setServerTime(talix::db::naiveNow().addSecs(c.minutes * 60));
    dbSync();
    // Optional, because the handler does not run in every case: a refused entry opens no window,
    // and an entry that is not modal shows it without the modal hook.
    driver.onOptional(u"F_BoletimDevolucaoFinanceira"_s, [](QDialog &window) { window.close(); });
    module().entry(nullptr, c.modal ? 1 : 0);
    // Only a modal entry that passes the clock check shows the list modally.
    EXPECT_EQ(driver.optionalRan().size(), c.windowOpens && c.modal ? 1 : 0);
    if (c.windowOpens) {
        EXPECT_EQ(dialogs.count(), 0);
        // The entry has returned but its window is still open, so it is looked up among the
        // top-level widgets and closed here, or it would stay for the next test.
        if (!c.modal) {
            QWidget *shown = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == u"F_BoletimDevolucaoFinanceira"_s)
                    shown = w;
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->windowTitle(), u"Devolução Financeira"_s);
            shown->close();
        }
    } else {
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, u"Data/hora do servidor é muito diferente do computador local."_s);
        EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Warning);
        EXPECT_TRUE(driver.shown().isEmpty());
    }
}

// The limit lies between 179 and 181 minutes, ahead or behind; 180 itself is left out, as the
// seconds that pass during the test could tip it. With 600 minutes the window still opens when the
// entry is not modal, because the clock is checked for modal entries only.
INSTANTIATE_TEST_SUITE_P(Table, Clock,
                         ::testing::Values(ClockCase{179, true, true}, ClockCase{-179, true, true},
                                           ClockCase{-181, true, false}, ClockCase{181, true, false},
                                           ClockCase{600, false, true}));

TEST_F(Host, LibExitReleasesEverything)
{
    dbSync();
    ASSERT_NE(dataModule(), nullptr);
    // The lookup dialogs wait for their first user (the settlement test meets one).
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName().startsWith(u"F_PesquisaGlobal"_s)) << w->objectName().toStdString();
    module().libExit();
    EXPECT_EQ(dataModule(), nullptr);
    // Windows the library created without a parent stay in this list until they are deleted, so
    // one that LibExit forgot would be found here by its name.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        EXPECT_NE(w->objectName(), u"F_Erro"_s);
        EXPECT_FALSE(w->objectName().startsWith(u"F_PesquisaGlobal"_s)) << w->objectName().toStdString();
    }
}

// The library's windows are reached by their controls' names and Qt's own types only:
// the library has its own copy of every class of the module.
template <class T>
T &named(QWidget &in, const char *name)
{
    return talix::test::child<T>(in, QString::fromLatin1(name));
}

// Types over an edit and leaves it, so its exit check runs.
void typeInto(QLineEdit &edit, const QString &text)
{
    talix::test::typeOver(edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
}

// The named grid is a frame around the real table view, which is what holds the model. A missing
// view throws with the grid's name, so the failure says where it was.
QTableView &table(QWidget &window, const char *grid)
{
    auto *view = named<QWidget>(window, grid).findChild<QTableView *>();
    if (!view)
        throw std::runtime_error(std::string("no table in ") + grid);
    return *view;
}

int rows(QWidget &window, const char *grid) { return table(window, grid).model()->rowCount(); }

// Compares the displayed text of whole cells, so an amount has to be given as the grid writes it:
// 107,50 with a comma and two decimals.
bool showsText(QWidget &window, const char *grid, const QString &text)
{
    const QAbstractItemModel &m = *table(window, grid).model();
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.index(r, c).data().toString() == text)
                return true;
    return false;
}

TEST_F(Host, ABulletinSettledFromTheListToZero)
{
    // Taken once, so the loaded rows and the dates typed below agree even if midnight passes
    // during the test.
    const QDate today = QDate::currentDate();
    load(talix::test::kBulletinRows, today);
    auto scalar = [this](const QString &oracle) { return db->scalar(oracle); };
    // Today's bulletin 1 of "Bom Preço", nothing settled yet: 107,50 to give back.
    const QString bulletin = QString::number(talix::test::bulletin::kOpen);
    const QString amount = u"107,50"_s;
    sessionRow(u"*BDE*USER NAME"_s, u"TALIX"_s, 1);
    sessionRow(u"*BDE*DEFAULT COMPANY"_s, u"1"_s, 2);
    dbSync();

    // No count can be -1, so a handler that never ran shows up in the checks at the end.
    int pendingBefore = -1, pendingAfter = -1, discountsBefore = -1, discountsAfter = -1;
    bool detailShowsIt = false;
    bool closedShowsIt = false;
    // The handlers are nested as the windows are. A click that opens a modal window returns only
    // when that window has closed, so the handler for the inner window must be registered before
    // the click, and the lines after the click already see its result.
    driver.on(u"F_BoletimDevolucaoFinanceira"_s, [&](QDialog &list) {
        talix::test::showActive(list);
        driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &lookup) {
            talix::test::showActive(lookup);
            auto &search = named<QLineEdit>(lookup, "Word_Search");
            search.setText(u"Bom Preço"_s);
            named<QToolButton>(lookup, "B_Localiza").click();  // one customer's name holds it: it comes back
        });
        named<QToolButton>(list, "btnCliente").click();
        const QString day = today.toString(u"dd/MM/yyyy"_s);
        // Both limits are today, so bulletins of other days do not count among the pending ones.
        typeInto(named<QLineEdit>(list, "dtInicial"), day);
        typeInto(named<QLineEdit>(list, "dtFinal"), day);
        pendingBefore = rows(list, "cxGrid1DBTableView1");
        // The bulletin's row: the grid follows the list's current row.
        QTableView &grid = table(list, "cxGrid1DBTableView1");
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            for (int c = 0; c < grid.model()->columnCount(); ++c)
                if (grid.model()->index(r, c).data().toString() == bulletin)
                    grid.setCurrentIndex(grid.model()->index(r, c));
        driver.on(u"F_BoletimDevolucaoFinanceiraDetalhe"_s, [&](QDialog &detail) {
            talix::test::showActive(detail);
            discountsBefore = rows(detail, "cxGrid1DBTableView1");
            driver.on(u"F_BoletimDevolucaoFinanceiraDetalheInstrucao"_s, [&](QDialog &window) {
                talix::test::showActive(window);
                // Leaving the edit looks up the code and fills in the description, so the
                // instruction is known before an amount is added to it.
                typeInto(named<QLineEdit>(window, "Edit_Instrucao"), u"4"_s);
                EXPECT_EQ(named<QLabel>(window, "Lb_Instrucao").text(), u"CONCESSÃO DE ABATIMENTO - DEVOLUÇÃO"_s);
                driver.on(u"F_BoletimDevolucaoFinanceiraInstrucaoDetalhe"_s, [&](QDialog &dialog) {
                    talix::test::showActive(dialog);
                    typeInto(named<QLineEdit>(dialog, "edtValor"), amount);
                    named<QToolButton>(dialog, "SpeedButton2").click();
                });
                named<QToolButton>(window, "b_adiciona").click();
                // The single entry covers the whole debt: the total is 107,50 and the balance
                // 107,50 - 107,50 = 0,00. Both are read before B_Grava is clicked, while the
                // window is still in use.
                EXPECT_EQ(named<QLabel>(window, "Label10").text(), amount);
                EXPECT_EQ(named<QLineEdit>(window, "edt_saldo").text(), u"0,00"_s);
                named<QToolButton>(window, "B_Grava").click();
            });
            named<QToolButton>(detail, "b_add").click();
            // Read again after the instruction window has closed: the count goes from 0 to 1 only
            // if the detail reloaded its rows.
            discountsAfter = rows(detail, "cxGrid1DBTableView1");
            detailShowsIt = showsText(detail, "cxGrid1DBTableView1", amount);
            named<QToolButton>(detail, "B_Sair").click();
        });
        named<QToolButton>(list, "B_Detalhes").click();
        pendingAfter = rows(list, "cxGrid1DBTableView1");
        // The buttons are told apart by their caption. Choosing Fechada reloads the list with the
        // closed bulletins, where the settled one must now be.
        for (QRadioButton *b : named<QWidget>(list, "rgSituacao").findChildren<QRadioButton *>())
            if (b->text() == u"Fechada"_s)
                b->click();
        closedShowsIt = showsText(list, "cxGrid1DBTableView1", bulletin);
        list.close();
    });
    // Returns only after the handler has closed the list, so the variables it filled by reference
    // are final below.
    module().entry(nullptr, 1);

    EXPECT_EQ(dialogs.last().text, u"Operação confirmada !"_s);
    // The one discount of the bulletin, its amount in the shortest decimal form.
    EXPECT_EQ(scalar(u"select count(*) from talix_fin.instrucao_titulo where id_boletim_ocorrencia_dev = "_s + bulletin)
                  .toInt(),
              1);
    EXPECT_EQ(scalar(u"select complemento from talix_fin.instrucao_titulo where id_boletim_ocorrencia_dev = "_s
                     + bulletin).toString(),
              u"107,5"_s);
    // The balance comes from the database's own routine, which checks the saved rows independently
    // of what the windows displayed.
    EXPECT_EQ(scalar(u"select talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo("_s + bulletin + u", 'D') from dual"_s)
                  .toDouble(),
              0.0);
    // Customer 1's pending bulletins of today: 1 and 6, then 6 alone.
    EXPECT_EQ(pendingBefore, 2);
    EXPECT_EQ(pendingAfter, 1);
    EXPECT_EQ(discountsBefore, 0);
    EXPECT_EQ(discountsAfter, 1);
    EXPECT_TRUE(detailShowsIt) << amount.toStdString();
    EXPECT_TRUE(closedShowsIt);
}

// The payable list on its own: find an overdue title, give it a fine, save;
// the search again shows the updated value, and the database holds the fine.
TEST_F(Host, APayableTitleFoundChangedAndSaved)
{
    const QDate today = QDate::currentDate();
    load(talix::test::kPayableRows, today);
    auto scalar = [this](const QString &oracle) { return db->scalar(oracle); };
    sessionRow(u"*BDE*USER NAME"_s, u"TALIX"_s, 1);
    sessionRow(u"*BDE*DEFAULT COMPANY"_s, u"1"_s, 2);
    dbSync();

    int found = -1;
    bool updatedShown = false;
    driver.on(u"F_Titulo_Pagar"_s, [&](QDialog &list) {
        talix::test::showActive(list);
        named<QCheckBox>(list, "CheckBox3").setChecked(true);  // overdue ones too
        talix::test::typeOver(named<QLineEdit>(list, "Word_Search"), u"100/2"_s);
        // F9 inside the search field starts the search; further down the button B_Pesquisa does
        // the same, so both ways are covered.
        QTest::keyClick(&named<QLineEdit>(list, "Word_Search"), Qt::Key_F9);
        found = rows(list, "DBGrid1");
        // B_Altera opens the title of the current row, so the row has to be chosen before that
        // click.
        table(list, "DBGrid1").setCurrentIndex(table(list, "DBGrid1").model()->index(0, 0));
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detail) {
            talix::test::showActive(detail);
            // The fine is typed with a decimal comma and must reach the table as the number 7.5.
            typeInto(named<QLineEdit>(detail, "DBEdit8"), u"7,5"_s);
            named<QToolButton>(detail, "B_Grava").click();
        });
        named<QToolButton>(list, "B_Altera").click();
        // The search is run again so that the value comes from the database and not from rows read
        // before the change.
        named<QToolButton>(list, "B_Pesquisa").click();
        updatedShown = showsText(list, "DBGrid1", u"207,50"_s);  // 200 plus the fine, no daily interest
        list.close();
    });
    module().payables(nullptr, 1);

    // Saving is expected to raise no message at all; if one appears, its text goes into the
    // failure output.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(updatedShown);
    EXPECT_EQ(scalar(u"select multa from talix_fin.titulo_pagar where sequencial_titulo_pagar = 2"_s).toDouble(), 7.5);
}

// The bank registry on its own: a barcode type with two layout rows added to a
// bank and saved reaches the database.
TEST_F(Host, ABarcodeTypeWithItsLayoutAddedFromTheBankRegistry)
{
    db->load(u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX');"
             u"INSERT INTO \"TALIX_FIN.BANCO\" (CODIGO_BANCO, NOME) VALUES (237, 'BANCO BRADESCO S.A.')"_s);
    sessionRow(u"*BDE*USER NAME"_s, u"TALIX"_s, 1);
    // Only the user was given as a session row: unlike the bulletin and payable tests, this one
    // sets no DEFAULT COMPANY.
    dbSync();
    // Prepares the answer for the next layout window and must be called before the click that
    // opens it. The three texts are captured by value, because the handler runs after this
    // function has returned and references to its parameters would no longer be valid.
    const auto layoutRow = [&](const QString &campo, const QString &posicao, const QString &tamanho) {
        driver.on(u"F_Config_Boleto"_s, [&, campo, posicao, tamanho](QDialog &r) {
            talix::test::showActive(r);
            talix::test::typeOver(named<QLineEdit>(r, "DBEdit2"), campo);
            talix::test::typeOver(named<QLineEdit>(r, "DBEdit4"), posicao);
            talix::test::typeOver(named<QLineEdit>(r, "DBEdit5"), tamanho);
            named<QToolButton>(r, "B_Grava").click();
        });
    };
    driver.on(u"F_Banco"_s, [&](QDialog &list) {
        talix::test::showActive(list);
        ASSERT_EQ(rows(list, "DBGrid1"), 1);
        table(list, "DBGrid1").setCurrentIndex(table(list, "DBGrid1").model()->index(0, 0));
        driver.on(u"F_Banco_Detalhe"_s, [&](QDialog &detail) {
            talix::test::showActive(detail);
            driver.on(u"F_TipoCodBar"_s, [&](QDialog &type) {
                talix::test::showActive(type);
                talix::test::typeOver(named<QLineEdit>(type, "dbDescricaoTipo"), u"BOLETO BRADESCO"_s);
                layoutRow(u"NOSSO_NUMERO"_s, u"20"_s, u"11"_s);
                // Opens the layout window, which the handler just registered fills in and saves;
                // the second row needs a new handler with its own values.
                named<QToolButton>(type, "b_adiciona").click();
                layoutRow(u"VALOR_DOCUMENTO"_s, u"10"_s, u"10"_s);
                named<QToolButton>(type, "b_adiciona").click();
                named<QToolButton>(type, "B_Grava").click();
            });
            // Opens the barcode type window. The detail has a button of the same name as that
            // window, so the search starts from the window passed in.
            named<QToolButton>(detail, "b_adiciona").click();
            // Saving goes from the inside out: each layout row, then the type, then the bank. The
            // queries below look only at the outcome after this last step.
            named<QToolButton>(detail, "B_Grava").click();
        });
        named<QToolButton>(list, "B_Altera").click();
        list.close();
    });
    module().banks(nullptr, 1);

    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(db->scalar(u"SELECT DESCRICAO FROM TALIX_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237"_s).toString(),
              u"BOLETO BRADESCO"_s);
    // The order numbers 1 and 2 were never typed, so they must follow the order of adding. Each
    // row is read as order, field, position and size: "1 NOSSO_NUMERO 20 11" is position 20 with
    // size 11. The join shows that the rows hang on the type of bank 237.
    EXPECT_EQ(db->texts(u"SELECT C.ORDEM || ' ' || C.NOME_CAMPO || ' ' || C.POSICAO || ' ' || C.TAMANHO"
                        u" FROM TALIX_FIN.CONFIG_BOLETO C JOIN TALIX_FIN.TIPO_CODBAR T"
                        u" ON T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR WHERE T.CODIGO_BANCO = 237 ORDER BY C.ORDEM"_s),
              (QStringList{u"1 NOSSO_NUMERO 20 11"_s, u"2 VALOR_DOCUMENTO 10 10"_s}));
}

} // namespace
