// A private in-memory TALIX database (every table, view, sequence and routine)
// named "Data_Base", for tests that load just the rows that show a behaviour.
#pragma once

#include "database/TalixDatabase.h"
#include "tests/support/FixtureDatabase.h"

namespace talix::test {

class TalixDatabaseFixture : public FixtureDatabase {
public:
    // A file path makes one that a second connection can open too.
    explicit TalixDatabaseFixture(const QString &path = QStringLiteral(":memory:"))
        : FixtureDatabase(database::create(path))
    {
        database::setSessionUser(connection(), QStringLiteral("TALIX"));
    }

    db::SqliteConnection &connection() { return static_cast<db::SqliteConnection &>(handle()); }

    // Loads fixture rows (engine SQL) in one transaction; keys are checked at the end.
    void load(const QString &sql)
    {
        database::loadInTransaction(connection(), [&] { connection().execute(sql); });
    }

    void execute(const QString &oracleSql) { database.execute(oracleSql); }
};

} // namespace talix::test
