// The TALIX database on a PostgreSQL server: made in an empty database the
// user created, opened by its postgresql:// address. The password never comes
// in the address we are given on a command line: libpq reads it from
// ~/.pgpass (PGPASSFILE) or PGPASSWORD, and an address that holds one anyway
// is never repeated in a message.
#pragma once

#include "platform/db/PgConnection.h"

#include <QString>
#include <memory>

namespace talix::database {

// A postgresql:// (or postgres://) address, not a file.
bool isServerAddress(const QString &location);

// The TALIX database in the (existing, empty) database the address names,
// set up for TALIX as open() does; fails when it holds a TALIX schema already.
std::unique_ptr<db::PgConnection> createOnServer(const QString &address);

// A connection to the TALIX database on a server, set up for TALIX; fails
// with a clear message when the database holds no TALIX database.
std::unique_ptr<db::PgConnection> openOnServer(const QString &address);

// Makes a server connection speak for TALIX, as install() does for the file:
// the owners for the dialect, a clean start of this session's private rows,
// the session user's id.
void install(db::PgConnection &connection);

// The session's database user; its id (UID) is read from TALIX.USUARIO now
// (0 while the user is not registered there).
void setSessionUser(db::PgConnection &connection, const QString &userName);

} // namespace talix::database
