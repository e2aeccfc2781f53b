/*
 * Filters a list window through its criteria dialog and checks the rows, SQL and messages that
 * follow. On OK the criteria become conditions under the WHERE marker of the list's SQL, their
 * values go in as parameters, and the list keeps them in Q_Criterio_Filtro2 for the next visit.
 * After a cancel or an error, the SQL, the rows and the kept criteria must be as before. The
 * helpers work the dialog through its navigator and cell editors, and filtra wraps one visit, from
 * the filter button to the dialog's release.
 */
#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"

#include "platform/db/Query.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::ui::DBNavigator;

namespace {

// The list's own SQL: a parameter, then the marked clauses. The parameter is
// named the way the dialog could name its own, so the two must not collide.
const QStringList kSqlMarcado = {
    u"SELECT * FROM (select CODIGO, NOME, EMISSAO, VALOR from talix.teste_filtro"_s,
    u"               where codigo > :FILTRO_1) X"_s,
    u"/* Clausula WHERE */"_s,
    u"/* Clausula ORDER BY */"_s,
    u"ORDER BY \"CODIGO\""_s};

class VendasList : public TF_EntryGrid5 {
public:
    // Other SQL can be passed in, but it must contain the parameter FILTRO_1, which is set below.
    explicit VendasList(const QStringList &sql = kSqlMarcado)
    {
        setObjectName(u"F_VendasList"_s);
        MainTable->SQL().SetLines(sql);
        // Set before show() opens the query. With codigo > 1 the list starts with rows 2 to 5.
        MainTable->ParamByName(u"FILTRO_1"_s)->SetAsInteger(1);  // row 1 never shows
        Grid = new talix::ui::DBGrid(ClientArea());
        Grid->SetDataSource(DS_MainTable);
        Grid->addColumn(u"colCodigo"_s, u"Código"_s, u"CODIGO"_s);
        Grid->addColumn(u"colNome"_s, u"Nome"_s, u"NOME"_s);
    }
};

// One row of the dialog, with its members in the order used by the brace lists in the tests.
// conector joins a row to the one before it, so the first row's has no effect: E on the first and
// OU on the second gives an OU. To set it, valor2 has to be filled too, if only with {}.
struct Criterio {
    QString campo;
    QString operador;
    QString valor1;
    QString valor2 = {};
    QString conector = u"E"_s;
};

talix::ui::DBGrid &grade(TF_FiltroGlobal2 &d)
{
    return talix::test::child<talix::ui::DBGrid>(d, u"DBCtrlGrid1"_s);
}

DBNavigator &navegador(TF_FiltroGlobal2 &d)
{
    return talix::test::child<DBNavigator>(d, u"DBNavigator1"_s);
}

QModelIndex celula(TF_FiltroGlobal2 &d, int linha, const QString &coluna)
{
    // Rows count from 0, and the column is looked up by name. An unknown name gives an invalid
    // index: preenche fails on it, texto returns an empty string and editavel returns false.
    const talix::ui::GridColumn *c = grade(d).ColumnByName(coluna);
    return c ? grade(d).view().model()->index(linha, c->Index()) : QModelIndex();
}

QString texto(TF_FiltroGlobal2 &d, int linha, const QString &coluna)
{
    return celula(d, linha, coluna).data().toString().trimmed();
}

bool editavel(TF_FiltroGlobal2 &d, int linha, const QString &coluna)
{
    // Asks the model for the flag, so a read-only cell can be told without trying to open an
    // editor.
    return celula(d, linha, coluna).flags().testFlag(Qt::ItemIsEditable);
}

// Opens the cell's editor as a double click does, chooses or types the text
// and confirms it with Enter (or leaves the editor open).
void preenche(TF_FiltroGlobal2 &d, int linha, const QString &coluna, const QString &valor, bool confirma = true)
{
    QTableView &view = grade(d).view();
    const QModelIndex index = celula(d, linha, coluna);
    // A failed ASSERT leaves only this function, and the caller carries on. That form also needs a
    // void return type, so failures are not returned.
    ASSERT_TRUE(index.isValid()) << coluna.toStdString();
    view.setCurrentIndex(index);
    view.edit(index);
    // This is the editor just opened by edit(), or null when the cell refused to open one.
    QWidget *editor = view.indexWidget(index);
    ASSERT_NE(editor, nullptr) << coluna.toStdString() << " is read-only";
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int item = combo->findText(valor);
        ASSERT_GE(item, 0) << valor.toStdString() << " not offered in " << coluna.toStdString();
        combo->setCurrentIndex(item);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand for the code that listens to it.
        Q_EMIT combo->activated(item);
    } else {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        for (const QChar c : valor) {  // key by key, accented letters too
            // The line edit inserts the text carried by the event, so a letter such as Á needs no
            // key code of its own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
            QCoreApplication::sendEvent(edit, &release);
        }
    }
    // The editor is looked up again because a choice in a combo may already have closed it, and
    // keyClick needs a living widget.
    if (confirma && view.indexWidget(index))
        QTest::keyClick(view.indexWidget(index), Qt::Key_Return);
}

// Adds the criteria through the navigator; it inserts before the current row,
// so the last one goes in first.
void adiciona(TF_FiltroGlobal2 &d, const QList<Criterio> &criterios)
{
    // With criteria A and B, B is inserted first and A then goes in before it, so the grid reads
    // A, B.
    for (auto it = criterios.rbegin(); it != criterios.rend(); ++it) {
        navegador(d).button(DBNavigator::Button::Insert)->click();
        // Read after the insert, when the new row is the current one. RecNo counts from 1 and the
        // grid's rows from 0.
        const int linha = d.Q_Criterio->RecNo() - 1;
        preenche(d, linha, u"CAMPO"_s, it->campo);
        // The operator goes before the values because it decides which of them can be edited: a
        // new row starts with IGUAL, which keeps VALOR2 read-only until ENTRE is chosen.
        preenche(d, linha, u"OPERADOR"_s, it->operador);
        // Empty values are skipped, not typed: under NULO the cell is read-only and preenche would
        // fail.
        if (!it->valor1.isEmpty())
            preenche(d, linha, u"VALOR1"_s, it->valor1);
        if (!it->valor2.isEmpty())
            preenche(d, linha, u"VALOR2"_s, it->valor2);
        preenche(d, linha, u"CONECTOR"_s, it->conector);
    }
}

class FiltroGlobal2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The values sit on the limits the tests use: row 2 is exactly 100 and row 3 exactly
        // 250.5. Row 4 has no VALOR, so comparisons on that column cannot find it. Row 3 has an
        // apostrophe in its name, doubled here for SQL.
        db.load(u"CREATE TABLE \"TALIX.TESTE_FILTRO\" (CODIGO NUMBER, NOME VARCHAR2(60), EMISSAO DATE, VALOR NUMBER);"
                u"INSERT INTO \"TALIX.TESTE_FILTRO\" VALUES"
                u" (1, 'Bom Preço', "_s + db.day(QDate(2026, 1, 5)) + u", 50),"
                u" (2, 'Bom Gosto', "_s + db.day(QDate(2026, 1, 10)) + u", 100),"
                u" (3, 'Casa D''Água', "_s + db.day(QDate(2026, 1, 15)) + u", 250.5),"
                u" (4, 'Atacadão', "_s + db.day(QDate(2026, 1, 20)) + u", NULL),"
                u" (5, 'Mercado Sul', "_s + db.day(QDate(2026, 2, 1)) + u", 300)"_s);
    }

    static QList<int> codigos(VendasList &list)
    {
        // Keeps the order of the list's rows, so comparing with {4, 2} checks the sort as well as
        // the filter.
        QList<int> out;
        for (const QVariant &codigo : talix::test::columnValues(*list.MainTable, u"CODIGO"_s))
            out << codigo.toInt();
        return out;
    }

    // Clicks the list's filter button; acao is what the user does in the dialog.
    void filtra(VendasList &list, const std::function<void(TF_FiltroGlobal2 &)> &acao)
    {
        // Registered before the click because the dialog is modal and click() does not return
        // while it is open. The captured references stay valid for that long.
        driver.on(u"F_FiltroGlobal2"_s, [&](QDialog &d) {
            auto &dialogo = static_cast<TF_FiltroGlobal2 &>(d);
            acao(dialogo);
            // SpeedButton2 is OK and SpeedButton1 cancels. A failed ASSERT in acao returns only
            // from acao, so without this the dialog would stay open and the click on B_Filtro
            // would not come back.
            if (dialogo.isVisible())
                dialogo.SpeedButton1->click();  // a failed step still closes it
        });
        list.B_Filtro->click();
        EXPECT_EQ(list.F_FiltroGlobal2, nullptr);  // released
    }

    void filtra(VendasList &list, const QList<Criterio> &criterios)
    {
        filtra(list, [&](TF_FiltroGlobal2 &d) {
            // The criteria are added to those the dialog already shows from an earlier visit, and
            // go in before them.
            adiciona(d, criterios);
            d.SpeedButton2->click();
        });
    }

    talix::test::EngineTalixDatabase db;
    talix::test::ModalDriver driver;
    talix::test::DialogRecorder recorder;
};

struct CasoOperador {
    const char *nome;
    QList<Criterio> criterios;
    QList<int> codigos;
};

// Numbers are typed with a decimal comma: MENOR 250,5 leaves out row 3, which has exactly that
// value, and keeps only row 2. The date limits include their own days, so ENTRE 10/01 and 20/01
// finds rows 2, 3 and 4. Row 4 turns up for VALOR only under NULO.
TEST_F(FiltroGlobal2, EachOperatorFindsItsRowsAndTheListKeepsItsOwnParameter)
{
    // Text matching heeds case: CONTENDO "ca" finds Atacadão and Mercado Sul but not Casa D'Água.
    // DENTRO takes a comma list, accepts the space in "2, 5,1" and compares whole values, so
    // "Casa" finds nothing. Code 1 is in that list too, but the list's own parameter keeps it out.
    const CasoOperador casos[] = {
        {"IGUAL", {{u"NOME"_s, u"IGUAL"_s, u"Atacadão"_s}}, {4}},
        {"DIFERENTE", {{u"CODIGO"_s, u"DIFERENTE"_s, u"3"_s}}, {2, 4, 5}},
        {"MAIOR", {{u"VALOR"_s, u"MAIOR"_s, u"100"_s}}, {3, 5}},
        {"MAIOR IGUAL", {{u"VALOR"_s, u"MAIOR IGUAL"_s, u"100"_s}}, {2, 3, 5}},
        {"MENOR", {{u"VALOR"_s, u"MENOR"_s, u"250,5"_s}}, {2}},
        {"MENOR IGUAL date", {{u"EMISSAO"_s, u"MENOR IGUAL"_s, u"15/01/2026"_s}}, {2, 3}},
        {"ENTRE dates", {{u"EMISSAO"_s, u"ENTRE"_s, u"10/01/2026"_s, u"20/01/2026"_s}}, {2, 3, 4}},
        {"INICIADO (row 1 stays out by the list's parameter)", {{u"NOME"_s, u"INICIADO"_s, u"Bom"_s}}, {2}},
        {"FINALIZADO", {{u"NOME"_s, u"FINALIZADO"_s, u"Sul"_s}}, {5}},
        {"CONTENDO", {{u"NOME"_s, u"CONTENDO"_s, u"ca"_s}}, {4, 5}},
        {"NULO", {{u"VALOR"_s, u"NULO"_s, QString()}}, {4}},
        {"DENTRO numbers", {{u"CODIGO"_s, u"DENTRO"_s, u"2, 5,1"_s}}, {2, 5}},
        {"DENTRO texts", {{u"NOME"_s, u"DENTRO"_s, u"Atacadão,Mercado Sul,Casa"_s}}, {4, 5}},
        {"E", {{u"VALOR"_s, u"MAIOR"_s, u"50"_s}, {u"EMISSAO"_s, u"MENOR"_s, u"20/01/2026"_s}}, {2, 3}},
        {"OU", {{u"NOME"_s, u"IGUAL"_s, u"Atacadão"_s}, {u"CODIGO"_s, u"IGUAL"_s, u"5"_s, {}, u"OU"_s}}, {4, 5}},
    };
    for (const CasoOperador &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new list for each case, so the criteria kept from one do not turn up in the dialog of
        // the next.
        VendasList list;
        list.show();
        ASSERT_EQ(codigos(list), (QList<int>{2, 3, 4, 5}));
        filtra(list, caso.criterios);
        EXPECT_EQ(codigos(list), caso.codigos);
        // Had the dialog used this name for its own parameter, the criterion's value would stand
        // here instead of 1.
        EXPECT_EQ(list.MainTable->ParamByName(u"FILTRO_1"_s)->AsInteger(), 1);
        EXPECT_EQ(list.Q_Criterio_Filtro2->RecordCount(), caso.criterios.size());
        // The conditions go in above the sort clause, which has to stay last for the SQL to be
        // valid.
        EXPECT_EQ(list.MainTable->SQL().lines().last(), u"ORDER BY \"CODIGO\""_s);
    }
    EXPECT_EQ(recorder.count(), 0) << talix::test::describe(recorder.last()).toStdString();
}

TEST_F(FiltroGlobal2, AnApostropheIsMatchedAsAValueAndNeverReachesTheSql)
{
    VendasList list;
    list.show();
    filtra(list, [](TF_FiltroGlobal2 &d) {
        adiciona(d, {{u"NOME"_s, u"CONTENDO"_s, u"x"_s}});
        // Replaces the "x" but leaves the editor open, so the dataset may not have the new text
        // when OK is clicked.
        preenche(d, 0, u"VALOR1"_s, u"D'Á"_s, false);
        d.SpeedButton2->click();  // still typing: OK takes the value first
    });
    EXPECT_EQ(codigos(list), (QList<int>{3}));
    const QStringList linhas = list.MainTable->SQL().lines();
    // The first three lines end with the WHERE marker and the rest begin with the ORDER BY marker;
    // the two new lines go between them. The condition names a parameter where the value would be.
    EXPECT_EQ(linhas, (kSqlMarcado.mid(0, 3) + QStringList{u"WHERE "_s, u"  \"NOME\" LIKE :XFILTRO_1"_s}
                       + kSqlMarcado.mid(3)));
    // The wildcards belong to the value: CONTENDO turns D'Á into %D'Á%, and the apostrophe needs
    // no doubling. The X in the name keeps it apart from the list's FILTRO_1.
    EXPECT_EQ(list.MainTable->ParamByName(u"XFILTRO_1"_s)->AsString(), u"%D'Á%"_s);
}

TEST_F(FiltroGlobal2, ABadDateShowsTheDateMessageAndLeavesTheList)
{
    VendasList list;
    list.show();
    const QStringList antes = list.MainTable->SQL().lines();
    // The text has the right form but 31 February does not exist, so checking the pattern alone
    // would not be enough to refuse it.
    filtra(list, {{u"EMISSAO"_s, u"MAIOR IGUAL"_s, u"31/02/2026"_s}});
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().text, u"Data Inválida!\n\rFormato válido : DD/MM/AAAA"_s);
    EXPECT_EQ(recorder.last().type, talix::ui::MsgDlgType::Error);
    EXPECT_EQ(list.MainTable->SQL().lines(), antes);
    EXPECT_EQ(codigos(list), (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(list.Q_Criterio_Filtro2->RecordCount(), 0);  // not applied, not kept
}

struct CasoFalho {
    const char *nome;
    QStringList sql;
    Criterio criterio;
};

// Two kinds of failure share one message: a value that does not convert to the column's type, and
// a statement the engine refuses.
TEST_F(FiltroGlobal2, ACriterionTheQueryCannotTakeShowsTheErrorAndLeavesTheQuery)
{
    const CasoFalho casos[] = {
        {"text on a number column", kSqlMarcado, {u"CODIGO"_s, u"IGUAL"_s, u"dois"_s}},
        // No WHERE marker after the list's own WHERE: the engine refuses a second WHERE.
        {"engine error",
         {u"select CODIGO, NOME, EMISSAO, VALOR from talix.teste_filtro where codigo > :FILTRO_1"_s,
          u"/* Clausula ORDER BY */"_s, u"ORDER BY \"CODIGO\""_s},
         {u"NOME"_s, u"IGUAL"_s, u"Atacadão"_s}},
    };
    for (const CasoFalho &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The recorder outlives the loop's cases, so without this the second would find a count of
        // 2.
        recorder.clear();
        VendasList list(caso.sql);
        list.show();
        filtra(list, {caso.criterio});
        ASSERT_EQ(recorder.count(), 1);
        EXPECT_EQ(recorder.last().text, u"Erro no Critério de Seleção!"_s);
        EXPECT_EQ(recorder.last().type, talix::ui::MsgDlgType::Error);
        EXPECT_EQ(list.MainTable->SQL().lines(), caso.sql);
        // Checked besides the SQL because the old text alone is not enough: a query left closed
        // would show an empty list.
        EXPECT_TRUE(list.MainTable->Active());
        EXPECT_EQ(codigos(list), (QList<int>{2, 3, 4, 5}));
        EXPECT_EQ(list.Q_Criterio_Filtro2->RecordCount(), 0);
    }
}

// A value the test (which finds no row) takes but the rows refuse: too long a pattern to match.
TEST_F(FiltroGlobal2, ACriterionOnlyTheRowsRefuseLeavesTheListAsItWas)
{
    VendasList list(kSqlMarcado);
    list.show();
    filtra(list, [&](TF_FiltroGlobal2 &d) {
        adiciona(d, {{u"NOME"_s, u"CONTENDO"_s, u"a"_s}});
        d.Q_Criterio->Edit();
        // Written straight to the dataset, since typing 100000 characters would take two events
        // for each. Edit() and Post() put the change through as a normal edit of the row.
        d.Q_Criterio->FieldByName(u"VALOR1"_s)->SetAsString(QString(100000, u'a'));
        d.Q_Criterio->Post();
        d.SpeedButton2->click();
    });
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().text, u"Erro no Critério de Seleção!"_s);
    EXPECT_EQ(list.MainTable->SQL().lines(), kSqlMarcado);
    EXPECT_TRUE(list.MainTable->Active());
    // The old SQL, the open state and the rows are checked one by one, since having one back does
    // not bring the others.
    EXPECT_EQ(codigos(list), (QList<int>{2, 3, 4, 5}));
}

TEST_F(FiltroGlobal2, CriteriaComeBackInTheNextFilterAndCancelKeepsThem)
{
    VendasList list;
    list.show();
    filtra(list, {{u"VALOR"_s, u"MAIOR"_s, u"50"_s}});
    ASSERT_EQ(codigos(list), (QList<int>{2, 3, 5}));

    filtra(list, [](TF_FiltroGlobal2 &d) {
        // The dialog is a new one, as filtra checked that the first was released, so this row can
        // only come from what the list kept.
        ASSERT_EQ(d.Q_Criterio->RecordCount(), 1);
        EXPECT_EQ(texto(d, 0, u"CAMPO"_s), u"VALOR"_s);
        EXPECT_EQ(texto(d, 0, u"OPERADOR"_s), u"MAIOR"_s);
        EXPECT_EQ(texto(d, 0, u"VALOR1"_s), u"50"_s);
        adiciona(d, {{u"EMISSAO"_s, u"MENOR"_s, u"20/01/2026"_s}});  // before the kept one
        d.SpeedButton2->click();
    });
    // VALOR above 50 gives rows 2, 3 and 5, and the date before 20/01 then takes out row 5, which
    // is from February.
    EXPECT_EQ(codigos(list), (QList<int>{2, 3}));
    ASSERT_EQ(list.Q_Criterio_Filtro2->RecordCount(), 2);
    // valueAt takes a row and a column, both from 0, and column 1 holds the field's name. The kept
    // rows have the same order as in the dialog, the new one first.
    EXPECT_EQ(list.Q_Criterio_Filtro2->valueAt(0, 1).toString(), u"EMISSAO"_s);
    EXPECT_EQ(list.Q_Criterio_Filtro2->valueAt(1, 1).toString(), u"VALOR"_s);

    const QStringList antes = list.MainTable->SQL().lines();
    filtra(list, [](TF_FiltroGlobal2 &d) {
        // This deletes from the dialog's Q_Criterio. The list's own copy still has two rows after
        // the cancel, so changes reach it only through OK.
        navegador(d).button(DBNavigator::Button::Delete)->click();
        d.SpeedButton1->click();
    });
    EXPECT_EQ(list.Q_Criterio_Filtro2->RecordCount(), 2);
    EXPECT_EQ(list.MainTable->SQL().lines(), antes);
    EXPECT_EQ(codigos(list), (QList<int>{2, 3}));
}

TEST_F(FiltroGlobal2, DeletingEveryCriterionDropsTheCriteriaAndKeepsTheSort)
{
    VendasList list;
    list.show();
    // Moves the sort from CODIGO to NOME first, so that the checks below can tell a kept sort from
    // the one the list started with.
    list.CliqueTitulo(*list.Grid->ColumnByName(u"colNome"_s));
    // Row 1 also begins with "Bom", but the OU cannot bring it back: the list's own condition
    // stands inside the derived table X, and the criteria are applied outside it.
    filtra(list, {{u"NOME"_s, u"INICIADO"_s, u"Bom"_s}, {u"CODIGO"_s, u"IGUAL"_s, u"4"_s, {}, u"OU"_s}});
    ASSERT_EQ(codigos(list), (QList<int>{4, 2}));  // sorted by name

    filtra(list, [](TF_FiltroGlobal2 &d) {
        ASSERT_EQ(d.Q_Criterio->RecordCount(), 2);
        auto *excluir = navegador(d).button(DBNavigator::Button::Delete);
        excluir->click();
        excluir->click();  // no question asked
        EXPECT_EQ(d.Q_Criterio->RecordCount(), 0);
        // With no row left there is nothing to delete, so the navigator switches the button off.
        EXPECT_FALSE(excluir->isEnabled());
        d.SpeedButton2->click();
    });
    EXPECT_EQ(recorder.count(), 0);
    // The WHERE marker goes together with its conditions. What is left is the two lines of the
    // select, then the ORDER BY marker with the clause set by the title click.
    EXPECT_EQ(list.MainTable->SQL().lines(),
              (kSqlMarcado.mid(0, 2) + QStringList{u"/* Clausula ORDER BY */"_s, u"ORDER BY \"NOME\""_s}));
    // By name the rows are Atacadão, Bom Gosto, Casa D'Água and Mercado Sul, which gives 4, 2, 3,
    // 5.
    EXPECT_EQ(codigos(list), (QList<int>{4, 2, 3, 5}));
    EXPECT_EQ(list.Q_Criterio_Filtro2->RecordCount(), 0);
}

TEST_F(FiltroGlobal2, ANewRowAndTheOperatorDecideWhichValuesTakeInput)
{
    VendasList list;
    list.show();
    filtra(list, [](TF_FiltroGlobal2 &d) {
        EXPECT_EQ(d.windowTitle(), u"Filtro"_s);
        EXPECT_EQ(talix::test::child<QLabel>(d, u"lblCriterio"_s).text(), u"Critério de Seleção"_s);
        EXPECT_EQ(grade(d).ColumnByName(u"CAMPO"_s)->Caption(), u"Campo"_s);
        EXPECT_EQ(grade(d).ColumnByName(u"OPERADOR"_s)->Caption(), u"Operador"_s);
        EXPECT_EQ(grade(d).ColumnByName(u"VALOR1"_s)->Caption(), u"Valor"_s);
        // The choices are the columns of the list's query in select order, not those of its grid,
        // which shows only CODIGO and NOME.
        EXPECT_EQ(grade(d).ColumnByName(u"CAMPO"_s)->PickList(),
                  (QStringList{u"CODIGO"_s, u"NOME"_s, u"EMISSAO"_s, u"VALOR"_s}));

        navegador(d).button(DBNavigator::Button::Insert)->click();
        // A new row is usable at once: it starts with E, IGUAL and the first field offered. IGUAL
        // takes one value, so only VALOR1 is open.
        EXPECT_EQ(texto(d, 0, u"CONECTOR"_s), u"E"_s);
        EXPECT_EQ(texto(d, 0, u"OPERADOR"_s), u"IGUAL"_s);
        EXPECT_EQ(texto(d, 0, u"CAMPO"_s), u"CODIGO"_s);
        EXPECT_TRUE(editavel(d, 0, u"VALOR1"_s));
        EXPECT_FALSE(editavel(d, 0, u"VALOR2"_s));

        // ENTRE needs two limits, so choosing it opens VALOR2. preenche would fail on that cell if
        // it had stayed read-only.
        preenche(d, 0, u"OPERADOR"_s, u"ENTRE"_s);
        preenche(d, 0, u"VALOR1"_s, u"2"_s);
        preenche(d, 0, u"VALOR2"_s, u"3"_s);
        EXPECT_EQ(texto(d, 0, u"VALOR2"_s), u"3"_s);
        // Going from two values to one keeps the first and clears the second: 2 and 3 become 2 and
        // nothing, so no leftover limit stays in the row.
        preenche(d, 0, u"OPERADOR"_s, u"MAIOR"_s);
        EXPECT_EQ(texto(d, 0, u"VALOR1"_s), u"2"_s);
        EXPECT_EQ(texto(d, 0, u"VALOR2"_s), QString());
        EXPECT_FALSE(editavel(d, 0, u"VALOR2"_s));
        EXPECT_FALSE(grade(d).CellForbidden(0, *grade(d).ColumnByName(u"VALOR2"_s)));  // read-only, no forbidden cursor
        // NULO compares with no value, so the 2 is cleared as well and VALOR1 is closed.
        preenche(d, 0, u"OPERADOR"_s, u"NULO"_s);
        EXPECT_EQ(texto(d, 0, u"VALOR1"_s), QString());
        EXPECT_FALSE(editavel(d, 0, u"VALOR1"_s));
        // Unlike VALOR2 under MAIOR, this closed cell is also marked as forbidden.
        EXPECT_TRUE(grade(d).CellForbidden(0, *grade(d).ColumnByName(u"VALOR1"_s)));
        d.SpeedButton1->click();
    });
    EXPECT_EQ(codigos(list), (QList<int>{2, 3, 4, 5}));
    // The row was filled in but the dialog was cancelled, so nothing of it is kept for the next
    // visit.
    EXPECT_EQ(list.Q_Criterio_Filtro2->RecordCount(), 0);
}

} // namespace
