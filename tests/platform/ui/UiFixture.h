// Shared ground of the platform UI tests: a database on the engine under test, a dialog
// recorder, the module's application object whose exception handler keeps the
// texts it receives, and a window shown and active as the user has it.
#pragma once

#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTestDatabase.h"
#include "tests/support/UiActions.h"
#include "tests/support/UiTestEnvironment.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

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

    EngineTestDatabase db;
    DialogRecorder dialogs;
    CollectedErrors collected;
};

} // namespace talix::test
