// Number and date texts as the module shows and reads them: the module's
// decimal and thousands separators (set by the bulletin list to "," and "."),
// the short date format "dd/mm/yyyy", and Delphi-style display formats such as
// ",0.00", "0.00" or "Total:,0".
#pragma once

#include <QDateTime>
#include <QString>

namespace talix::text {

struct FormatSettings {
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");  // Delphi letters: mm month, nn minutes
};

// The module-wide settings; every conversion without explicit settings uses them.
FormatSettings &formatSettings();

// Display formats: sections "positive;negative;zero", 0 and # digits, "." decimal
// mark, "," anywhere in the integer part for thousands, quoted or plain literals.
QString formatFloat(const QString &format, double value);
// Shortest text of a number with the decimal separator (15 significant digits).
QString floatToStr(double value);
// Reads a number typed with the decimal separator; thousands separators are
// accepted. Returns false when the text is not a number.
bool tryStrToFloat(const QString &text, double &value);
double strToFloat(const QString &text);  // throws talix::Error
// Reads a whole number; throws talix::Error when the text is none.
qint64 strToInt(const QString &text);

QString dateToStr(const QDate &date);
QString dateTimeToStr(const QDateTime &value);  // the time only when there is one
QString formatDateTime(const QString &delphiFormat, const QDateTime &value);
// Reads a date in the short date format; an invalid QDateTime when it is none.
QDateTime strToDateTime(const QString &text);

} // namespace talix::text
