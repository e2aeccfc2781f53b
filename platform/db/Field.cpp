/*
 * Converts and formats the values of one column, which are held by the dataset and not by the
 * field. Writes pass through SetValue, where convert brings the value to the field's type before
 * the dataset receives it. The typed getters, apart from AsBytes, first ask fieldCell for a raw
 * cell and answer from it when its kind fits; otherwise they fall back to the QVariant from
 * Value(). Edits get their text from AsString, grids and labels from displayTextOf, which alone
 * applies DisplayFormat.
 */
#include "platform/db/Field.h"

#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/DateConv.h"
#include "platform/text/Format.h"

using namespace Qt::StringLiterals;

namespace talix::db {

const char *fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String: return "String";
    case FieldType::Integer: return "Integer";
    case FieldType::Float: return "Float";
    case FieldType::DateTime: return "DateTime";
    case FieldType::Memo: return "Memo";
    case FieldType::Blob: return "Blob";
    case FieldType::Boolean: return "Boolean";
    case FieldType::Unknown: break;
    }
    return "Unknown";
}

// Members are initialised in the order the class declares them, and DisplayLabel is declared ahead
// of m_name, so it copies name before the move. With the two declarations swapped, the label would
// be built from a moved-from string.
Field::Field(DataSet &dataSet, QString name, FieldType type, bool calculated)
    : DisplayLabel(name), m_dataSet(dataSet), m_name(std::move(name)), m_type(type), m_calculated(calculated)
{
    if (type == FieldType::Integer || type == FieldType::Float)
        Alignment = Qt::AlignRight | Qt::AlignVCenter;
    else
        Alignment = Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant Field::Value() const
{
    return m_dataSet.fieldValue(m_index);
}

QVariant Field::OldValue() const
{
    return m_dataSet.fieldOldValue(m_index);
}

void Field::SetValue(const QVariant &value)
{
    // convert runs first, so text it refuses with an exception never reaches the dataset.
    m_dataSet.setFieldValue(*this, convert(value));
}

QVariant Field::convert(const QVariant &value) const
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo: {
        QString s;
        // Numbers and date-times use the same helpers as textOf, so a text field stores them as a
        // Float or DateTime field would show them.
        if (value.typeId() == QMetaType::Double)
            s = text::floatToStr(value.toDouble());
        else if (value.typeId() == QMetaType::QDateTime)
            s = text::dateTimeToStr(value.toDateTime());
        else
            s = value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);  // Oracle keeps no empty text
    }
    case FieldType::Integer: {
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            // Blank text clears the field: two spaces are trimmed to nothing and become NULL
            // instead of being parsed as a number.
            if (s.isEmpty())
                return {};
            return QVariant(text::strToInt(s));
        }
        // Fractions are rounded, not cut off: 2.6 becomes 3.
        return QVariant(static_cast<qint64>(qRound64(value.toDouble())));
    }
    case FieldType::Float: {
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            return s.isEmpty() ? QVariant() : QVariant(text::strToFloat(s));
        }
        // A date-time becomes its day count, so 1900-01-01 06:00 is stored as 2.25.
        if (value.typeId() == QMetaType::QDateTime)
            return QVariant(dateTimeToDays(value.toDateTime()));
        return QVariant(value.toDouble());
    }
    case FieldType::DateTime: {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().isValid() ? QVariant(naive(value.toDateTime())) : QVariant();
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().isValid() ? QVariant(naiveDateTime(value.toDate())) : QVariant();
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            if (s.isEmpty())
                return {};
            const QDateTime dt = text::strToDateTime(s);
            if (!dt.isValid())
                throw Error(u"'"_s + s + u"' não é uma data válida"_s);
            return QVariant(dt);
        }
        // The reverse of the Float case: the number is read as days, so 2.25 becomes 1900-01-01
        // 06:00.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong)
            return QVariant(daysToDateTime(value.toDouble()));
        return value.canConvert<QDateTime>() ? QVariant(naive(value.toDateTime())) : QVariant();
    }
    case FieldType::Boolean:
        return QVariant(value.toBool());
    case FieldType::Blob:
        return QVariant(value.toByteArray());
    case FieldType::Unknown:
        break;
    }
    return value;
}

QString Field::AsString() const
{
    // Text cells hold UTF-8 and are decoded straight from the cell's bytes. The other non-null
    // kinds, or having no cell, go through Value() and textOf, which formats by field type.
    if (const Cell *c = m_dataSet.fieldCell(m_index)) {
        if (c->kind == Cell::Text)
            return QString::fromUtf8(c->bytes(), static_cast<qsizetype>(c->size()));
        if (c->kind == Cell::Null)
            return {};
    }
    return textOf(Value());
}

QString Field::textOf(const QVariant &value) const
{
    if (value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    if (value.isNull())
        return {};
    switch (m_type) {
    case FieldType::Float:
        return text::floatToStr(value.toDouble());
    case FieldType::DateTime:
        return text::dateTimeToStr(value.toDateTime());
    case FieldType::Boolean:
        return value.toBool() ? u"True"_s : u"False"_s;
    default:
        return value.toString();
    }
}

qint64 Field::AsInteger() const
{
    // NULL reads as 0 here, so a caller that must tell it from a real zero has to ask IsNull().
    if (const Cell *c = m_dataSet.fieldCell(m_index)) {
        if (c->kind == Cell::Int)
            return c->v.i;
        if (c->kind == Cell::Real)
            return qRound64(c->v.d);
        if (c->kind == Cell::Null)
            return 0;
    }
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return text::strToInt(v.toString());
    return qRound64(v.toDouble());
}

double Field::AsFloat() const
{
    if (const Cell *c = m_dataSet.fieldCell(m_index)) {
        switch (c->kind) {
        case Cell::Real:
        case Cell::Date:
            return c->v.d;
        case Cell::Int:
            return static_cast<double>(c->v.i);
        case Cell::Null:
            return 0.0;
        default:
            break;
        }
    }
    const QVariant v = Value();
    if (v.typeId() == QMetaType::Double)
        return *static_cast<const double *>(v.constData());
    if (v.typeId() == QMetaType::LongLong)
        return static_cast<double>(*static_cast<const qint64 *>(v.constData()));
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return text::strToFloat(v.toString());
    if (v.typeId() == QMetaType::QDateTime)  // as a date cell reads while browsing: days
        return dateTimeToDays(v.toDateTime());
    return v.toDouble();
}

QDateTime Field::AsDateTime() const
{
    if (const Cell *c = m_dataSet.fieldCell(m_index)) {
        if (c->kind == Cell::Date || c->kind == Cell::Real)
            return daysToDateTime(c->v.d);
        if (c->kind == Cell::Null)
            return {};
    }
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QDateTime)
        return *static_cast<const QDateTime *>(v.constData());
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString) {
        const QDateTime dt = text::strToDateTime(v.toString());
        // Bad text must throw, because an invalid QDateTime is what this method returns for NULL
        // and the two would look alike.
        if (!dt.isValid())
            throw Error(u"'"_s + v.toString() + u"' não é uma data válida"_s);
        return dt;
    }
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)  // days, as a number cell reads
        return daysToDateTime(v.toDouble());
    return v.toDateTime();
}

bool Field::AsBoolean() const
{
    // Only Int and Null cells are settled here: 0 and NULL give false, other integers true. The
    // rest is left to QVariant's toBool, for which the texts "0" and "false" and empty text are
    // false.
    if (const Cell *c = m_dataSet.fieldCell(m_index); c && (c->kind == Cell::Int || c->kind == Cell::Null))
        return c->kind == Cell::Int && c->v.i != 0;
    const QVariant v = Value();
    return !v.isNull() && v.toBool();
}

QByteArray Field::AsBytes() const
{
    const QVariant v = Value();
    return v.isNull() ? QByteArray() : v.toByteArray();
}

void Field::SetAsString(const QString &value)
{
    // Empty text becomes NULL for every field type; without this test convert would turn it into
    // false in a Boolean field.
    SetValue(value.isEmpty() ? QVariant() : QVariant(value));
}

QString Field::displayTextOf(const QVariant &value) const
{
    if (value.isNull())
        return {};
    switch (m_type) {
    case FieldType::Float:
    case FieldType::Integer:
        // Without a DisplayFormat, a Float shows the same text as in an edit and an Integer its
        // plain digits; with one, both are formatted as doubles.
        return DisplayFormat.isEmpty() ? (m_type == FieldType::Float ? text::floatToStr(value.toDouble())
                                                                      : QString::number(value.toLongLong()))
                                       : text::formatFloat(DisplayFormat, value.toDouble());
    case FieldType::DateTime:
        return DisplayFormat.isEmpty() ? text::dateTimeToStr(value.toDateTime())
                                       : text::formatDateTime(DisplayFormat, value.toDateTime());
    case FieldType::Boolean:
        return value.toBool() ? u"True"_s : u"False"_s;
    case FieldType::Blob:
        // A NULL has already returned above as empty text, so this placeholder marks a blob that
        // holds a value.
        return u"(BLOB)"_s;
    default:
        return value.toString();
    }
}

QString Field::Text() const
{
    return AsString();
}

void Field::SetText(const QString &text)
{
    // Parsing is left to convert, which goes by the field type: blank text clears a number or date
    // field, while text that is no date throws.
    SetValue(QVariant(text));
}

} // namespace talix::db
