#pragma once

namespace talix::db {
class SqliteConnection;
}

namespace talix::database {

// Registers the suite's stored routines on the connection, with the session
// state they keep (current company, sequence values, recorded accounting
// inconsistencies).
void registerRoutines(db::SqliteConnection &connection);

} // namespace talix::database
