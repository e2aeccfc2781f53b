// What the stored routines of one connection share: the connection, their
// prepared statements and the session state that Oracle keeps in package
// variables (current company, last sequence values, recorded inconsistencies).
#pragma once

#include "platform/db/Driver.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <vector>

namespace talix::db {
class SqliteConnection;
}

namespace talix::database {

struct Inconsistency {
    QVariant company;
    QVariant date;
    QString key;
    QString kind;
    QString document;
    QString description;
};

class RoutineContext {
public:
    explicit RoutineContext(db::SqliteConnection &session) : connection(session) {}

    // The first row of engine SQL (empty when there is none). The SQL is a
    // string literal: its statement is prepared once and reused. Under one run
    // of a read-only statement, while the connection's reading epoch holds, the
    // same read with the same arguments answers from memory: the routines of a
    // row (a balance and the columns beside it) read the same rows over and over.
    QVariantList row(const char *sql, std::initializer_list<QVariant> args = {});
    // True where row and scalar answer from memory what they read before.
    bool remembersReads() const;
    // The first column of that row, or NULL.
    QVariant scalar(const char *sql, std::initializer_list<QVariant> args = {});
    // Runs engine SQL that returns no rows; the rows it changed. Refused, as
    // anything else that changes the session, under a read-only statement.
    qint64 exec(const char *sql, std::initializer_list<QVariant> args = {});
    void releaseStatements() { m_statements.clear(); }
    // Throws when the routine was called by a statement that may only read.
    void mayChange() const;

    db::SqliteConnection &connection;
    double company = 1;
    QHash<QString, qint64> lastSequenceValues;
    std::vector<Inconsistency> pendingInconsistencies;

private:
    db::Statement &statement(const char *sql, std::initializer_list<QVariant> args);

    QHash<const char *, std::shared_ptr<db::Statement>> m_statements;
    struct Read {
        const char *sql;
        QVariantList args;
        bool operator==(const Read &other) const { return sql == other.sql && args == other.args; }
    };
    friend size_t qHash(const Read &read, size_t seed);
    QHash<Read, QVariantList> m_reads;
    quint64 m_readsEpoch = 0;
    // The last read remembered: the routines of one row ask it again and again.
    Read m_lastRead{nullptr, {}};
    QVariantList m_lastValues;
};

} // namespace talix::database
