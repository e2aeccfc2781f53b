// Oracle refuses text longer than its column declares; SQLite keeps any length.
// Checks written into the schema make the stand-in refuse it the same way, so
// what a station stores here the server takes too.
#pragma once

namespace talix::db {
class Connection;
}

namespace talix::database {

// For every table: triggers that refuse, with Oracle's ORA-12899, an insert or
// update of a text longer than its column's declared length. Lengths count
// characters, as the suite's single-byte database does.
void addLengthChecks(db::Connection &connection);

} // namespace talix::database
