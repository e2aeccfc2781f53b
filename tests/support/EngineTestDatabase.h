// A private empty database named "Data_Base" for one test on the engine under
// test: the file's in memory, or a fresh one on the test server with Oracle's
// built-ins. Fixture SQL is written for the file's engine ("OWNER.TABLE" names
// of the owners given, Oracle's types) and said in the server's terms there;
// days are written as day() writes them.
#pragma once

#include "platform/db/DateConv.h"
#include "platform/db/FileSqlOnServer.h"
#include "platform/db/SqliteConnection.h"
#include "tests/support/Engines.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PgTestDatabase.h"

#include <QDate>

#include <optional>

namespace talix::test {

class EngineTestDatabase : private ServerDatabaseOf<PgTestDatabase>, public FixtureDatabase {
public:
    // On the engine under test, or on the file's when no server is named (for
    // the fixture's SetUp to skip: TALIX_NEED_ENGINE_UNDER_TEST).
    explicit EngineTestDatabase(const QStringList &owners = {})
        : EngineTestDatabase(PgTestDatabase::serverUrl().isEmpty() ? Engine::Sqlite : engineUnderTest(), owners)
    {
    }

    EngineTestDatabase(Engine engine, const QStringList &owners)
        : ServerDatabaseOf(engine), FixtureDatabase(connect(server, owners)), m_engine(engine), m_owners(owners)
    {
    }

    Engine engine() const { return m_engine; }

    // Runs SQL written for the file's engine, several statements allowed.
    void exec(const QString &fileSql)
    {
        if (m_engine == Engine::Sqlite) {
            handle().execute(fileSql);
            return;
        }
        for (const db::SqlTokens &statement : db::fileStatements(fileSql))
            handle().execute(db::serverText(statement, m_owners));
    }

    // A day (and time) in fixture rows: a day number on the file, a timestamp on the server.
    QString day(QDate date, QTime time = QTime(0, 0)) const
    {
        return m_engine == Engine::Sqlite
            ? QString::number(db::dateToDays(date) + time.msecsSinceStartOfDay() / 86400000.0, 'g', 17)
            : QStringLiteral("TIMESTAMP '%1 %2'").arg(date.toString(Qt::ISODate), time.toString(Qt::ISODate));
    }

private:
    static std::unique_ptr<db::Connection> connect(const std::optional<PgTestDatabase> &server,
                                                   const QStringList &owners)
    {
        if (!server) {
            auto file = db::SqliteConnection::open(QStringLiteral(":memory:"));
            file->dialect().setSchemas(owners);
            return file;
        }
        auto connection = server->connect();
        connection->installOracleCompat();
        for (const QString &owner : owners)
            connection->execute(QStringLiteral("CREATE SCHEMA ") + owner.toLower());
        connection->dialect().setSchemas(owners);
        return connection;
    }

    Engine m_engine;
    QStringList m_owners;
};

} // namespace talix::test
