#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace talix;

namespace {

class Grid : public test::UiTest {
protected:
    using GridColumn = ui::GridColumn;

    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.exec(u"create table titulo (id number, pedido varchar2(20), nota number, valor number, sel number);"
                u"insert into titulo values (1, '20/7', 100, 10.5, 0), (2, '10/3', 0, 20, 0), (3, '20/7', 101, 30, 1),"
                u" (4, '30/9', 0, 40, 0), (5, '10/3', 102, 50, 0), (6, '30/9', 103, 60, 0);"_s);
        query = openQuery(u"select * from titulo order by id"_s);
        source.SetDataSet(query.get());
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(grid);
        layout->addWidget(edit);
        grid->addColumn(u"colId"_s, u"Chave"_s, u"ID"_s, 50);
        grid->addColumn(u"colPedido"_s, u"Pedido/Nota"_s, u"PEDIDO"_s, 80);
        grid->addColumn(u"colNota"_s, u"NF"_s, u"NOTA"_s, 50);
        grid->addColumn(u"colValor"_s, u"Valor"_s, u"VALOR"_s, 80);
        grid->addColumn(u"colSel"_s, QString(), u"SEL"_s, 24);
        grid->SetDataSource(&source);
        form.resize(420, 300);
        test::showActive(form);
    }

    QTableView &view() { return grid->view(); }
    GridColumn &column(const char *name) { return *grid->ColumnByName(QString::fromLatin1(name)); }
    void click(int row, int col) { QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, center(row, col)); }
    QPoint center(int row, int col) { return view().visualRect(view().model()->index(row, col)).center(); }
    int id() { return static_cast<int>(query->FieldByName(u"ID"_s)->AsInteger()); }

    std::unique_ptr<db::Query> query;
    db::DataSource source;
    QDialog form;
    ui::DBGrid *grid = new ui::DBGrid(&form);
    ui::DBEdit *edit = new ui::DBEdit(&form);
};

TEST_F(Grid, TheFocusedRowFollowsTheDatasetsCurrentRecord)
{
    EXPECT_EQ(view().currentIndex().row(), 0);
    query->Next();
    EXPECT_EQ(view().currentIndex().row(), 1);
    query->Locate(u"ID"_s, 5);
    EXPECT_EQ(view().currentIndex().row(), 4);
    EXPECT_EQ(grid->FocusedRecord(), 4);
    query->First();
    EXPECT_EQ(view().currentIndex().row(), 0);
}

TEST_F(Grid, AClickOnARowMovesTheDataset)
{
    click(3, column("colValor").Index());
    EXPECT_EQ(id(), 4);
    EXPECT_EQ(grid->FocusedColumn(), &column("colValor"));
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(id(), 5);
    QTest::keyClick(&view(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(id(), 1);
}

TEST_F(Grid, AnEditedRowPostsWhenTheUserMovesToAnotherRow)
{
    query->Edit();
    query->FieldByName(u"VALOR"_s)->SetAsFloat(99);
    click(2, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(query->State(), db::DataSetState::Browse);
    EXPECT_EQ(id(), 3);
    EXPECT_EQ(view().model()->index(0, column("colValor").Index()).data().toString(), u"99"_s);
}

TEST_F(Grid, FooterSummariesFollowAnEdit)
{
    column("colValor").SetFooter(ui::SummaryKind::Sum, u"0.00"_s);
    column("colId").SetFooter(ui::SummaryKind::Count, u"Total:,0"_s);
    grid->SetFooterVisible(true);
    EXPECT_EQ(grid->FooterText(column("colValor")), u"210,50"_s);
    EXPECT_EQ(grid->FooterText(column("colId")), u"Total:6"_s);

    edit->SetDataSource(&source);
    edit->SetDataField(u"VALOR"_s);
    test::typeOver(*edit, u"100"_s);
    EXPECT_EQ(grid->FooterText(column("colValor")), u"210,50"_s);  // nothing written yet
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(grid->FooterText(column("colValor")), u"300,00"_s);

    query->Append();
    query->FieldByName(u"ID"_s)->SetAsInteger(7);
    query->Post();
    EXPECT_EQ(grid->FooterText(column("colId")), u"Total:7"_s);
}

TEST_F(Grid, GroupingShowsExpandableGroupRows)
{
    column("colPedido").SetGrouped(true);
    EXPECT_TRUE(view().isColumnHidden(column("colPedido").Index()));
    ASSERT_EQ(grid->GroupCount(), 3);
    EXPECT_EQ(grid->GroupText(0), u"Pedido/Nota : 10/3"_s);
    EXPECT_EQ(grid->GroupText(2), u"Pedido/Nota : 30/9"_s);
    EXPECT_EQ(view().model()->rowCount(), 3);  // collapsed
    EXPECT_EQ(view().model()->index(1, 0).data().toString(), u"Pedido/Nota : 20/7"_s);

    // Locate into a collapsed group focuses its group row; expanding it and one
    // Down key put the focus on the group's first title, and the dataset follows.
    query->Locate(u"ID"_s, 3);
    EXPECT_TRUE(grid->FocusedRowIsGroup());
    EXPECT_EQ(view().currentIndex().row(), 1);
    grid->ExpandFocusedGroup();
    EXPECT_TRUE(grid->GroupExpanded(1));
    EXPECT_EQ(view().model()->rowCount(), 5);
    EXPECT_TRUE(grid->FocusedRowIsGroup());
    test::focus(view());
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(grid->FocusedRecord(), 0);
    EXPECT_EQ(id(), 1);

    grid->ExpandAll();
    EXPECT_EQ(view().model()->rowCount(), 9);
    EXPECT_EQ(view().currentIndex().row(), 4);  // still on the title with id 1, now under "20/7"
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, center(0, 0));
    EXPECT_FALSE(grid->GroupExpanded(0));
    EXPECT_EQ(view().model()->rowCount(), 7);
    EXPECT_EQ(id(), 1);
}

TEST_F(Grid, CustomDrawPaintsRowsInRed)
{
    grid->OnCustomDrawCell = [](const ui::GridCell &cell, ui::CellStyle &style) {
        if (cell.displayText(u"NOTA"_s) == u"0"_s)
            style.fontColor = Qt::red;
    };
    view().viewport()->update();
    const QModelIndex withoutNote = view().model()->index(3, column("colValor").Index());
    const QModelIndex withNote = view().model()->index(2, column("colValor").Index());
    EXPECT_EQ(withoutNote.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(withNote.data(Qt::ForegroundRole).isValid());

    const QImage image = view().viewport()->grab().toImage();
    auto redPixels = [&](int row) {
        const QRect band = view().visualRect(view().model()->index(row, 0)).united(
            view().visualRect(view().model()->index(row, column("colValor").Index())));
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QColor c = image.pixelColor(x * image.width() / view().viewport()->width(),
                                                  y * image.height() / view().viewport()->height());
                count += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return count;
    };
    EXPECT_GT(redPixels(3), 10);
    EXPECT_EQ(redPixels(2), 0);
}

TEST_F(Grid, ATickColumnWritesTheFieldAndPosts)
{
    column("colSel").SetTick(true, 1, 0);
    EXPECT_EQ(view().model()->index(2, column("colSel").Index()).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    test::focus(view());
    grid->SetFocusedColumn(column("colSel"));
    QTest::keyClick(&view(), Qt::Key_Space);
    EXPECT_EQ(query->FieldByName(u"SEL"_s)->AsInteger(), 0) << "a read-only grid ticks nothing";

    grid->SetReadOnly(false);
    QTest::keyClick(&view(), Qt::Key_Space);
    EXPECT_EQ(query->FieldByName(u"SEL"_s)->AsInteger(), 1);
    EXPECT_EQ(query->State(), db::DataSetState::Browse);
    EXPECT_EQ(view().model()->index(0, column("colSel").Index()).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(Grid, TitleClicksAndDoubleClicksAreSignalled)
{
    QSignalSpy titles(grid, &ui::DBGrid::titleClicked);
    QSignalSpy doubleClicks(grid, &ui::DBGrid::recordDoubleClicked);
    QHeaderView *header = view().horizontalHeader();
    const int section = column("colValor").Index();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 10, header->height() / 2));
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.at(0).at(0).value<ui::GridColumn *>(), &column("colValor"));

    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, center(4, 0));
    EXPECT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(id(), 5);
}

TEST_F(Grid, ACellButtonTellsItsColumnWithTheRowCurrent)
{
    column("colPedido").SetButton(true);
    QList<int> clickedOn;
    QObject::connect(grid, &ui::DBGrid::cellButtonClicked, grid, [&](ui::GridColumn *c) {
        EXPECT_EQ(c, &column("colPedido"));
        clickedOn << id();
    });
    const auto cell = [&](int row) { return view().visualRect(view().model()->index(row, column("colPedido").Index())); };
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, ui::DBGrid::CellButtonRect(cell(2)).center());
    // The text of the cell and a cell of a column without a button only move the row.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, cell(3).topLeft() + QPoint(4, 4));
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, ui::DBGrid::CellButtonRect(
                                                                 view().visualRect(view().model()->index(4, 0))).center());
    EXPECT_EQ(clickedOn, QList<int>{3});
    EXPECT_EQ(id(), 5);
}

TEST_F(Grid, BestFitWidensANarrowColumnToItsWidestText)
{
    GridColumn &pedido = column("colPedido");
    pedido.SetWidth(10);
    pedido.ApplyBestFit();
    EXPECT_GE(pedido.Width(), view().fontMetrics().horizontalAdvance(u"Pedido/Nota"_s));
}

TEST(GridScale, TwentyThousandRowsAreReadOnlyAsTheyShow)
{
    TALIX_NEED_ENGINE_UNDER_TEST();
    test::EngineTestDatabase db;
    db.exec(u"create table big (id number, valor number);"
            u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)"
            u" insert into big select i, i from n;"_s);
    db::Query query(nullptr);
    query.SQL().Add(u"select id, valor from big order by id"_s);
    query.Open();
    db::DataSource source(nullptr, &query);

    ui::DBGrid grid;
    grid.addColumn(u"colId"_s, u"Chave"_s, u"ID"_s);
    grid.addColumn(u"colValor"_s, u"Valor"_s, u"VALOR"_s).SetFooter(ui::SummaryKind::Sum, u",0"_s);
    grid.SetFooterVisible(true);
    int styled = 0;  // cells asked for their look: only those on screen
    grid.OnCustomDrawCell = [&styled](const ui::GridCell &, ui::CellStyle &) { ++styled; };
    grid.SetDataSource(&source);
    grid.resize(300, 400);
    test::showActive(grid);
    query.Last();
    QCoreApplication::processEvents();

    EXPECT_EQ(grid.view().model()->rowCount(), 20000);
    EXPECT_GT(styled, 0);
    EXPECT_LT(styled, 2000) << "rows are styled as they show, not all at once";
    EXPECT_EQ(grid.FooterText(*grid.ColumnByName(u"colValor"_s)), u"200.010.000"_s);
    const QModelIndex lastRow = grid.view().currentIndex();
    EXPECT_EQ(lastRow.row(), 19999);
    EXPECT_TRUE(grid.view().viewport()->rect().intersects(grid.view().visualRect(lastRow)));
    const QModelIndex above = grid.view().model()->index(19995, 0);
    QTest::mouseClick(grid.view().viewport(), Qt::LeftButton, {}, grid.view().visualRect(above).center());
    EXPECT_EQ(query.RecNo(), 19996);
}

TEST_F(Grid, AGridOutlivesItsDataset)
{
    column("colValor").SetFooter(ui::SummaryKind::Sum, u"0.00"_s);
    query.reset();
    EXPECT_EQ(view().model()->rowCount(), 0);
    EXPECT_EQ(grid->FooterText(column("colValor")), u"0,00"_s);
    view().viewport()->repaint();
}

TEST_F(Grid, APickListColumnOffersItsItemsAndARowCanKeepACellReadOnly)
{
    grid->SetReadOnly(false);
    column("colPedido").SetPickList({u"10/3"_s, u"20/7"_s, u"30/9"_s});
    // A value column takes input only on rows with an invoice.
    grid->OnCellReadOnly = [](const ui::GridCell &cell) {
        return cell.column().FieldName() == u"VALOR"_s && cell.value(u"NOTA"_s).toInt() == 0;
    };
    const int valor = column("colValor").Index();
    const auto editable = [&](int row, int col) {
        return view().model()->index(row, col).flags().testFlag(Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable(0, valor));
    EXPECT_FALSE(editable(1, valor));
    EXPECT_TRUE(grid->CellReadOnly(1, column("colValor")));

    const QModelIndex pedido = view().model()->index(0, column("colPedido").Index());
    view().setCurrentIndex(pedido);
    view().edit(pedido);
    auto *combo = qobject_cast<QComboBox *>(view().indexWidget(pedido));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    combo->setCurrentIndex(combo->findText(u"30/9"_s));
    Q_EMIT combo->activated(combo->currentIndex());
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(query->FieldByName(u"PEDIDO"_s)->AsString(), u"30/9"_s);
}

TEST_F(Grid, AnEditorOpensWithItsOwnRowsText)
{
    grid->SetReadOnly(false);
    query->First();
    query->Edit();  // the row being left is still in edit when another row's editor opens
    query->FieldByName(u"PEDIDO"_s)->SetAsString(u"99/9"_s);
    const int pedido = column("colPedido").Index();
    EXPECT_EQ(view().model()->index(1, pedido).data(Qt::EditRole).toString(), u"10/3"_s);
    EXPECT_EQ(view().model()->index(0, pedido).data(Qt::EditRole).toString(), u"99/9"_s);
    query->Cancel();
}

TEST_F(Grid, ATextCellTakesNoMoreThanItsColumnHolds)
{
    grid->SetReadOnly(false);
    test::showActive(form);
    const QModelIndex pedido = view().model()->index(0, column("colPedido").Index());
    view().setCurrentIndex(pedido);
    view().edit(pedido);
    auto *editor = qobject_cast<QLineEdit *>(view().indexWidget(pedido));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 20);  // PEDIDO VARCHAR2(20)
}

} // namespace
