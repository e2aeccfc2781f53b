// A TALIX database on the test server, made as talix-db makes one
// (createServerDatabase), with a connection set up for TALIX.
#pragma once

#include "database/ServerSchema.h"
#include "database/TalixServer.h"
#include "tests/support/PgTestDatabase.h"

#include <QUrl>

namespace talix::test {

class PgTalixDatabase : public PgTestDatabase {
public:
    PgTalixDatabase() : m_connection(connect())
    {
        database::createServerDatabase(*m_connection);
        database::install(*m_connection);
    }

    db::PgConnection &connection() { return *m_connection; }
    // Another session on it, set up for TALIX as the host's is.
    std::unique_ptr<db::PgConnection> session() const
    {
        auto c = connect();
        database::install(*c);
        return c;
    }
    // The stored routines are installed with the tables when the server has them.
    bool hasRoutines() const { return m_connection->hasFunction(QStringLiteral("talix_fin.pkg_titulo_pagar__valor_aberto")); }

private:
    std::unique_ptr<db::PgConnection> m_connection;
};

// The server's address for the database `name`, with a password when one is given.
inline QString serverAddress(const QString &name, const QString &password = {})
{
    QUrl url(PgTestDatabase::serverUrl());
    url.setPath(u'/' + name);
    if (!password.isEmpty())
        url.setPassword(password);
    return url.toString();
}

} // namespace talix::test
