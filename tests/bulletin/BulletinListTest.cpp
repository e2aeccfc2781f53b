#include "bulletin/U_BoletimDevolucaoFinanceira.h"

#include "tests/bulletin/DemoWindows.h"
#include "framework/NumEdit.h"
#include "tests/support/ColumnValues.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TalixDatabaseFixture.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/text/Format.h"

#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BulletinList : public DemoWindows {
protected:
    void SetUp() override
    {
        DemoWindows::SetUp();
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    int rowOf(int bulletin)
    {
        const QVariantList ids = talix::test::columnValues(*list.MainTable, u"ID_BOLETIM_OCORRENCIA_DEV"_s);
        for (int r = 0; r < ids.size(); ++r)
            if (ids[r].toInt() == bulletin)
                return r;
        return -1;
    }
    QList<double> balances()
    {
        QList<double> out;
        for (const QVariant &balance : talix::test::columnValues(*list.MainTable, u"SALDO"_s))
            out << balance.toDouble();
        return out;
    }
    void period(QDate from, QDate to)
    {
        talix::test::child<talix::ui::DBDateEdit>(list, u"dtInicial"_s).SetDate(from);
        talix::test::child<talix::ui::DBDateEdit>(list, u"dtFinal"_s).SetDate(to);
        list.atualizaGrid();
    }

    TF_BoletimDevolucaoFinanceira list;
};

TEST_F(BulletinList, StartsOnTodaysPendingBulletinsOfEveryCustomer)
{
    EXPECT_EQ(list.windowTitle(), u"Devolução Financeira"_s);
    EXPECT_EQ(talix::test::child<QLabel>(list, u"lblCliente"_s).text(), u"< Todos >"_s);
    EXPECT_EQ(talix::test::child<talix::ui::DBDateEdit>(list, u"dtInicial"_s).Date(), kToday);
    ASSERT_GE(list.MainTable->RecordCount(), 4);
    for (double balance : balances())
        EXPECT_GT(balance, 0);
    EXPECT_TRUE(list.B_Detalhes->isEnabled());
    EXPECT_EQ(list.MainTable->FieldByName(u"SALDO"_s)->DisplayFormat, u",0.00"_s);
    EXPECT_FALSE(list.B_Novo->isVisible());
    EXPECT_FALSE(list.Novo1->isEnabled());
}

TEST_F(BulletinList, SettledBulletinsAreThoseWithNoBalanceLeft)
{
    talix::test::child<talix::ui::DBRadioGroup>(list, u"rgSituacao"_s).SetItemIndex(1);
    period(kToday.addDays(-60), kToday);
    const auto closed = balances();
    ASSERT_FALSE(closed.isEmpty());
    EXPECT_TRUE(closed.contains(0.0));
    EXPECT_TRUE(std::any_of(closed.begin(), closed.end(), [](double b) { return b < 0; }));
    for (double b : closed)
        EXPECT_LE(b, 0);
    // The footer adds up the balances shown.
    double sum = 0;
    for (double b : closed)
        sum += b;
    EXPECT_EQ(talix::test::child<talix::ui::DBGrid>(list, u"cxGrid1DBTableView1"_s).FooterText(talix::test::child<talix::ui::DBGrid>(list, u"cxGrid1DBTableView1"_s).Column(7)),
              talix::text::formatFloat(u"0.00"_s, sum));
}

TEST_F(BulletinList, ABulletinWithoutIncomingInvoiceIsRed)
{
    const int row = rowOf(2);  // today's bulletin without incoming invoice
    ASSERT_GE(row, 0);
    const QModelIndex index = talix::test::child<talix::ui::DBGrid>(list, u"cxGrid1DBTableView1"_s).view().model()->index(row, 1);
    EXPECT_EQ(index.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
}

TEST_F(BulletinList, ABulletinWithoutAClosedIncomingInvoiceCannotBeOpened)
{
    const std::pair<int, QString> cases[] = {
        {2, u"Operação não permitida! Não existe registro de nota fiscal de entrada para este boletim de ocorrência."_s},
        {3, u"Operação não permitida! A nota fiscal de entrada deste boletim de ocorrência não está fechada!"_s},
    };
    EXPECT_EQ(list.Altera1->text(), u"&Detalhes"_s);
    for (const auto &[bulletin, message] : cases) {
        SCOPED_TRACE(bulletin);
        dialogs.clear();
        const int row = rowOf(bulletin);
        ASSERT_GE(row, 0);
        list.MainTable->SetRecNo(row + 1);
        list.B_Detalhes->click();
        list.Altera1->trigger();  // the menu's "&Detalhes" goes the same way
        ASSERT_EQ(dialogs.count(), 2);
        EXPECT_EQ(dialogs.records()[0].text, message);
        EXPECT_EQ(dialogs.records()[1].text, message);
    }
    EXPECT_TRUE(collected.errors.isEmpty());  // the refusals end silently
}

TEST_F(BulletinList, CustomerFilterAndItsRefusal)
{
    talix::test::child<TNumEdit>(list, u"edtCliente"_s).SetValue(1);
    list.edtClienteExit();
    EXPECT_EQ(talix::test::child<QLabel>(list, u"lblCliente"_s).text(), u"Bom Preço"_s);
    talix::db::Query &q = *list.MainTable;
    for (const QVariant &client : talix::test::columnValues(q, u"CODIGO_CLIENTE"_s))
        EXPECT_EQ(client.toInt(), 1);

    talix::test::child<TNumEdit>(list, u"edtCliente"_s).SetValue(-5);
    list.edtClienteExit();
    EXPECT_EQ(dialogs.last().text, u"Cliente Inexistente !"_s);
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_FALSE(list.B_Detalhes->isEnabled());

    talix::test::child<TNumEdit>(list, u"edtCliente"_s).SetValue(0);
    list.edtClienteExit();
    EXPECT_EQ(talix::test::child<QLabel>(list, u"lblCliente"_s).text(), u"< Todos >"_s);
    EXPECT_GE(q.RecordCount(), 4);
}

TEST_F(BulletinList, OnlyTheEndDateRefreshes)
{
    const int today = list.MainTable->RecordCount();
    talix::test::child<talix::ui::DBDateEdit>(list, u"dtInicial"_s).setFocus();
    QCoreApplication::processEvents();
    talix::test::child<talix::ui::DBDateEdit>(list, u"dtInicial"_s).SetDate(kToday.addDays(-60));
    talix::test::child<talix::ui::DBGrid>(list, u"cxGrid1DBTableView1"_s).setFocus();  // leaving the start date runs nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(list.MainTable->RecordCount(), today);
    talix::test::child<talix::ui::DBDateEdit>(list, u"dtFinal"_s).setFocus();
    talix::test::child<talix::ui::DBGrid>(list, u"cxGrid1DBTableView1"_s).setFocus();  // leaving the end date refreshes
    QCoreApplication::processEvents();
    EXPECT_GT(list.MainTable->RecordCount(), today);
}

} // namespace
