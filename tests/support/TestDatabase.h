// A private in-memory database named "Data_Base" for one test, with helpers
// to run fixture SQL and read single values.
#pragma once

#include "db/Database.h"
#include "db/Query.h"
#include "db/SqliteConnection.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QVariant>

namespace talix::test {

class TestDatabase {
public:
    TestDatabase()
    {
        m_connection = db::SqliteConnection::open(QStringLiteral(":memory:"));
        database.SetHandle(m_connection.get());
    }

    db::SqliteConnection &connection() { return *m_connection; }

    // Runs engine SQL as it stands (fixtures), several statements allowed.
    void exec(const QString &sql) { m_connection->execute(sql); }

    // The first column of the first row of an Oracle query (null when no row).
    QVariant scalar(const QString &oracleSql)
    {
        db::Query q(nullptr);
        q.SQL().Add(oracleSql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
    }

    db::Database database;

private:
    std::unique_ptr<db::SqliteConnection> m_connection;
};

} // namespace talix::test
