#include "platform/db/PgParameters.h"

#include "platform/Errors.h"

#include <QDateTime>
#include <charconv>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

// The server's type oids (pg_type.dat); they never change.
constexpr unsigned kBool = 16;
constexpr unsigned kBytea = 17;
constexpr unsigned kInt8 = 20;
constexpr unsigned kTimestamp = 1114;
constexpr unsigned kNumeric = 1700;

QByteArray timestampText(QDate date, QTime time)
{
    // Year 1 BC is QDate's year -1, as it is the server's "0001 BC".
    char text[48];
    const int size = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d%s", std::abs(date.year()),
                                   date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec(),
                                   date.year() < 0 ? " BC" : "");
    return QByteArray(text, size);
}

QByteArray numberText(double value)
{
    // The shortest text that reads back as the same double: a numeric keeps what the user saw.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QByteArray(text, end - text);
}

// A NULL of a number or date type goes as that type; any other is left for
// the server to infer, as text is.
unsigned nullType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return kInt8;
    case QMetaType::Double:
        return kNumeric;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return kTimestamp;
    default:
        return 0;
    }
}

} // namespace

void PgParameters::bind(int index, const QVariant &value)
{
    if (index < 1)
        throw DatabaseError(u"Parâmetro fora da faixa: "_s + QString::number(index));
    const auto at = static_cast<size_t>(index - 1);
    if (at >= m_types.size()) {
        m_types.resize(at + 1, 0);
        m_data.resize(at + 1);
        m_values.resize(at + 1, nullptr);
        m_lengths.resize(at + 1, 0);
        m_formats.resize(at + 1, 0);  // the byte arrays moved, their bytes (which m_values points at) did not
    }
    if (value.isNull()) {
        set(at, nullType(value.typeId()), {});
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        set(at, kInt8, QByteArray::number(value.toLongLong()));
        return;
    case QMetaType::Bool:
        set(at, kBool, value.toBool() ? "t" : "f");
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        set(at, kNumeric, numberText(value.toDouble()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        set(at, dt.isValid() ? kTimestamp : 0, dt.isValid() ? timestampText(dt.date(), dt.time()) : QByteArray());
        return;
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        set(at, date.isValid() ? kTimestamp : 0, date.isValid() ? timestampText(date, QTime(0, 0)) : QByteArray());
        return;
    }
    case QMetaType::QByteArray:
        // Binary: the bytes as they are, zeros included. A null array is NULL, as on SQLite.
        set(at, kBytea, value.toByteArray(), 1);
        return;
    default: {
        QByteArray utf8 = value.toString().toUtf8();
        if (utf8.isEmpty())
            utf8 = QByteArray();
        set(at, 0, std::move(utf8));
        return;
    }
    }
}

void PgParameters::typeNumberInText(int index)
{
    const auto at = static_cast<size_t>(index - 1);
    if (at >= m_types.size() || m_types[at] != 0 || m_data[at].isNull())
        return;
    bool number = false;
    m_data[at].trimmed().toDouble(&number);
    if (number)
        m_types[at] = kNumeric;
}

void PgParameters::clear()
{
    for (size_t i = 0; i < m_types.size(); ++i)
        set(i, 0, {});
}

void PgParameters::set(size_t at, unsigned type, QByteArray data, int format)
{
    m_types[at] = type;
    m_data[at] = std::move(data);
    m_values[at] = m_data[at].isNull() ? nullptr : m_data[at].constData();
    m_lengths[at] = static_cast<int>(m_data[at].size());
    m_formats[at] = format;
}

} // namespace talix::db
