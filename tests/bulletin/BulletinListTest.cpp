#include "bulletin/U_BoletimDevolucaoFinanceira.h"

#include "tests/bulletin/BulletinWindows.h"
#include "framework/NumEdit.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UiActions.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::test::child;
using talix::ui::DBDateEdit;
using talix::ui::DBGrid;
namespace b = talix::test::bulletin;

namespace {

class BulletinList : public BulletinWindows {
protected:
    void SetUp() override
    {
        BulletinWindows::SetUp();
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // The bulletins listed, in id order.
    QList<int> bulletins()
    {
        QList<int> out;
        for (const QVariant &id : talix::test::columnValues(*list.MainTable, u"ID_BOLETIM_OCORRENCIA_DEV"_s))
            out << id.toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    int rowOf(int bulletin)
    {
        const QVariantList ids = talix::test::columnValues(*list.MainTable, u"ID_BOLETIM_OCORRENCIA_DEV"_s);
        for (int r = 0; r < ids.size(); ++r)
            if (ids[r].toInt() == bulletin)
                return r;
        return -1;
    }
    // The balances listed, lowest first.
    QList<double> balances()
    {
        QList<double> out;
        for (const QVariant &balance : talix::test::columnValues(*list.MainTable, u"SALDO"_s))
            out << std::round(balance.toDouble() * 100) / 100;
        std::sort(out.begin(), out.end());
        return out;
    }
    void period(QDate from, QDate to)
    {
        child<DBDateEdit>(list, u"dtInicial"_s).SetDate(from);
        child<DBDateEdit>(list, u"dtFinal"_s).SetDate(to);
        list.atualizaGrid();
    }
    // A customer code put in and left, which runs its check.
    void customer(int code)
    {
        TNumEdit &edit = child<TNumEdit>(list, u"edtCliente"_s);
        talix::test::focus(edit);
        edit.SetValue(code);
        talix::test::focus(child<DBGrid>(list, u"cxGrid1DBTableView1"_s));
    }
    QColor fontColour(int bulletin)
    {
        const int row = rowOf(bulletin);
        EXPECT_GE(row, 0) << "bulletin " << bulletin << " not listed";
        const QModelIndex index = child<DBGrid>(list, u"cxGrid1DBTableView1"_s).view().model()->index(row, 1);
        return index.data(Qt::ForegroundRole).value<QBrush>().color();
    }

    TF_BoletimDevolucaoFinanceira list;
};

TEST_P(BulletinList, StartsOnTodaysPendingBulletinsOfEveryCustomer)
{
    EXPECT_EQ(list.windowTitle(), u"Devolução Financeira"_s);
    EXPECT_EQ(child<QLabel>(list, u"lblCliente"_s).text(), u"< Todos >"_s);
    EXPECT_EQ(child<DBDateEdit>(list, u"dtInicial"_s).Date(), kToday);
    EXPECT_EQ(bulletins(), (QList<int>{b::kOpen, b::kNoIncomingInvoice, b::kIncomingNotClosed, b::kForeign,
                                       b::kAgreement, b::kPartlySettled}));
    EXPECT_EQ(balances(), (QList<double>{20, 30, 70, 105, 107.5, 200}));
    EXPECT_TRUE(child<QToolButton>(list, u"B_Detalhes"_s).isEnabled());
    EXPECT_EQ(list.MainTable->FieldByName(u"SALDO"_s)->DisplayFormat, u",0.00"_s);
    EXPECT_FALSE(child<QToolButton>(list, u"B_Novo"_s).isVisible());
    EXPECT_FALSE(child<QAction>(list, u"Novo1"_s).isEnabled());
}

TEST_P(BulletinList, SettledBulletinsAreThoseWithNoBalanceLeft)
{
    child<talix::ui::DBRadioGroup>(list, u"rgSituacao"_s).SetItemIndex(1);
    period(kToday.addDays(-60), kToday);
    EXPECT_EQ(bulletins(), (QList<int>{b::kSettled, b::kOverSettled}));
    EXPECT_EQ(balances(), (QList<double>{-15.5, 0}));
    // The footer adds up the balances shown.
    const DBGrid &grid = child<DBGrid>(list, u"cxGrid1DBTableView1"_s);
    EXPECT_EQ(grid.FooterText(grid.Column(7)), u"-15,50"_s);
}

TEST_P(BulletinList, ABulletinWithoutIncomingInvoiceIsRed)
{
    EXPECT_EQ(fontColour(b::kNoIncomingInvoice), QColor(Qt::red));
    EXPECT_NE(fontColour(b::kIncomingNotClosed), QColor(Qt::red));
}

TEST_P(BulletinList, ABulletinWithoutAClosedIncomingInvoiceCannotBeOpened)
{
    const std::pair<int, QString> cases[] = {
        {b::kNoIncomingInvoice, u"Operação não permitida! Não existe registro de nota fiscal de entrada para este"
                                u" boletim de ocorrência."_s},
        {b::kIncomingNotClosed,
         u"Operação não permitida! A nota fiscal de entrada deste boletim de ocorrência não está fechada!"_s},
    };
    QAction &menuItem = child<QAction>(list, u"Altera1"_s);
    EXPECT_EQ(menuItem.text(), u"&Detalhes"_s);
    talix::test::ModalDriver driver;  // no detail may open
    for (const auto &[bulletin, message] : cases) {
        SCOPED_TRACE(bulletin);
        dialogs.clear();
        const int row = rowOf(bulletin);
        ASSERT_GE(row, 0);
        list.MainTable->SetRecNo(row + 1);
        child<QToolButton>(list, u"B_Detalhes"_s).click();
        menuItem.trigger();  // the menu's "&Detalhes" goes the same way
        ASSERT_EQ(dialogs.count(), 2);
        EXPECT_EQ(dialogs.records()[0].text, message);
        EXPECT_EQ(dialogs.records()[1].text, message);
    }
    EXPECT_TRUE(driver.shown().isEmpty());
    EXPECT_TRUE(collected.errors.isEmpty());  // the refusals end silently
}

TEST_P(BulletinList, CustomerFilterAndItsRefusal)
{
    const QLabel &name = child<QLabel>(list, u"lblCliente"_s);
    customer(1);
    EXPECT_EQ(name.text(), u"Bom Preço"_s);
    EXPECT_EQ(bulletins(), (QList<int>{b::kOpen, b::kPartlySettled}));

    customer(-5);
    EXPECT_EQ(dialogs.last().text, u"Cliente Inexistente !"_s);
    EXPECT_TRUE(list.MainTable->IsEmpty());
    EXPECT_FALSE(child<QToolButton>(list, u"B_Detalhes"_s).isEnabled());

    customer(0);
    EXPECT_EQ(name.text(), u"< Todos >"_s);
    EXPECT_EQ(list.MainTable->RecordCount(), 6);
}

TEST_P(BulletinList, OnlyTheEndDateRefreshes)
{
    DBDateEdit &from = child<DBDateEdit>(list, u"dtInicial"_s);
    DBDateEdit &to = child<DBDateEdit>(list, u"dtFinal"_s);
    DBGrid &grid = child<DBGrid>(list, u"cxGrid1DBTableView1"_s);
    EXPECT_EQ(list.MainTable->RecordCount(), 6);  // today's
    from.setFocus();
    QCoreApplication::processEvents();
    from.SetDate(kToday.addDays(-60));
    grid.setFocus();  // leaving the start date runs nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(list.MainTable->RecordCount(), 6);
    to.setFocus();
    grid.setFocus();  // leaving the end date refreshes: bulletin 9 of ten days ago comes in
    QCoreApplication::processEvents();
    EXPECT_EQ(list.MainTable->RecordCount(), 7);
    EXPECT_TRUE(bulletins().contains(b::kReimbursed));
}

INSTANTIATE_TEST_SUITE_P(Engines, BulletinList, TALIX_BOTH_ENGINES);

} // namespace
