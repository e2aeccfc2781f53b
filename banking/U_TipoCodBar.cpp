/*
 * Edits one barcode type together with the rows of its field layout. The type is the current row
 * of the caller's data source, while the layout rows come from Q_Config_Boleto, opened by the
 * type's key. The buttons and the popup menu both lead to ChamaCadastroConfigBoleto, which saves a
 * type under edit, opens the row window and then reads the grid again. Handlers on the query give
 * a new row its keys and order and refuse an unknown column name before it is posted.
 */
#include "banking/U_TipoCodBar.h"
#include "ui_U_TipoCodBar.h"

#include "banking/U_Config_Boleto.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"

#include <QAction>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;

namespace {

bool emEdicao(const talix::db::DataSet &d)
{
    return d.State() == DataSetState::Insert || d.State() == DataSetState::Edit;
}

} // namespace

TF_TipoCodBar::TF_TipoCodBar(talix::db::DataSource &fonteTipo, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_TipoCodBar>()), m_fonteTipo(fonteTipo)
{
    setObjectName(u"F_TipoCodBar"_s);
    resize(620, 420);

    Q_Config_Boleto = talix::db::namedQuery(this, u"Q_Config_Boleto"_s,
                                            {u"Select /*PRG# 3467*/ *"_s, u"  From Talix_Fin.v_Config_Boleto"_s,
                                             u" Where ID_TIPO_CODBAR = :ID_TIPO_CODBAR"_s, u"Order by Tipo, Ordem"_s});
    // The rows are read from a view, so these statements name the table that is written. The OLD_
    // parameter finds the row by the key it had when it was read.
    Upd_Config_Boleto = talix::db::CacheUpdates(
        *Q_Config_Boleto,
        {{u"insert into Talix_Fin.Config_Boleto (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, TIPO, ORDEM,"_s,
         u" DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO)"_s,
         u"values (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :ID_TIPO_CODBAR, :TIPO, :ORDEM,"_s,
         u" :DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO)"_s},
         {u"update Talix_Fin.Config_Boleto set SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO,"_s,
         u" CODIGO_BANCO = :CODIGO_BANCO, ID_TIPO_CODBAR = :ID_TIPO_CODBAR, TIPO = :TIPO, ORDEM = :ORDEM,"_s,
         u" DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO"_s,
         u"where SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"_s},
         {u"delete from Talix_Fin.Config_Boleto where SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"_s}});
    Q_Config_Boleto->AfterInsert = [this](talix::db::DataSet &) { Q_Config_BoletoAfterInsert(); };
    Q_Config_Boleto->BeforePost = [this](talix::db::DataSet &) { Q_Config_BoletoBeforePost(); };
    DS_Config_Boleto = new talix::db::DataSource(this, Q_Config_Boleto);
    // The row window works on the same data source as the grid, so the source has to exist first.
    m_configBoleto = new TF_Config_Boleto(*DS_Config_Boleto, this);

    SetupForm(*ui);
    // The form's controls edit the type row; the grid is given the layout rows further down.
    talix::ui::bindDataControls(*ClientArea(), &fonteTipo);
    FirstTabField = ui->dbDescricaoTipo;
    ui->Chk_Padrao->SetValueChecked(u"1"_s);
    ui->Chk_Padrao->SetValueUnchecked(u"0"_s);

    talix::ui::DBGrid &grade = *ui->grdCfgBoleto;
    grade.SetKind(talix::ui::GridKind::TableView);
    // Rows are added, changed and deleted through m_configBoleto, not in the cells.
    grade.SetReadOnly(true);
    grade.SetDataSource(DS_Config_Boleto);
    grade.addColumns({{"DBTVCfgBoletoTipo", "DESCRICAO_TIPO", 120},
                      {"DBTVCfgBoletoOrdem", "ORDEM", 50},
                      {"DBTVCfgBoletoDescricao", "DESCRICAO", 200},
                      {"DBTVCfgBoletoCampo", "NOME_CAMPO", 160},
                      {"DBTVCfgBoletoPosicao", "POSICAO", 60},
                      {"DBTVCfgBoletoTamanho", "TAMANHO", 60}});
    // Grouping by type relies on the query's order, which puts Tipo before Ordem.
    grade.Column(0).SetGrouped(true);

    const std::pair<QToolButton *, Operacao> botoes[] = {
        {ui->b_adiciona, Operacao::Adiciona}, {ui->b_modifica, Operacao::Modifica}, {ui->b_exclui, Operacao::Exclui}};
    for (const auto &[botao, operacao] : botoes)
        talix::ui::connectGuarded(botao, &QToolButton::clicked, this, [this, op = operacao] { ChamaCadastroConfigBoleto(op); });
    talix::ui::attachPopupMenu(grade, *PopupMenu2, talix::ui::MenuKeys::InControl);
    const std::pair<QAction *, QToolButton *> itens[] = {
        {Adiciona1, ui->b_adiciona}, {Modifica1, ui->b_modifica}, {Exclui1, ui->b_exclui}};
    // The menu items click the buttons instead of calling the handler, so they share its guarded
    // connection, and a disabled button ignores its menu item too.
    for (const auto &[item, botao] : itens)
        connect(item, &QAction::triggered, botao, &QToolButton::click);
    Retranslate();
}

TF_TipoCodBar::~TF_TipoCodBar() = default;

void TF_TipoCodBar::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Tipo de CodBar"));
    ui->grdCfgBoleto->SetCaptions(
        {tr("Tipo"), tr("Ordem"), tr("Descrição Campo"), tr("Campo"), tr("Posição"), tr("Tamanho")});
}

void TF_TipoCodBar::FormShow()
{
    TF_DetailGrid2::FormShow();
    AbreConfigBoleto();
    if (!Q_Config_Boleto->IsEmpty())
        ui->grdCfgBoleto->ExpandAll();
}

void TF_TipoCodBar::AbreConfigBoleto()
{
    // A parameter takes effect only when the query is opened, so it is closed, given the key of
    // the current type and opened again.
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName(u"ID_TIPO_CODBAR"_s)
        ->SetValue(m_fonteTipo.dataSet()->FieldByName(u"ID_TIPO_CODBAR"_s)->Value());
    Q_Config_Boleto->Open();
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(Operacao operacao)
{
    talix::db::DataSet &tipo = *m_fonteTipo.dataSet();
    // Deleting and changing need a current row; adding does not.
    const bool temLinha = Q_Config_Boleto->Active() && !Q_Config_Boleto->IsEmpty();
    if (operacao == Operacao::Exclui) {
        if (!temLinha)
            return;
        m_configBoleto->ExcluiRegistro(*Q_Config_Boleto);
        // After a deletion the type row goes into edit state, just as it does before an add or a
        // change.
        if (tipo.State() == DataSetState::Browse)
            tipo.Edit();
        return;
    }
    if (operacao == Operacao::Modifica && !temLinha)
        return;
    // The layout rows belong to a type the database already holds.
    if (emEdicao(tipo))
        Grava();
    // Saving takes the type out of edit state, so it is put back before the row window opens.
    if (tipo.State() == DataSetState::Browse)
        tipo.Edit();
    // Reopening the query loses the position, so the current key is kept and looked up afterwards.
    // After an add, the row that was current before is selected again.
    const QVariant atual = temLinha ? Q_Config_Boleto->FieldByName(u"SEQUENCIAL_CONFIG_BOLETO"_s)->Value() : QVariant();
    if (operacao == Operacao::Adiciona)
        m_configBoleto->NovoRegistro(*Q_Config_Boleto);
    else
        m_configBoleto->AlteraRegistro(*Q_Config_Boleto);
    AbreConfigBoleto();
    ui->grdCfgBoleto->ExpandAll();
    if (!atual.isNull())
        Q_Config_Boleto->Locate(u"SEQUENCIAL_CONFIG_BOLETO"_s, atual);
}

void TF_TipoCodBar::Q_Config_BoletoAfterInsert()
{
    talix::db::Query &q = *Q_Config_Boleto;
    const QVariant tipo = m_fonteTipo.dataSet()->FieldByName(u"ID_TIPO_CODBAR"_s)->Value();
    // The key is drawn from the sequence at insert time, so the row already has it when it is
    // posted.
    q.FieldByName(u"SEQUENCIAL_CONFIG_BOLETO"_s)->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_CONFIG_BOLETO"_s));
    q.FieldByName(u"ID_TIPO_CODBAR"_s)->SetValue(tipo);
    q.FieldByName(u"TIPO"_s)->SetAsInteger(0);
    // Next after the barcode rows, whichever of the two the user then picks.
    auto ordem = ConsultaTemporaria({u"Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem"_s,
                                     u"  from Talix_Fin.Config_Boleto "_s, u" where id_tipo_codbar = :id_tipo_codbar"_s,
                                     u"   and tipo           = :tipo"_s},
                                    {{"id_tipo_codbar", tipo}, {"tipo", 0}});
    // With orders 1, 2 and 5 stored the new row gets 6; with no rows, nvl turns the missing
    // maximum into 0 and the row gets 1.
    q.FieldByName(u"ORDEM"_s)->SetValue(ordem->Fields(0)->Value());
}

void TF_TipoCodBar::Q_Config_BoletoBeforePost()
{
    // The name is later used to find a column of the payment modality row, so it has to exist
    // there. The Abort thrown below stops the post.
    if (TF_Config_Boleto::NomeCampoValido(Q_Config_Boleto->FieldByName(u"NOME_CAMPO"_s)->AsString(), u"/*PRG# 3467*/"_s))
        return;
    talix::ui::MessageDlg(tr("Nome de Campo Inválido!"), talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
    throw talix::Abort();
}
