// A private in-memory TALIX database (every table, view, sequence and routine)
// named "Data_Base", for tests that load just the rows that show a behaviour.
#pragma once

#include "TalixDatabase.h"
#include "db/Database.h"
#include "db/Query.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QVariant>

namespace talix::test {

class TalixDatabaseFixture {
public:
    TalixDatabaseFixture() : m_connection(database::create(QStringLiteral(":memory:")))
    {
        database.SetHandle(m_connection.get());
        database::setSessionUser(*m_connection, QStringLiteral("TALIX"));
    }

    db::SqliteConnection &connection() { return *m_connection; }

    // Loads fixture rows (engine SQL) in one transaction; keys are checked at the end.
    void load(const QString &sql)
    {
        database::loadInTransaction(*m_connection, [&] { m_connection->execute(sql); });
    }

    // The first column of the first row of an Oracle query (null when no row).
    QVariant scalar(const QString &oracleSql)
    {
        db::Query q(nullptr);
        q.SQL().Add(oracleSql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
    }

    void execute(const QString &oracleSql) { database.execute(oracleSql); }

    db::Database database;

private:
    std::unique_ptr<db::SqliteConnection> m_connection;
};

} // namespace talix::test
