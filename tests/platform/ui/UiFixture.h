// Shared ground of the platform UI tests: an in-memory database, a dialog
// recorder, the module's application object whose exception handler keeps the
// texts it receives, and a window shown and active as the user has it.
#pragma once

#include "support/CollectedErrors.h"
#include "support/DialogRecorder.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"
#include "support/UiActions.h"
#include "support/UiTestEnvironment.h"

#include "db/DataSource.h"
#include "db/Query.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace talix::test {

class UiTest : public ::testing::Test {
protected:
    // A query that keeps its changes in memory (cached updates, never applied).
    std::unique_ptr<db::Query> openQuery(const QString &sql)
    {
        auto q = std::make_unique<db::Query>(nullptr);
        q->SQL().Add(sql);
        q->SetCachedUpdates(true);
        q->Open();
        return q;
    }

    TestDatabase db;
    DialogRecorder dialogs;
    CollectedErrors collected;
};

} // namespace talix::test
