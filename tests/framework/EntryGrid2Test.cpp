/*
 * Exercises a generation-2 list window over a client table: rights, sorting by title, the filter
 * dialog, reading a row again and printing. Sorting and filtering both work by rewriting the SQL
 * text of the list's query, so the tests compare that text as well as the rows it returns. The
 * filter dialog is driven from a script that runs while the click on the filter button is still in
 * progress, and the recorder answers its prompts. The window keeps the last condition, sort and
 * code-given condition, and the next filter starts from them. The rewriting must preserve the
 * query's own parameter and must be undone when a condition fails.
 */
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/U_Listagem.h"
#include "framework/U_Preview.h"

#include "platform/db/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/PdfText.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::test::child;

namespace {

// A generation-2 list of clients, with a parameter of its own and a date column.
class ClientList : public TF_EntryGrid2 {
public:
    ClientList()
    {
        setObjectName(u"F_ClientList2"_s);
        clients.setObjectName(u"Q_Clientes"_s);
        // Qt deletes child objects with their parent, but the query is a member: members are
        // destroyed before the QObject base, and it leaves the parent's list then, so it is not
        // deleted twice.
        clients.setParent(this);
        // The date is 01/12/2026 plus the client's code in days, so client 1 has 02/12/2026,
        // client 3 has 04/12/2026 and client 4 has 05/12/2026.
        clients.SQL().SetLines({u"select codigo_cliente, razao_social,"_s,
                                u"       to_date('01/12/2026', 'DD/MM/YYYY') + codigo_cliente DATA_CADASTRO"_s,
                                u"  from talix_fin.cliente where codigo_cliente > :minimo"_s});
        // The date is computed in the SELECT and has no table column behind it to give it a type,
        // so the type is stated here; the filter writes its values by field type.
        clients.DeclareField(u"DATA_CADASTRO"_s, talix::db::FieldType::DateTime);
        // All codes loaded by the fixture are above 0, so the parameter excludes nothing. It is
        // there to show that its value survives the rewriting of the SQL.
        clients.ParamByName(u"minimo"_s)->SetAsInteger(0);
        clients.SetCachedUpdates(true);
        clients.SetUpdateObject(&update);
        update.ModifySQL().Add(u"update talix_fin.cliente set razao_social = :razao_social where codigo_cliente = :old_codigo_cliente"_s);
        MainTable = &clients;
        Grid = new talix::ui::DBGrid(ClientArea());
        Grid->SetDataSource(&source);
        Grid->addColumn(u"colCodigo"_s, u"Código"_s, u"CODIGO_CLIENTE"_s, 60);
        Grid->addColumn(u"colRazao"_s, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 300);
        (new QVBoxLayout(ClientArea()))->addWidget(Grid);
    }
    // The base runs first so that this title is the one that stays; the printed list takes its
    // name from it.
    void Retranslate() override
    {
        TF_EntryGrid2::Retranslate();
        setWindowTitle(u"Clientes"_s);
    }
    // Gives the names in the query's current row order, so one comparison checks both the filter
    // and the sort.
    QStringList names() { return talix::test::columnTexts(clients, u"RAZAO_SOCIAL"_s); }

    talix::db::Query clients{nullptr};
    talix::db::UpdateSQL update;
    talix::db::DataSource source{nullptr, &clients};
};

class EntryGrid2 : public ::testing::Test {
protected:
    // The rows go in out of code and name order, so a sorted result cannot come about by chance.
    // CONSULTA is denied insert and update but may delete. Showing the list comes last, once its
    // rows and users exist.
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.load(u"INSERT INTO \"TALIX_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES"
                u" (3, 'Casa do Sabor'), (1, 'Bom Preço'), (2, 'Atacadão'), (4, 'Pão d''Ouro');"
                u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'CONSULTA');"
                u"INSERT INTO \"TALIX.USUARIO_PERMISSAO\" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('CONSULTA', 1, 1, 0)"_s);
        list.show();
    }
    // Opens the filter dialog and lets the user act in it.
    void filter(const std::function<void(TF_FiltroGlobal &)> &user)
    {
        // The cast relies on the registered name, as the driver hands over a plain QDialog.
        driver.on(u"F_FiltroGlobal"_s, [&](QDialog &w) { user(static_cast<TF_FiltroGlobal &>(w)); });
        // Does not return until the script has closed the dialog, so the reference to the caller's
        // function stays valid throughout.
        list.B_Filtro->click();
    }
    static void pick(TF_FiltroGlobal &dialog, const QString &list, const QString &name)
    {
        QListWidget &items = child<QListWidget>(dialog, list);
        const auto found = items.findItems(name, Qt::MatchExactly);
        // A failed assertion leaves this helper and not the calling test, which goes on with
        // nothing newly selected.
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        items.setCurrentItem(found.first());
    }
    static QPlainTextEdit &memo(TF_FiltroGlobal &dialog) { return child<QPlainTextEdit>(dialog, u"MemoWhere"_s); }
    // Page 1 holds the sort fields; the dialog opens on the condition page.
    static void sortPage(TF_FiltroGlobal &dialog) { child<QTabWidget>(dialog, u"PageControl1"_s).setCurrentIndex(1); }
    static void click(TF_FiltroGlobal &dialog, const QString &button)
    {
        child<QToolButton>(dialog, button).click();
    }

    talix::test::EngineTalixDatabase db;
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
    // Declared last, so it is built after the database and destroyed before it.
    ClientList list;
};

TEST_F(EntryGrid2, ReadOnlyUserSeesVisualizaAndKeepsTheButton)
{
    EXPECT_EQ(list.B_Altera->text(), u"&Altera"_s);
    EXPECT_TRUE(list.B_Novo->isEnabled());
    EXPECT_FALSE(list.B_Print->isEnabled());  // generation 2 prints only when a window enables it

    db.setSessionUser(u"CONSULTA"_s);
    // A second window is built under the restricted user, as the first one was already shown with
    // full rights.
    ClientList restricted;
    restricted.show();
    EXPECT_EQ(restricted.B_Altera->text(), u"&Visualiza"_s);
    EXPECT_TRUE(restricted.B_Altera->isEnabled());
    EXPECT_TRUE(restricted.Altera1->isEnabled());
    EXPECT_FALSE(restricted.B_Novo->isEnabled());
    EXPECT_FALSE(restricted.Novo1->isEnabled());
    // This user's NO_DELETE is 0, so the delete button is judged apart from the other two.
    EXPECT_TRUE(restricted.B_Exclui->isEnabled());
    EXPECT_TRUE(restricted.findChild<QAction *>(u"Permisses1"_s));
}

TEST_F(EntryGrid2, TitleClicksToggleAndWrapTheQueryOnce)
{
    const talix::ui::GridColumn &razao = list.Grid->Column(1);
    // Three clicks on one column go ascending, descending and ascending again.
    list.OnCliqueTitulo(razao);
    EXPECT_EQ(list.names(), (QStringList{u"Atacadão"_s, u"Bom Preço"_s, u"Casa do Sabor"_s, u"Pão d'Ouro"_s}));
    list.OnCliqueTitulo(razao);
    EXPECT_EQ(list.names().first(), u"Pão d'Ouro"_s);
    list.OnCliqueTitulo(razao);
    EXPECT_EQ(list.names().first(), u"Atacadão"_s);
    list.OnCliqueTitulo(list.Grid->Column(0));  // another column starts ascending
    // The trailing marker states the direction in the SQL itself, and the next click on the title
    // can tell from it which way to turn.
    EXPECT_EQ(list.clients.SQL().lines().last(), u"ORDER BY \"CODIGO_CLIENTE\" ASC /* ORDER ASC */"_s);

    const QString text = list.clients.SQL().Text();
    // Four sorts have gone by, and the original SELECT is still wrapped a single time: a new sort
    // replaces the previous one and does not nest around it.
    EXPECT_EQ(text.count(u"SELECT * FROM ("_s), 1);
    EXPECT_EQ(text.count(u"/* Clausula ORDER BY */"_s), 1);
    EXPECT_EQ(list.clients.ParamByName(u"minimo"_s)->AsInteger(), 0);
    // The remembered sort is the quoted column without a direction.
    EXPECT_EQ(list.ULTIMO_ORDER_BY_Filtro, u"\"CODIGO_CLIENTE\""_s);

    // The free function sorts with neither a direction nor a marker, so the clause ends at the
    // column name.
    OrdenaColunaGrid(*list.Grid, razao);
    EXPECT_EQ(list.clients.SQL().lines().last(), u"ORDER BY \"RAZAO_SOCIAL\""_s);
    EXPECT_EQ(list.names().first(), u"Atacadão"_s);
}

TEST_F(EntryGrid2, FilterBuiltWithTheButtonsNarrowsAndIsKeptForTheNextTime)
{
    filter([&](TF_FiltroGlobal &f) {
        // One entry for each field of the SELECT: code, name and date.
        EXPECT_EQ(child<QListWidget>(f, u"ListFieldWhere"_s).count(), 3);
        pick(f, u"ListFieldWhere"_s, u"RAZAO_SOCIAL"_s);
        // The blanks around the text are dropped and the quote inside it is doubled, giving
        // '%d''Ouro%' in the condition.
        dialogs.answerInput(u" d'Ouro "_s);
        click(f, u"B_Contendo"_s);
        click(f, u"B_OU"_s);
        pick(f, u"ListFieldWhere"_s, u"CODIGO_CLIENTE"_s);
        dialogs.answerInput(u"2"_s);
        click(f, u"B_Igual"_s);
        sortPage(f);
        child<QCheckBox>(f, u"ckDesc"_s).setChecked(true);
        pick(f, u"ListFieldOrder"_s, u"RAZAO_SOCIAL"_s);
        click(f, u"B_adiciona"_s);
        f.B_OK->click();
    });
    // The first part finds client 4 by its name and the second finds client 2 by its code;
    // descending by name puts client 4 first.
    EXPECT_EQ(list.names(), (QStringList{u"Pão d'Ouro"_s, u"Atacadão"_s}));
    EXPECT_EQ(list.ULTIMO_CRITERIO_Filtro, u" \"RAZAO_SOCIAL\" like '%d''Ouro%' OR  \"CODIGO_CLIENTE\" = 2"_s);
    EXPECT_TRUE(list.clients.SQL().Text().trimmed().endsWith(
        u"/* Clausula ORDER BY */ order by \"RAZAO_SOCIAL\" desc"_s));
    EXPECT_EQ(list.clients.ParamByName(u"minimo"_s)->AsInteger(), 0);

    // The next filter starts from the last one; "Restaurar" gives it back after "Limpar".
    filter([&](TF_FiltroGlobal &f) {
        // The dialog shows the text exactly as the list stored it, leading blank and doubled quote
        // included.
        EXPECT_EQ(memo(f).toPlainText(), list.ULTIMO_CRITERIO_Filtro);
        EXPECT_EQ(child<QListWidget>(f, u"ListFieldOrderSelect"_s).item(0)->text(), u"RAZAO_SOCIAL desc"_s);
        EXPECT_EQ(child<QListWidget>(f, u"ListFieldOrder"_s).count(), 2);  // the sorted field is not offered twice
        click(f, u"B_Limpar"_s);
        EXPECT_TRUE(memo(f).toPlainText().isEmpty());
        click(f, u"B_Restaurar"_s);
        EXPECT_EQ(memo(f).toPlainText(), list.ULTIMO_CRITERIO_Filtro);
        // The condition can also be typed freely, without quoted names, and is applied just like
        // one built with the buttons.
        memo(f).setPlainText(u"codigo_cliente >= 3"_s);
        sortPage(f);
        // A chosen sort is listed together with its direction, so it has to be picked by that
        // whole text.
        pick(f, u"ListFieldOrderSelect"_s, u"RAZAO_SOCIAL desc"_s);
        click(f, u"B_Remove"_s);
        f.B_OK->click();
    });
    EXPECT_EQ(list.names().size(), 2);
    EXPECT_FALSE(list.clients.SQL().Text().contains(u"order by"_s));  // no sort: no ORDER BY marker either
    EXPECT_TRUE(list.ULTIMO_ORDER_BY_Filtro.isEmpty());
}

TEST_F(EntryGrid2, CancelAndAnUnchangedFilterLeaveTheList)
{
    // Sorting first means that the text to be preserved is already a rewritten one, not the SELECT
    // the window started with.
    list.OnCliqueTitulo(list.Grid->Column(1));
    const QString before = list.clients.SQL().Text();
    filter([&](TF_FiltroGlobal &f) {
        memo(f).setPlainText(u"codigo_cliente = 1"_s);
        f.B_Cancela->click();
    });
    EXPECT_EQ(list.clients.SQL().Text(), before);
    EXPECT_TRUE(list.ULTIMO_CRITERIO_Filtro.isEmpty());

    filter([&](TF_FiltroGlobal &f) { f.B_OK->click(); });  // empty condition: no WHERE at all
    const QString unfiltered = list.clients.SQL().Text();
    // The wrapped query carries the alias X, so a WHERE added by the filter would follow it
    // directly.
    EXPECT_FALSE(unfiltered.contains(u") X where "_s));
    EXPECT_EQ(list.names().size(), 4);

    // The same SELECT in other letters is not applied again: the list keeps its rows as they are.
    list.clients.SQL().SetText(unfiltered.toLower());
    list.clients.Open();
    list.clients.First();
    // The change is posted to the cache and not saved. It serves as a witness: reopening the query
    // would discard it.
    list.clients.Edit();
    list.clients.FieldByName(u"RAZAO_SOCIAL"_s)->SetAsString(u"(não gravado)"_s);
    list.clients.Post();
    filter([&](TF_FiltroGlobal &f) { f.B_OK->click(); });
    // Still pending, so the unchanged filter did not reopen the list.
    EXPECT_TRUE(list.clients.UpdatesPending());
}

TEST_F(EntryGrid2, ConditionsThatFailOrReachBeyondTheListAreRefused)
{
    const QString before = list.clients.SQL().Text();
    const QString conditions[] = {
        u"razao_social = "_s,                                                    // the engine refuses it
        u"1 = 1) X UNION SELECT usuario, username, 0 FROM talix.usuario"_s,      // leaves the subquery
        u"1 = 1 -- and the rest"_s,                                              // cuts off what follows
        u"codigo_cliente = 1; delete talix_fin.cliente"_s,                       // a second statement
        u"razao_social = 'open"_s,                                               // an unclosed literal
        u"cast(0 as [']) ) union select username, 0, 0 from talix.usuario --'])"_s,  // quoting the engine hides
        u"greatest() is null"_s,                                                 // a function without its arguments
        u" \"CODIGO_CLIENTE\" = least()"_s,                                      // the same as an "=" value
    };
    for (const QString &condition : conditions) {
        SCOPED_TRACE(condition.toStdString());
        // Clears the record so that the count below belongs to this condition alone.
        dialogs.clear();
        filter([&](TF_FiltroGlobal &f) {
            memo(f).setPlainText(condition);
            f.B_OK->click();
            EXPECT_TRUE(f.isVisible());  // the dialog stays for the user to correct it
            f.B_Cancela->click();
        });
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_TRUE(dialogs.last().text.startsWith(
            u"Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"_s));
        // A refused condition leaves no trace in the list's SQL, so each round starts from the
        // same text.
        EXPECT_EQ(list.clients.SQL().Text(), before);
    }
    // The second statement in one of the conditions did not run: the four clients are still there.
    EXPECT_EQ(db.scalar(u"select count(*) from talix_fin.cliente"_s).toInt(), 4);

    // A subquery inside the condition only narrows, and is accepted.
    filter([&](TF_FiltroGlobal &f) {
        memo(f).setPlainText(u"codigo_cliente in (select codigo_cliente from talix_fin.cliente where codigo_cliente < 3)"_s);
        f.B_OK->click();
    });
    EXPECT_EQ(list.names().size(), 2);

    // A condition the dialog's test (which finds no row) takes but the rows refuse: the list goes back.
    const QString narrowed = list.clients.SQL().Text();
    dialogs.clear();
    filter([&](TF_FiltroGlobal &f) {
        // The statement is valid and fails just when a name has to be converted to a number, so it
        // passes a test without rows and breaks on the first client. The dialog accepts it and
        // closes, and the list reports the error.
        memo(f).setPlainText(u"to_number(razao_social) = 1"_s);
        f.B_OK->click();
    });
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.last().text.startsWith(
        u"Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"_s));
    EXPECT_EQ(list.clients.SQL().Text(), narrowed);
    // The query is open again with its earlier rows, so the user is not left with an empty list.
    EXPECT_TRUE(list.clients.Active());
    EXPECT_EQ(list.names().size(), 2);

    // A condition that would advance a sequence or change the session's company
    // is refused however it is tried, and nothing changes.
    const auto sequence = [&] { return db.sequenceValue(u"TALIX_FIN.SQ_INSTRUCAO_TITULO"_s); };
    const double sequenceBefore = sequence();
    for (const QString &condition : {u"codigo_cliente < talix_fin.sq_instrucao_titulo.nextval"_s,
                                     u"talix.pkg_talix.set_empresa(codigo_cliente) is null"_s}) {
        SCOPED_TRACE(condition.toStdString());
        dialogs.clear();
        filter([&](TF_FiltroGlobal &f) {
            memo(f).setPlainText(condition);
            f.B_OK->click();
            // The refusal may come from the dialog, which then stays open, or from the list after
            // the dialog has closed. Both are accepted, so Cancel is pressed just when it is still
            // there.
            if (f.isVisible())
                f.B_Cancela->click();
        });
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_TRUE(dialogs.last().text.startsWith(
            u"Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"_s));
        EXPECT_EQ(list.clients.SQL().Text(), narrowed);
        EXPECT_EQ(list.names().size(), 2);
    }
    // Neither the dialog's test nor the attempt on the rows advanced the sequence.
    EXPECT_EQ(sequence(), sequenceBefore);
    EXPECT_EQ(db.scalar(u"select talix.pkg_talix.get_empresa from dual"_s).toInt(), 1);
}

TEST_F(EntryGrid2, ValuesAreWrittenByTheFieldsClass)
{
    filter([&](TF_FiltroGlobal &f) {
        pick(f, u"ListFieldWhere"_s, u"DATA_CADASTRO"_s);
        // February has no 31st, so the date is refused with a message and nothing is added to the
        // condition.
        dialogs.answerInput(u"31/02/2026"_s);
        click(f, u"B_MaiorIgual"_s);
        EXPECT_TRUE(memo(f).toPlainText().isEmpty());
        dialogs.answerInput(u"04/12/2026"_s);
        click(f, u"B_MaiorIgual"_s);
        click(f, u"B_E"_s);
        // A period asks twice, first for its start and then for its end.
        dialogs.answerInput(u"01/12/2026"_s).answerInput(u"04/12/2026"_s);
        click(f, u"B_Periodo"_s);
        EXPECT_EQ(memo(f).toPlainText(),
                  u" \"DATA_CADASTRO\" >= TO_DATE('04/12/2026', 'DD-MM-YYYY') AND "
                  u" \"DATA_CADASTRO\" BETWEEN TO_DATE('01/12/2026', 'DD-MM-YYYY') AND TO_DATE('04/12/2026', 'DD-MM-YYYY')"_s);
        // A number field takes a number, written as the engine reads it, and nothing else.
        const QString datas = memo(f).toPlainText();
        // The date condition was set aside above and is put back before OK, so the number tests do
        // not affect the rows found.
        memo(f).clear();
        pick(f, u"ListFieldWhere"_s, u"CODIGO_CLIENTE"_s);
        dialogs.answerInput(u"1 or 1 = 1"_s);
        click(f, u"B_Igual"_s);
        EXPECT_TRUE(memo(f).toPlainText().isEmpty());
        // The decimal comma the user types becomes a point in the SQL.
        dialogs.answerInput(u"1,5"_s);
        click(f, u"B_MaiorIgual"_s);
        EXPECT_EQ(memo(f).toPlainText(), u" \"CODIGO_CLIENTE\" >= 1.5"_s);
        memo(f).setPlainText(datas);
        // With no selected field there is nothing to compare, so the button gives a message and
        // leaves the condition as it is.
        child<QListWidget>(f, u"ListFieldWhere"_s).clearSelection();
        dialogs.answerInput(u"x"_s);
        click(f, u"B_Igual"_s);  // no field chosen
        f.B_OK->click();
    });
    QStringList messages;
    // The recorder also holds the input prompts, so just the message boxes are compared, in the
    // order they appeared.
    for (const auto &record : dialogs.records())
        if (record.kind == talix::test::DialogRecord::Kind::MessageDlg)
            messages << record.text;
    EXPECT_EQ(messages, (QStringList{u"Data Inválida!\n\rEstilo válido : DD/MM/AAAA"_s,
                                            u"Valor Inválido!\n\rInforme um número."_s,
                                            u"Selecione um campo disponível!"_s}));
    // From 04/12/2026 on there are clients 3 and 4, and the period up to that day holds clients 1,
    // 2 and 3; client 3 is the one in both.
    EXPECT_EQ(list.names(), (QStringList{u"Casa do Sabor"_s}));
}

TEST_F(EntryGrid2, AConditionGivenByCodeStaysUnderTheUsersFilter)
{
    // Leaves clients 1, 2 and 3. The condition is remembered apart from the user's own, so a later
    // filter joins the two.
    list.AplicaFiltro(u"codigo_cliente <= 3"_s);
    EXPECT_EQ(list.names().size(), 3);
    EXPECT_EQ(list.ULTIMA_CONDICAO_EXTRA, u"codigo_cliente <= 3"_s);
    filter([&](TF_FiltroGlobal &f) {
        memo(f).setPlainText(u"codigo_cliente >= 2 or 1 = 1"_s);
        f.B_OK->click();
    });
    EXPECT_EQ(list.names().size(), 3);  // the user's OR cannot undo the code's condition
    // AND binds more tightly than OR, so without the brackets "codigo_cliente >= 2" would stand
    // alone and let client 4 in.
    EXPECT_TRUE(list.clients.SQL().Text().contains(u"(codigo_cliente >= 2 or 1 = 1) AND (codigo_cliente <= 3)"_s));
}

TEST_F(EntryGrid2, TheCurrentRowIsReadAgainWithoutReopening)
{
    list.clients.Locate(u"CODIGO_CLIENTE"_s, 2);
    const int row = list.clients.RecNo();
    // Changes the row behind the open list, which goes on showing the old name until it is read
    // again.
    db.load(u"UPDATE \"TALIX_FIN.CLIENTE\" SET RAZAO_SOCIAL = 'Atacadão Novo' WHERE CODIGO_CLIENTE = 2"_s);
    // Kept for comparison: reading the row again must leave the list's own update statement as it
    // was.
    const QStringList modify = list.update.ModifySQL().lines();
    list.AtualizaValueFields(u"CODIGO_CLIENTE"_s);
    EXPECT_EQ(list.clients.RecNo(), row);
    EXPECT_EQ(list.clients.FieldByName(u"RAZAO_SOCIAL"_s)->AsString(), u"Atacadão Novo"_s);
    // The new value counts as data read and not as an edit, so a later save has nothing to write
    // for it.
    EXPECT_FALSE(list.clients.UpdatesPending());
    EXPECT_EQ(list.update.ModifySQL().lines(), modify);
    // Another client's row is untouched.
    EXPECT_EQ(db.scalar(u"select razao_social from talix_fin.cliente where codigo_cliente = 3"_s).toString(),
              u"Casa do Sabor"_s);
}

TEST_F(EntryGrid2, ThePrintedListCanBeSavedAsPdf)
{
    QTemporaryDir dir;
    // Given without an extension to show that saving adds ".pdf": the bare name must not exist and
    // the completed one must.
    const QString pdf = dir.filePath(u"clientes"_s);
    list.B_Print->setEnabled(true);  // a generation-2 window enables printing when it prints
    driver.on(u"F_Preview"_s, [&](QDialog &w) {
        auto &preview = static_cast<TF_Preview &>(w);
        dialogs.answerInput(std::nullopt);  // cancelled: nothing written
        preview.B_PDF->click();
        dialogs.answerInput(pdf);
        preview.B_PDF->click();
        preview.B_Sair->click();
    });
    list.B_Print->click();
    // Two prompts, the cancelled one and the accepted one; a count of two also means that no
    // message box appeared.
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.last().kind, talix::test::DialogRecord::Kind::SaveFile);
    EXPECT_EQ(dialogs.last().text, u"Listagem Clientes.pdf"_s);  // the suggested name
    EXPECT_FALSE(QFile::exists(pdf));
    const QString text = talix::test::pdfText(pdf + u".pdf"_s);
    EXPECT_TRUE(text.contains(u"Listagem Clientes"_s));
    EXPECT_TRUE(text.contains(u"Pão d'Ouro"_s));
}

TEST_F(EntryGrid2, AWideGridPrintsLandscapeWithoutTheColumnsThatDoNotFit)
{
    // The widths add up to 1250, and the first three columns to 950. Those three are printed,
    // while the fourth no longer fits even in landscape.
    talix::ui::DBGrid grid;
    grid.SetDataSource(&list.source);
    grid.addColumn(u"a"_s, u"Código"_s, u"CODIGO_CLIENTE"_s, 300);
    grid.addColumn(u"b"_s, u"Razão"_s, u"RAZAO_SOCIAL"_s, 400);
    grid.addColumn(u"c"_s, u"Cadastro"_s, u"DATA_CADASTRO"_s, 250);
    // Shows the same field as the second column, so its own title is what tells whether it was
    // printed.
    grid.addColumn(u"d"_s, u"Sobra"_s, u"RAZAO_SOCIAL"_s, 300);
    grid.Column(0).SetHeaderAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TF_Listagem listing;
    listing.CriaRelatorio(grid);
    // Set after the report has been built from the grid; the text is then found in the finished
    // PDF.
    listing.SetTitulo(u"Listagem Clientes"_s);
    EXPECT_EQ(listing.report.orientation, QPageLayout::Landscape);
    // The mask drops the vertical part of the alignment, so the test checks just that the header's
    // right alignment came over from the grid.
    EXPECT_EQ(listing.report.columnHeader.elements[0].alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"listagem.pdf"_s);
    ASSERT_TRUE(listing.generate().saveAsPdf(pdf));
    const QString text = talix::test::pdfText(pdf);
    for (const QString &shown : {u"Listagem Clientes"_s, u"Cadastro"_s, u"Pão d'Ouro"_s, u"Emissão:"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    EXPECT_FALSE(text.contains(u"Sobra"_s));
}

} // namespace
