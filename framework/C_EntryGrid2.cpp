#include "framework/C_EntryGrid2.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/SqlClauses.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <tuple>

using namespace Qt::StringLiterals;

TF_EntryGrid2::TF_EntryGrid2(QWidget *owner) : EntryGridForm(owner)
{
    setObjectName(u"F_EntryGrid2"_s);
    Permisses1 = PopupMenu1->addAction(QString());
    Permisses1->setObjectName(u"Permisses1"_s);
    Retranslate();
}

void TF_EntryGrid2::Retranslate()
{
    EntryGridForm::Retranslate();
    Permisses1->setText(tr("Permissões"));
    legendaAltera();
}

void TF_EntryGrid2::legendaAltera()
{
    // A user who may only look opens the record to see it.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : TF_Global_Form::tr("&Altera"));
}

void TF_EntryGrid2::FormShow()
{
    EntryGridForm::FormShow();
    if (!MainTableFiltro)
        SetMaintableFiltro(*MainTable);
    // What the filter rewrites is always the SELECT as the window first showed it.
    if (SQL_INICIAL_Filtro.isEmpty())
        SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    talix::ui::Application::ProcessMessages();
    LePermissoes();
    B_Novo->setEnabled(!NO_Insert);
    legendaAltera();
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    MainTable->Open();
}

void TF_EntryGrid2::B_FiltroClick()
{
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString &Condicao)
{
    filtra(Condicao, true);
}

void TF_EntryGrid2::filtra(const QString &condicaoExtra, bool oculto)
{
    const QString atual = MainTableFiltro->SQL().Text();
    TF_FiltroGlobal dialog;
    dialog.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialog.SetCriterio(ULTIMO_CRITERIO_Filtro);
    dialog.CONDICAO_EXTRA = condicaoExtra;
    dialog.SetOrdemCommaText(ULTIMO_ORDER_BY_Filtro);
    const QString novo = dialog.Filtro(*MainTableFiltro, oculto);
    if (novo.trimmed().compare(atual.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    const auto anterior = std::tuple{ULTIMO_CRITERIO_Filtro, ULTIMO_ORDER_BY_Filtro, ULTIMA_CONDICAO_EXTRA};
    ULTIMO_CRITERIO_Filtro = dialog.Criterio();
    ULTIMO_ORDER_BY_Filtro = dialog.OrdemCommaText();
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = dialog.CONDICAO_EXTRA;
    talix::ui::WaitCursor wait;
    MainTableFiltro->Close();
    MainTableFiltro->SetReadOnlySQL(true);  // from now on it carries the user's condition
    MainTableFiltro->SQL().SetText(novo);
    AplicaParametros(*MainTableFiltro, dialog.ParametersValues);
    try {
        MainTableFiltro->Open();
    } catch (const talix::Error &e) {
        // The dialog's test finds no row, so what only rows bring out (a
        // pattern too long to match) fails here: the list goes back.
        std::tie(ULTIMO_CRITERIO_Filtro, ULTIMO_ORDER_BY_Filtro, ULTIMA_CONDICAO_EXTRA) = anterior;
        MainTableFiltro->Close();
        MainTableFiltro->SQL().SetText(atual);
        AplicaParametros(*MainTableFiltro, dialog.ParametersValues);
        MainTableFiltro->Open();
        talix::ui::MessageDlg(QCoreApplication::translate("TF_FiltroGlobal", "Erro no filtro!\rVerifique se o CRITÉRIO "
                                                                           "DE SELEÇÃO não possui erros.\r")
                                  + e.message(),
                              talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
    }
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    if (MainTable)
        MainTable->Close();  // FormDestroy
}

void TF_EntryGrid2::OnCliqueTitulo(const talix::ui::GridColumn &column)
{
    auto *query = qobject_cast<talix::db::Query *>(column.grid().dataSet());
    if (!query)
        return;
    const QString sorted = OrdenaSubconsulta(*query, column.FieldName(), SortDirection::Alternating);
    if (auto *list = qobject_cast<TF_EntryGrid2 *>(query->parent()); list && list->MainTableFiltro == query)
        list->ULTIMO_ORDER_BY_Filtro = sorted;
}

void OrdenaColunaGrid(talix::ui::DBGrid &grid, const talix::ui::GridColumn &column)
{
    if (auto *query = qobject_cast<talix::db::Query *>(grid.dataSet()))
        OrdenaSubconsulta(*query, column.FieldName(), SortDirection::None);
}

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    talix::db::UpdateSQL *update = MainTable->UpdateObject();
    const QStringList modify = update ? update->ModifySQL().lines() : QStringList();
    const auto restore = qScopeGuard([&] {
        if (update)
            update->ModifySQL().SetLines(modify);
    });

    talix::db::Query row(nullptr, MainTable->DatabaseName());
    row.SQL().Add(u"SELECT * FROM ( "_s + SQL_INICIAL_Filtro + u" )"_s);
    row.SQL().Add(u" WHERE "_s + pChaveUnica + u" = :pChaveUnica"_s);
    const talix::db::Field *key = MainTable->FieldByName(pChaveUnica);
    for (int i = 0; i < row.Params().Count(); ++i) {
        talix::db::Param *param = row.Params()[i];
        if (param->Name().compare(u"pChaveUnica"_s, Qt::CaseInsensitive) == 0) {
            param->SetDataType(key->DataType());
            param->SetValue(key->Value());
        } else if (i < MainTable->Params().Count()) {
            param->SetDataType(MainTable->Params()[i]->DataType());
            param->SetValue(MainTable->Params()[i]->Value());
        }
    }
    row.Open();
    if (row.IsEmpty() || !update)
        return;
    // Only the harmless statement reaches the database: the row is already there.
    update->ModifySQL().SetLines({u"UPDATE DUAL SET DUMMY = DUMMY"_s});
    MainTable->Edit();
    for (int i = 0; i < row.FieldCount() && i < MainTable->FieldCount(); ++i)
        MainTable->Fields(i)->SetValue(row.Fields(i)->Value());
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}
