// The bulletin rows on a fixed day with the server's clock on it, the
// application's error handler collecting what reaches it, and the dialogs
// answered by the test.
#pragma once

#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "tests/support/BulletinRows.h"
#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"

#include <QDate>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

// On either engine: the suites that use it instantiate with TALIX_BOTH_ENGINES.
class BulletinWindows : public ::testing::TestWithParam<talix::test::Engine> {
protected:
    static inline const QDate kToday{2026, 12, 15};

    // The database in memory, or in the file a test that needs a second station gives.
    explicit BulletinWindows(const QString &path = QStringLiteral(":memory:")) : m_path(path) {}

    void SetUp() override
    {
        if (GetParam() == talix::test::Engine::PostgreSql)
            TALIX_NEED_PG_SERVER();
        db = std::make_unique<talix::test::EngineTalixDatabase>(GetParam(), m_path);
        db->setServerTime(QDateTime(kToday, QTime(10, 0), Qt::UTC));
        load(talix::test::kBulletinRows);
    }

    // Further rows of a test, dated from kToday as the bulletin rows are.
    void load(const char *rows) { db->load(talix::test::datedFrom(db->day(kToday), rows)); }

    // The list shown over the last 60 days, pending or settled ("P", "F"), on the bulletin.
    std::unique_ptr<TF_BoletimDevolucaoFinanceira> listOn(int bulletin, const QString &situation = QStringLiteral("P"))
    {
        using talix::test::child;
        auto list = std::make_unique<TF_BoletimDevolucaoFinanceira>();
        list->show();
        const bool settled = situation == QStringLiteral("F");
        child<talix::ui::DBRadioGroup>(*list, QStringLiteral("rgSituacao")).SetItemIndex(settled ? 1 : 0);
        child<talix::ui::DBDateEdit>(*list, QStringLiteral("dtInicial")).SetDate(kToday.addDays(-60));
        child<talix::ui::DBDateEdit>(*list, QStringLiteral("dtFinal")).SetDate(kToday);
        list->atualizaGrid();
        EXPECT_TRUE(list->MainTable->Locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), bulletin))
            << "bulletin " << bulletin << " is not listed";
        return list;
    }

    QString m_path;
    std::unique_ptr<talix::test::EngineTalixDatabase> db;
    talix::test::CollectedErrors collected;
    talix::test::DialogRecorder dialogs;
};
