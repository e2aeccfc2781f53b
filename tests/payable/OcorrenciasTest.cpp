// The tab "Ocorrências" of the payable title detail and its occurrence window,
// driven as a user does: the complement each type asks for, the refusals, the
// title read again after a type that changes it, and the order of deletion.
#include "tests/payable/PayableWindows.h"

#include "framework/C_PesquisaGlobal.h"
#include "module/session/Globals.h"
#include "payable/AbaOcorrencias.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "payable/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "tests/support/UiActions.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::test::child;
using talix::ui::ModalResult;

namespace {

// Types: 2 abates the title, 3 moves its due date (both update it), 4 takes no
// complement, 5 takes the title's number, 6 is not granted to TALIX.
constexpr const char *kOccurrenceRows = R"SQL(
UPDATE "TALIX_RH.FUNCIONARIO" SET PERMITE_EXCLUIR_OCORRENCIA = 1 WHERE USERNAME = 'TALIX';
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,
    TIPO_COMPLEMENTO, COMPLEMENTO, ATUALIZA_TITULO)
  VALUES (2, 'ABATIMENTO', 'A', 'A', 'N', 1, 1), (3, 'PRORROGACAO', 'V', 'A', 'D', 1, 1),
         (4, 'OBSERVACAO', NULL, NULL, 'T', 0, 0), (5, 'NUMERO DO TITULO', 'U', NULL, 'C', 1, 0),
         (6, 'BLOQUEIO', NULL, NULL, 'T', 0, 0);
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR_USUARIO" (ID_OCORRENCIA_PAGAR, USUARIO)
  VALUES (2, 'TALIX'), (3, 'TALIX'), (4, 'TALIX'), (5, 'TALIX');
)SQL";

// Two abatements of title 1, 30,00 and then 20,00, already on the title.
constexpr const char *kTwoAbatements = R"SQL(
INSERT INTO "TALIX_FIN.HISTORICO_OCORRENCIA" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA,
    USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)
  VALUES (1, 2, 1, TODAY - 2, 'ANA', '30,00', 'Avaria na entrega', TODAY - 2 + 0.5),
         (2, 2, 1, TODAY - 1, 'ANA', '20,00', NULL, TODAY - 1 + 0.5);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 2 WHERE NAME = 'TALIX_FIN.SQ_HISTORICO_OCORRENCIA';
)SQL";

// Fixture of the occurrence tests: the list of titles stands open on the base class's database,
// and the helpers drive the windows above it. Each helper registers what to do in a window before
// the click that opens it, so calls nest: onTab opens the detail, and add runs inside its work and
// opens the occurrence window.
class Occurrences : public PayableWindows {
public:
    void SetUp() override
    {
        // The base sets the server's clock to kToday and loads the payable rows; the types and the
        // user's right to delete come on top of them.
        PayableWindows::SetUp();
        load(kOccurrenceRows);
        // Created after both loads, so that whatever the window reads when built or shown already
        // finds these rows.
        list = std::make_unique<TF_Titulo_Pagar>();
        list->show();
    }

    // Opens title 1 in the detail on the tab "Ocorrências".
    void onTab(const std::function<void(QDialog &)> &work)
    {
        // The detail opens on the list's current row. A failed ASSERT leaves only this helper, not
        // the test: work is then not run and the checks after onTab still are.
        ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
            child<QTabWidget>(detalhe, u"PageControl1"_s).setCurrentWidget(&child<QWidget>(detalhe, u"TabSheet5"_s));
            work(detalhe);
            // work may have closed the detail itself.
            if (detalhe.isVisible())
                detalhe.close();
        });
        list->B_Altera->click();
    }

    // "Adiciona", the type and complement typed, then "&Grava"; a refused occurrence is dropped.
    void add(QDialog &detalhe, const char *type, const char *complement,
             const std::function<void(QDialog &)> &look = {})
    {
        // Registered before the click at the end of this helper, which opens the window.
        driver.on(u"F_Titulo_Pagar_Detalhe_Ocorrencia"_s, [&](QDialog &w) {
            talix::test::typeOver(child<talix::ui::DBEdit>(w, u"DBEdit1"_s), QString::fromLatin1(type));
            auto &complemento = child<QLineEdit>(w, u"AdrockMaskEdit1"_s);
            // Leaving the type field lets the window act on the type before the complement is
            // touched; type 5 gets its complement this way, with nothing typed.
            talix::test::focus(complemento);
            // nullptr keeps whatever the window put in the complement.
            if (complement)
                talix::test::typeOver(complemento, QString::fromLatin1(complement));
            // click() on a button does not move the focus, so the complement is left explicitly
            // here and its exit runs before "&Grava".
            talix::test::focus(child<talix::ui::DBMemo>(w, u"DBMemo1"_s));
            // look sees the occurrence filled in but not yet saved.
            if (look)
                look(w);
            auto &janela = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(w);
            janela.B_Grava->click();
            // Still visible after "&Grava" means refused. The pending row is cancelled before the
            // window closes, so that it does not stay in the table for the next add.
            if (w.isVisible()) {
                janela.MainTable->Cancel();
                w.close();
            }
        });
        child<QToolButton>(detalhe, u"b_add_ocorrencia"_s).click();
    }

    // Takes the key of the recorded occurrence, not its type. The confirmation is not answered
    // here: a caller that expects the question queues the answer first, and a refusal that comes
    // before the question needs none.
    void remove(QDialog &detalhe, int occurrence)
    {
        ASSERT_TRUE(ocorrencias().Locate(u"ID_HISTORICO_OCORRENCIA"_s, occurrence));
        child<QToolButton>(detalhe, u"b_del_ocorrencia"_s).click();
    }

    // The tab's own query, not a copy: a Locate on it chooses the row the delete button acts on.
    talix::db::Query &ocorrencias() { return *list->Detalhe().abaOcorrencias->Q_HistoricoOcorrencia; }
    // Reads the database directly, so a check can tell what was written from what the windows
    // show.
    QVariant stored(const QString &sql) { return db->scalar(sql); }
    double abatement() { return stored(u"select abatimento from talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s).toDouble(); }

    // As a member of the derived class it is destroyed before the base's database, which the
    // window uses.
    std::unique_ptr<TF_Titulo_Pagar> list;
};

// An abatement is written with the server's day and the user, the database abates the
// title, and the detail shows the title as stored without writing it.
TEST_F(Occurrences, AnAbatementIsRecordedAndTheDetailShowsTheTitleAsStored)
{
    onTab([&](QDialog &d) {
        add(d, "2", "30,00", [&](QDialog &w) {
            auto &data = child<talix::ui::DBDateEdit>(w, u"AdrockDBDateTimeEdit1"_s);
            EXPECT_FALSE(data.isEnabled());
            EXPECT_EQ(data.Date(), kToday);
            EXPECT_EQ(child<QLabel>(w, u"DBText1"_s).text(), u"ABATIMENTO"_s);
        });
        EXPECT_EQ(list->Q_TituloPagar->FieldByName(u"ABATIMENTO"_s)->AsFloat(), 30);
        // The title was read again and put back in edit, yet nothing is pending: the 30 came from
        // the database and not from a change made in the detail.
        EXPECT_EQ(list->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_FALSE(list->Q_TituloPagar->UpdatesPending());
        EXPECT_FALSE(child<talix::ui::DBEdit>(d, u"DBEdit7"_s).isEnabled());
        EXPECT_EQ(ocorrencias().RecordCount(), 1);
    });
    // Checked after onTab has closed the detail, so it also proves that closing asked nothing
    // about unsaved changes.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(abatement(), 30);
    EXPECT_EQ(stored(u"select usuario || ' ' || to_char(data, 'DD/MM/YYYY') || ' ' || complemento"
                     u" from talix_fin.historico_ocorrencia"_s)
                  .toString(),
              u"TALIX 15/12/2026 30,00"_s);
}

// One case of the complement test: what is typed for a type and what must end up in the
// occurrence.
struct Complement {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char *name;
    const char *type;
    const char *typed;   // nullptr: nothing typed
    const char *stored;  // the occurrence's complement
};

// Occurrences is a plain fixture, so the parameter interface is added beside it.
class OccurrenceComplement : public Occurrences, public ::testing::WithParamInterface<Complement> {};

TEST_P(OccurrenceComplement, FollowsTheType)
{
    onTab([&](QDialog &d) { add(d, GetParam().type, GetParam().typed); });
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    // No where clause is needed: the test records a single occurrence.
    EXPECT_EQ(stored(u"select complemento from talix_fin.historico_ocorrencia"_s).toString(),
              QString::fromLatin1(GetParam().stored));
}

// Type 4 takes no complement and stores "."; type 5 stores the number of title 1, NF-100/1; type 3
// keeps the date as the digits typed, without separators.
INSTANTIATE_TEST_SUITE_P(
    Types, OccurrenceComplement,
    ::testing::Values(Complement{"NoComplementStoresADot", "4", nullptr, "."},
                      Complement{"TheTitlesNumber", "5", nullptr, "NF-100/1"},
                      Complement{"ADateTypedAsDigits", "3", "10012027", "10012027"}),
    [](const ::testing::TestParamInfo<Complement> &p) { return std::string(p.param.name); });

TEST_F(Occurrences, ANewDueDateIsShownAfterTheOccurrence)
{
    onTab([&](QDialog &d) {
        add(d, "3", "10012027");
        // The digits 10012027 read as day, month and year: 10, 01, 2027.
        EXPECT_EQ(list->Q_TituloPagar->FieldByName(u"DATA_VENCIMENTO"_s)->AsDateTime().date(), QDate(2027, 1, 10));
    });
}

TEST_F(Occurrences, ATypeNotGrantedOrAMissingComplementIsRefused)
{
    onTab([&](QDialog &d) {
        // Type 6 has no row for TALIX among the granted types; type 2 is granted but demands a
        // complement, and none is typed.
        add(d, "6", nullptr);
        add(d, "2", nullptr);
    });
    EXPECT_TRUE(dialogs.texts().contains(u"Operação não permitida! Usuário: \"TALIX\", não tem permissão na oocorrencia a "
                                         u"pagar: \"BLOQUEIO\".  Por favor, verifique!"_s))
        << dialogs.texts().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.texts().contains(u"Por Favor informe o Complemento!"_s));
    // Neither refusal left a row behind.
    EXPECT_EQ(stored(u"select count(*) from talix_fin.historico_ocorrencia"_s).toInt(), 0);
}

// Occurrences that change the title are taken back newest first.
TEST_F(Occurrences, TitleChangingOccurrencesAreDeletedLastInFirstOut)
{
    load(kTwoAbatements);
    // Sets the total outright to 30 + 20, before the detail reads the title.
    load("UPDATE \"TALIX_FIN.TITULO_PAGAR\" SET ABATIMENTO = 50 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    onTab([&](QDialog &d) {
        // Queued before remove, since the question comes up during its click.
        dialogs.answer(ModalResult::Yes);
        remove(d, 1);
        // Text 0 is the question, text 1 the refusal: the order is checked only after the user
        // confirms. value() gives an empty string if the second is missing, so the check fails
        // without an index error.
        EXPECT_EQ(dialogs.texts().value(1),
                  u"Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                  u"excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                  u"excluída."_s);
        EXPECT_EQ(abatement(), 50);
        // From here on only the two allowed deletions are recorded, which the exact comparison
        // after onTab relies on.
        dialogs.clear();
        dialogs.answer(ModalResult::Yes);
        // Takes back the 20,00, so 50 becomes 30. Occurrence 1 is then the newest and may go too,
        // which leaves 0.
        remove(d, 2);
        EXPECT_EQ(list->Q_TituloPagar->FieldByName(u"ABATIMENTO"_s)->AsFloat(), 30);
        dialogs.answer(ModalResult::Yes);
        remove(d, 1);
        EXPECT_EQ(list->Q_TituloPagar->FieldByName(u"ABATIMENTO"_s)->AsFloat(), 0);
    });
    EXPECT_EQ(dialogs.texts(), (QStringList{u"Deseja excluir registro?"_s, u"Deseja excluir registro?"_s}));
    EXPECT_EQ(abatement(), 0);
}

// One reason to keep an occurrence: the rows that bring it about and the one message expected.
struct DeleteRefusal {
    const char *name;
    // SQL run after the two abatements and before the detail opens.
    const char *rows;
    const char *message;
};

class OccurrenceKept : public Occurrences, public ::testing::WithParamInterface<DeleteRefusal> {};

TEST_P(OccurrenceKept, WithItsMessage)
{
    load(kTwoAbatements);
    load(GetParam().rows);
    // Occurrence 2 is the newest, so the rule on the order of deletion cannot be what refuses it.
    onTab([&](QDialog &d) { remove(d, 2); });
    // The whole list is compared: the refusal comes without the question "Deseja excluir
    // registro?" before it.
    EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(stored(u"select count(*) from talix_fin.historico_ocorrencia"_s).toInt(), 2);
}

// The 77 in the last message is the logistics occurrence's key, taken from the row inserted for
// that case.
INSTANTIATE_TEST_SUITE_P(
    Rules, OccurrenceKept,
    ::testing::Values(
        DeleteRefusal{"NoRight", "UPDATE \"TALIX_RH.FUNCIONARIO\" SET PERMITE_EXCLUIR_OCORRENCIA = 0",
                      "Usuário não possui permissão para excluir a Ocorrência !"},
        DeleteRefusal{"TypeNotGranted", "DELETE FROM \"TALIX_FIN.OCORRENCIA_PAGAR_USUARIO\" WHERE ID_OCORRENCIA_PAGAR = 2",
                      "Operação não permitida! Usuário: \"TALIX\", não tem permissão na Ocorrência à pagar.  Por favor, "
                      "verifique!"},
        DeleteRefusal{"OfALogisticsOccurrence",
                      "INSERT INTO \"TALIX_FIN.OCORRENCIA_LOGISTICA\" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_LOGISTICA) VALUES (2, 77)",
                      "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a "
                      "exclusão pela tela de Ocorrência de Logística."}),
    [](const ::testing::TestParamInfo<DeleteRefusal> &p) { return std::string(p.param.name); });

// A click on "Descrição" shows the remark; on another column nothing opens.
TEST_F(Occurrences, TheRemarkIsShownFromTheDescription)
{
    load(kTwoAbatements);
    QString shown;
    onTab([&](QDialog &d) {
        ASSERT_TRUE(ocorrencias().Locate(u"ID_HISTORICO_OCORRENCIA"_s, 1));
        auto &view = child<talix::ui::DBGrid>(d, u"DBGrid4"_s).view();
        // Clicks the first row's cell in the given column, on the viewport, which is where an item
        // view takes its mouse events.
        const auto click = [&view](int column) {
            const QModelIndex cell = view.model()->index(0, column);
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
        };
        // No handler for the remark's window is registered yet: this column must open nothing.
        click(6);
        driver.on(u"F_Titulo_Pagar_Ocorrencia"_s, [&](QDialog &w) {
            shown = static_cast<TF_Titulo_Pagar_Ocorrencia &>(w).Observacao();
            w.close();
        });
        click(4);
    });
    // Stays empty if the window never opened, so this also proves that the second click opened it.
    EXPECT_EQ(shown, u"Avaria na entrega"_s);
}

// A title being typed is written first: the occurrence refers to it.
TEST_F(Occurrences, ANewTitleIsSavedBeforeItsFirstOccurrence)
{
    // The key exists only once the title is written, so it is picked up inside the window and
    // compared after it closes.
    QVariant chave;
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &d) {
        talix::test::typeOver(child<talix::ui::DBEdit>(d, u"DBEdit2"_s), u"11"_s);
        talix::test::typeOver(child<talix::ui::DBEdit>(d, u"DBEdit1"_s), u"NF-900"_s);
        talix::test::typeOver(child<talix::ui::DBEdit>(d, u"DBEdit7"_s), u"250,00"_s);
        talix::test::typeOver(child<talix::ui::DBDateEdit>(d, u"DBDateEdit3"_s), u"05/01/2027"_s);
        // Moves the focus off the due date, so that the last value typed is taken over before the
        // tab changes.
        talix::test::focus(child<talix::ui::DBEdit>(d, u"DBEdit8"_s));
        child<QTabWidget>(d, u"PageControl1"_s).setCurrentWidget(&child<QWidget>(d, u"TabSheet5"_s));
        // The look runs before "&Grava" of the occurrence. Finding NF-900 in the database at that
        // moment shows that opening the occurrence window wrote the title, not saving the
        // occurrence.
        add(d, "4", nullptr, [&](QDialog &) {
            chave = list->Q_TituloPagar->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value();
            EXPECT_EQ(stored(u"select numero_titulo from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s
                             + chave.toString())
                          .toString(),
                      u"NF-900"_s);
            EXPECT_EQ(ocorrencias().FieldByName(u"USUARIO"_s)->AsString(), u"TALIX"_s);
        });
        d.close();
    });
    list->B_Novo->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    // Type 4 stores ".", hence the key followed by " .".
    EXPECT_EQ(stored(u"select sequencial_titulo_pagar || ' ' || complemento from talix_fin.historico_ocorrencia"_s).toString(),
              chave.toString() + u" ."_s);
}

// The search offers only the types the user may use; the choice runs the code's exit.
TEST_F(Occurrences, TheSearchOffersTheTypesTheUserMayUse)
{
    TF_PesquisaGlobal pesquisa;
    modulo::F_PesquisaGlobal = &pesquisa;
    // Declared after pesquisa, so it runs first on leaving, also after a failed ASSERT: the global
    // is cleared before the window it points to is destroyed.
    const auto semPesquisa = qScopeGuard([] { modulo::F_PesquisaGlobal = nullptr; });
    QStringList offered;
    onTab([&](QDialog &d) {
        driver.on(u"F_Titulo_Pagar_Detalhe_Ocorrencia"_s, [&](QDialog &w) {
            driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
                talix::db::Query &q = *pesquisa.Query;
                for (q.First(); !q.Eof(); q.Next())
                    offered << q.Fields(1)->AsString();
                // The loop left the query at its end; B_OK takes the current row, so type 5 is
                // located again.
                EXPECT_TRUE(q.Locate(u"Código"_s, 5));
                pesquisa.B_OK->click();
            });
            child<QToolButton>(w, u"b_ocorrencia"_s).click();
            // Filled by the choice alone: nothing was typed and no field was left by hand.
            EXPECT_EQ(child<QLineEdit>(w, u"AdrockMaskEdit1"_s).text(), u"NF-100/1"_s);
            auto &janela = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(w);
            // Nothing is to be saved here, so the row begun is cancelled before closing.
            janela.MainTable->Cancel();
            w.close();
        });
        child<QToolButton>(d, u"b_add_ocorrencia"_s).click();
    });
    // The order of the search is not under test; type 6 must be absent because it is not granted.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

} // namespace
