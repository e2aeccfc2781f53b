// The list window base of generation 5: a grid over the main query with the
// tool bar for new, change, delete, search, filter, print and exit, the
// permissions of the user, the printout of the grid and sorting by title.
// The derived window owns the main query's SQL, the grid and what new,
// change and delete do.
#pragma once

#include "framework/EntryGridForm.h"

class TF_FiltroGlobal2;

namespace talix::db {
class DataSource;
class Query;
class UpdateSQL;
}
namespace talix::ui {
class DBGrid;
class GridColumn;
}

class TF_EntryGrid5 : public EntryGridForm<TF_Global_Form5, 5> {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *owner = nullptr);
    ~TF_EntryGrid5() override;

    QToolButton *B_Localiza = nullptr;
    QToolButton *B_Pesquisa_Principal = nullptr;

    talix::db::UpdateSQL *UPD_MainTable = nullptr;
    talix::db::DataSource *DS_MainTable = nullptr;
    talix::db::Query *Q_Criterio_Filtro2 = nullptr;
    talix::db::UpdateSQL *Upd_Criterio = nullptr;
    TF_FiltroGlobal2 *F_FiltroGlobal2 = nullptr;  // while the filter dialog is open

    void Ativa_Desativa_Botoes();
    // Sorts the query behind a grid column by its field.
    void CliqueTitulo(const talix::ui::GridColumn &column);
    // The same for a grid of the window, toggling the direction.
    void CliqueTituloCxGrid(talix::ui::DBGrid &grid, const talix::ui::GridColumn &column);

    virtual void B_LocalizaClick();
    // Filters MainTable through the criteria dialog, starting from the criteria of the last filter.
    void B_FiltroClick() override;

protected:
    void FormShow() override;
    void Retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    virtual void MainTableAfterOpen();
};
