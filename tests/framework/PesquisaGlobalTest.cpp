/*
 * Runs four search dialogs against small customer and bank tables and checks which rows they show
 * and what Open() returns. A test first registers a function with the ModalDriver and then calls
 * Open(); the function works the controls while the dialog is up and has to leave it closed, by a
 * choice or a cancel, so that Open() can return. Grid contents are therefore read inside that
 * function, and the result is checked after it. Row numbers in the helpers count from 0, while
 * RecNo and the column and operator positions given to a dialog count from 1.
 */
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"

#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTestDatabase.h"
#include "tests/support/UiActions.h"

#include "platform/Errors.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Translator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::test::ModalDriver;
using talix::test::child;
using talix::ui::DBGrid;

namespace {

// ---- what the user sees in the grid, and how they touch it

QStringList titulosVisiveis(const DBGrid &grid)
{
    // Hidden columns are left out, so a test can compare the whole list and notice a column that
    // should not show. The order is the model's, and a column without a title gives an empty
    // string.
    QStringList titulos;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (!grid.view().isColumnHidden(c))
            titulos << grid.view().model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return titulos;
}

// Returns the model index of the first visible column with this caption. A hidden or missing
// column throws instead of returning -1, so a wrong title cannot quietly read another column.
int colunaDeTitulo(const DBGrid &grid, const QString &titulo)
{
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (!grid.view().isColumnHidden(c) && grid.Column(c).Caption() == titulo)
            return c;
    throw std::runtime_error("no visible column " + titulo.toStdString());
}

// Gives the texts of one column from top to bottom, so one comparison checks both which rows are
// there and their order. An empty grid gives an empty list, but a title that is not visible
// throws.
QStringList coluna(const DBGrid &grid, const QString &titulo)
{
    const int c = colunaDeTitulo(grid, titulo);
    QStringList valores;
    const QAbstractItemModel *model = grid.view().model();
    for (int r = 0; r < model->rowCount(); ++r)
        valores << model->index(r, c).data(Qt::DisplayRole).toString();
    return valores;
}

void clicaTitulo(DBGrid &grid, const QString &titulo)
{
    QHeaderView *header = grid.view().horizontalHeader();
    const int c = colunaDeTitulo(grid, titulo);
    // A header is a scroll area and takes its mouse events on the viewport, so the click goes
    // there. The point lies 5 pixels inside the section's left edge and halfway down, in the
    // viewport's coordinates, which keeps it right when the grid is scrolled sideways.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(c) + 5, header->height() / 2));
}

// ---- the search panel's controls

QLineEdit &busca(QWidget &dialog)
{
    return child<QLineEdit>(dialog, u"Word_Search"_s);
}

QComboBox &colunas(QWidget &dialog)
{
    return child<QComboBox>(dialog, u"ComboBox1"_s);
}

QComboBox &operadores(QWidget &dialog)
{
    return child<QComboBox>(dialog, u"ComboBox2"_s);
}

QRadioButton &caixa(QWidget &dialog, const QString &name)
{
    return child<QRadioButton>(dialog, name);
}

// Chooses a row the way a user does. The point is the centre of the row's cell in the first
// visible column, because a hidden column has no area to hit; the grid needs at least one visible
// column and the row must be in view.
void duploClique(DBGrid &grid, int row)
{
    QTableView &view = grid.view();
    const QPoint at = view.visualRect(view.model()->index(row, colunaDeTitulo(grid, titulosVisiveis(grid).first()))).center();
    // The single click comes first, as with a real mouse, and makes the row current before the
    // double click chooses it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}

// Every dialog starts from one fixture table: customers, one of them with an
// apostrophe in the name, two inactive.
class Pesquisa : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The doubled apostrophe is SQL's way to write one, so the stored name is Carla D'Avila.
        // Many expected lists depend on these rows: just codes 1 and 5 contain "ana", and
        // customers 3 and 5 are the inactive ones.
        db.exec(u"create table cliente (codigo integer, nome varchar(60), cidade varchar(40), ativo integer);"
                u"insert into cliente values (1, 'Ana Souza', 'Recife', 1), (2, 'Bruno Lima', 'Natal', 1),"
                u" (3, 'Carla D''Avila', 'Recife', 0), (4, 'Daniel Alves', 'Olinda', 1), (5, 'Eduarda Ana', 'Natal', 0);"
                u"create table banco (banco integer, nome varchar(60));"
                u"insert into banco values (1, 'Banco do Brasil'), (237, 'Bradesco'), (341, 'Itau');"_s);
    }

    // The quoted aliases are the titles the helpers look for. The columns sit at positions 1 to 3,
    // the numbers the tests pass to Open() as result and default column. There is no ORDER BY, so
    // a sort seen in a test comes from the dialog or from the order passed to Open().
    static QString clientes() { return u"select codigo as \"Código\", nome as \"Nome\", cidade as \"Cidade\" from cliente"_s; }

    talix::test::EngineTestDatabase db;
    talix::test::DialogRecorder dialogs;
    talix::test::CollectedErrors collected;
    ModalDriver driver;  // last: destroyed first, so its checks run while the dialogs still exist
};

// ======== TF_PesquisaGlobal: the caller's SELECT with its own :WordSearch

class PesquisaGlobal : public Pesquisa {
protected:
    // Sets the dialog up for one use and can be called again for the next, since it clears the old
    // SQL first. With its own sql, the caller decides the whole statement and wordSearch sets just
    // the flag; otherwise the flag also decides whether the statement has the :WordSearch
    // condition. ResultField goes back to 1, so a test that wants another column sets it after
    // this call.
    void prepara(bool wordSearch, const QString &sql = QString())
    {
        dlg.Query->SQL().Clear();
        dlg.Query->SQL().Add(sql.isEmpty() ? u"select codigo as \"Código\", nome as \"Nome\" from cliente"_s : sql);
        if (sql.isEmpty())
            dlg.Query->SQL().Add(wordSearch ? u"where upper(nome) like :WordSearch order by codigo"_s
                                            : u"order by codigo"_s);
        dlg.ResultField = 1;
        dlg.WordSearch = wordSearch;
    }
    TF_PesquisaGlobal dlg;
};

// One search mode: nome becomes the test's name suffix and so may hold only letters, digits and
// underscores, radio is the object name of the mode's button, texto is typed as given, and
// esperados lists the names in code order.
struct ModoCase {
    const char *nome;
    const char *radio;
    const char *texto;
    QStringList esperados;
};

class PesquisaGlobalModo : public PesquisaGlobal, public ::testing::WithParamInterface<ModoCase> {};

// The statement compares upper(nome), so the dialog has to turn the typed text into capitals
// itself. It also trims it: " ana " finds Ana Souza and Eduarda Ana, though neither name has a
// space on both sides of "ana". The modes then differ in where the wildcard goes: %ANA%, ANA% or
// %ANA.
TEST_P(PesquisaGlobalModo, TheSearchModeShapesTheLikePattern)
{
    prepara(true);
    QStringList nomes;
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        talix::test::typeOver(busca(dlg), QString::fromUtf8(GetParam().texto));
        caixa(dlg, QString::fromLatin1(GetParam().radio)).click();
        child<QPushButton>(dlg, u"B_Pesquisa"_s).click();
        // Read before the cancel, as the query is no longer open once Open() has returned.
        nomes = coluna(*dlg.DBGrid1, u"Nome"_s);
        dlg.B_Cancela->click();
    });
    EXPECT_TRUE(dlg.Open().isNull());
    EXPECT_EQ(nomes, GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Modos, PesquisaGlobalModo,
    ::testing::Values(ModoCase{"Conteudo", "RadioButton1", " ana ", {u"Ana Souza"_s, u"Eduarda Ana"_s}},
                      ModoCase{"IniciadoPor", "RadioButton2", "ana", {u"Ana Souza"_s}},
                      ModoCase{"FinalizadoPor", "RadioButton3", "ana", {u"Eduarda Ana"_s}},
                      ModoCase{"Apostrofo", "RadioButton1", "d'av", {u"Carla D'Avila"_s}}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// Row 1 is the second customer, Bruno Lima with code 2. ResultField 2 makes Open() return the
// name, while GetResults() reaches each column of the chosen row by its position from 1. The query
// has two columns, so position 3 gives null and not an error.
TEST_F(PesquisaGlobal, OkReturnsTheResultColumnAndEveryColumnOfTheRow)
{
    prepara(true);
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        EXPECT_EQ(dlg.windowTitle(), u"Pesquisa "_s);
        EXPECT_TRUE(busca(dlg).text().isEmpty()) << "the design text is cleared on show";
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s).size(), 5);
        duploClique(*dlg.DBGrid1, 1);
    });
    dlg.ResultField = 2;
    EXPECT_EQ(dlg.Open(), QVariant(u"Bruno Lima"_s));
    EXPECT_EQ(dlg.GetResults(1).toInt(), 2);
    EXPECT_EQ(dlg.GetResults(2).toString(), u"Bruno Lima"_s);
    EXPECT_TRUE(dlg.GetResults(3).isNull());
    EXPECT_FALSE(dlg.Query->Active());
}

// The first use leaves a choice behind, which gives the second something to forget: after Escape,
// both the returned value and Results must be empty. Without a word search the panel is hidden and
// its search action disabled.
TEST_F(PesquisaGlobal, CancelReturnsNullAndForgetsTheLastChoice)
{
    prepara(false);
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) { duploClique(*dlg.DBGrid1, 0); });
    EXPECT_EQ(dlg.Open().toInt(), 1);
    prepara(false);
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &d) {
        EXPECT_FALSE(dlg.Panel1->isVisible());
        EXPECT_FALSE(dlg.Pesquisar1->isEnabled());
        talix::test::showActive(d);
        QTest::keyClick(&dlg.DBGrid1->view(), Qt::Key_Escape);
    });
    EXPECT_TRUE(dlg.Open().isNull());
    EXPECT_TRUE(dlg.Results.isEmpty());
}

// The same key has two meanings, told apart by the focus. Return in the panel searches and moves
// the focus to the grid, so the dialog must still be open; Return in the grid chooses the current
// row. "an" also finds Daniel Alves, which shows that this dialog starts out searching anywhere in
// the name.
TEST_F(PesquisaGlobal, EnterInThePanelSearchesF3SearchesAndEnterInTheGridChooses)
{
    prepara(true);
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        EXPECT_TRUE(busca(dlg).hasFocus());
        QTest::keyClicks(&busca(dlg), u"an"_s);
        QTest::keyClick(&busca(dlg), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(dlg.DBGrid1->view().hasFocus());
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s), (QStringList{u"Ana Souza"_s, u"Daniel Alves"_s, u"Eduarda Ana"_s}));
        busca(dlg).setText(u"bru"_s);
        QTest::keyClick(&dlg.DBGrid1->view(), Qt::Key_F3);
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s), QStringList{u"Bruno Lima"_s});
        QTest::keyClick(&dlg.DBGrid1->view(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.Open().toInt(), 2);
}

// The search mode stays between uses, the text does not; F3 is the grid's key, not the panel's.
TEST_F(PesquisaGlobal, TheSearchModeStaysAndF3BelongsToTheGrid)
{
    prepara(true);
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        child<QRadioButton>(dlg, u"RadioButton2"_s).click();
        talix::test::typeOver(busca(dlg), u"bru"_s);
        QTest::keyClick(&busca(dlg), Qt::Key_F3);
        // F3 pressed in the edit left the rows alone: a search for names starting with "bru" would
        // have cut the five rows to one.
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s).size(), 5);
        dlg.B_Cancela->click();
    });
    EXPECT_TRUE(dlg.Open().isNull());
    prepara(true);
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        EXPECT_TRUE(child<QRadioButton>(dlg, u"RadioButton2"_s).isChecked());
        EXPECT_TRUE(busca(dlg).text().isEmpty());
        dlg.B_Cancela->click();
    });
    EXPECT_TRUE(dlg.Open().isNull());
}

// The search for "l" leaves codes 2, 3 and 4, whose names are already in alphabetical order, so
// the second click is the one that visibly moves rows. The caller's statement ends in its own
// order by codigo, which must give way to the clicked column while the :WordSearch condition and
// its value stay in force.
TEST_F(PesquisaGlobal, TitleClicksSortAscendingThenDescendingAndKeepTheSearch)
{
    prepara(true);
    QList<QStringList> ordens;
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        talix::test::typeOver(busca(dlg), u"l"_s);
        caixa(dlg, u"RadioButton1"_s).click();
        child<QPushButton>(dlg, u"B_Pesquisa"_s).click();
        for (int i = 0; i < 3; ++i) {
            clicaTitulo(*dlg.DBGrid1, u"Nome"_s);
            ordens << coluna(*dlg.DBGrid1, u"Nome"_s);
        }
        dlg.B_Cancela->click();
    });
    dlg.Open();
    const QStringList ascendente{u"Bruno Lima"_s, u"Carla D'Avila"_s, u"Daniel Alves"_s};
    const QStringList descendente{u"Daniel Alves"_s, u"Carla D'Avila"_s, u"Bruno Lima"_s};
    EXPECT_EQ(ordens, (QList<QStringList>{ascendente, descendente, ascendente}));
    EXPECT_EQ(dialogs.count(), 0);
}

// The caller already sorts by the clicked title, so the first click counts as the second one and
// gives descending order. Codes 1 to 3 come back as Carla, Bruno, Ana.
TEST_F(PesquisaGlobal, ACallerSortedByTheColumnTurnsRoundOnTheFirstClick)
{
    prepara(false, u"select nome as \"Nome\" from cliente where codigo < 4 order by \"Nome\""_s);
    QStringList nomes;
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        clicaTitulo(*dlg.DBGrid1, u"Nome"_s);
        nomes = coluna(*dlg.DBGrid1, u"Nome"_s);
        dlg.B_Cancela->click();
    });
    dlg.Open();
    EXPECT_EQ(nomes, (QStringList{u"Carla D'Avila"_s, u"Bruno Lima"_s, u"Ana Souza"_s}));
}

// The statement has a where in a subquery and in a line comment, and an order by in a literal and
// in a block comment. None of these is a clause of the outer select, which has its own where and
// no sort. The first click must therefore sort ascending without an error. The line break matters:
// it ends the line comment, so codigo < 4 still applies and three names remain.
TEST_F(PesquisaGlobal, ClausesInsideASubqueryOrALiteralAreNotTheCallers)
{
    prepara(false, u"select nome as \"Nome\" from cliente"
                   u" where codigo in (select codigo from cliente where nome <> 'x order by y') -- where\n"
                   u"   and codigo < 4 /* order by nome */"_s);
    QStringList nomes;
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        clicaTitulo(*dlg.DBGrid1, u"Nome"_s);
        nomes = coluna(*dlg.DBGrid1, u"Nome"_s);
        dlg.B_Cancela->click();
    });
    dlg.Open();
    EXPECT_EQ(nomes, (QStringList{u"Ana Souza"_s, u"Bruno Lima"_s, u"Carla D'Avila"_s}));
    EXPECT_EQ(dialogs.count(), 0);
}

// The statement ends in limit 3, and a sort clause behind a limit is not valid SQL. The dialog
// reports the failure in one message, then restores the caller's text and opens it again, so the
// three rows are still there. Nothing reaches the collected errors, because the dialog handles the
// failure itself.
TEST_F(PesquisaGlobal, ASortThatFailsSaysSoAndPutsTheQueryBack)
{
    const QString sql = u"select codigo as \"Código\", nome as \"Nome\" from cliente where codigo > 1 limit 3"_s;
    prepara(false, sql);
    QStringList nomes;
    driver.on(u"F_PesquisaGlobal"_s, [&](QDialog &) {
        clicaTitulo(*dlg.DBGrid1, u"Nome"_s);
        nomes = coluna(*dlg.DBGrid1, u"Nome"_s);
        dlg.B_Cancela->click();
    });
    dlg.Open();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text, u"Erro no filtro!"_s);
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Error);
    EXPECT_EQ(dialogs.last().buttons, talix::ui::MsgDlgButtons(talix::ui::MsgDlgBtn::OK));
    EXPECT_EQ(nomes.size(), 3);
    // Trimmed because the text of a line list may end in a line break that the caller's string
    // does not have.
    EXPECT_EQ(dlg.Query->SQL().Text().trimmed(), sql);
    EXPECT_TRUE(collected.errors.isEmpty());
}

// ======== generations 2 and 5: the dialog builds the condition

struct OperadorCase {
    int geracao;
    int posicao;
    const char *esperado;
};

// Covers both dialogs that take the default operator as a number. Their lists are ordered
// differently: position 1 is Contendo in generation 2 but Iniciado in generation 5, so a caller
// cannot move from one to the other without changing the number.
class OperadorPadrao : public Pesquisa, public ::testing::WithParamInterface<OperadorCase> {};

TEST_P(OperadorPadrao, TheDefaultOperatorIsAPositionInTheGenerationsList)
{
    // Filled inside the driver's function and compared after the dialog is gone. The cancel also
    // makes each Open() return null, whatever operator was preset.
    QString escolhido;
    QVariant resultado;
    if (GetParam().geracao == 2) {
        TF_PesquisaGlobal2 dlg;
        driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) {
            escolhido = operadores(dlg).currentText();
            dlg.B_Cancela->click();
        });
        resultado = dlg.Open(clientes(), 1, 2, GetParam().posicao, pgWordSearch);
    } else {
        TF_PesquisaGlobal5 dlg;
        driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
            escolhido = operadores(dlg).currentText();
            dlg.B_Cancela->click();
        });
        resultado = dlg.Open(clientes(), 1, 2, GetParam().posicao, pgWordSearch);
    }
    EXPECT_EQ(escolhido, QString::fromUtf8(GetParam().esperado));
    EXPECT_TRUE(resultado.isNull());
}

// Generation 5 falls back to Contendo for a position outside its list, as 0 and 12 show. The test
// names join generation and position, for example G5_12, so each pair may appear once.
INSTANTIATE_TEST_SUITE_P(Posicoes, OperadorPadrao,
                         ::testing::Values(OperadorCase{2, 1, "Contendo"}, OperadorCase{2, 2, "Iniciado"},
                                           OperadorCase{2, 3, "Finalizado"}, OperadorCase{2, 4, "="},
                                           OperadorCase{2, 9, "<>"}, OperadorCase{5, 1, "Iniciado"},
                                           OperadorCase{5, 2, "Finalizado"}, OperadorCase{5, 3, "Contendo"},
                                           OperadorCase{5, 6, "<="}, OperadorCase{5, 9, "<>"},
                                           OperadorCase{5, 0, "Contendo"}, OperadorCase{5, 12, "Contendo"}),
                         [](const auto &caso) {
                             return "G" + std::to_string(caso.param.geracao) + "_" + std::to_string(caso.param.posicao);
                         });

// With capitals chosen, column and value are both converted: "souza" is bound as %SOUZA% and
// compared with Upper("Nome"). One customer matches, so the search itself closes the dialog with
// code 1. The SQL and the parameter can still be read after Open() returns.
TEST_F(Pesquisa, LowerCaseContendoInMaiusculasFindsTheOneRowAndReturnsIt)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
        EXPECT_EQ(colunas(dlg).currentText(), u"Nome"_s);
        EXPECT_EQ(operadores(dlg).currentText(), u"Contendo"_s);
        EXPECT_TRUE(caixa(dlg, u"RadioMaiuscula"_s).isChecked());
        EXPECT_FALSE(dlg.B_Localiza->isEnabled()) << "nothing typed yet";
        talix::test::typeOver(busca(dlg), u"souza"_s);
        EXPECT_TRUE(dlg.B_Localiza->isEnabled());
        dlg.B_Localiza->click();  // one row: no further click
    });
    EXPECT_EQ(dlg.Open(clientes(), 1, 2, 3, pgWordSearch).toInt(), 1);
    const QStringList sql = dlg.Query->SQL().lines();
    EXPECT_TRUE(sql.contains(u"WHERE Upper(\"Nome\") LIKE :VALOR_PESQUISA"_s)) << sql.join(u'\n').toStdString();
    EXPECT_EQ(dlg.Query->ParamByName(u"VALOR_PESQUISA"_s)->AsString(), u"%SOUZA%"_s);
}

// A search closes the dialog on exactly one hit. No hit leaves an empty grid and two hits leave
// the choice to the user, so the dialog stays open both times and a second search can follow the
// failed one.
TEST_F(Pesquisa, SeveralRowsFoundStayOpenOnTheFirstAndNoneLeavesAnEmptyGrid)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &d) {
        talix::test::typeOver(busca(dlg), u"zzz"_s);
        dlg.B_Localiza->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(coluna(*dlg.DBGrid1, u"Nome"_s).isEmpty());
        talix::test::typeOver(busca(dlg), u"ana"_s);
        dlg.B_Localiza->click();
        EXPECT_TRUE(d.isVisible());
        // In the caller's order: Natal before Recife.
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s), (QStringList{u"Eduarda Ana"_s, u"Ana Souza"_s}));
        EXPECT_EQ(dlg.Query->RecNo(), 1);
        dlg.B_OK->click();
    });
    // The last argument is the caller's sort, accepted here with spaces around it. It puts Eduarda
    // Ana from Natal first, so OK on the first record returns 5 and not 1.
    EXPECT_EQ(dlg.Open(clientes(), 1, 2, 3, pgWordSearch, u" Cidade "_s).toInt(), 5);
}

struct CaixaCase {
    const char *nome;
    const char *radio;
    const char *texto;
    int esperado;  // 0: nothing found, the dialog stays open
};

class CaixaDaPesquisa : public Pesquisa, public ::testing::WithParamInterface<CaixaCase> {};

// The operator is =, so a name has to match as a whole and the letter case decides the outcome.
// With either conversion "ana souza" and "ANA SOUZA" find code 1; taken as typed, "ana souza"
// finds nothing. Spaces around the value are trimmed in that mode too, as "  Ana Souza " still
// matches.
TEST_P(CaixaDaPesquisa, TheLetterCaseChoiceConvertsColumnAndValue)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &d) {
        caixa(dlg, QString::fromLatin1(GetParam().radio)).click();
        talix::test::typeOver(busca(dlg), QString::fromUtf8(GetParam().texto));
        dlg.B_Localiza->click();
        // A hit has already closed the dialog. If it is still visible, nothing was found, and it
        // has to be cancelled here or Open() would not return.
        if (d.isVisible()) {
            EXPECT_EQ(dlg.Query->RecordCount(), 0);
            dlg.B_Cancela->click();
        }
    });
    const QVariant resultado = dlg.Open(clientes(), 1, 2, 4 /* = */, pgWordSearch);
    EXPECT_EQ(resultado.isNull() ? 0 : resultado.toInt(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Caixas, CaixaDaPesquisa,
                         ::testing::Values(CaixaCase{"Maiusculas", "RadioMaiuscula", "ana souza", 1},
                                           CaixaCase{"Minusculas", "RadioMinuscula", "ANA SOUZA", 1},
                                           CaixaCase{"IdenticoComOutraCaixa", "RadioIdentico", "ana souza", 0},
                                           CaixaCase{"IdenticoComoEsta", "RadioIdentico", "  Ana Souza ", 1},
                                           CaixaCase{"ApostrofoIdentico", "RadioIdentico", "Carla D'Avila", 3}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The select passed in holds no apostrophe, so one in the final SQL could come just from the typed
// value; its absence shows the value travels as a parameter. Generation 2 stays open on a single
// hit and needs the double click, whereas generation 5 returns at once.
TEST_F(Pesquisa, AnApostropheIsFoundAsTypedAndNeverWrittenIntoTheSql)
{
    TF_PesquisaGlobal2 dlg2;
    driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) {
        talix::test::typeOver(busca(dlg2), u"d'av"_s);
        dlg2.B_Pesquisa->click();
        EXPECT_EQ(coluna(*dlg2.DBGrid1, u"Nome"_s), QStringList{u"Carla D'Avila"_s});
        EXPECT_FALSE(dlg2.Query->SQL().Text().contains(u'\'')) << dlg2.Query->SQL().Text().toStdString();
        duploClique(*dlg2.DBGrid1, 0);
    });
    EXPECT_EQ(dlg2.Open(clientes(), 1, 2, 1, pgWordSearch).toInt(), 3);

    TF_PesquisaGlobal5 dlg5;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
        talix::test::typeOver(busca(dlg5), u"'"_s);
        dlg5.B_Localiza->click();
    });
    EXPECT_EQ(dlg5.Open(clientes(), 2, 2, 3, pgWordSearch).toString(), u"Carla D'Avila"_s);
    EXPECT_FALSE(dlg5.Query->SQL().Text().contains(u'\''));
}

// The text typed before Escape was not searched for, and Escape must leave without doing so:
// Open() returns null just as with the cancel button.
TEST_F(Pesquisa, CancelAndEscReturnNull)
{
    TF_PesquisaGlobal2 dlg2;
    driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) { dlg2.B_Cancela->click(); });
    EXPECT_TRUE(dlg2.Open(clientes(), 1, 2, 1, pgWordSearch).isNull());
    EXPECT_FALSE(dlg2.Query->Active());

    TF_PesquisaGlobal5 dlg5;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        QTest::keyClicks(&busca(dlg5), u"ana"_s);
        QTest::keyClick(&busca(dlg5), Qt::Key_Escape);
    });
    EXPECT_TRUE(dlg5.Open(clientes(), 1, 2, 3, pgWordSearch).isNull());
}

// ROWID is the first column of this select and still counts in the caller's positions: result
// column 2 is Código and default column 3 is Nome, although the list of columns on offer has two
// entries. A search opens the query again, so the column has to be hidden anew each time, which is
// why the titles are checked before and after.
TEST_F(Pesquisa, RowidIsNeitherShownNorOfferedInGeneration5)
{
    const QString sql = u"select rowid, codigo as \"Código\", nome as \"Nome\" from cliente"_s;
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
        EXPECT_EQ(titulosVisiveis(*dlg.DBGrid1), (QStringList{u"Código"_s, u"Nome"_s}));
        QStringList itens;
        for (int i = 0; i < colunas(dlg).count(); ++i)
            itens << colunas(dlg).itemText(i);
        EXPECT_EQ(itens, (QStringList{u"Código"_s, u"Nome"_s}));
        EXPECT_EQ(colunas(dlg).currentText(), u"Nome"_s) << "the default position counts ROWID";
        talix::test::typeOver(busca(dlg), u"a"_s);
        dlg.B_Localiza->click();
        EXPECT_EQ(titulosVisiveis(*dlg.DBGrid1), (QStringList{u"Código"_s, u"Nome"_s})) << "after every opening";
        dlg.B_OK->click();
    });
    EXPECT_EQ(dlg.Open(sql, 2, 3, 3, pgWordSearch).toInt(), 1);

    TF_PesquisaGlobal2 dlg2;  // generation 2 shows what it is given
    driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) {
        // Compared in capitals because the engine decides the letter case of a column name that
        // has no quoted alias.
        EXPECT_EQ(titulosVisiveis(*dlg2.DBGrid1).first().toUpper(), u"ROWID"_s);
        dlg2.B_Cancela->click();
    });
    dlg2.Open(sql, 2, 3, 1, pgWordSearch);
}

// In this generation a second click on a title does not turn the order round, unlike in
// TF_PesquisaGlobal. The later search for names ending in "a" drops Daniel Alves and must still
// sort by Nome, the last title clicked.
TEST_F(Pesquisa, TitleClicksSortAscendingAndTheSearchKeepsTheSort)
{
    TF_PesquisaGlobal2 dlg;
    QStringList ordenados, filtrados;
    QString sqlDaPesquisa;
    driver.on(u"F_PesquisaGlobal2"_s, [&](QDialog &) {
        clicaTitulo(*dlg.DBGrid1, u"Cidade"_s);
        ordenados = coluna(*dlg.DBGrid1, u"Cidade"_s);
        clicaTitulo(*dlg.DBGrid1, u"Nome"_s);
        clicaTitulo(*dlg.DBGrid1, u"Nome"_s);  // always ascending
        talix::test::typeOver(busca(dlg), u"a"_s);
        // The default column is Cidade, position 3, so column and operator are chosen here. They
        // are looked up by text, which keeps the test independent of their place in the lists.
        colunas(dlg).setCurrentIndex(colunas(dlg).findText(u"Nome"_s));
        operadores(dlg).setCurrentIndex(operadores(dlg).findText(u"Finalizado"_s));
        child<QPushButton>(dlg, u"B_Pesquisa"_s).click();
        filtrados = coluna(*dlg.DBGrid1, u"Nome"_s);
        sqlDaPesquisa = dlg.Query->SQL().lines().join(u' ');
        dlg.B_Cancela->click();
    });
    dlg.Open(clientes(), 1, 3, 1, pgWordSearch);
    // The rows found come in the same order by code and by name: the clause itself shows the sort kept.
    EXPECT_TRUE(sqlDaPesquisa.contains(u"ORDER BY \"Nome\""_s)) << sqlDaPesquisa.toStdString();
    EXPECT_EQ(ordenados, (QStringList{u"Natal"_s, u"Natal"_s, u"Olinda"_s, u"Recife"_s, u"Recife"_s}));
    EXPECT_EQ(filtrados, (QStringList{u"Ana Souza"_s, u"Bruno Lima"_s, u"Carla D'Avila"_s, u"Eduarda Ana"_s}));
}

// "na" finds two names, so the search cannot choose by itself and the dialog stays open with the
// focus on the grid. Down then moves from Ana Souza to Eduarda Ana, and Return chooses code 5.
TEST_F(Pesquisa, EnterInTheSearchEditSearchesAndEnterInTheGridChooses)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        EXPECT_TRUE(busca(dlg).hasFocus());
        QTest::keyClicks(&busca(dlg), u"na"_s);
        QTest::keyClick(&busca(dlg), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(dlg.DBGrid1->view().hasFocus()) << "the search moves on to the grid";
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s), (QStringList{u"Ana Souza"_s, u"Eduarda Ana"_s}));
        QTest::keyClick(&dlg.DBGrid1->view(), Qt::Key_Down);
        QTest::keyClick(&dlg.DBGrid1->view(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.Open(clientes(), 1, 2, 3, pgWordSearch).toInt(), 5);
}

// Only the search edit searches on Enter; Enter on the operator chooses the row.
TEST_F(Pesquisa, EnterOutsideTheSearchEditChoosesTheRow)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        talix::test::focus(operadores(dlg));
        QTest::keyClick(&operadores(dlg), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(dlg.Open(clientes(), 1, 2, 3, pgWordSearch).isNull());
}

// With pgSingle the dialog is just a list: panel, button and search action are off and the grid
// has the focus from the start. F3 must then do nothing, so all three banks remain and the third
// row, 341, can be chosen.
TEST_F(Pesquisa, APlainPickListHasNoSearch)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        EXPECT_FALSE(dlg.Panel1->isVisible());
        EXPECT_FALSE(dlg.B_Localiza->isVisible());
        EXPECT_FALSE(dlg.Pesquisar1->isEnabled());
        EXPECT_TRUE(dlg.DBGrid1->view().hasFocus());
        QTest::keyClick(&dlg.DBGrid1->view(), Qt::Key_F3);
        EXPECT_EQ(dlg.Query->RecordCount(), 3);
        duploClique(*dlg.DBGrid1, 2);
    });
    EXPECT_EQ(dlg.Open(u"select banco as \"Banco\", nome as \"Nome\" from banco"_s, 1, 1, 1, pgSingle).toInt(), 341);
}

// Both generations let the database error out to the caller as an exception. The query is opened
// before the dialog is shown, so the driver has seen no dialog.
TEST_F(Pesquisa, AnErrorInTheCallersSelectLeavesOpenWithoutShowing)
{
    TF_PesquisaGlobal5 dlg;
    EXPECT_THROW(dlg.Open(u"select nada from tabela_que_nao_existe"_s, 1, 1, 1, pgWordSearch), talix::Error);
    TF_PesquisaGlobal2 dlg2;
    EXPECT_THROW(dlg2.Open(u"select nada from tabela_que_nao_existe"_s, 1, 1, 1, pgWordSearch), talix::Error);
    EXPECT_TRUE(driver.shown().isEmpty());
}

// The next caller finds the last search text and letter case; column and operator are its own defaults.
TEST_F(Pesquisa, OneInstanceKeepsTheLastSearchForTheNextCaller)
{
    TF_PesquisaGlobal5 dlg;
    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
        caixa(dlg, u"RadioIdentico"_s).click();
        operadores(dlg).setCurrentIndex(operadores(dlg).findText(u"="_s));
        talix::test::typeOver(busca(dlg), u"Recife"_s);
        colunas(dlg).setCurrentIndex(colunas(dlg).findText(u"Cidade"_s));
        // Two customers live in Recife, so the dialog stays open and the title can still be
        // clicked. Condition, sort and hidden ROWID are now all in place and must not carry over
        // to the next select.
        dlg.B_Localiza->click();
        clicaTitulo(*dlg.DBGrid1, u"Nome"_s);
        dlg.B_Cancela->click();
    });
    EXPECT_TRUE(dlg.Open(u"select rowid, codigo as \"Código\", nome as \"Nome\", cidade as \"Cidade\" from cliente"_s,
                         2, 3, 3, pgWordSearch)
                    .isNull());

    driver.on(u"F_PesquisaGlobal5"_s, [&](QDialog &) {
        EXPECT_EQ(busca(dlg).text(), u"Recife"_s);
        EXPECT_EQ(busca(dlg).selectedText(), u"Recife"_s);  // typing replaces it
        EXPECT_TRUE(dlg.B_Localiza->isEnabled());
        EXPECT_TRUE(caixa(dlg, u"RadioIdentico"_s).isChecked());
        EXPECT_EQ(colunas(dlg).count(), 2);
        EXPECT_EQ(colunas(dlg).currentText(), u"Nome do banco"_s);
        EXPECT_EQ(operadores(dlg).currentText(), u"Iniciado"_s);
        EXPECT_EQ(titulosVisiveis(*dlg.DBGrid1), (QStringList{u"Banco"_s, u"Nome do banco"_s}));
        // The kept text fills the edit but is not searched for on opening: "Recife" would match no
        // bank, yet all three rows are there.
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome do banco"_s),
                  (QStringList{u"Banco do Brasil"_s, u"Bradesco"_s, u"Itau"_s}));
        // The kept choice to compare as typed works with the new default operator: just one bank
        // starts with "Brad", so the search returns 237 without a further click.
        talix::test::typeOver(busca(dlg), u"Brad"_s);
        dlg.B_Localiza->click();
    });
    EXPECT_EQ(dlg.Open(u"select banco as \"Banco\", nome as \"Nome do banco\" from banco order by banco"_s, 1, 2, 1,
                       pgWordSearch)
                  .toInt(),
              237);
}

// ======== TF_PesquisaGlobal5Report

class PesquisaRelatorio : public Pesquisa {
protected:
    // SEL, a constant 0, comes first and holds the ticks; multiple selection requires it there.
    // ATIVO tells active from inactive customers. The columns in between are the ones a user
    // searches by.
    static QString comSelecao()
    {
        return u"select 0 as SEL, codigo as \"Código\", nome as \"Nome\", ativo as ATIVO from cliente order by codigo"_s;
    }
    // Ticks or unticks a row as a user does with the space bar. The cell in the tick column has to
    // be current first, since the key acts on the current cell. This also moves the grid to that
    // row.
    void marca(int linha)
    {
        QTableView &view = dlg.DBGrid1->view();
        view.setFocus();
        view.setCurrentIndex(view.model()->index(linha, dlg.grdColunSelecionado->Index()));
        QTest::keyClick(&view, Qt::Key_Space);
    }
    // Reads the tick of each row from the check state, from top to bottom. The list follows the
    // filtered rows: with inactive customers left out, its third entry is Daniel Alves and not
    // Carla.
    QList<bool> marcados()
    {
        QList<bool> m;
        const QAbstractItemModel *model = dlg.DBGrid1->view().model();
        for (int r = 0; r < model->rowCount(); ++r)
            m << (model->index(r, dlg.grdColunSelecionado->Index()).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return m;
    }
    // One data cell stands for its whole row here. The colour comes from the model's foreground
    // role, so it can be checked without painting.
    QColor corDaFonte(int linha)
    {
        return dlg.DBGrid1->view().model()->index(linha, dlg.grdColunas[1]->Index()).data(Qt::ForegroundRole).value<QColor>();
    }
    // True when the parameters hold their defaults: result column 1, search column 2, operator 3,
    // word search, no multiple selection. Open() puts them back after a choice, a cancel and an
    // error alike, so a caller has to fill them in before each call.
    bool parametrosPadrao()
    {
        const TParametrosPesquisa &p = dlg.parametrosPesquisa;
        return p.Sql.isEmpty() && p.ResultField == 1 && p.DefaultField == 2 && p.DefaultOperator == 3
            && p.nomeCampoAtivo.isEmpty() && p.Style == pgWordSearch && !p.utilizaMultiplasSelecao;
    }
    TF_PesquisaGlobal5Report dlg;
};

// nomeCampoAtivo is left empty, so the dialog has to find ATIVO in the select by itself. It starts
// with active customers alone, which leaves codes 1, 2 and 4. SEL and ATIVO are not offered as
// search columns.
TEST_F(PesquisaRelatorio, TickedRowsComeBackInTheQueryOrder)
{
    dlg.parametrosPesquisa.Sql = comSelecao();
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &d) {
        talix::test::showActive(d);
        EXPECT_TRUE(child<QWidget>(dlg, u"pnlMultiplasSelecao"_s).isVisible());
        EXPECT_TRUE(child<QWidget>(dlg, u"pnlAtivo"_s).isVisible()) << "ATIVO found in the SELECT";
        EXPECT_TRUE(child<QCheckBox>(dlg, u"chkAtivos"_s).isChecked());
        EXPECT_FALSE(child<QCheckBox>(dlg, u"chkInativos"_s).isChecked());
        EXPECT_TRUE(busca(dlg).hasFocus());
        EXPECT_EQ(titulosVisiveis(*dlg.DBGrid1), (QStringList{QString(), u"Código"_s, u"Nome"_s, u"ATIVO"_s}));
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s), (QStringList{u"Ana Souza"_s, u"Bruno Lima"_s, u"Daniel Alves"_s}));
        QStringList itens;
        for (int i = 0; i < colunas(dlg).count(); ++i)
            itens << colunas(dlg).itemText(i);
        EXPECT_EQ(itens, (QStringList{u"Código"_s, u"Nome"_s}));
        EXPECT_EQ(colunas(dlg).currentText(), u"Nome"_s);
        // Ticked from the bottom up on purpose: the result is still 1 before 4, as it follows the
        // rows and not the order of the ticks.
        marca(2);
        marca(0);
        EXPECT_EQ(marcados(), (QList<bool>{true, false, true}));
        dlg.B_OK->click();
    });
    EXPECT_EQ(dlg.Open(), (QStringList{u"1"_s, u"4"_s}));
    EXPECT_TRUE(parametrosPadrao());
    // Ticking changes the rows of the open query; the table must still have its five customers.
    EXPECT_EQ(db.scalar(u"select count(*) from cliente"_s).toInt(), 5);
}

// The three buttons change each row in turn, yet the user must stay on the same one: the record is
// 2 before the inversion and 2 after it. With the first row ticked, inverting gives the second and
// third, Bruno Lima and Daniel Alves.
TEST_F(PesquisaRelatorio, SelectAllNoneAndInvertKeepTheCurrentRow)
{
    dlg.parametrosPesquisa.Sql = comSelecao();
    dlg.parametrosPesquisa.nomeCampoAtivo = u"ATIVO"_s;
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dlg.parametrosPesquisa.ResultField = 2;  // Nome, counted after SEL
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        dlg.Query->SetRecNo(2);
        child<QToolButton>(dlg, u"btnSelecionarTodos"_s).click();
        EXPECT_EQ(marcados(), (QList<bool>{true, true, true}));
        child<QToolButton>(dlg, u"btnDesmarcarTodos"_s).click();
        EXPECT_EQ(marcados(), (QList<bool>{false, false, false}));
        marca(0);
        dlg.Query->SetRecNo(2);
        child<QToolButton>(dlg, u"btnInverterSelecao"_s).click();
        EXPECT_EQ(marcados(), (QList<bool>{false, true, true}));
        EXPECT_EQ(dlg.Query->RecNo(), 2);
        EXPECT_EQ(child<QToolButton>(dlg, u"btnInverterSelecao"_s).toolTip(), u"Inverter Seleção"_s);
        dlg.B_OK->click();
    });
    EXPECT_EQ(dlg.Open(), (QStringList{u"Bruno Lima"_s, u"Daniel Alves"_s}));
}

// Without multiple selection the tick column is hidden and a double click returns one value.
// ResultField 2 means Nome here as well as in a select that starts with SEL, because SEL is not
// counted.
TEST_F(PesquisaRelatorio, TheSituationBoxesFilterAndInactiveRowsAreRed)
{
    dlg.parametrosPesquisa.Sql = u"select codigo as \"Código\", nome as \"Nome\", ativo as ATIVO from cliente order by codigo"_s;
    dlg.parametrosPesquisa.ResultField = 2;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        EXPECT_FALSE(dlg.grdColunSelecionado->Visible());
        EXPECT_FALSE(child<QWidget>(dlg, u"pnlMultiplasSelecao"_s).isVisible());
        // Active is ticked at the start, so this click would leave neither box ticked. The dialog
        // then asks for one of them in a message, and the next click on the inactive box shows
        // those two customers alone.
        talix::test::clickIndicator(&child<QCheckBox>(dlg, u"chkAtivos"_s));
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s);
        EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Information);
        talix::test::clickIndicator(&child<QCheckBox>(dlg, u"chkInativos"_s));
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s), (QStringList{u"Carla D'Avila"_s, u"Eduarda Ana"_s}));
        talix::test::clickIndicator(&child<QCheckBox>(dlg, u"chkAtivos"_s));
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s).size(), 5);
        // Record 2 is row 1 in the model, because records count from 1 and rows from 0. The
        // focused row has its own colours, white on dark blue. Rows 2 and 4, Carla and Eduarda,
        // are inactive and therefore red.
        dlg.Query->SetRecNo(2);
        EXPECT_EQ(corDaFonte(0), QColor(Qt::black));
        EXPECT_EQ(corDaFonte(1), QColor(Qt::white)) << "the focused row";
        EXPECT_EQ(dlg.DBGrid1->view().model()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(0x0A, 0x24, 0x6A));
        EXPECT_EQ(corDaFonte(2), QColor(Qt::red));
        EXPECT_EQ(corDaFonte(4), QColor(Qt::red));
        duploClique(*dlg.DBGrid1, 3);
    });
    EXPECT_EQ(dlg.Open(), QStringList{u"Daniel Alves"_s});
}

// The select has no where of its own, so the situation and the search each add a condition, and
// both must hold. Finding one row closes the dialog, which makes the returned code 1 the proof
// that Eduarda Ana was left out. The typed text is not in the SQL.
TEST_F(PesquisaRelatorio, ASearchCombinesWithTheSituation)
{
    dlg.parametrosPesquisa.Sql = u"select codigo as \"Código\", nome as \"Nome\", ativo as ATIVO from cliente"_s;
    dlg.parametrosPesquisa.DefaultField = 2;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        talix::test::typeOver(busca(dlg), u"ana"_s);  // Ana Souza (active), Eduarda Ana (inactive)
        dlg.B_Localiza->click();            // only the active one: chosen at once
    });
    EXPECT_EQ(dlg.Open(), QStringList{u"1"_s});
    EXPECT_FALSE(dlg.Query->SQL().Text().contains(u"ana"_s, Qt::CaseInsensitive));
}

// A select that gives one row leaves nothing to choose, so Open() returns it straight away. No
// driver function is registered, and the list of shown dialogs stays empty.
TEST_F(PesquisaRelatorio, ASingleRowIsReturnedWithoutShowingTheDialog)
{
    dlg.parametrosPesquisa.Sql = u"select codigo, nome from cliente where codigo = 4"_s;
    EXPECT_EQ(dlg.Open(), QStringList{u"4"_s});
    EXPECT_TRUE(driver.shown().isEmpty());
}

// Three ways to come back empty-handed: a cancel despite a ticked row, a select that fails, and
// multiple selection without SEL as first column. Each gives nullopt, which a caller can tell from
// an empty list. Unlike generation 5, this dialog neither throws nor reports the error, and just
// the first call shows a window.
TEST_F(PesquisaRelatorio, CancelAndErrorsGiveNothingAndResetTheParameters)
{
    dlg.parametrosPesquisa.Sql = comSelecao();
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        marca(0);
        dlg.B_Cancela->click();
    });
    EXPECT_EQ(dlg.Open(), std::nullopt);
    EXPECT_TRUE(parametrosPadrao());

    dlg.parametrosPesquisa.Sql = u"select nada from tabela_que_nao_existe"_s;
    dlg.parametrosPesquisa.ResultField = 4;
    EXPECT_EQ(dlg.Open(), std::nullopt);
    EXPECT_TRUE(parametrosPadrao());

    dlg.parametrosPesquisa.Sql = u"select codigo, nome from cliente"_s;  // no SEL column first
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    EXPECT_EQ(dlg.Open(), std::nullopt);
    EXPECT_TRUE(parametrosPadrao());
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(collected.errors.isEmpty());
    EXPECT_EQ(driver.shown().size(), 1);
}

// The next caller finds none of the previous one's panels nor its search text, which would search at once.
TEST_F(PesquisaRelatorio, APlainPickListStillSearches)
{
    dlg.parametrosPesquisa.Sql = u"select banco as \"Banco\", nome as \"Nome\" from banco"_s;
    // pgSingle hides the search in TF_PesquisaGlobal5, but this dialog keeps its panel, edit and
    // button.
    dlg.parametrosPesquisa.Style = pgSingle;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        EXPECT_TRUE(dlg.Panel1->isVisible());
        EXPECT_TRUE(busca(dlg).isVisible());
        EXPECT_TRUE(dlg.B_Localiza->isVisible());
        dlg.B_Cancela->click();
    });
    EXPECT_EQ(dlg.Open(), std::nullopt);
}

// The first call turns on both panels and leaves a text and a letter case behind. The second must
// start without panels, ticks and text; had "zz" stayed in force, no bank would be listed. The
// letter case alone is kept.
TEST_F(PesquisaRelatorio, TheNextCallerFindsNoPanelsOfThePreviousOne)
{
    dlg.parametrosPesquisa.Sql = comSelecao();
    dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        talix::test::typeOver(busca(dlg), u"zz"_s);
        caixa(dlg, u"RadioIdentico"_s).click();
        dlg.B_Cancela->click();
    });
    dlg.Open();

    // "INATIVO" in the text is no active column of the rows.
    dlg.parametrosPesquisa.Sql = u"select banco as \"Banco\", nome as \"Nome\" from banco where nome <> 'INATIVO'"_s;
    driver.on(u"F_PesquisaGlobal5Report"_s, [&](QDialog &) {
        EXPECT_FALSE(child<QWidget>(dlg, u"pnlAtivo"_s).isVisible());
        EXPECT_FALSE(child<QWidget>(dlg, u"pnlMultiplasSelecao"_s).isVisible());
        EXPECT_FALSE(dlg.grdColunSelecionado->Visible());
        EXPECT_TRUE(busca(dlg).text().isEmpty());
        EXPECT_TRUE(caixa(dlg, u"RadioIdentico"_s).isChecked());  // the letter case stays
        EXPECT_EQ(titulosVisiveis(*dlg.DBGrid1), (QStringList{u"Banco"_s, u"Nome"_s}));
        EXPECT_EQ(coluna(*dlg.DBGrid1, u"Nome"_s).size(), 3);
        duploClique(*dlg.DBGrid1, 1);
    });
    EXPECT_EQ(dlg.Open(), QStringList{u"237"_s});
}

// ======== languages

TEST_F(Pesquisa, CaptionsSpeakTheActiveLanguage)
{
    talix::ui::Translator translator({u"platform_ui"_s, u"framework"_s});
    TF_PesquisaGlobal5Report dlg;
    translator.SetActiveLanguage(talix::ui::Translator::Spanish);
    EXPECT_EQ(dlg.B_Cancela->text(), u"&Cancelar"_s);
    EXPECT_EQ(dlg.B_Localiza->toolTip(), u"Localiza un registro"_s);
    EXPECT_EQ(caixa(dlg, u"RadioMaiuscula"_s).text(), u"&Mayúsculas"_s);
    EXPECT_EQ(operadores(dlg).itemText(2), u"Conteniendo"_s);
    EXPECT_EQ(child<QCheckBox>(dlg, u"chkInativos"_s).text(), u"Inactivos"_s);
    translator.SetActiveLanguage(talix::ui::Translator::English);
    EXPECT_EQ(dlg.windowTitle(), u"Search "_s);
    EXPECT_EQ(operadores(dlg).itemText(0), u"Starting with"_s);
    translator.SetActiveLanguage(talix::ui::Translator::Portuguese);
    EXPECT_EQ(operadores(dlg).itemText(2), u"Contendo"_s);
}

} // namespace
