/*
 * Tests how exceptions leave user-interface handlers. ui::guard runs a callable, catches what
 * escapes and passes it with its sender to the handler set by SetOnException, or to an error
 * dialog when there is no handler or the handler itself throws. The tests read the outcome from
 * the fixture's collected errors and recorded dialogs. Others cover guarded signal connections,
 * the wait cursor during unwinding and the lifetime of windows held by the Application object.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/Modal.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace talix;
using talix::test::UiTest;

namespace {

// reachesHandler holds the messages expected in collected.errors; an empty list means that nothing
// may arrive there.
struct EscapeCase {
    const char *name;
    std::function<void()> handler;
    QStringList reachesHandler;
};

class GuardRouting : public UiTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(GuardRouting, EscapingExceptionsReachTheInstalledHandlerExceptTheSilentAbort)
{
    QObject sender;
    // guard has to return normally for the throwing cases too, since an exception that got past it
    // would fail the test here.
    ui::guard(&sender, GetParam().handler);
    EXPECT_EQ(collected.errors, GetParam().reachesHandler);
    if (!GetParam().reachesHandler.isEmpty()) {
        EXPECT_EQ(collected.errorSenders.value(0), &sender);
    }
    EXPECT_EQ(dialogs.count(), 0);
}

// The thrown int is no std::exception and carries no text, so a fixed message takes its place. The
// last argument names each instance after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GuardRouting,
    ::testing::Values(
        EscapeCase{"Refusal", [] { throw Error(u"Cliente Inexistente !"_s); }, {u"Cliente Inexistente !"_s}},
        EscapeCase{"Database", [] { throw DatabaseError(u"ORA-00001: unique constraint"_s, 1); },
                   {u"ORA-00001: unique constraint"_s}},
        EscapeCase{"Std", [] { throw std::runtime_error("vector too long"); }, {u"vector too long"_s}},
        EscapeCase{"Unknown", [] { throw 42; }, {u"Erro desconhecido"_s}},
        EscapeCase{"SilentAbort", [] { throw Abort(); }, {}},
        EscapeCase{"Nothing", [] {}, {}}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(UiTest, AHandlerThatFailsHasItsOwnErrorShownAndNothingEscapes)
{
    collected.app.SetOnException([](QObject *, const std::exception &) { throw DatabaseError(u"conexão perdida"_s); });
    ui::guard(nullptr, [] { throw Error(u"primeiro erro"_s); });
    ASSERT_EQ(dialogs.count(), 1);
    // The dialog carries the error thrown by the handler, not the one it was handling.
    EXPECT_EQ(dialogs.last().text, u"conexão perdida"_s);
    EXPECT_EQ(dialogs.last().type, ui::MsgDlgType::Error);

    // Abort stays silent even when the handler throws it, so the count remains at the one dialog
    // from before.
    collected.app.SetOnException([](QObject *, const std::exception &) { throw Abort(); });
    ui::guard(nullptr, [] { throw Error(u"segundo erro"_s); });
    EXPECT_EQ(dialogs.count(), 1);
}

TEST_F(UiTest, WithoutAHandlerTheErrorGoesToAnErrorDialog)
{
    collected.app.SetOnException(nullptr);
    ui::guard(nullptr, [] { throw Error(u"Falha ao gravar"_s); });
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text, u"Falha ao gravar"_s);
    EXPECT_EQ(dialogs.last().type, ui::MsgDlgType::Error);
    EXPECT_EQ(dialogs.last().buttons, ui::MsgDlgButtons(ui::MsgDlgBtn::OK));
}

TEST_F(UiTest, AnExceptionInAButtonHandlerReachesTheHandlerAndTheWindowStaysOpen)
{
    QDialog window;
    window.setObjectName(u"TF_Teste"_s);
    auto *save = new QPushButton(u"&Grava"_s, &window);
    save->setObjectName(u"B_Grava"_s);
    int clicks = 0;
    ui::connectGuarded(save, &QPushButton::clicked, &window, [&] {
        ++clicks;
        throw Error(u"Falha ao gravar"_s);
    });

    bool openAfterError = false;
    test::ModalDriver driver;
    // This must be registered before showModal, which blocks until the callback sets a result.
    // Visibility is read before that, because the result is what ends the modal run.
    driver.on(u"TF_Teste"_s, [&](QDialog &dialog) {
        QTest::mouseClick(&test::child<QPushButton>(dialog, u"B_Grava"_s), Qt::LeftButton);
        openAfterError = dialog.isVisible();
        ui::setModalResult(dialog, ui::ModalResult::OK);
    });
    EXPECT_EQ(ui::showModal(window), ui::ModalResult::OK);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(openAfterError);
    EXPECT_EQ(collected.errors, QStringList{u"Falha ao gravar"_s});
    // The sender reported is the button that emitted the signal, not the window given as context.
    EXPECT_EQ(collected.errorSenders.value(0), save);
}

TEST_F(UiTest, GuardedConnectionsPassTheSignalArgumentsWhenTheHandlerTakesThem)
{
    QLineEdit edit;
    QString seen;
    int bare = 0;
    // One signal serves a handler that takes the text and one that takes nothing; setText emits
    // textChanged once, so bare ends at 1.
    ui::connectGuarded(&edit, &QLineEdit::textChanged, &edit, [&](const QString &text) { seen = text; });
    ui::connectGuarded(&edit, &QLineEdit::textChanged, &edit, [&] { ++bare; });
    edit.setText(u"abc"_s);
    EXPECT_EQ(seen, u"abc"_s);
    EXPECT_EQ(bare, 1);
}

TEST_F(UiTest, TheHourglassIsRestoredOnEveryPath)
{
    Qt::CursorShape during = Qt::ArrowCursor;
    ui::guard(nullptr, [&] {
        ui::WaitCursor wait;
        // The override cursor exists only while wait lives. The throw below unwinds it, which is
        // why no override cursor is left after guard returns.
        during = QApplication::overrideCursor()->shape();
        throw Error(u"falhou com a ampulheta"_s);
    });
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(collected.errors.size(), 1);
}

TEST(ApplicationObject, OwnsItsWindowsUntilReleasedOrGone)
{
    // A QPointer turns null when its object is deleted, so destruction can be checked without
    // touching freed memory.
    QPointer<QWidget> released, kept;
    {
        ui::Application app;
        EXPECT_EQ(ui::Application::instance(), &app);
        released = app.CreateForm<QDialog>();
        kept = app.CreateForm<QWidget>();
        EXPECT_EQ(app.windows().size(), 2);
        // release deletes the window at once, without a turn of the event loop, and takes it off
        // the list. The other window lives until app goes at the end of the block.
        app.release(released);
        EXPECT_TRUE(released.isNull());
        EXPECT_EQ(app.windows(), QList<QWidget *>{kept.data()});
    }
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(ui::Application::instance(), nullptr);
}

} // namespace
