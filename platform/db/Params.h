// Named parameters of a statement (":name"). A name used several times in one
// statement is one parameter with one value; values survive a change of the
// SQL by name.
#pragma once

#include "platform/db/FieldType.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace talix::db {

class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString &Name() const { return m_name; }
    FieldType DataType() const { return m_type; }
    void SetDataType(FieldType type) { m_type = type; }

    QVariant Value() const { return m_value; }
    void SetValue(const QVariant &value) { m_value = value; }
    bool IsNull() const { return m_value.isNull(); }
    void Clear() { m_value = QVariant(); }

    QString AsString() const { return m_value.toString(); }
    qint64 AsInteger() const { return m_value.toLongLong(); }
    double AsFloat() const { return m_value.toDouble(); }
    QDateTime AsDateTime() const { return m_value.toDateTime(); }

    void SetAsString(const QString &v) { set(FieldType::String, v); }
    void SetAsInteger(qint64 v) { set(FieldType::Integer, v); }
    void SetAsFloat(double v) { set(FieldType::Float, v); }
    void SetAsDateTime(const QDateTime &v) { set(FieldType::DateTime, v); }
    void SetAsBoolean(bool v) { set(FieldType::Boolean, v); }

    // The value as the engine gets it: converted to the declared type when one is set.
    QVariant boundValue() const;

private:
    void set(FieldType type, const QVariant &v)
    {
        m_type = type;
        m_value = v;
    }

    QString m_name;
    FieldType m_type = FieldType::Unknown;
    QVariant m_value;
};

class Params {
public:
    Params() = default;
    Params(const Params &) = delete;
    Params &operator=(const Params &) = delete;

    int Count() const { return static_cast<int>(m_items.size()); }
    Param *Items(int index);
    const Param *Items(int index) const;
    Param *operator[](int index) { return Items(index); }
    const Param *operator[](int index) const { return Items(index); }
    Param *FindParam(const QString &name);
    const Param *FindParam(const QString &name) const;
    Param *ParamByName(const QString &name);  // throws talix::Error when missing
    const Param *ParamByName(const QString &name) const;
    void Clear() { m_items.clear(); }

    // Rebuilds the list for these names, keeping the value and type of every name kept.
    void rebuild(const QStringList &names);
    // Copies names, types and values.
    void assign(const Params &other);

private:
    std::vector<std::unique_ptr<Param>> m_items;
};

} // namespace talix::db
