#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;
using namespace talix;
using talix::test::DialogRecord;
using talix::test::UiTest;
using ui::ModalResult;
using ui::MsgDlgBtn;
using ui::MsgDlgType;

namespace {

TEST_F(UiTest, RecorderKeepsEveryDialogAndAnswersChoicesFromTheScript)
{
    dialogs.answer(ModalResult::No).answer(ModalResult::Cancel);
    EXPECT_EQ(ui::MessageDlg(u"Deseja excluir registro?"_s, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No),
              ModalResult::No);
    EXPECT_EQ(ui::MessageDlg(u"Operação confirmada !"_s, MsgDlgType::Information, MsgDlgBtn::OK), ModalResult::OK);
    EXPECT_EQ(ui::MessageDlg(u"Dados alterados. Deseja gravar o registro?"_s, MsgDlgType::Confirmation,
                             MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel),
              ModalResult::Cancel);

    ASSERT_EQ(dialogs.count(), 3);
    const DialogRecord &first = dialogs.records().at(0);
    EXPECT_EQ(first.kind, DialogRecord::Kind::MessageDlg);
    EXPECT_EQ(first.type, MsgDlgType::Confirmation);
    EXPECT_EQ(first.buttons, MsgDlgBtn::Yes | MsgDlgBtn::No);
    EXPECT_EQ(test::describe(dialogs.records().at(2)),
              u"Confirmation [Yes, No, Cancel] Dados alterados. Deseja gravar o registro?"_s);
    EXPECT_EQ(dialogs.texts().at(1), u"Operação confirmada !"_s);
}

TEST(DialogRecorderScript, AChoiceTheScriptDidNotForeseeFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            test::DialogRecorder recorder;
            EXPECT_EQ(ui::MessageDlg(u"Deseja sair?"_s, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No),
                      ModalResult::No);
        },
        "unexpected dialog: Confirmation [Yes, No] Deseja sair?");
    EXPECT_NONFATAL_FAILURE(
        {
            test::DialogRecorder recorder;
            recorder.answer(ModalResult::OK);
            ui::MessageDlg(u"Sim ou não?"_s, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No);
        },
        "is not a button of");
    EXPECT_NONFATAL_FAILURE({ test::DialogRecorder recorder; recorder.answer(ModalResult::Yes); },
                            "never used");
}

struct BoxCase {
    const char *name;
    unsigned flags;
    ui::MsgDlgButtons buttons;
    MsgDlgType type;
    ModalResult answer;
    int id;  // what the system box returns
};

class SystemBox : public UiTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(SystemBox, FlagsGiveButtonsAndIconAndTheAnswerComesBackAsItsId)
{
    const BoxCase &c = GetParam();
    if (ui::buttonsInOrder(c.buttons).size() > 1)
        dialogs.answer(c.answer);
    EXPECT_EQ(ui::MessageBox(u"Confirma a exclusão do banco?"_s, u".:: Confirmação ::."_s, c.flags), c.id);
    const DialogRecord &box = dialogs.last();
    EXPECT_EQ(box.kind, DialogRecord::Kind::MessageBox);
    EXPECT_EQ(box.caption, u".:: Confirmação ::."_s);
    EXPECT_EQ(box.text, u"Confirma a exclusão do banco?"_s);
    EXPECT_EQ(box.buttons, c.buttons);
    EXPECT_EQ(box.type, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SystemBox,
    ::testing::Values(
        BoxCase{"YesNoQuestion", ui::MB_YESNO | ui::MB_ICONQUESTION, MsgDlgBtn::Yes | MsgDlgBtn::No,
                MsgDlgType::Confirmation, ModalResult::Yes, 6},
        BoxCase{"YesNoQuestionNo", ui::MB_YESNO | ui::MB_ICONQUESTION, MsgDlgBtn::Yes | MsgDlgBtn::No,
                MsgDlgType::Confirmation, ModalResult::No, 7},
        BoxCase{"OkWarning", ui::MB_OK | ui::MB_ICONWARNING, MsgDlgBtn::OK, MsgDlgType::Warning, ModalResult::OK, 1},
        BoxCase{"OkCancelInformation", ui::MB_OKCANCEL | ui::MB_ICONINFORMATION, MsgDlgBtn::OK | MsgDlgBtn::Cancel,
                MsgDlgType::Information, ModalResult::Cancel, 2},
        BoxCase{"YesNoCancelError", ui::MB_YESNOCANCEL | ui::MB_ICONERROR,
                MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel, MsgDlgType::Error, ModalResult::Yes, 6}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(UiTest, InputBoxGivesTheTypedTextOrTheDefault)
{
    dialogs.answerInput(u"150"_s).answerInput(std::nullopt);
    EXPECT_EQ(ui::InputBox(u"Valor igual a"_s, u"Valor"_s, u""_s), u"150"_s);
    EXPECT_EQ(ui::InputBox(u"Diferente de"_s, u"Valor"_s, u"0"_s), u"0"_s);
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.records().at(0).kind, DialogRecord::Kind::InputQuery);
    EXPECT_EQ(dialogs.records().at(0).caption, u"Valor igual a"_s);
    EXPECT_EQ(dialogs.records().at(1).answer, ModalResult::Cancel);
}

// The real dialogs, driven through the modal driver with no recorder installed.
class QtDialogs : public UiTest {
protected:
    void SetUp() override { previous = ui::installMessageService(nullptr); }
    void TearDown() override { ui::installMessageService(previous); }
    ui::MessageService *previous = nullptr;
    test::ModalDriver driver;
};

QStringList buttonTexts(const QMessageBox &box)
{
    QStringList texts;
    for (const auto *b : box.findChild<QDialogButtonBox *>()->buttons())
        texts << b->text();
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST_F(QtDialogs, MessageBoxShowsPortugueseButtonsAndReturnsTheOneClicked)
{
    QStringList buttons;
    QString caption, text;
    driver.on(u"MessageDlg"_s, [&](QDialog &dialog) {
        auto &box = static_cast<QMessageBox &>(dialog);
        buttons = buttonTexts(box);
        caption = box.windowTitle();
        text = box.text();
        QTest::mouseClick(&test::child<QPushButton>(box, u"No"_s), Qt::LeftButton);
    });
    EXPECT_EQ(ui::MessageDlg(u"Deseja excluir registro?"_s, MsgDlgType::Confirmation,
                             MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel),
              ModalResult::No);
    EXPECT_EQ(buttons, (QStringList{u"&Não"_s, u"&Sim"_s, u"Cancelar"_s}));
    EXPECT_EQ(caption, u"Confirmação"_s);
    EXPECT_EQ(text, u"Deseja excluir registro?"_s);

    driver.on(u"MessageDlg"_s, [](QDialog &dialog) { dialog.reject(); });  // Esc or the close button
    EXPECT_EQ(ui::MessageBox(u"Sair?"_s, u".:: Confirmação ::."_s, ui::MB_YESNO | ui::MB_ICONQUESTION), 7);
}

TEST_F(QtDialogs, EnterPressesTheDefaultButton)
{
    QString byDefault;
    const auto enter = [&](QDialog &dialog) {
        byDefault = static_cast<QMessageBox &>(dialog).defaultButton()->objectName();
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
    driver.on(u"MessageDlg"_s, enter).on(u"MessageDlg"_s, enter);
    EXPECT_EQ(ui::MessageDlg(u"Abrir?"_s, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No), ModalResult::Yes);
    EXPECT_EQ(byDefault, u"Yes"_s);
    EXPECT_EQ(ui::MessageDlg(u"Abrir?"_s, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No, MsgDlgBtn::No),
              ModalResult::No);
    EXPECT_EQ(byDefault, u"No"_s);
}

TEST_F(QtDialogs, TheOpenDialogAsksForAnExistingFile)
{
    driver.on(u"OpenDialog"_s, [](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        EXPECT_EQ(files.windowTitle(), u"Anexar"_s);
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
        dialog.reject();
    });
    EXPECT_EQ(ui::OpenFileName(u"Anexar"_s, u"*"_s), QString());
}

TEST_F(QtDialogs, InputBoxTakesWhatIsTyped)
{
    driver.on(u"InputBox"_s, [](QDialog &dialog) {
        auto *edit = dialog.findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, u"Contendo"_s);
        static_cast<QInputDialog &>(dialog).accept();
    });
    EXPECT_EQ(ui::InputBox(u"Iniciado por"_s, u"Valor"_s, u"x"_s), u"Contendo"_s);
}

} // namespace
