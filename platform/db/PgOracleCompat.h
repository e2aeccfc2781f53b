// The script that gives the server Oracle's built-ins and date arithmetic in
// the schema talix_oracle (platform/db/pg/oracle_compat.sql, embedded at build
// time). PgConnection::installOracleCompat runs it.
#pragma once

namespace talix::db {

const char *pgOracleCompatScript();

} // namespace talix::db
