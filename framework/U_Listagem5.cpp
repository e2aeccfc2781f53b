/*
 * Prepares the listing and gives ColunasDaGrade a rule that derives one alignment from the field's
 * data type and uses it for title and cells alike.
 */
#include "framework/U_Listagem5.h"

#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"

TF_Listagem5::TF_Listagem5()
{
    PreparaListagem();
}

void TF_Listagem5::CriaRelatorio(talix::ui::DBGrid &grid)
{
    ColunasDaGrade(grid, [&grid](const talix::ui::GridColumn &column) {
        using talix::db::FieldType;
        const talix::db::Field *field = column.field();
        // A column without a field counts as Unknown and prints left-aligned.
        const FieldType type = field ? field->DataType() : FieldType::Unknown;
        // The toolkit's views count plain text and dates among the right-aligned kinds.
        const bool numeric = type == FieldType::Integer || type == FieldType::Float
            || (grid.IsToolkitView() && (type == FieldType::String || type == FieldType::DateTime));
        const Qt::Alignment alignment = (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        return std::pair{alignment, alignment};
    });
}
