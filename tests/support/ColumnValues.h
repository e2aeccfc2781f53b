// One field of a dataset read down every row, without moving its cursor.
#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talix::test {

inline QVariantList columnValues(const db::DataSet &ds, const QString &field)
{
    const int index = ds.FieldByName(field)->Index();
    QVariantList values;
    for (int r = 0; r < ds.RecordCount(); ++r)
        values << ds.valueAt(r, index);
    return values;
}

// The same, as the texts of the values.
inline QStringList columnTexts(const db::DataSet &ds, const QString &field)
{
    QStringList texts;
    for (const QVariant &value : columnValues(ds, field))
        texts << value.toString();
    return texts;
}

} // namespace talix::test
