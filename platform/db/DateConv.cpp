#include "db/DateConv.h"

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
    return kEpoch.addDays(static_cast<qint64>(std::floor(days)));
}

double dateTimeToDays(const QDateTime &value)
{
    const QTime t = value.time();
    return dateToDays(value.date()) + t.msecsSinceStartOfDay() / kMsPerDay;
}

QDateTime daysToDateTime(double days)
{
    // Rounded to the millisecond so that a time written and read back is the same time.
    const auto totalMs = static_cast<qint64>(std::llround(days * kMsPerDay));
    qint64 dayPart = totalMs / 86400000;
    qint64 msPart = totalMs % 86400000;
    if (msPart < 0) {
        msPart += 86400000;
        --dayPart;
    }
    return QDateTime(kEpoch.addDays(dayPart), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msPart)));
}

} // namespace talix::db
