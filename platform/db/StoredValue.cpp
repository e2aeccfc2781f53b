/*
 * Parses ISO text into the day count of a Date cell; text that does not parse gives a default
 * Cell.
 */
#include "platform/db/StoredValue.h"

namespace talix::db::stored {

Cell isoDateCell(const char *utf8, qsizetype size)
{
    const QDateTime dt = QDateTime::fromString(QString::fromUtf8(utf8, size), Qt::ISODate);
    return dt.isValid() ? numberCell(Cell::Date, dateTimeToDays(dt)) : Cell();
}

} // namespace talix::db::stored
