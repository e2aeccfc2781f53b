// One libpq connection to a PostgreSQL server: runs commands, keeps the names
// of the statements prepared on it, and turns the server's refusals into the
// exception family.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace talix::db {

struct PgResultFree {
    void operator()(pg_result *result) const;
};
using PgResult = std::unique_ptr<pg_result, PgResultFree>;

// The SQLSTATE as the server packs it into a number (six bits a character):
// what a DatabaseError from this engine carries as its engine code.
int pgSqlStateCode(const char *sqlState);

class PgSession {
public:
    // connection: a postgresql:// URI or a conninfo string; database, when
    // given, replaces the database it names. The password comes from where libpq
    // looks for it (~/.pgpass, PGPASSFILE, PGPASSWORD) or from the address.
    static std::unique_ptr<PgSession> connect(const QString &connection, const QString &database);
    ~PgSession();

    PgSession(const PgSession &) = delete;
    PgSession &operator=(const PgSession &) = delete;

    // Runs SQL that takes no parameters; several statements allowed.
    void execute(const QByteArray &sql) const;
    // Runs SQL with text parameters (a null QByteArray is NULL) and gives its result.
    PgResult query(const QByteArray &sql, const std::vector<QByteArray> &parameters) const;

    // Prepares a named statement; statement is the text shown when the server refuses it.
    void prepare(const QByteArray &name, const QByteArray &sql, const std::vector<unsigned> &types,
                 const QString &statement);
    PgResult describe(const QByteArray &name) const;
    // statement: the text the prepared one was made from.
    PgResult run(const QByteArray &name, int count, const char *const *values, const int *lengths,
                 const int *formats, const QString &statement) const;
    // A fresh name for a prepared statement.
    QByteArray newStatementName() { return "talix_" + QByteArray::number(++m_statements); }
    // Drops a prepared statement, or keeps its name until the failed transaction
    // ends (the server refuses every command until then). Never throws.
    void deallocate(const QByteArray &name);

    bool inTransaction() const;
    // Runs work where it may not write: in a read-only transaction of its own,
    // or in a read-only savepoint of the one open. Nothing it did stays.
    PgResult readingOnly(const std::function<PgResult()> &work) const;

private:
    explicit PgSession(pg_conn *connection) : m_connection(connection) {}
    // The result when it succeeded, else the server's refusal thrown, with
    // the statement shown; ran is the SQL that failed when none is shown.
    PgResult checked(pg_result *result, const QString &statement = {}, const QString &ran = {}) const;
    void dropStale();

    pg_conn *m_connection;
    quint64 m_statements = 0;
    std::vector<QByteArray> m_stale;  // prepared statements waiting for the transaction to end
};

} // namespace talix::db
