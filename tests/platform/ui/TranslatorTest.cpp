/*
 * Checks that a change of language reaches open windows, the message dialog and the error texts of
 * the database, and that a missing catalogue raises an error. Each test ends by going back to
 * Portuguese, in TearDown or in its last line, so that its language does not carry over into the
 * next one.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Translator.h"
#include "platform/db/SqliteConnection.h"
#include "platform/Errors.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace talix;

namespace {

struct LanguageCase {
    const char *name;
    int language;
    const char *yes;
    const char *caption;
};

class Language : public test::UiTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void TearDown() override { translator.SetActiveLanguage(ui::Translator::Portuguese); }
    ui::Translator translator;
};

TEST_P(Language, OpenWindowsRetranslateWhenTheLanguageChanges)
{
    QWidget window;
    auto *label = new QLabel(&window);
    int retranslations = 0;
    // The label must have its text before any switch, so the callback has to run once without one;
    // the switch brings the second run. The count is a lower bound, and further runs do no harm.
    ui::onLanguageChange(window, [&] {
        ++retranslations;
        label->setText(QCoreApplication::translate("MessageDialog", "Confirmação"));
    });
    window.show();
    EXPECT_EQ(label->text(), u"Confirmação"_s);

    translator.SetActiveLanguage(GetParam().language);
    EXPECT_EQ(label->text(), QString::fromUtf8(GetParam().caption));
    EXPECT_GE(retranslations, 2);
    translator.SetActiveLanguage(ui::Translator::Portuguese);
    EXPECT_EQ(label->text(), u"Confirmação"_s);
}

TEST_P(Language, TheMessageDialogSpeaksTheActiveLanguage)
{
    translator.SetActiveLanguage(GetParam().language);
    // With the recorder out of the way MessageDlg shows its real dialog, which the driver finds by
    // name. The recorder goes back right after the call.
    ui::MessageService *recorder = ui::installMessageService(nullptr);
    test::ModalDriver driver;
    QString yes, caption;
    // The texts are copied while the dialog is open, and reject() ends the modal call so that the
    // checks below can run.
    driver.on(u"MessageDlg"_s, [&](QDialog &dialog) {
        yes = test::child<QPushButton>(dialog, u"Yes"_s).text();
        caption = dialog.windowTitle();
        dialog.reject();
    });
    ui::MessageDlg(u"Deseja excluir registro?"_s, ui::MsgDlgType::Confirmation, ui::MsgDlgBtn::Yes | ui::MsgDlgBtn::No);
    ui::installMessageService(recorder);
    EXPECT_EQ(yes, QString::fromUtf8(GetParam().yes));
    EXPECT_EQ(caption, QString::fromUtf8(GetParam().caption));
    // The unknown language 7 must be reported as 1, Portuguese, and not kept as it was given.
    EXPECT_EQ(translator.ActiveLanguage(), GetParam().language == 7 ? 1 : GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Languages, Language,
                         ::testing::Values(LanguageCase{"Portuguese", 1, "&Sim", "Confirmação"},
                                           LanguageCase{"Spanish", 2, "&Sí", "Confirmación"},
                                           LanguageCase{"English", 3, "&Yes", "Confirm"},
                                           LanguageCase{"UnknownIsPortuguese", 7, "&Sim", "Confirmação"}),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(TranslatorCatalogues, AMissingCatalogueIsAnError)
{
    // Building the translator with an unknown catalogue raises nothing; the error comes with the
    // switch to English. The switch to Portuguese must still succeed with the same list.
    ui::Translator translator({u"platform_ui"_s, u"nao_existe"_s});
    EXPECT_THROW(translator.SetActiveLanguage(ui::Translator::English), Error);
    translator.SetActiveLanguage(ui::Translator::Portuguese);
}

TEST(TranslatorCatalogues, TheDatabaseSaysItIsBusyInTheActiveLanguage)
{
    // Declared before the connections, so the folder is removed only after both have closed the
    // file.
    QTemporaryDir dir;
    auto holder = db::SqliteConnection::open(dir.filePath(u"talix.db"_s));
    auto waiting = db::SqliteConnection::open(dir.filePath(u"talix.db"_s));
    // With no waiting time the second connection fails at once instead of waiting for a lock that
    // this same thread holds.
    waiting->setBusyTimeout(0);
    holder->beginTransaction();
    ui::Translator translator({u"platform_db"_s});
    const std::pair<int, QString> cases[] = {
        {ui::Translator::Portuguese, u"O banco de dados está ocupado com o trabalho de outra estação. Tente novamente."_s},
        {ui::Translator::Spanish, u"La base de datos está ocupada con el trabajo de otra estación. Inténtelo de nuevo."_s},
        {ui::Translator::English, u"The database is busy with another workstation's work. Try again."_s}};
    // Each attempt fails without starting a transaction, so the same connection can try again in
    // the next language.
    for (const auto &[language, text] : cases) {
        translator.SetActiveLanguage(language);
        try {
            waiting->beginTransaction();
            ADD_FAILURE() << "no lock met";
        } catch (const BusyError &e) {
            EXPECT_EQ(e.message(), text);
        }
    }
    translator.SetActiveLanguage(ui::Translator::Portuguese);
}

} // namespace
