/*
 * Drives a list window derived from TF_EntryGrid5 against a small table of clients and prints
 * grids through TF_Listagem5. Showing the window opens its query and sets the buttons; title
 * clicks then rewrite the sort clause of the query behind the clicked grid, and the print button
 * leads to a modal preview. The fixture loads rows and users before a test body runs, so windows
 * are built and shown after that. The last two tests skip the window, hand a grid straight to
 * CriaRelatorio and read the report's bands.
 */
#include "framework/C_EntryGrid5.h"
#include "framework/U_Listagem5.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"

#include "platform/report/ReportViewer.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A list window over a small table of clients.
class ClientList : public TF_EntryGrid5 {
public:
    ClientList()
    {
        setObjectName(u"F_ClientList"_s);
        setWindowTitle(u"Clientes"_s);
        // The query is only set up here. Nothing calls Open, and the tests find it active once
        // show() has run, so a test can still change the parameter between construction and
        // show().
        MainTable->SQL().SetLines({u"select codigo_cliente, razao_social from talix_fin.cliente"_s,
                                   u"where codigo_cliente > :minimo"_s});
        // The condition is a strict greater-than, so 0 lets codes 1 to 3 through.
        MainTable->ParamByName(u"minimo"_s)->SetAsInteger(0);
        Grid = new talix::ui::DBGrid(ClientArea());
        Grid->setObjectName(u"cxGrid1"_s);
        Grid->SetDataSource(DS_MainTable);
        // The order of these calls fixes the positions the tests use: Column(0) is the code and
        // Column(1) the name.
        Grid->addColumn(u"colCodigo"_s, u"Código"_s, u"CODIGO_CLIENTE"_s, 60);
        Grid->addColumn(u"colRazao"_s, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 300);
        (new QVBoxLayout(ClientArea()))->addWidget(Grid);
    }
    void Retranslate() override
    {
        // The base class runs first, so the title set afterwards is the one that stays. The print
        // test expects the heading "Listagem Clientes", which ends in this same title.
        TF_EntryGrid5::Retranslate();
        setWindowTitle(u"Clientes"_s);
    }
};

class EntryGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The codes go in as 3, 1, 2, so neither ascending sort can pass on insertion order alone:
        // by code it is 1, 2, 3 and by name 2, 1, 3. VISITANTE has insert, update and delete
        // withheld, while TALIX has no permission row.
        db.load(u"INSERT INTO \"TALIX_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES"
                u" (3, 'Casa do Sabor'), (1, 'Bom Preço'), (2, 'Atacadão');"
                u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'VISITANTE');"
                u"INSERT INTO \"TALIX.USUARIO_PERMISSAO\" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('VISITANTE', 1, 1, 1)"_s);
    }
    // Returns the names in the order of the query's rows, which is what the sort tests compare.
    QStringList names(talix::db::Query &q) { return talix::test::columnTexts(q, u"RAZAO_SOCIAL"_s); }
    talix::test::EngineTalixDatabase db;
};

TEST_F(EntryGrid, ButtonsFollowRowsAndPermissions)
{
    ClientList list;
    list.show();
    EXPECT_TRUE(list.MainTable->Active());
    EXPECT_EQ(list.MainTable->RecordCount(), 3);
    EXPECT_TRUE(list.B_Novo->isEnabled());
    EXPECT_TRUE(list.B_Altera->isEnabled());
    EXPECT_TRUE(list.B_Exclui->isEnabled());
    EXPECT_TRUE(list.Imprime1->isEnabled());
    list.close();

    // The user changes before the next window is built, with the first one already closed. Both
    // later windows run as VISITANTE.
    db.setSessionUser(u"VISITANTE"_s);
    ClientList restricted;
    // Must come before show(), which opens the query with the value set by then.
    restricted.MainTable->ParamByName(u"minimo"_s)->SetAsInteger(99);  // nothing to list
    restricted.show();
    EXPECT_TRUE(restricted.MainTable->IsEmpty());
    EXPECT_FALSE(restricted.B_Novo->isEnabled());
    EXPECT_FALSE(restricted.Novo1->isEnabled());
    EXPECT_FALSE(restricted.B_Altera->isEnabled());
    EXPECT_FALSE(restricted.B_Exclui->isEnabled());
    EXPECT_FALSE(restricted.B_Print->isEnabled());

    ClientList restrictedWithRows;  // the rights, not the empty list, keep delete off
    restrictedWithRows.show();
    EXPECT_EQ(restrictedWithRows.MainTable->RecordCount(), 3);
    // The edit button follows the rows and not NO_UPDATE: for this same user it is off with the
    // empty list and on with three rows.
    EXPECT_TRUE(restrictedWithRows.B_Altera->isEnabled());
    EXPECT_FALSE(restrictedWithRows.B_Exclui->isEnabled());
    EXPECT_FALSE(restrictedWithRows.B_Novo->isEnabled());
}

TEST_F(EntryGrid, TitleClicksReplaceTheSortClauseAndKeepParameters)
{
    ClientList list;
    list.show();
    list.CliqueTitulo(list.Grid->Column(1));
    EXPECT_EQ(names(*list.MainTable), (QStringList{u"Atacadão"_s, u"Bom Preço"_s, u"Casa do Sabor"_s}));
    list.CliqueTitulo(list.Grid->Column(0));
    const QStringList lines = list.MainTable->SQL().lines();
    // Two clicks have been made, so a count of 1 shows that the second replaced the first clause
    // instead of adding another. ClientList's own SQL has no markers; the window's code puts them
    // in.
    EXPECT_EQ(lines.count(u"/* Clausula ORDER BY */"_s), 1);
    EXPECT_EQ(lines.count(u"/* Clausula WHERE */"_s), 1);
    // CliqueTitulo writes the field without a direction, where CliqueTituloCxGrid below adds ASC
    // or DESC.
    EXPECT_EQ(lines.last(), u"ORDER BY \"CODIGO_CLIENTE\""_s);
    EXPECT_EQ(list.MainTable->ParamByName(u"minimo"_s)->AsInteger(), 0);
    // Code 1 is Bom Preço. Getting a row at all also needs :minimo still set, since a comparison
    // with null is not true in SQL.
    EXPECT_EQ(names(*list.MainTable).first(), u"Bom Preço"_s);

    // The toolkit view sorts by its focused column, ascending, then descending.
    list.Grid->SetFocusedColumn(list.Grid->Column(1));
    // Column 0 is passed while column 1 has the focus, and the clause must name RAZAO_SOCIAL: the
    // argument does not choose the column.
    list.CliqueTituloCxGrid(*list.Grid, list.Grid->Column(0));
    EXPECT_EQ(list.MainTable->SQL().lines().last(), u"ORDER BY \"RAZAO_SOCIAL\" ASC"_s);
    EXPECT_EQ(list.Grid->Column(1).SortOrder(), talix::ui::GridColumn::Sort::Ascending);
    list.CliqueTituloCxGrid(*list.Grid, list.Grid->Column(0));
    EXPECT_EQ(list.MainTable->SQL().lines().last(), u"ORDER BY \"RAZAO_SOCIAL\" DESC"_s);
    EXPECT_EQ(names(*list.MainTable).first(), u"Casa do Sabor"_s);
}

TEST_F(EntryGrid, ATitleClickSortsTheQueryBehindItsGrid)
{
    ClientList list;
    // The query, source and grid are declared after the list they hang on, so C++ destroys them
    // before it.
    talix::db::Query others(&list);
    others.SQL().Add(u"select codigo_cliente, razao_social from talix_fin.cliente"_s);
    talix::db::DataSource source(&list, &others);
    talix::ui::DBGrid second(list.ClientArea());
    second.SetDataSource(&source);
    second.addColumn(u"colRazao2"_s, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 300);
    list.show();
    // show() is relied on for MainTable only, so this query is opened by hand.
    others.Open();
    const QString mainSql = list.MainTable->SQL().Text();
    // The handler has to go from the column to its grid and on to that grid's data source. Sorting
    // MainTable instead would change mainSql and leave this grid unsorted.
    list.CliqueTitulo(second.Column(0));
    EXPECT_EQ(names(others), (QStringList{u"Atacadão"_s, u"Bom Preço"_s, u"Casa do Sabor"_s}));
    EXPECT_EQ(list.MainTable->SQL().Text(), mainSql);
}

TEST_F(EntryGrid, ALaterShowKeepsTheRowsAndTheirPlace)
{
    ClientList list;
    list.show();
    list.MainTable->Last();
    list.hide();
    list.show();
    // The row number is the witness: a reopened query would stand on row 1, not on row 3 where
    // Last() left it.
    EXPECT_EQ(list.MainTable->RecNo(), 3) << "the list was opened anew";
}

TEST_F(EntryGrid, PrintShowsTheListingInThePreview)
{
    ClientList list;
    list.show();
    talix::test::ModalDriver driver;
    int pages = 0;
    QStringList texts;
    // Registered before the click because the preview is modal: click() returns only once this
    // handler has closed it with B_Sair. What is checked later is therefore copied out to pages
    // and texts.
    driver.on(u"F_Preview"_s, [&](QDialog &w) {
        auto &preview = static_cast<TF_Preview &>(w);
        pages = preview.ppViewer1->pageCount();
        texts = preview.ppViewer1->document()->pageTexts(0);
        // At 400 % the page is wider than the window: the side arrows scroll it.
        preview.ppViewer1->setZoom(talix::report::ReportViewer::ZoomMode::Percent, 400);
        QScrollBar &sideways = *preview.ppViewer1->horizontalScrollBar();
        QTest::keyClick(preview.NumEdit1, Qt::Key_Right);
        // The keys go to NumEdit1, yet the viewer's bar moves: one press to the right is one
        // single step, and one to the left brings it back to 0.
        EXPECT_EQ(sideways.value(), sideways.singleStep());
        QTest::keyClick(preview.NumEdit1, Qt::Key_Left);
        EXPECT_EQ(sideways.value(), 0);
        preview.B_Sair->click();
    });
    list.B_Print->click();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(texts.contains(u"Listagem Clientes"_s));
    EXPECT_TRUE(texts.contains(u"Razão Social"_s));
    EXPECT_TRUE(texts.contains(u"Atacadão"_s));
}

TEST_F(EntryGrid, AWideListingTurnsLandscapeAndLeavesOutWhatStillDoesNotFit)
{
    talix::db::Query q(nullptr);
    q.SQL().Add(u"select codigo_cliente, razao_social, nome_fantazia, cgc from talix_fin.cliente"_s);
    q.Open();
    talix::db::DataSource source(nullptr, &q);
    talix::ui::DBGrid grid;
    grid.SetDataSource(&source);
    // The first three widths add up to 1000 and all four to 1300. The landscape page takes the
    // 1000 but not the 1300, so the fourth column is dropped.
    grid.addColumn(u"a"_s, u"Código"_s, u"CODIGO_CLIENTE"_s, 300);
    grid.addColumn(u"b"_s, u"Razão"_s, u"RAZAO_SOCIAL"_s, 400);
    grid.addColumn(u"c"_s, u"Fantasia"_s, u"NOME_FANTAZIA"_s, 300);
    grid.addColumn(u"d"_s, u"CNPJ"_s, u"CGC"_s, 300);
    TF_Listagem5 listing;
    // Read before CriaRelatorio moves it, so that the shift of the footer label on the wider page
    // can be measured.
    const double emissao = listing.report.pageFooter.find(u"QRLabel5"_s)->left;
    listing.CriaRelatorio(grid);
    EXPECT_EQ(listing.report.orientation, QPageLayout::Landscape);
    EXPECT_EQ(listing.report.pageFooter.find(u"QRLabel5"_s)->left, emissao + 328);
    // An ASSERT, because the next line indexes element 2 and must not run on a shorter list.
    ASSERT_EQ(listing.report.columnHeader.elements.size(), 3u);  // the fourth does not fit
    EXPECT_EQ(listing.report.columnHeader.elements[2].text, u"Fantasia"_s);
    // The mask drops the vertical flags, which would otherwise spoil the comparison.
    EXPECT_EQ(listing.report.detail.elements[0].alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);  // numeric
    const auto doc = listing.generate();  // no logo in this database: no error, no picture
    EXPECT_TRUE(doc.pages.front().images.empty());
}

// Which columns a listing prints and how it aligns them, by the kind of grid it prints.
TEST_F(EntryGrid, AListingPrintsAndAlignsColumnsByTheKindOfGrid)
{
    talix::db::Query q(nullptr);
    q.SQL().Add(u"select codigo_cliente, razao_social, nome_fantazia from talix_fin.cliente"_s);
    q.Open();
    talix::db::DataSource source(nullptr, &q);
    // Expected results by kind: a DataGrid listing prints the hidden column too and sets text to
    // the left, while a TableView listing leaves it out and sets text to the right.
    const struct {
        talix::ui::GridKind kind;
        QStringList printed;
        Qt::Alignment text;
    } cases[] = {
        {talix::ui::GridKind::DataGrid, {u"Código"_s, u"Razão"_s, u"Fantasia"_s}, Qt::AlignLeft},
        {talix::ui::GridKind::TableView, {u"Código"_s, u"Razão"_s}, Qt::AlignRight},
    };
    for (const auto &c : cases) {
        talix::ui::DBGrid grid;
        grid.SetKind(c.kind);
        grid.SetDataSource(&source);
        grid.addColumn(u"a"_s, u"Código"_s, u"CODIGO_CLIENTE"_s, 60);
        grid.addColumn(u"b"_s, u"Razão"_s, u"RAZAO_SOCIAL"_s, 200);
        grid.addColumn(u"c"_s, u"Fantasia"_s, u"NOME_FANTAZIA"_s, 200).SetVisible(false);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid);
        QStringList printed;
        for (const auto &label : listing.report.columnHeader.elements)
            printed << label.text;
        EXPECT_EQ(printed, c.printed);
        // Element 1 is Razão, a text column that both kinds print.
        EXPECT_EQ(listing.report.detail.elements[1].alignment & Qt::AlignHorizontal_Mask, c.text);
    }
}

} // namespace
