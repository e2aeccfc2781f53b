// A TALIX database named "Data_Base" for one test on either engine: on the
// file's in memory (or in a file that a second station opens too), or on the
// test server, made as talix-db makes it. Fixture rows are written for the
// file's engine ("OWNER.TABLE" names) with their days as day() writes them.
#pragma once

#include "database/ServerSchema.h"
#include "database/TalixDatabase.h"
#include "database/TalixServer.h"
#include "tests/support/PgTalixDatabase.h"
#include "platform/db/DateConv.h"
#include "platform/db/SqliteConnection.h"
#include "tests/support/Engines.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/PgTestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace talix::test {

class EngineTalixDatabase : private ServerDatabaseOf<PgTalixDatabase>, public FixtureDatabase {
public:
    // On the engine under test (on the file's when no server is named, for the
    // fixture's SetUp to skip: TALIX_NEED_ENGINE_UNDER_TEST); on the file's in
    // memory, or in the file given.
    explicit EngineTalixDatabase(const QString &path = QStringLiteral(":memory:"))
        : EngineTalixDatabase(PgTestDatabase::serverUrl().isEmpty() ? Engine::Sqlite : engineUnderTest(), path)
    {
    }

    // Call TALIX_NEED_PG_SERVER() before making one on the server.
    explicit EngineTalixDatabase(Engine engine, const QString &path = QStringLiteral(":memory:"))
        : ServerDatabaseOf(engine), FixtureDatabase(connect(server, path)), m_engine(engine), m_path(path)
    {
        setSessionUser(QStringLiteral("TALIX"));
    }

    Engine engine() const { return m_engine; }
    db::Connection &connection() { return handle(); }

    // A new file for a database that a second station opens too (on the
    // file's engine a second session needs one); removed when the tests end.
    static QString fileForTwoStations()
    {
        static QTemporaryDir dir;
        static int made = 0;
        return dir.filePath(QStringLiteral("talix-%1.db").arg(++made));
    }

    void setServerTime(const QDateTime &now)
    {
        if (m_engine == Engine::Sqlite)
            sqlite().setServerTime(now);
        else
            pg().setServerTime(now);
    }

    void setSessionUser(const QString &name)
    {
        if (m_engine == Engine::Sqlite)
            database::setSessionUser(sqlite(), name);
        else
            database::setSessionUser(pg(), name);
    }

    // Rows for the file's engine, in one transaction; keys are checked at the commit.
    void load(const QString &rows)
    {
        database::loadInTransaction(handle(), [&] {
            if (m_engine == Engine::Sqlite) {
                handle().execute(rows);
                return;
            }
            for (const QString &statement : database::serverStatements(rows))
                handle().execute(statement);
        });
        // The server reads the user's id when the user is set; the rows may have registered it.
        if (m_engine == Engine::PostgreSql)
            database::setSessionUser(pg(), pg().sessionUser());
    }

    void execute(const QString &oracleSql) { database.execute(oracleSql); }

    // The last number a sequence ("OWNER.SEQ") gave, read without moving it.
    double sequenceValue(const QString &sequence)
    {
        return scalar(m_engine == Engine::Sqlite
                          ? QStringLiteral("select last_value from talix_sequence where name = '%1'").arg(sequence)
                          : QStringLiteral("select last_value from %1").arg(sequence.toLower()))
            .toDouble();
    }

    // How long this session waits for a lock another station holds.
    void setLockWait(int milliseconds)
    {
        if (m_engine == Engine::Sqlite)
            sqlite().setBusyTimeout(milliseconds);
        else
            pg().setLockTimeout(milliseconds);
    }

    // The engine refuses, with the message, an INSERT or UPDATE (the statement)
    // of the table ("OWNER.TABLE") whose new row meets the condition (on NEW.column).
    void refuse(const QString &statement, const QString &table, const QString &condition, const QString &message)
    {
        const QString name = QStringLiteral("refuse_%1").arg(++m_refusals);
        if (m_engine == Engine::Sqlite) {
            handle().execute(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON \"%3\" WHEN %4"
                                            " BEGIN SELECT RAISE(ABORT, '%5'); END")
                                 .arg(name, statement, table, condition, message));
            return;
        }
        handle().execute(QStringLiteral("CREATE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql AS $$"
                                        " BEGIN IF %2 THEN RAISE EXCEPTION '%3'; END IF; RETURN NEW; END $$;"
                                        " CREATE TRIGGER %1 BEFORE %4 ON %5 FOR EACH ROW EXECUTE FUNCTION public.%1()")
                             .arg(name, condition, message, statement, table.toLower()));
    }

    // A day in fixture rows: a day number on the file, a date on the server
    // (where "day - 1" is a date too).
    QString day(QDate date) const
    {
        return m_engine == Engine::Sqlite ? QString::number(db::dateToDays(date))
                                          : QStringLiteral("DATE '%1'").arg(date.toString(Qt::ISODate));
    }

    // Another station's session on the same database, set up as the host sets up
    // its own. On the file's engine the database must be in a file.
    std::unique_ptr<db::Connection> station() const
    {
        if (m_engine == Engine::Sqlite) {
            auto c = database::open(m_path);
            database::setSessionUser(*c, QStringLiteral("TALIX"));
            return c;
        }
        auto c = server->session();
        database::setSessionUser(*c, QStringLiteral("TALIX"));
        return c;
    }

private:
    static std::unique_ptr<db::Connection> connect(const std::optional<PgTalixDatabase> &server, const QString &path)
    {
        if (server)
            return server->session();
        return database::create(path);
    }
    db::SqliteConnection &sqlite() { return static_cast<db::SqliteConnection &>(handle()); }
    db::PgConnection &pg() { return static_cast<db::PgConnection &>(handle()); }

    Engine m_engine;
    QString m_path;
    int m_refusals = 0;
};

} // namespace talix::test
