/*
 * Checks the behaviour two generations of base window share and the points where they differ, by
 * running the same tests over a small window derived from each. The window asks before it exits
 * and counts how often it is shown, while a dialog recorder supplies the answers and keeps the
 * questions. Answers and modal scripts are queued before the action that needs them, because the
 * dialog runs inside that action. Key presses go to the child widgets, so the tests also cover the
 * way a key travels from a field to the window's exit action.
 */
#include "framework/C_Global_Form.h"

#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/UiActions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include "platform/Errors.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// A single window whose exit asks first, as derived windows do.
template <class Base>
class AskingWindow : public Base {
public:
    AskingWindow()
    {
        // The modal driver finds the window by this name.
        this->setObjectName(u"F_Asking"_s);
        auto *layout = new QVBoxLayout(this->ClientArea());
        // Qt's default tab order is the order of creation, and the Enter test expects the focus to
        // go from edit to memo to after.
        edit = new QLineEdit(this->ClientArea());
        memo = new QPlainTextEdit(this->ClientArea());
        after = new QLineEdit(this->ClientArea());
        layout->addWidget(edit);
        layout->addWidget(memo);
        layout->addWidget(after);
    }

    // Just a Yes reaches the base and closes the window; another answer returns with the window
    // still open.
    void B_SairClick() override
    {
        if (talix::ui::MessageDlg(u"Deseja sair?"_s, talix::ui::MsgDlgType::Confirmation,
                                  talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No)
            == ModalResult::Yes)
            Base::B_SairClick();
    }

    void FormShow() override
    {
        Base::FormShow();
        // Counted before the throw, so a show that fails still counts as one.
        ++shows;
        if (failOnShow)
            throw talix::Error(u"falhou ao mostrar"_s);
    }

    QLineEdit *edit;
    QPlainTextEdit *memo;
    QLineEdit *after;
    int shows = 0;
    bool failOnShow = false;
};

template <class Base>
class BaseForms : public ::testing::Test {
protected:
    AskingWindow<Base> window;
    talix::test::DialogRecorder dialogs;
};

using Generations = ::testing::Types<TF_Single_Form, TF_Single_Form5>;
// The tests run once for each listed type, and TypeParam is the base class, not AskingWindow.
TYPED_TEST_SUITE(BaseForms, Generations);

TYPED_TEST(BaseForms, EscAnywhereGoesThroughTheExitButtonAndItsQuestion)
{
    auto &w = this->window;
    talix::test::showActive(w);
    w.edit->setFocus();
    // Queued first, as the key press does not return until the question has been answered.
    this->dialogs.answer(ModalResult::No);
    QTest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(this->dialogs.last().text, u"Deseja sair?"_s);
    this->dialogs.answer(ModalResult::Yes);
    QTest::keyClick(w.memo, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(this->dialogs.count(), 2);
}

TYPED_TEST(BaseForms, ToolBarAndExitButtonOfTheGeneration)
{
    auto &w = this->window;
    w.show();
    EXPECT_EQ(w.Panel_ToolBar->height(), 37);
    EXPECT_EQ(w.B_Sair->text(), u"&Sair"_s);
    EXPECT_EQ(w.B_Sair->size(), QSize(65, 26));
    const bool generation5 = std::is_same_v<TypeParam, TF_Single_Form5>;
    EXPECT_EQ(w.B_Sair->toolTip(), generation5 ? u"Fechar a tela"_s : u"Cerra la pantalla"_s);
    EXPECT_EQ(w.Sair1->text(), generation5 ? u"&Sair"_s : u"&Salir"_s);
    EXPECT_EQ(w.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
}

TYPED_TEST(BaseForms, EnterInAMemoDependsOnTheGeneration)
{
    auto &w = this->window;
    talix::test::showActive(w);
    w.memo->setFocus();
    QTest::keyClicks(w.memo, u"ab"_s);
    QTest::keyClick(w.memo, Qt::Key_Return);
    // An ordinary if is enough, since both branches compile for either type and just one runs.
    if (std::is_same_v<TypeParam, TF_Single_Form5>) {
        EXPECT_TRUE(w.memo->hasFocus());
        EXPECT_EQ(w.memo->toPlainText(), u"ab\n"_s);
    } else {
        EXPECT_TRUE(w.after->hasFocus());
        EXPECT_EQ(w.memo->toPlainText(), u"ab"_s);
    }
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_Return);  // an edit moves on in both
    EXPECT_TRUE(w.memo->hasFocus());
}

TYPED_TEST(BaseForms, AShowHandlerThatFailsReachesTheHandlerAndTheWindowStays)
{
    // Has to exist before the window is shown, to receive the exception thrown by the show
    // handler.
    talix::test::CollectedErrors collected;
    auto &w = this->window;
    w.failOnShow = true;
    w.show();
    EXPECT_EQ(collected.errors, QStringList{u"falhou ao mostrar"_s});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.shows, 1);
}

TYPED_TEST(BaseForms, ShownModallyThroughTheDriver)
{
    talix::test::ModalDriver driver;
    // Registered before showModal, which returns only after the script has closed the window.
    driver.on(u"F_Asking"_s, [this](QDialog &) {
        this->dialogs.answer(ModalResult::Yes);
        this->window.B_Sair->click();
    });
    // Leaving through the exit button counts as Cancel, even though the question was answered with
    // Yes.
    EXPECT_EQ(talix::ui::showModal(this->window), ModalResult::Cancel);
    EXPECT_EQ(this->window.shows, 1);
}

} // namespace
