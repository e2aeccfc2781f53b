/*
 * Runs small parameter dialogs built on TFilter and TFilter5 and checks how they close, where
 * Enter goes and whether a typed amount reaches its field. One dialog template is laid over either
 * base: the typed tests run for both, the rest cover a single one. For each modal run a handler is
 * registered first, because showModal returns only after the handler has closed the dialog. The
 * amount is bound to a one-row query that the fixture opens.
 */
#include "framework/C_Filter.h"

#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "tests/support/UiActions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// A parameter dialog as derived dialogs build them: an amount bound to a pending
// row, a free remark, and a last edit.
template <class Base>
class AmountDialog : public Base {
public:
    explicit AmountDialog(talix::db::DataSource &source)
    {
        // The base is a template parameter, so its members are found only through this->.
        this->setObjectName(u"F_Amount"_s);
        auto *layout = new QVBoxLayout(this->ClientArea());
        amount = new talix::ui::DBEdit(this->ClientArea());
        // The source may still have no dataset, as in the last test, where the dialogs are used
        // without a query.
        amount->SetDataSource(&source);
        amount->SetDataField(u"VALOR"_s);
        memo = new QPlainTextEdit(this->ClientArea());
        after = new QLineEdit(this->ClientArea());
        layout->addWidget(amount);
        layout->addWidget(memo);
        layout->addWidget(after);
    }

    talix::ui::DBEdit *amount;
    QPlainTextEdit *memo;
    QLineEdit *after;
};

// TFilter leaves the result to the derived dialog.
class ConfirmingDialog : public AmountDialog<TFilter> {
public:
    using AmountDialog::AmountDialog;
    void B_OKClick() override
    {
        // Set before the base handler closes the dialog. Without it showModal reports Cancel even
        // after OK, as the plain dialog in the last test shows.
        setResult(QDialog::Accepted);
        TFilter::B_OKClick();
    }
};

template <class Dialog>
class FilterDialogs : public ::testing::Test {
protected:
    FilterDialogs()
    {
        pending.SQL().Add(u"select 0 valor from dual"_s);
        // The column is a literal 0 with no table behind it, so its type is declared before Open.
        // The OK test ends with 150.5 in it.
        pending.DeclareField(u"VALOR"_s, talix::db::FieldType::Float);
        pending.SetCachedUpdates(true);  // a pending row, never applied
        pending.Open();
        source.SetDataSet(&pending);
    }
    void SetUp() override { TALIX_NEED_ENGINE_UNDER_TEST(); }

    // Declared first, so it is built before the query and destroyed after it.
    talix::test::EngineTalixDatabase db;
    talix::db::Query pending{nullptr};
    talix::db::DataSource source;
    talix::test::ModalDriver driver;
};

using Dialogs = ::testing::Types<ConfirmingDialog, AmountDialog<TFilter5>>;
TYPED_TEST_SUITE(FilterDialogs, Dialogs);

TYPED_TEST(FilterDialogs, CancelClosesWithTheCancelResult)
{
    TypeParam dialog(this->source);
    this->driver.on(u"F_Amount"_s, [&dialog](QDialog &) { dialog.CancelButton->click(); });
    EXPECT_EQ(talix::ui::showModal(dialog), ModalResult::Cancel);
}

TYPED_TEST(FilterDialogs, EnterInTheRemarkDependsOnTheGeneration)
{
    TypeParam dialog(this->source);
    // A widget has the keyboard focus only in an active window; otherwise hasFocus() would be
    // false for both editors.
    talix::test::showActive(dialog);
    dialog.memo->setFocus();
    QTest::keyClicks(dialog.memo, u"ab"_s);
    QTest::keyClick(dialog.memo, Qt::Key_Return);
    // TFilter5 takes Enter as a move to the next edit and leaves "ab" alone, while under TFilter
    // the memo keeps the focus and gains a line break.
    if (std::is_base_of_v<TFilter5, TypeParam>) {
        EXPECT_TRUE(dialog.after->hasFocus());
        EXPECT_EQ(dialog.memo->toPlainText(), u"ab"_s);
    } else {
        EXPECT_TRUE(dialog.memo->hasFocus());
        EXPECT_EQ(dialog.memo->toPlainText(), u"ab\n"_s);
    }
}

// TEST_F needs a plain class name, so this gives one to a single instance of the template.
class Filter5 : public FilterDialogs<AmountDialog<TFilter5>> {};

// OK takes the focus off the edit first, so the amount being typed reaches its field.
TEST_F(Filter5, OkKeepsTheAmountBeingTyped)
{
    AmountDialog<TFilter5> dialog(source);
    driver.on(u"F_Amount"_s, [&dialog](QDialog &) {
        EXPECT_EQ(dialog.OkButton->text(), u"&OK"_s);
        EXPECT_EQ(dialog.CancelButton->text(), u"&Cancela"_s);
        talix::test::showActive(dialog);
        talix::test::typeOver(*dialog.amount, u"150,5"_s);
        dialog.OkButton->click();  // the focus is still in the edit
    });
    EXPECT_EQ(talix::ui::showModal(dialog), ModalResult::OK);
    // The amount was typed with a decimal comma, 150,5, and is stored as the number 150.5.
    EXPECT_EQ(pending.FieldByName(u"VALOR"_s)->AsFloat(), 150.5);
}

TEST(Filter, OkClosesWithTheResultTheDerivedDialogSets)
{
    talix::test::ModalDriver driver;
    talix::db::DataSource source;
    ConfirmingDialog confirming(source);
    AmountDialog<TFilter> plain(source);
    // Both dialogs have the same object name, so the handlers are registered in the order in which
    // the dialogs are shown.
    driver.on(u"F_Amount"_s, [&confirming](QDialog &) { confirming.B_OK->click(); });
    driver.on(u"F_Amount"_s, [&plain](QDialog &) { plain.B_OK->click(); });
    EXPECT_EQ(talix::ui::showModal(confirming), ModalResult::OK);
    // Nobody set a result here, and QDialog starts with Rejected, so OK closes the dialog but
    // reports Cancel.
    EXPECT_EQ(talix::ui::showModal(plain), ModalResult::Cancel);
    EXPECT_FALSE(plain.isVisible());
}

} // namespace
