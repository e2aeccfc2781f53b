#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace talix;
using talix::test::UiTest;

namespace {

// A form in tab order: edit, memo, edit, grid (three columns), edit.
class KeyForm : public UiTest {
protected:
    void SetUp() override
    {
        db.exec(u"create table t (a number, b varchar2(10), c number);"
                u"insert into t values (1, 'um', 10), (2, 'dois', 20);"_s);
        query = openQuery(u"select a, b, c from t order by a"_s);
        source.SetDataSet(query.get());
        auto *layout = new QVBoxLayout(&form);
        for (auto *w : std::initializer_list<QWidget *>{first, memo, second, grid, last})
            layout->addWidget(w);
        grid->addColumn(u"colA"_s, u"A"_s, u"A"_s);
        grid->addColumn(u"colB"_s, u"B"_s, u"B"_s);
        grid->addColumn(u"colC"_s, u"C"_s, u"C"_s);
        grid->SetDataSource(&source);
        test::showActive(form);
    }

    std::unique_ptr<db::Query> query;
    db::DataSource source;
    QDialog form;
    QLineEdit *first = new QLineEdit(&form);
    ui::DBMemo *memo = new ui::DBMemo(&form);
    QLineEdit *second = new QLineEdit(&form);
    ui::DBGrid *grid = new ui::DBGrid(&form);
    QLineEdit *last = new QLineEdit(&form);
};

enum class Start { Edit, Memo, GridFirstColumn, GridLastColumn };
enum class Outcome { FocusMemo, NewLineInMemo, FocusSecondEdit, SecondColumn, FirstColumn, FocusLastEdit };

struct EnterCase {
    const char *name;
    ui::EnterRule rule;
    Start start;
    Outcome outcome;
};

class EnterRule : public KeyForm, public ::testing::WithParamInterface<EnterCase> {};

// Counts the Enter keys that reach a control.
class EnterCounter final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++count;
        return false;
    }
};

TEST_P(EnterRule, EnterMovesOnAsTheFormsGenerationSays)
{
    const EnterCase &c = GetParam();
    new ui::KeyPreview(form, c.rule);
    QTableView &view = grid->view();
    EnterCounter reachedGrid;
    view.installEventFilter(&reachedGrid);
    switch (c.start) {
    case Start::Edit: test::focus(*first); break;
    case Start::Memo: test::focus(*memo); break;
    case Start::GridFirstColumn:
    case Start::GridLastColumn:
        test::focus(view);
        view.setCurrentIndex(view.model()->index(1, c.start == Start::GridFirstColumn ? 0 : 2));
        break;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_TRUE(form.isVisible());  // the dialog's default button never fired
    switch (c.outcome) {
    case Outcome::FocusMemo: EXPECT_EQ(QApplication::focusWidget(), memo); break;
    case Outcome::NewLineInMemo:
        EXPECT_EQ(QApplication::focusWidget(), memo);
        EXPECT_EQ(memo->toPlainText(), u"\n"_s);
        break;
    case Outcome::FocusSecondEdit:
        EXPECT_EQ(QApplication::focusWidget(), second);
        EXPECT_EQ(memo->toPlainText(), u""_s);
        break;
    case Outcome::SecondColumn:
    case Outcome::FirstColumn:
        EXPECT_EQ(QApplication::focusWidget(), &view);
        EXPECT_EQ(view.currentIndex().column(), c.outcome == Outcome::SecondColumn ? 1 : 0);
        EXPECT_EQ(view.currentIndex().row(), 1);
        EXPECT_EQ(reachedGrid.count, 1) << "the grid gets the key after the column moved";
        break;
    case Outcome::FocusLastEdit: EXPECT_EQ(QApplication::focusWidget(), last); break;
    }
}

constexpr ui::EnterRule generation2{true, false};
constexpr ui::EnterRule generation5{true, true};
constexpr ui::EnterRule listGeneration2{false, false};

INSTANTIATE_TEST_SUITE_P(
    Rules, EnterRule,
    ::testing::Values(EnterCase{"EditToNextControl", generation5, Start::Edit, Outcome::FocusMemo},
                      EnterCase{"Gen5MemoKeepsEnter", generation5, Start::Memo, Outcome::NewLineInMemo},
                      EnterCase{"Gen2MemoMovesOn", generation2, Start::Memo, Outcome::FocusSecondEdit},
                      EnterCase{"GridNextColumn", generation5, Start::GridFirstColumn, Outcome::SecondColumn},
                      EnterCase{"GridWrapsToFirstColumn", generation2, Start::GridLastColumn, Outcome::FirstColumn},
                      EnterCase{"ListGen2GridMovesOn", listGeneration2, Start::GridFirstColumn, Outcome::FocusLastEdit}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(KeyForm, EscThroughTheMenuShortcutRunsTheExitButtonsOwnHandler)
{
    new ui::KeyPreview(form, generation5);
    auto *exit = new QPushButton(u"&Sair"_s, &form);
    ui::connectGuarded(exit, &QPushButton::clicked, &form, [&] {
        if (ui::MessageDlg(u"Deseja sair?"_s, ui::MsgDlgType::Confirmation, ui::MsgDlgBtn::Yes | ui::MsgDlgBtn::No)
            == ui::ModalResult::Yes)
            form.close();
    });
    auto *sair1 = new QAction(u"&Sair"_s, &form);
    sair1->setShortcut(Qt::Key_Escape);
    form.addAction(sair1);
    QObject::connect(sair1, &QAction::triggered, exit, &QPushButton::click);

    dialogs.answer(ui::ModalResult::No);
    test::focus(grid->view());
    QTest::keyClick(&grid->view(), Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    dialogs.answer(ui::ModalResult::Yes);
    test::focus(*first);
    QTest::keyClicks(first, u"abc"_s);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dialogs.texts(), (QStringList{u"Deseja sair?"_s, u"Deseja sair?"_s}));
}

TEST_F(KeyForm, F3InACodeEditClicksItsSearchButtonOnlyWhileItIsThere)
{
    auto *search = new QPushButton(u"..."_s, &form);
    search->show();  // added to a form already showing
    int searches = 0;
    QObject::connect(search, &QPushButton::clicked, &form, [&] { ++searches; });
    ui::clickOnKey(*first, *search);

    test::focus(*second);
    QTest::keyClick(second, Qt::Key_F3);
    EXPECT_EQ(searches, 0);
    test::focus(*first);
    QTest::keyClick(first, Qt::Key_F3);
    EXPECT_EQ(searches, 1);
    search->setEnabled(false);
    QTest::keyClick(first, Qt::Key_F3);
    EXPECT_EQ(searches, 1);
    // Nor a search the form hides.
    search->setEnabled(true);
    search->hide();
    QTest::keyClick(first, Qt::Key_F3);
    EXPECT_EQ(searches, 1);
}

TEST_F(KeyForm, TheFormSeesKeysFirst)
{
    auto *preview = new ui::KeyPreview(form, generation5);
    int searches = 0;
    preview->OnKeyDown = [&](QKeyEvent &key) {
        if (key.key() != Qt::Key_F9)
            return false;
        ++searches;
        return true;
    };
    test::focus(*memo);
    QTest::keyClicks(memo, u"ab"_s);
    QTest::keyClick(memo, Qt::Key_F9);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(memo->toPlainText(), u"ab"_s);
}

} // namespace
