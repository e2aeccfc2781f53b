// Dates travel through the engines as days since 1899-12-30 with the time as
// the fraction of a day, so that Oracle-style arithmetic (d1 - d2, d + 1,
// trunc(d)) gives days on every engine.
#pragma once

#include <QDateTime>

// Date-times here are naive wall-clock values, as the database keeps them: they
// are marked Qt::UTC only so that no time-zone rule shifts them (and so that
// building one costs no time-zone lookup). Compare them with naiveNow(),
// never with QDateTime::currentDateTime().

namespace talix::db {

double dateTimeToDays(const QDateTime &value);
// The same without a QDateTime, for a driver that reads the parts from text.
double dateTimeToDays(QDate date, QTime time);
QDateTime daysToDateTime(double days);
double dateToDays(QDate date);
QDate daysToDate(double days);
inline QDateTime naiveDateTime(QDate date, QTime time = QTime(0, 0))
{
    return QDateTime(date, time, Qt::UTC);
}
// The workstation's wall clock as a naive date-time.
QDateTime naiveNow();
// Any date-time as the naive wall-clock value it shows.
QDateTime naive(const QDateTime &value);

} // namespace talix::db
