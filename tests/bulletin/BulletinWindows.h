// The demo database on a fixed day with the server's clock on it, the
// application's error handler collecting what reaches it, and the dialogs
// answered by the test.
#pragma once

#include "database/DemoData.h"
#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TalixDatabaseFixture.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

class DemoWindows : public ::testing::Test {
protected:
    static inline const QDate kToday{2026, 12, 15};

    void SetUp() override
    {
        talix::database::generateDemo(db.connection(), kToday, 7);
        db.connection().setServerTime(QDateTime(kToday, QTime(10, 0), Qt::UTC));
    }

    talix::test::TalixDatabaseFixture db;
    talix::test::CollectedErrors collected;
    talix::test::DialogRecorder dialogs;
};
