// Oracle's TO_CHAR/TO_DATE/TO_NUMBER format models and its decimal rounding,
// independent of any engine, for the engines that lack them.
#pragma once

#include "platform/text/Rounding.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace talix::db::oracle {

// Session NLS settings that the formats depend on (Brazilian defaults).
struct NlsSettings {
    QChar decimal = u',';
    QChar group = u'.';
    QString dateFormat = QStringLiteral("DD/MM/YYYY");
    bool portuguese = true;  // month and day names
};

NlsSettings &sessionNls();

using text::roundHalfAway;
using text::truncPlaces;

// TO_CHAR(date, fmt [, 'NLS_DATE_LANGUAGE=...']).
QString formatDate(const QDateTime &value, const QString &format, const QString &nlsParams = {});
// TO_DATE(text, fmt); throws talix::DatabaseError with the Oracle code on bad input.
QDateTime parseDate(const QString &text, const QString &format);
// TO_CHAR(number [, fmt]).
QString formatNumber(double value, const QString &format);
// TO_CHAR(number) without a format: shortest text, no trailing zeros.
QString numberText(double value);
// TO_NUMBER(text); throws ORA-01722 when it is not a number.
double parseNumber(const QString &text);
// TRUNC(date, fmt) and ROUND(date, 'DD').
QDateTime truncDate(const QDateTime &value, const QString &format);
// ADD_MONTHS(date, months): the same day that many months on, the month's last
// day when it has fewer days; the last day of a month stays the last day.
QDate addMonths(QDate date, int months);

} // namespace talix::db::oracle
