// Business rows for a TALIX database: a demo set that shows every situation
// of the bulletin settlement and of the payable titles around a given day,
// and a scale set for benchmarks. Both are deterministic for a seed.
#pragma once

#include <QDate>
#include <QString>

namespace talix::db {
class Connection;
}

namespace talix::database {

// Fills a new, empty TALIX database (made by create()) in one transaction.
void generateDemo(db::Connection &connection, QDate today, quint32 seed = 1);

// As generateDemo, plus `bulletins` more spread over the year before today
// (the last `onToday` of them dated today), with proportionate orders,
// invoices, titles and instructions, and `payables` more payable titles due
// over the half year before and the quarter after today (some 40 % open),
// with their suppliers and payments.
void generateScale(db::Connection &connection, QDate today, qint64 bulletins, quint32 seed = 1,
                   qint64 onToday = 0, qint64 payables = 0);

} // namespace talix::database
