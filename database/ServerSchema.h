// The TALIX tables on a PostgreSQL server: the same DDL the embedded file is
// made from, said in the server's terms. Owners become schemas, Oracle's
// types the server's, the key sequences real sequences; foreign keys can be
// deferred, so that a load checks them at its commit as the file's does.
#pragma once

#include "platform/db/PgConnection.h"

#include <QStringList>

namespace talix::database {

// The server statements of the tables, their keys, indexes, sequences and
// configuration rows, in load order. Views and triggers are not among them:
// the file's are written for its engine (the server's: database/pg/views.sql).
QStringList serverTableStatements();

// Rows written for the file's engine ("OWNER.TABLE" names), one server
// statement each; dates must be written so that both engines take them.
QStringList serverStatements(const QString &fileSql);

// The whole TALIX database in the connected one, in one transaction: Oracle's
// built-ins (PgConnection::installOracleCompat), the tables, then the views
// and triggers. Fails when the database holds a TALIX schema already.
void createServerDatabase(db::PgConnection &server);

} // namespace talix::database
