// One column of a dataset. The field owns conversion and formatting: Text is
// what an edit shows and takes, DisplayText what a grid or label shows, so
// controls never format values themselves.
#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace talix::db {

class DataSet;

class Field {
public:
    Field(DataSet &dataSet, QString name, FieldType type, bool calculated);

    DataSet &dataSet() { return m_dataSet; }
    const DataSet &dataSet() const { return m_dataSet; }
    const QString &FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    int Index() const { return m_index; }
    bool Calculated() const { return m_calculated; }

    QVariant Value() const;
    void SetValue(const QVariant &value);
    QVariant AsVariant() const { return Value(); }
    // The value as the row stood before this edit and any cached change.
    QVariant OldValue() const;
    bool IsNull() const { return Value().isNull(); }
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    void SetAsString(const QString &value);
    void SetAsInteger(qint64 value) { SetValue(QVariant(value)); }
    void SetAsFloat(double value) { SetValue(QVariant(value)); }
    void SetAsDateTime(const QDateTime &value) { SetValue(value.isValid() ? QVariant(value) : QVariant()); }
    void SetAsBoolean(bool value) { SetValue(QVariant(value)); }
    void SetAsBytes(const QByteArray &value) { SetValue(value.isNull() ? QVariant() : QVariant(value)); }

    // What a grid or label shows (DisplayFormat applied).
    QString DisplayText() const { return displayTextOf(Value()); }
    QString displayTextOf(const QVariant &value) const;
    // The text an edit shows for a value of this field (of any row).
    QString textOf(const QVariant &value) const;
    // What an edit shows and takes; SetText throws talix::Error on text that is no value.
    QString Text() const;
    void SetText(const QString &text);

    // A memo or blob knows whether it was written since the row was read.
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Converts any value to this field's type (null stays null).
    QVariant convert(const QVariant &value) const;

    QString DisplayFormat;
    QString DisplayLabel;
    bool Visible = true;
    bool ReadOnly = false;
    int Size = 0;
    Qt::Alignment Alignment;

    std::function<void(Field &)> OnChange;
    std::function<void(Field &)> OnValidate;

private:
    friend class DataSet;

    DataSet &m_dataSet;
    QString m_name;
    FieldType m_type;
    bool m_calculated;
    int m_index = -1;
    bool m_modified = false;
};

} // namespace talix::db
