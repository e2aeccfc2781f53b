// The stand-in TALIX database: one SQLite file (or memory) holding the tables
// of every TALIX schema under their schema-qualified names, with the stored
// routines of the suite registered as functions on each connection.
#pragma once

#include "platform/db/SqliteConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace talix::database {

// The owners whose objects the module names as OWNER.OBJECT.
const QStringList &schemas();

// The version of the schema this program creates; a file of another version is refused by open().
int schemaVersion();

// A new TALIX database at path (":memory:" for a private one): every table,
// view and sequence, the configuration row and the error wording; no business
// rows. Fails when the file already holds tables.
std::unique_ptr<db::SqliteConnection> create(const QString &path);

// Runs `load` in one engine transaction whose foreign keys are checked at its
// end, so rows may come in any order; rolled back when `load` throws. On the
// file or on a server.
void loadInTransaction(db::Connection &connection, const std::function<void()> &load);

// An existing TALIX database file; fails with a clear message when the file is
// missing, is no TALIX database, or was created by another version of the schema.
std::unique_ptr<db::SqliteConnection> open(const QString &path, const db::SqliteMemory &memory = {});

// Makes a connection to a TALIX database speak for it: the schema names for
// the dialect, the stored routines with their per-connection session state,
// and UID answered from TALIX.USUARIO.
void install(db::SqliteConnection &connection);

// The session's database user; its id (UID) is read from TALIX.USUARIO each
// time it is asked (0 while the user is not registered there).
void setSessionUser(db::SqliteConnection &connection, const QString &userName);

// A session row of the suite's host (TALIX.TALIX_SESSION), read and deleted by
// the module when it starts.
void addSessionRow(db::Connection &connection, const QString &name, const QString &value, int order);

// One statement of Oracle SQL whose parameters are :1, :2, ..., prepared in
// the terms of the connection's engine (its dialect knows the TALIX owners).
class OracleStatement {
public:
    OracleStatement(db::Connection &connection, const QString &oracleSql);
    // Binds the values by position (:1 takes the first) and runs to the first row.
    bool run(const QVariantList &args);
    db::Statement &statement() { return *m_statement; }

private:
    std::unique_ptr<db::Statement> m_statement;
    QList<int> m_argumentOf;  // the value each engine parameter takes
};

// The first column of the first row of Oracle SQL with parameters :1, :2, ...;
// null when there is no row.
QVariant oracleScalar(db::Connection &connection, const QString &oracleSql, const QVariantList &args = {});

// Runs engine SQL that returns no rows, with positional arguments (?1, ?2, ...).
void execute(db::Connection &connection, const QString &sql, const QVariantList &args);

// The first column of the first row of engine SQL with positional arguments
// (?1, ?2, ...); null when there is no row.
QVariant scalar(db::Connection &connection, const QString &sql, const QVariantList &args = {},
                db::FieldType type = db::FieldType::Unknown);

} // namespace talix::database
