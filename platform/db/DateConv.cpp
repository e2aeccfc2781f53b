/*
 * Turns dates and times into day counts and back, and restamps local date-times as UTC without
 * moving their clock reading.
 */
#include "platform/db/DateConv.h"

#include <cmath>

namespace talix::db {
namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}

double dateToDays(QDate date)
{
    return static_cast<double>(kEpoch.daysTo(date));
}

QDate daysToDate(double days)
{
    // Floor, unlike truncation, keeps times before the epoch on their own day: 1899-12-29 18:00 is
    // -0.25, which floors to -1.
    return kEpoch.addDays(static_cast<qint64>(std::floor(days)));
}

double dateTimeToDays(const QDateTime &value)
{
    return dateTimeToDays(value.date(), value.time());
}

double dateTimeToDays(QDate date, QTime time)
{
    return dateToDays(date) + time.msecsSinceStartOfDay() / kMsPerDay;
}

QDateTime daysToDateTime(double days)
{
    // Rounded to the millisecond so that a time written and read back is the same time.
    constexpr double kEpochDays = 25569.0;  // 1970-01-01
    // For example, 25569.5 is half a day past 1970-01-01, giving 43200000 ms, which is noon.
    const auto ms = static_cast<qint64>(std::llround((days - kEpochDays) * kMsPerDay));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDateTime naiveNow()
{
    return naive(QDateTime::currentDateTime());
}

QDateTime naive(const QDateTime &value)
{
    if (!value.isValid() || value.timeSpec() == Qt::UTC)
        return value;
    return QDateTime(value.date(), value.time(), Qt::UTC);
}

} // namespace talix::db
