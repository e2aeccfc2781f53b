// A TALIX database on the PostgreSQL server, as talix-db makes it, with the
// rows of a fixture written for the file's engine (dates in a form both
// engines take), for cases that must answer alike on both.
#pragma once

#include "database/ServerSchema.h"
#include "database/TalixDatabase.h"
#include "tests/support/PgTestDatabase.h"

namespace talix::test {

class ServerRows {
public:
    explicit ServerRows(const QString &rows) : m_connection(m_database.connect())
    {
        m_connection->dialect().setSchemas(database::schemas());
        database::createServerDatabase(*m_connection);
        // Checked at the commit, so that rows may come in any order, as on the file.
        m_connection->execute(QStringLiteral("BEGIN; SET CONSTRAINTS ALL DEFERRED"));
        for (const QString &statement : database::serverStatements(rows))
            m_connection->execute(statement);
        m_connection->execute(QStringLiteral("COMMIT"));
    }

    db::PgConnection &connection() { return *m_connection; }

private:
    PgTestDatabase m_database;
    std::unique_ptr<db::PgConnection> m_connection;
};

} // namespace talix::test
