#include "U_Listagem5.h"

#include "db/DataSet.h"
#include "ui/DBGrid.h"
#include "ui/GridColumn.h"

TF_Listagem5::TF_Listagem5()
{
    PreparaListagem();
}

void TF_Listagem5::CriaRelatorio(talix::ui::DBGrid &grid)
{
    report.dataSet = grid.dataSet();
    if (!report.dataSet)
        return;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const talix::ui::GridColumn &column = grid.Column(i);
        const talix::db::Field *field = report.dataSet->FindField(column.FieldName());
        const bool numeric = field
            && (field->DataType() == talix::db::FieldType::Integer || field->DataType() == talix::db::FieldType::Float);
        const Qt::Alignment alignment = (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        AdicionaColuna(i, column.Caption(), column.FieldName(), column.Width(), alignment, alignment);
    }
}
