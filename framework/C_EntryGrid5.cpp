#include "framework/C_EntryGrid5.h"

#include "framework/C_FiltroGlobal2.h"
#include "framework/SqlClauses.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"

#include <QCloseEvent>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;


TF_EntryGrid5::TF_EntryGrid5(QWidget *owner) : EntryGridForm(owner)
{
    setObjectName(u"F_EntryGrid5"_s);
    B_Localiza = AddToolButton(u"B_Localiza"_s, QString(), QString(), B_Filtro);
    B_Pesquisa_Principal = AddToolButton(u"B_Pesquisa_Principal"_s, QString(), QString(), B_Filtro);
    B_Pesquisa_Principal->hide();

    MainTable = new talix::db::Query(this);
    MainTable->setObjectName(u"MainTable"_s);
    UPD_MainTable = talix::db::CacheUpdates(*MainTable, {});  // the derived list gives the statements
    DS_MainTable = new talix::db::DataSource(this, MainTable);
    MainTable->AfterOpen = [this](talix::db::DataSet &) { MainTableAfterOpen(); };
    MainTable->AfterPost = [this](talix::db::DataSet &) { Ativa_Desativa_Botoes(); };
    MainTable->AfterDelete = [this](talix::db::DataSet &) { Ativa_Desativa_Botoes(); };

    // The filter criteria kept between two filters: rows that never reach the database.
    std::tie(Q_Criterio_Filtro2, Upd_Criterio) = CriaTabelaCriterios(this);
    Q_Criterio_Filtro2->setObjectName(u"Q_Criterio_Filtro2"_s);

    talix::ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    Retranslate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    MainTable->Close();  // FormDestroy
}

void TF_EntryGrid5::Retranslate()
{
    EntryGridForm::Retranslate();
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
}

void TF_EntryGrid5::FormShow()
{
    EntryGridForm::FormShow();
    // Opening what is open already does nothing: a later show keeps the criteria and the rows.
    Q_Criterio_Filtro2->Open();
    talix::ui::Application::ProcessMessages();
    LePermissoes();
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool rows = MainTable->Active() && !MainTable->IsEmpty();
    // A hidden button keeps its state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(rows);
    if (!B_Print->isHidden())
        B_Print->setEnabled(rows);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(rows && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    const std::unique_ptr<TF_FiltroGlobal2> dialogo(F_FiltroGlobal2 = new TF_FiltroGlobal2(this));
    const auto esquece = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
    F_FiltroGlobal2->Filtro(*MainTable);
    if (F_FiltroGlobal2->OK)
        CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::closeEvent(QCloseEvent *event)
{
    Q_Criterio_Filtro2->Close();  // FormClose
    EntryGridForm::closeEvent(event);
}

void TF_EntryGrid5::CliqueTitulo(const talix::ui::GridColumn &column)
{
    // The query behind the clicked column, which need not be MainTable.
    if (auto *query = qobject_cast<talix::db::Query *>(column.grid().dataSet()))
        OrdenaPorTitulo(*query, column.FieldName(), QString());
}

void TF_EntryGrid5::CliqueTituloCxGrid(talix::ui::DBGrid &grid, const talix::ui::GridColumn &)
{
    // The view's focused column, turned round when the view is sorted ascending by it.
    auto *query = qobject_cast<talix::db::Query *>(grid.dataSet());
    talix::ui::GridColumn *focused = grid.FocusedColumn();
    if (!query || !focused)
        return;
    using Sort = talix::ui::GridColumn::Sort;
    const bool ascending = focused->SortOrder() == Sort::Ascending;
    OrdenaPorTitulo(*query, focused->FieldName(), ascending ? u"DESC"_s : u"ASC"_s);
    focused->SetSortOrder(ascending ? Sort::Descending : Sort::Ascending);
}

