// The list window base of generation 2: the tool bar over a main query, the
// user's permissions, the filter round trip through the condition editor, the
// printout of the grid, sorting by column title and re-reading one row. The
// derived window sets MainTable (and, when another query is filtered,
// MainTableFiltro) and owns what new, change and delete do.
#pragma once

#include "framework/EntryGridForm.h"

namespace talix::db {
class Query;
}
namespace talix::ui {
class DBGrid;
class GridColumn;
}

class TF_EntryGrid2 : public EntryGridForm<TF_Global_Form, 2> {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget *owner = nullptr);
    ~TF_EntryGrid2() override;

    QAction *Permisses1 = nullptr;

    talix::db::Query *MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;  // comma text
    QString ULTIMA_CONDICAO_EXTRA;

    void SetMaintableFiltro(talix::db::Query &query) { MainTableFiltro = &query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Filters by a condition given by code, on top of the user's.
    void AplicaFiltro(const QString &Condicao);
    // Reads the current row of MainTable again from the database, found by a
    // unique column, without reopening the list.
    void AtualizaValueFields(const QString &pChaveUnica);
    // Sorts the query behind the column by it; the same title again toggles.
    void OnCliqueTitulo(const talix::ui::GridColumn &column);

    void B_FiltroClick() override;

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    void legendaAltera();
    void filtra(const QString &condicaoExtra, bool oculto);
};

// Sorts a grid by a column, without a direction.
void OrdenaColunaGrid(talix::ui::DBGrid &grid, const talix::ui::GridColumn &column);
