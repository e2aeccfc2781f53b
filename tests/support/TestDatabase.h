// A private in-memory database named "Data_Base" for one test, with helpers
// to run fixture SQL and read single values.
#pragma once

#include "platform/db/SqliteConnection.h"
#include "tests/support/FixtureDatabase.h"

namespace talix::test {

class TestDatabase : public FixtureDatabase {
public:
    TestDatabase() : FixtureDatabase(db::SqliteConnection::open(QStringLiteral(":memory:"))) {}

    db::SqliteConnection &connection() { return static_cast<db::SqliteConnection &>(handle()); }

    // Runs engine SQL as it stands (fixtures), several statements allowed.
    void exec(const QString &sql) { connection().execute(sql); }
};

} // namespace talix::test
