// The PostgreSQL engine driver: one libpq session. Statements come in the
// server's own dialect with their parameters written $1, $2, ...; each is
// prepared on the server at its first run and kept while the types of the
// values bound to it stay the same. A run reads its whole result at once, so
// that other statements can run on the session while its rows are read.
#pragma once

#include "platform/db/Driver.h"
#include "platform/db/OracleDialect.h"

#include <QDateTime>

namespace talix::db {

class PgSession;

class PgConnection final : public Connection {
public:
    // connection: a postgresql:// URI or a libpq conninfo string; database, when
    // given, replaces the one it names. The password is never part of our
    // command lines: libpq reads it from ~/.pgpass, PGPASSFILE or PGPASSWORD.
    static std::unique_ptr<PgConnection> open(const QString &connection, const QString &database = {});
    ~PgConnection() override;

    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    std::unique_ptr<Statement> prepare(const QString &engineSql) override;
    // Runs in a read-only transaction (or savepoint of the open one) that is
    // rolled back after it: a write, a sequence's nextval included, is refused.
    std::unique_ptr<Statement> prepareReadOnly(const QString &engineSql) override;
    void execute(const QString &engineSql) override;
    bool inTransaction() const override;
    // Row locks come from the statements themselves (SELECT ... FOR UPDATE).
    void beginTransaction() override;
    const OracleDialect &dialect() const override { return m_dialect; }
    OracleDialect &dialect() { return m_dialect; }

    // The server cannot call back into this program: always throws talix::Error.
    void registerFunction(const QString &name, int argumentCount, ScalarFunction function,
                          bool deterministic = false) override;
    // A function in the server's catalogue, its name in the letter case given;
    // "SCHEMA.REST" is also looked up as REST in SCHEMA.
    bool hasFunction(const QString &name) const override;

    // How long a statement waits for another session's lock before it gives up
    // with talix::BusyError.
    static constexpr int kLockTimeoutMs = kLockWaitMs;
    void setLockTimeout(int milliseconds);

    // Creates or replaces the schema talix_oracle with Oracle's functions and
    // date arithmetic in the connected database; safe to run again. Every
    // connection looks there first (its search_path is set at open).
    void installOracleCompat();

    // The session values that Oracle's USER, UID and SYSDATE give, kept as the
    // session's settings talix.user, talix.user_id and talix.clock.
    void setSessionUser(const QString &name, qint64 id);
    QString sessionUser() const;
    qint64 sessionUserId() const;
    // The server clock runs on from the time given (tests and the host set it).
    void setServerTime(const QDateTime &now);
    void resetServerTime();
    QDateTime serverTime() const;

private:
    QByteArray setting(const char *name) const;
    explicit PgConnection(std::unique_ptr<PgSession> session);

    std::unique_ptr<PgSession> m_session;
    OracleDialect m_dialect{OracleDialect::Target::PostgreSql};
};

} // namespace talix::db
