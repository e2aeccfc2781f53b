// The library driven through its exported entry points, loaded with dlopen as
// the suite's host loads it.
#include "TalixModule.h"
#include "U_Datamodule_Library.h"

#include "TalixDatabase.h"
#include "db/DateConv.h"
#include "support/DialogRecorder.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QLibrary>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

struct Module {
    void (*dbSync)(void *, TalixEngineHandle *, void *);
    void (*entry)(void *, unsigned char);
    void (*libExit)();
    TalixTestHooks *hooks;
};

const Module &module()
{
    static QLibrary library(QString::fromUtf8(TALIX_MODULE_LIBRARY));
    static Module m = [] {
        if (!library.load())
            ADD_FAILURE() << library.errorString().toStdString();
        return Module{reinterpret_cast<decltype(Module::dbSync)>(library.resolve("DBSync")),
                      reinterpret_cast<decltype(Module::entry)>(library.resolve("Ex_F_BoletimDevolucaoFinanceira")),
                      reinterpret_cast<decltype(Module::libExit)>(library.resolve("LibExit")),
                      reinterpret_cast<TalixTestHooks *(*)()>(library.resolve("TalixModuleTestHooks"))()};
    }();
    return m;
}

// A host: its database, its session rows, and the library's dialogs and modal
// windows answered by the test.
class Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = talix::database::create(u":memory:"_s);
        talix::database::setSessionUser(*connection, u"TALIX"_s);
        previousMessages = module().hooks->installMessageService(&dialogs);
        previousModal = module().hooks->installModalHook(&driver);
    }
    void TearDown() override
    {
        module().libExit();
        module().hooks->installMessageService(previousMessages);
        module().hooks->installModalHook(previousModal);
    }

    void sessionRow(const QString &name, const QString &value, int order)
    {
        auto s = connection->prepare(u"INSERT INTO \"TALIX.TALIX_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES (?1, ?2, ?3)"_s);
        s->bind(1, name);
        s->bind(2, value);
        s->bind(3, order);
        s->step();
    }
    void dbSync()
    {
        module().dbSync(nullptr, reinterpret_cast<TalixEngineHandle *>(
                                     static_cast<talix::db::Connection *>(connection.get())), nullptr);
    }
    TDataModule_Library *dataModule() { return static_cast<TDataModule_Library *>(module().hooks->dataModule()); }
    int sessionRows()
    {
        auto s = connection->prepare(u"SELECT count(*) FROM \"TALIX.TALIX_SESSION\""_s);
        s->step();
        return s->value(0, talix::db::FieldType::Integer).toInt();
    }

    std::unique_ptr<talix::db::SqliteConnection> connection;
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
    void *previousMessages = nullptr;
    void *previousModal = nullptr;
};

TEST_F(Host, SessionRowsBecomeTheParametersAndTheLanguage)
{
    sessionRow(u"*BDE*USER NAME"_s, u"X"_s, 1);
    sessionRow(u"*BDE*LANGUAGE"_s, u"2"_s, 2);
    dbSync();
    ASSERT_NE(dataModule(), nullptr);
    EXPECT_EQ(dataModule()->Database1.Params(), (QStringList{u"USER NAME=X"_s, u"LANGUAGE=2"_s}));
    EXPECT_EQ(sessionRows(), 0);
    EXPECT_EQ(dataModule()->siLangDispatcher_Main.ActiveLanguage(), 2);
}

TEST_F(Host, MissingOrBadLanguageIsPortuguese)
{
    for (const QString &value : {QString(), u"dois"_s}) {
        if (!value.isNull())
            sessionRow(u"*BDE*LANGUAGE"_s, value, 1);
        dbSync();
        EXPECT_EQ(dataModule()->siLangDispatcher_Main.ActiveLanguage(), 1);
    }
}

struct ClockCase {
    int minutes;        // server minus workstation
    bool modal;
    bool windowOpens;
};

class Clock : public Host, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clock, ModalEntryChecksTheServerClock)
{
    const ClockCase &c = GetParam();
    connection->setServerTime(talix::db::naiveNow().addSecs(c.minutes * 60));
    dbSync();
    if (c.windowOpens && c.modal)
        driver.on(u"F_BoletimDevolucaoFinanceira"_s, [](QDialog &window) { window.close(); });
    module().entry(nullptr, c.modal ? 1 : 0);
    if (c.windowOpens) {
        EXPECT_EQ(dialogs.count(), 0);
        if (!c.modal) {
            QWidget *shown = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == u"F_BoletimDevolucaoFinanceira"_s)
                    shown = w;
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->windowTitle(), u"Devolução Financeira"_s);
            shown->close();
        }
    } else {
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, u"Data/hora do servidor é muito diferente do computador local."_s);
        EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Warning);
        EXPECT_TRUE(driver.shown().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Clock,
                         ::testing::Values(ClockCase{179, true, true}, ClockCase{-179, true, true},
                                           ClockCase{-181, true, false}, ClockCase{181, true, false},
                                           ClockCase{600, false, true}));

TEST_F(Host, LibExitReleasesEverything)
{
    dbSync();
    ASSERT_NE(dataModule(), nullptr);
    module().libExit();
    EXPECT_EQ(dataModule(), nullptr);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        EXPECT_NE(w->objectName(), u"F_Erro"_s);
        EXPECT_FALSE(w->objectName().startsWith(u"F_PesquisaGlobal"_s)) << w->objectName().toStdString();
    }
}

} // namespace
