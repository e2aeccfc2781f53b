// The SQLite engine driver: one sqlite3 connection with Oracle's built-in
// functions and session values (USER, UID, SYSDATE) so that translated Oracle
// SQL runs on it.
#pragma once

#include "platform/db/Driver.h"
#include "platform/db/OracleDialect.h"

#include <QDateTime>
#include <QSet>

struct sqlite3;
struct sqlite3_stmt;

namespace talix::db {

// What a connection shares with its read-only statements.
struct ReadingState {
    int running = 0;  // read-only steps under way, nested ones included
    quint64 epoch = 0;
};

// The memory the engine may use for one file: pages kept in its cache, and
// the part of the file mapped into memory (read without a copy). Both follow
// the file (the engine takes only what it reads) up to these bounds; the
// defaults hold a department's file whole.
struct SqliteMemory {
    static constexpr qint64 kCacheBound = 256LL << 20;
    static constexpr qint64 kMapBound = 1LL << 30;
    qint64 pageCacheBytes = -1;
    qint64 memoryMapBytes = -1;
};

class SqliteConnection final : public Connection {
public:
    // Opens (or creates) a database file; ":memory:" gives a private in-memory one.
    static std::unique_ptr<SqliteConnection> open(const QString &path, const SqliteMemory &memory = {});
    // Wraps a connection opened elsewhere; it is never closed here.
    static std::unique_ptr<SqliteConnection> adopt(sqlite3 *handle);
    ~SqliteConnection() override;

    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    QString fileName() const;

    std::unique_ptr<Statement> prepare(const QString &engineSql) override;
    std::unique_ptr<Statement> prepareReadOnly(const QString &engineSql) override;
    // True while a read-only statement runs: the routines it calls must not write.
    bool readingOnly() const { return m_reading.running > 0; }
    // Changes when what a routine reads may have changed: each run of an
    // outermost read-only statement (a run reads one snapshot), any row written
    // on this connection, a new session user or clock. While it stays the same,
    // what a routine read may be answered again from memory.
    quint64 readingEpoch() const;
    void execute(const QString &engineSql) override;
    bool inTransaction() const override;
    void beginTransaction() override;
    const OracleDialect &dialect() const override { return m_dialect; }
    OracleDialect &dialect() { return m_dialect; }

    void registerFunction(const QString &name, int argumentCount, ScalarFunction function,
                          bool deterministic = false) override;
    bool hasFunction(const QString &name) const override;

    // The session values that Oracle's USER, UID and SYSDATE give. The user's
    // id is either fixed or looked up by the user's name each time UID is read,
    // so that it follows a user row written after the user was set.
    using UserIdLookup = std::function<qint64(const QString &userName)>;
    void setSessionUser(const QString &name, qint64 id);
    void setSessionUser(const QString &name, UserIdLookup idOf);
    QString sessionUser() const { return m_user; }
    qint64 sessionUserId() const { return m_userIdOf(m_user); }
    // The server clock runs on from the time given (tests and the host set it).
    void setServerTime(const QDateTime &now);
    void resetServerTime();
    QDateTime serverTime() const;

    // How long a statement waits for another session's lock before it gives up
    // with talix::BusyError.
    static constexpr int kBusyTimeoutMs = kLockWaitMs;
    void setBusyTimeout(int milliseconds);

    // Runs before the connection closes (so that cached statements can go first).
    void onClose(std::function<void()> hook) { m_closeHooks.push_back(std::move(hook)); }

    // Installs Oracle's functions on a bare handle (also used by the shell extension).
    static void installOracleFunctions(sqlite3 *db, SqliteConnection *session);

private:
    SqliteConnection(sqlite3 *db, bool owned);
    [[noreturn]] void fail(const QString &what) const;
    sqlite3_stmt *prepareOne(const QString &engineSql);

    sqlite3 *m_db;
    bool m_owned;
    OracleDialect m_dialect;
    QSet<QString> m_functions;
    std::vector<std::function<void()>> m_closeHooks;
    QString m_user = QStringLiteral("TALIX");
    UserIdLookup m_userIdOf = [](const QString &) { return qint64(0); };
    qint64 m_clockOffsetMs = 0;
    mutable ReadingState m_reading;
    mutable qint64 m_changesSeen = 0;
};

} // namespace talix::db
