// What a grid shows: the texts of one field's column, row by row, as the user
// reads them (display formats applied).
#pragma once

#include "platform/ui/DBGrid.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QTableView>

namespace talix::test {

inline QStringList gridTexts(const ui::DBGrid &grid, const QString &field)
{
    const QAbstractItemModel &model = *grid.view().model();
    const int column = grid.ColumnByFieldName(field)->Index();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

} // namespace talix::test
