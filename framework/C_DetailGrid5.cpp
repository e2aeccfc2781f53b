#include "framework/C_DetailGrid5.h"

#include "framework/SqlClauses.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/Messages.h"

#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner) : DetailGridForm(owner)
{
    setObjectName(u"F_DetailGrid5"_s);
    Retranslate();
}

void TF_DetailGrid5::Retranslate()
{
    DetailGridForm::Retranslate();
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

QString TF_DetailGrid5::PerguntaGravar() const
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid5::Novo()
{
    InsereLinha();
}

void TF_DetailGrid5::Grava()
{
    GravaLinha();
}

void TF_DetailGrid5::ExcluiRegistro(talix::db::Query &MTable, bool Pergunta, ModalResult Retorno)
{
    const ModalResult answer = Pergunta ? talix::ui::MessageDlg(tr("Deseja excluir registro?"),
                                                                talix::ui::MsgDlgType::Confirmation,
                                                                talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No)
                                        : Retorno;
    if (answer != ModalResult::Yes)
        return;
    ExcluiLinha(MTable);
}

void TF_DetailGrid5::CliqueTitulo(const talix::ui::GridColumn &column)
{
    auto *query = qobject_cast<talix::db::Query *>(column.grid().dataSet());
    if (query)
        OrdenaPorTitulo(*query, column.FieldName(), QString(), WhereMarker::WhenNoSortClause);
}
