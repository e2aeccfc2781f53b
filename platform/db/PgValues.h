// How the values of a result column, sent by the server as text, are read: the
// kind of value its type holds, the type as a name fieldTypeFromDeclared
// understands, and each value as an engine keeps it.
#pragma once

#include "platform/db/StoredValue.h"

#include <QByteArray>
#include <QString>

namespace talix::db {

enum class PgColumnKind : quint8 { Integer, Boolean, Numeric, Real, Date, Bytea, Text };

PgColumnKind pgColumnKind(unsigned type);
// modifier: the column's atttypmod (a varchar's length), -1 when none.
QString pgDeclaredType(unsigned type, int modifier, bool tableColumn);

// A whole number or date is kept as an integer, as SQLite keeps one in a NUMBER
// or DATE column, so that the same value is stored (and read) alike on both;
// dates are days since 1899-12-30. scratch holds a bytea's bytes for as long as
// the value is used.
StoredValue pgStoredValue(PgColumnKind kind, const char *text, int length, QByteArray &scratch);

} // namespace talix::db
