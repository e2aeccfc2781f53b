#include "C_DetailGrid5.h"

#include "support/DialogRecorder.h"
#include "support/ModalDriver.h"
#include "support/TalixDatabaseFixture.h"
#include "db/DataSource.h"
#include "db/UpdateSQL.h"
#include "ui/Application.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"

#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// A bank record window: code and name, the name checked on exit.
class BankDetail : public TF_DetailGrid5 {
public:
    explicit BankDetail(talix::db::DataSource &source)
    {
        setObjectName(u"F_BankDetail"_s);
        auto *layout = new QVBoxLayout(ClientArea());
        code = new talix::ui::DBEdit(ClientArea());
        code->SetDataSource(&source);
        code->SetDataField(u"CODIGO_BANCO"_s);
        name = new talix::ui::DBEdit(ClientArea());
        name->SetDataSource(&source);
        name->SetDataField(u"NOME"_s);
        name->OnExit = [this](QObject *) { ++exitChecks; };
        grid = new talix::ui::DBGrid(ClientArea());
        grid->SetReadOnly(false);
        layout->addWidget(code);
        layout->addWidget(name);
        layout->addWidget(grid);
        FirstTabField = code;
    }
    talix::ui::DBEdit *code;
    talix::ui::DBEdit *name;
    talix::ui::DBGrid *grid;
    int exitChecks = 0;
};

class DetailGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.load(u"INSERT INTO \"TALIX_FIN.BANCO\" (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil'), (341, 'Itaú');"
                u"INSERT INTO \"TALIX.USUARIO\" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'VISITANTE');"
                u"INSERT INTO \"TALIX.USUARIO_PERMISSAO\" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('VISITANTE', 1, 1, 1)"_s);
        banks.SQL().Add(u"select codigo_banco, nome from talix_fin.banco order by codigo_banco"_s);
        banks.SetCachedUpdates(true);
        update.ModifySQL().Add(u"update talix_fin.banco set codigo_banco = :codigo_banco, nome = :nome where codigo_banco = :old_codigo_banco"_s);
        update.InsertSQL().Add(u"insert into talix_fin.banco (codigo_banco, nome) values (:codigo_banco, :nome)"_s);
        update.DeleteSQL().Add(u"delete talix_fin.banco where codigo_banco = :old_codigo_banco"_s);
        banks.SetUpdateObject(&update);
        banks.Open();
    }
    QString bankName(int code)
    {
        return db.scalar(u"select nome from talix_fin.banco where codigo_banco = "_s + QString::number(code)).toString();
    }

    talix::test::TalixDatabaseFixture db;
    talix::db::Query banks{nullptr};
    talix::db::UpdateSQL update;
    talix::db::DataSource source{nullptr, &banks};
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
};

TEST_F(DetailGrid, CtrlSInAnEditRunsItsExitCheckOnceAndSaves)
{
    BankDetail detail(source);
    driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        detail.name->setFocus();
        detail.name->selectAll();
        QTest::keyClicks(detail.name, u"Banco do Brasil S.A."_s);
        QTest::keyClick(detail.name, Qt::Key_S, Qt::ControlModifier);
    });
    detail.AlteraRegistro(banks);
    EXPECT_EQ(detail.exitChecks, 1);
    EXPECT_EQ(bankName(1), u"Banco do Brasil S.A."_s);
    EXPECT_FALSE(banks.UpdatesPending());
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(DetailGrid, AFailedSaveRollsBackAndKeepsTheTypedRowInEdit)
{
    BankDetail detail(source);
    bool openAfterFailure = false;
    QString typed;
    talix::ui::Application app;
    QStringList errors;
    app.SetOnException([&errors](QObject *, const std::exception &e) { errors << QString::fromUtf8(e.what()); });
    driver.on(u"F_BankDetail"_s, [&](QDialog &w) {
        detail.code->setFocus();
        detail.code->selectAll();
        QTest::keyClicks(detail.code, u"341"_s);  // the key of another bank
        detail.B_Grava->click();
        openAfterFailure = w.isVisible();
        typed = banks.FieldByName(u"CODIGO_BANCO"_s)->AsString();
        dialogs.answer(ModalResult::No);
        detail.B_Sair->click();
    });
    detail.AlteraRegistro(banks);
    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(typed, u"341"_s);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(u"UNIQUE"_s));
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_EQ(bankName(1), u"Banco do Brasil"_s);
    EXPECT_EQ(dialogs.last().text, u"Dados alterados. Deseja gravar o registro?"_s);
    EXPECT_FALSE(banks.UpdatesPending());  // No dropped the change
}

TEST_F(DetailGrid, ClosingAnUntouchedNewRowAsksNothing)
{
    BankDetail detail(source);
    driver.on(u"F_BankDetail"_s, [&](QDialog &) { detail.B_Sair->click(); });
    detail.NovoRegistro(banks);
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(banks.RecordCount(), 2);
    EXPECT_EQ(banks.State(), talix::db::DataSetState::Browse);
}

TEST_F(DetailGrid, ReadOnlySessionsDisableAllButTheExitAndNewGivesEverythingBack)
{
    talix::database::setSessionUser(db.connection(), u"VISITANTE"_s);
    BankDetail detail(source);
    detail.B_Novo->setEnabled(false);  // a state of its own before any read-only session
    auto lookAndLeave = [&](QDialog &) {
        EXPECT_FALSE(detail.B_Grava->isEnabled());
        EXPECT_FALSE(detail.Grava1->isEnabled());
        EXPECT_TRUE(detail.B_Sair->isEnabled());
        EXPECT_TRUE(detail.Sair1->isEnabled());
        EXPECT_TRUE(detail.grid->ReadOnly());
        detail.B_Sair->click();
    };
    driver.on(u"F_BankDetail"_s, lookAndLeave).on(u"F_BankDetail"_s, lookAndLeave);
    detail.AlteraRegistro(banks);
    detail.AlteraRegistro(banks);  // a second read-only session in a row
    EXPECT_EQ(dialogs.count(), 0);  // closing asks nothing

    talix::database::setSessionUser(db.connection(), u"TALIX"_s);
    driver.on(u"F_BankDetail"_s, [&](QDialog &) {
        EXPECT_TRUE(detail.B_Grava->isEnabled());
        EXPECT_FALSE(detail.B_Novo->isEnabled());  // as it was before the first read-only session
        EXPECT_FALSE(detail.grid->ReadOnly());
        detail.B_Sair->click();
    });
    detail.NovoRegistro(banks);
}

TEST_F(DetailGrid, DeleteWithoutAskingWhenTold)
{
    BankDetail detail(source);
    banks.Locate(u"CODIGO_BANCO"_s, 341);
    detail.ExcluiRegistro(banks, false, ModalResult::Yes);
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(bankName(341).isEmpty());
    banks.First();
    dialogs.answer(ModalResult::No);
    detail.ExcluiRegistro(banks, true, ModalResult::Yes);
    EXPECT_EQ(dialogs.last().text, u"Deseja excluir registro?"_s);
    EXPECT_EQ(bankName(1), u"Banco do Brasil"_s);
}

} // namespace
