// The payable windows' tests: the payable rows (tests/support/PayableRows.h)
// on a fixed day, with the server's clock on it, on the engine under test.
#pragma once

#include "payable/U_Titulo_Pagar.h"
#include "platform/db/Query.h"
#include "tests/support/BulletinRows.h"
#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PayableRows.h"
#include "tests/support/EngineTalixDatabase.h"

#include <QDate>

#include <memory>

#include <gtest/gtest.h>

class PayableWindows : public ::testing::Test {
public:
    static inline const QDate kToday{2026, 12, 15};

    // Fixtures build their windows in their constructors, on this database.
    // Without the server they are built on the file's, and SetUp skips.
    // On the file's engine the database is in memory, or in the file a test
    // that needs a second station gives.
    explicit PayableWindows(const QString &path = QStringLiteral(":memory:"))
        : db(std::make_unique<talix::test::EngineTalixDatabase>(path))
    {
    }

    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db->setServerTime(QDateTime(kToday, QTime(10, 0), Qt::UTC));
        load(talix::test::kPayableRows);
    }

    // Further rows of a test; TODAY is the server's day.
    void load(const char *rows) { db->load(talix::test::datedFrom(db->day(kToday), rows)); }

    // The keys the list shows, in key order.
    static QList<int> keys(TF_Titulo_Pagar &list)
    {
        QList<int> shown;
        talix::db::Query &q = *list.Q_TituloPagar;
        for (int r = 0; r < q.RecordCount(); ++r)
            shown << q.valueAt(r, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Index()).toInt();
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    std::unique_ptr<talix::test::EngineTalixDatabase> db;
    talix::test::CollectedErrors collected;
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
};
