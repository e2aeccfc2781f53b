// A fresh empty database for one test on the PostgreSQL server that
// TALIX_PG_URL names (tools/run-tests starts one), dropped with its sessions
// at the end. Without a server the PostgreSQL tests are skipped, unless
// TALIX_REQUIRE_PG=1 says one must be there.
#pragma once

#include "platform/db/PgConnection.h"
#include "tests/support/Engines.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

#include <gtest/gtest.h>

namespace talix::test {

class PgTestDatabase {
public:
    static QString serverUrl() { return qEnvironmentVariable("TALIX_PG_URL"); }
    static bool required() { return qEnvironmentVariable("TALIX_REQUIRE_PG") == QLatin1String("1"); }

    PgTestDatabase() : m_server(db::PgConnection::open(serverUrl())), m_name(uniqueName())
    {
        m_server->execute(QStringLiteral("CREATE DATABASE ") + m_name);
    }
    ~PgTestDatabase()
    {
        try {
            m_server->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        } catch (const std::exception &e) {
            ADD_FAILURE() << "test database " << m_name.toStdString() << " was not dropped: " << e.what();
        }
    }
    PgTestDatabase(const PgTestDatabase &) = delete;
    PgTestDatabase &operator=(const PgTestDatabase &) = delete;

    const QString &name() const { return m_name; }
    std::unique_ptr<db::PgConnection> connect() const { return db::PgConnection::open(serverUrl(), m_name); }

private:
    // Tests run as separate processes at once: the process id keeps their databases apart.
    static QString uniqueName()
    {
        static int made = 0;
        return QStringLiteral("talix_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    }

    std::unique_ptr<db::PgConnection> m_server;
    QString m_name;
};

// A fixture's database on the server when the engine is the server's: made
// before the connection to it, dropped after (a base comes first).
template <class Server>
struct ServerDatabaseOf {
    explicit ServerDatabaseOf(Engine engine)
    {
        if (engine == Engine::PostgreSql)
            server.emplace();
    }
    std::optional<Server> server;
};

} // namespace talix::test

// In a test's body or SetUp, before any PgTestDatabase is made.
#define TALIX_NEED_PG_SERVER()                                                                                  \
    do {                                                                                                       \
        if (::talix::test::PgTestDatabase::serverUrl().isEmpty()) {                                            \
            if (::talix::test::PgTestDatabase::required())                                                     \
                FAIL() << "TALIX_REQUIRE_PG=1, but TALIX_PG_URL names no PostgreSQL server";                   \
            GTEST_SKIP() << "no PostgreSQL server: set TALIX_PG_URL (tools/pg-server start prints one)";       \
        }                                                                                                      \
    } while (false)

// In a SetUp whose fixture runs on the engine under test.
#define TALIX_NEED_ENGINE_UNDER_TEST()                                                                         \
    do {                                                                                                       \
        if (::talix::test::engineUnderTest() == ::talix::test::Engine::PostgreSql)                             \
            TALIX_NEED_PG_SERVER();                                                                            \
    } while (false)
