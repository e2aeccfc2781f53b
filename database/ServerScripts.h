// The server's own scripts of the TALIX database (database/pg/*.sql, embedded
// at build time): what the file's DDL cannot say in the server's terms.
#pragma once

namespace talix::database {

// The per-session tables TALIX.TALIX_SESSION and TALIX.CLAUSULA_IN.
const char *serverSessionTablesScript();
// The stored routines (see ServerRoutines.h).
const char *serverRoutinesScript();
// The views and triggers.
const char *serverViewsScript();

} // namespace talix::database
