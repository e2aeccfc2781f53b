// What the list windows of both generations share: the tool bar for new,
// change, delete, filter, print and exit, the context menu whose items click
// those buttons, and the user's permissions. Each generation adds its own
// filter round trip, printout and sorting.
#pragma once

#include "framework/C_Global_Form.h"
#include "platform/db/Query.h"

#include <QPointer>

class QAction;
class QMenu;

namespace talix::db {
class Query;
}
namespace talix::ui {
class DBGrid;
}

template <class Root, int Generation>
class EntryGridForm : public Root, public Permissoes {
public:
    explicit EntryGridForm(QWidget *owner);

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Altera = nullptr;
    QToolButton *B_Exclui = nullptr;
    QToolButton *B_Filtro = nullptr;
    QToolButton *B_Print = nullptr;
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Filtro1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;

    // Followed, not owned: a derived window may hold its query as a member, gone before the base.
    QPointer<talix::db::Query> MainTable;
    talix::ui::DBGrid *Grid = nullptr;  // the grid B_Print prints
    QString Log_Talix;

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick() {}
    // The grid as it is on the screen, in the preview.
    virtual void B_PrintClick();

protected:
    void Retranslate() override;
    // "Listagem " in the active language followed by the window's caption.
    QString TituloListagem() const;
};

extern template class EntryGridForm<TF_Global_Form, 2>;
extern template class EntryGridForm<TF_Global_Form5, 5>;
