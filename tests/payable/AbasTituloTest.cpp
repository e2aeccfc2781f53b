// The read-only tabs of the payable title detail that are one grid each:
// electronic payments taken back, advances that paid the title and
// settlements undone.
#include "tests/payable/TitleTabs.h"

#include "payable/AbaCancelamentoBaixa.h"
#include "payable/AbaCancelamentoPagFor.h"
#include "payable/AbaTitulosAdiantamento.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

#include <QAbstractItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;
using talix::test::child;

namespace {

// The values of one column, row by row, as the grid shows them.
QStringList coluna(const talix::ui::DBGrid &grid, const char *campo)
{
    const QAbstractItemModel &model = *grid.view().model();
    const int c = grid.ColumnByFieldName(QLatin1StringView(campo))->Index();
    QStringList valores;
    for (int r = 0; r < model.rowCount(); ++r)
        valores << model.index(r, c).data().toString();
    return valores;
}

using AbasTitulo = TitleTabs;

// The rows a tab with one grid shows for a title, and whether it says it has any.
TEST_F(AbasTitulo, EachGridTabShowsTheRowsOfItsTitle)
{
    AbaCancelamentoPagFor pagFor;
    AbaTitulosAdiantamento adiantamentos;
    AbaCancelamentoBaixa cancelamentos;
    struct Caso {
        const char *aba;
        AbaTitulo &widget;
        const char *grade;
        int key;
        const char *campo;
        QStringList valores;  // newest first where the tab orders by date
    };
    const Caso casos[] = {
        {"PagFor", pagFor, "grdCancelamentoPagFor", 6, "RETORNO", {u"Rejeitado"_s, u"Enviado"_s}},
        {"PagFor", pagFor, "grdCancelamentoPagFor", 6, "USUARIO", {u"ANA"_s, u"TALIX"_s}},
        {"PagFor", pagFor, "grdCancelamentoPagFor", 6, "DESCRICAO_MODALIDADE",
         {u"Pagamento de Títulos"_s, u"Pagamento de Títulos"_s}},
        {"PagFor", pagFor, "grdCancelamentoPagFor", 3, "RETORNO", {}},
        {"advances", adiantamentos, "grdTitulosAdiantamento", 10, "NUMERO_TITULO", {u"AD-900"_s}},
        {"advances", adiantamentos, "grdTitulosAdiantamento", 10, "TOTAL_PAGO", {u"200,00"_s}},
        {"advances", adiantamentos, "grdTitulosAdiantamento", 9, "NUMERO_TITULO", {}},
        {"undone", cancelamentos, "grdCancelamentoBaixa", 2, "MOTIVO", {u"Cheque devolvido"_s, u"Erro de digitação"_s}},
        {"undone", cancelamentos, "grdCancelamentoBaixa", 2, "VALOR_PAGO", {u"200,00"_s, u"50,00"_s}},
        {"undone", cancelamentos, "grdCancelamentoBaixa", 3, "MOTIVO", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.aba) + " " + std::to_string(c.key) + " " + c.campo);
        c.widget.abre(titulo(c.key));
        EXPECT_EQ(coluna(child<talix::ui::DBGrid>(c.widget, QLatin1StringView(c.grade)), c.campo), c.valores);
        EXPECT_EQ(c.widget.temLinhas(), !c.valores.isEmpty());
    }
}

} // namespace
