/*
 * Hands ColunasDaGrade a rule that copies each grid column's title alignment and cell alignment,
 * in that order.
 */
#include "framework/U_Listagem.h"

#include "platform/ui/GridColumn.h"

TF_Listagem::TF_Listagem()
{
    PreparaListagem();
}

void TF_Listagem::CriaRelatorio(talix::ui::DBGrid &grid)
{
    ColunasDaGrade(grid, [](const talix::ui::GridColumn &column) {
        return std::pair{column.HeaderAlignment(), column.Alignment()};
    });
}
