// The suite's stored routines on a PostgreSQL server: database/pg/routines.sql,
// embedded at build time, answering what registerRoutines gives the file.
#pragma once

#include "platform/db/Driver.h"

namespace talix::database {

// Creates or replaces the routines in the connected database, whose TALIX
// tables must be there; safe to run again. Their calls need the server's
// Oracle built-ins (PgConnection::installOracleCompat) on the calling session.
void installServerRoutines(db::Connection &server);

} // namespace talix::database
