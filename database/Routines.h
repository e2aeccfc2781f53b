#pragma once

namespace talix::db {
class SqliteConnection;
}

namespace talix::database {

// Registers the suite's stored routines on the connection, with the session
// state they keep (current company, sequence values, recorded accounting
// inconsistencies).
void registerRoutines(db::SqliteConnection &connection);

// The one read a bulletin's routines make where reads are remembered (a list's
// row): engine SQL of the bulletin's figures, the bulletin as ?1.
const char *bulletinFiguresStatement();

} // namespace talix::database
