#include "U_Listagem.h"

#include "ui/DBGrid.h"
#include "ui/GridColumn.h"

TF_Listagem::TF_Listagem()
{
    PreparaListagem();
}

void TF_Listagem::CriaRelatorio(talix::ui::DBGrid &grid)
{
    report.dataSet = grid.dataSet();
    if (!report.dataSet)
        return;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const talix::ui::GridColumn &column = grid.Column(i);
        AdicionaColuna(i, column.Caption(), column.FieldName(), column.Width(), column.HeaderAlignment(),
                       column.Alignment());
    }
}
