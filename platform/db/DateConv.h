// Dates travel through the engines as days since 1899-12-30 with the time as
// the fraction of a day, so that Oracle-style arithmetic (d1 - d2, d + 1,
// trunc(d)) gives days on every engine.
#pragma once

#include <QDateTime>

namespace talix::db {

double dateTimeToDays(const QDateTime &value);
QDateTime daysToDateTime(double days);
double dateToDays(QDate date);
QDate daysToDate(double days);

} // namespace talix::db
