// A value as an engine keeps it (an integer, a real, text or bytes) and the one
// rule by which it becomes the cell a field type wants. Every driver reads
// through cellAs, so that a dataset cannot tell the engines apart.
#pragma once

#include "platform/db/Cell.h"
#include "platform/db/DateConv.h"
#include "platform/db/FieldType.h"
#include "platform/db/OracleFormat.h"

#include <QByteArray>
#include <cmath>

namespace talix::db {

struct StoredValue {
    enum Storage : quint8 { Null, Integer, Real, Text, Blob };
    Storage storage = Null;
    qint64 i = 0;
    double d = 0;
    const char *bytes = nullptr;  // Text (UTF-8) and Blob
    qsizetype size = 0;

    static StoredValue integer(qint64 value) { return {Integer, value, 0, nullptr, 0}; }
    static StoredValue real(double value) { return {Real, 0, value, nullptr, 0}; }
    static StoredValue text(const char *utf8, qsizetype count) { return {Text, 0, 0, utf8, count}; }
    static StoredValue blob(const char *data, qsizetype count) { return {Blob, 0, 0, data, count}; }
};

inline FieldType storedFieldType(StoredValue::Storage storage)
{
    switch (storage) {
    case StoredValue::Integer:
        return FieldType::Integer;
    case StoredValue::Real:
        return FieldType::Float;
    case StoredValue::Text:
        return FieldType::String;
    case StoredValue::Blob:
        return FieldType::Blob;
    case StoredValue::Null:
        break;
    }
    return FieldType::Unknown;
}

namespace stored {

inline Cell bytesCell(Cell::Kind kind, const char *data, qsizetype size, CellStore &store)
{
    Cell cell;
    cell.kind = kind;
    cell.v.sized = store.copySized(data, static_cast<size_t>(size));
    return cell;
}

inline Cell numberCell(Cell::Kind kind, double d)
{
    Cell cell;
    cell.kind = kind;
    cell.v.d = d;
    return cell;
}

inline Cell integerCell(qint64 i)
{
    Cell cell;
    cell.kind = Cell::Int;
    cell.v.i = i;
    return cell;
}

inline Cell textCell(const QByteArray &utf8, CellStore &store)
{
    return bytesCell(Cell::Text, utf8.constData(), utf8.size(), store);
}

// Text is taken for a date only when it is an ISO date; anything else reads as no date.
Cell isoDateCell(const char *utf8, qsizetype size);

} // namespace stored

// A whole cell (every member written) of the value as its field type wants it.
// Inline: it runs for every value read.
inline Cell cellAs(const StoredValue &value, FieldType type, CellStore &store)
{
    switch (value.storage) {
    case StoredValue::Null:
        return {};
    case StoredValue::Integer:
        switch (type) {
        case FieldType::Float:
            return stored::numberCell(Cell::Real, static_cast<double>(value.i));
        case FieldType::DateTime:
            return stored::numberCell(Cell::Date, static_cast<double>(value.i));
        case FieldType::String:
        case FieldType::Memo:
            return stored::textCell(QByteArray::number(value.i), store);
        default:
            return stored::integerCell(value.i);
        }
    case StoredValue::Real:
        switch (type) {
        case FieldType::DateTime:
            return stored::numberCell(Cell::Date, value.d);
        case FieldType::String:
        case FieldType::Memo:
            return stored::textCell(oracle::numberText(value.d).toUtf8(), store);
        case FieldType::Integer:
        case FieldType::Boolean:
            return stored::integerCell(std::llround(value.d));
        default:
            return stored::numberCell(Cell::Real, value.d);
        }
    case StoredValue::Text:
        if (type == FieldType::DateTime)
            return stored::isoDateCell(value.bytes, value.size);
        return stored::bytesCell(Cell::Text, value.bytes, value.size, store);
    case StoredValue::Blob:
        return stored::bytesCell(Cell::Blob, value.bytes, value.size, store);
    }
    return {};
}

} // namespace talix::db
