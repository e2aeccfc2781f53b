#include "framework/U_Listagem5.h"

#include "platform/db/Field.h"
#include "platform/ui/GridColumn.h"

TF_Listagem5::TF_Listagem5()
{
    PreparaListagem();
}

void TF_Listagem5::CriaRelatorio(talix::ui::DBGrid &grid)
{
    ColunasDaGrade(grid, [](const talix::ui::GridColumn &column) {
        const talix::db::Field *field = column.field();
        const bool numeric = field
            && (field->DataType() == talix::db::FieldType::Integer || field->DataType() == talix::db::FieldType::Float);
        const Qt::Alignment alignment = (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        return std::pair{alignment, alignment};
    });
}
