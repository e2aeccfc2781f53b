/*
 * Lists the events recorded against one payable title and lets the user add or delete them. The
 * query and its data source belong to the tab and are shared with the occurrence window, so a
 * record edited there passes through the hooks set here: defaults on insert, the window's own
 * check before posting, the log after it, and the refusal rules before a delete. The title itself
 * stays with the detail and is reached through the functions in Detalhe. Adding and deleting
 * follow the same path: write pending title changes, run the window, reload the title, put it back
 * in edit and read the list again.
 */
#include "payable/AbaOcorrencias.h"
#include "ui_AbaOcorrencias.h"

#include "module/session/U_Datamodule_Library.h"
#include "payable/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Translator.h"

#include <QMenu>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::ui::MsgDlgType;

namespace {

// The column of the grid whose click shows the remark ("Descrição").
constexpr int kColunaDescricao = 4;

} // namespace

// The order matters: the query comes first because the update statements, the data source, the
// window and the hooks all refer to it, and the menu must exist before retraduz() can name its
// items. No rows are read here; that waits for abre(), when the title's key is known.
AbaOcorrencias::AbaOcorrencias(Detalhe detalhe, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::AbaOcorrencias>()), m_detalhe(std::move(detalhe))
{
    ui->setupUi(this);
    Q_HistoricoOcorrencia = talix::db::namedQuery(this, u"Q_HistoricoOcorrencia"_s,
        {u"SELECT H.*,"_s, u"       O.descricao descricao_ocorrencia,"_s, u"       O.campo_modificacao,"_s,
         u"       substr(H.observacao, 1, 250) observacao_mostrar,"_s, u"       OL.id_ocorrencia_logistica"_s,
         u"  FROM talix_fin.ocorrencia_pagar O,"_s, u"       talix_fin.historico_ocorrencia H"_s,
         u"  LEFT JOIN talix_fin.ocorrencia_logistica OL ON H.id_historico_ocorrencia = OL.id_historico_ocorrencia"_s,
         u" WHERE 1 = 1"_s, u"   AND O.id_ocorrencia_pagar = H.id_ocorrencia_pagar"_s,
         u"   AND H.sequencial_titulo_pagar = :sequencial_titulo_pagar"_s,
         u" ORDER BY H.data_criacao, H.sequencial_titulo_pagar"_s});
    // These columns come from the joined type or from an expression, so their type is fixed as
    // text here.
    for (const char *texto : {"DESCRICAO_OCORRENCIA", "CAMPO_MODIFICACAO", "OBSERVACAO_MOSTRAR"})
        Q_HistoricoOcorrencia->DeclareField(QLatin1StringView(texto), talix::db::FieldType::String);
    // The query joins three tables, but only columns of historico_ocorrencia are written back. The
    // update leaves DATA_CRIACAO out on purpose of order: the delete rule compares creation times,
    // so an edited occurrence has to keep its own. The OLD_ parameter finds the row by the key it
    // had when read.
    talix::db::CacheUpdates(
        *Q_HistoricoOcorrencia,
        {{u"insert /*PRG #4044*/ into talix_fin.historico_ocorrencia"_s,
          u"  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"_s,
          u"values"_s,
          u"  (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"_s},
         {u"update /*PRG #4044*/ talix_fin.historico_ocorrencia"_s, u"set"_s,
          u"  ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,"_s, u"  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"_s,
          u"  DATA = :DATA,"_s, u"  USUARIO = :USUARIO,"_s, u"  COMPLEMENTO = :COMPLEMENTO,"_s,
          u"  OBSERVACAO = :OBSERVACAO"_s, u"where"_s, u"  ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"_s},
         {u"delete /*PRG #4044*/ from talix_fin.historico_ocorrencia"_s, u"where"_s,
          u"  ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"_s}})
        ->setObjectName(u"Upd_HistoricoOcorrencia"_s);
    DS_HistoricoOcorrencia = new talix::db::DataSource(this, Q_HistoricoOcorrencia);
    F_Ocorrencia = new TF_Titulo_Pagar_Detalhe_Ocorrencia(*DS_HistoricoOcorrencia, window());
    // The hooks run for changes made through the query, including those the occurrence window
    // makes on it. A post calls the window's check before writing and the detail's log after it; a
    // delete does not pass through the log hook.
    Q_HistoricoOcorrencia->AfterInsert = [this](talix::db::DataSet &) { Q_HistoricoOcorrenciaAfterInsert(); };
    Q_HistoricoOcorrencia->BeforePost = [this](talix::db::DataSet &) { F_Ocorrencia->Q_HistoricoOcorrenciaBeforePost(); };
    Q_HistoricoOcorrencia->AfterPost = [this](talix::db::DataSet &) { m_detalhe.registraLog(); };
    Q_HistoricoOcorrencia->BeforeDelete = [this](talix::db::DataSet &) { Q_HistoricoOcorrenciaBeforeDelete(); };

    auto &g = *ui->DBGrid4;
    g.SetReadOnly(true);
    g.SetDataSource(DS_HistoricoOcorrencia);
    // The order of the columns is relied on twice: retraduz() gives the captions by position, and
    // kColunaDescricao is the position of colDescricao counted from 0 (id 0, date 1, user 2,
    // occurrence 3, description 4). A column put in before it means changing both.
    g.addColumns({{"colId", "ID_HISTORICO_OCORRENCIA", 60},
                  {"colData", "DATA", 80},
                  {"colUsuario", "USUARIO", 90},
                  {"colOcorrencia", "ID_OCORRENCIA_PAGAR", 70},
                  {"colDescricao", "DESCRICAO_OCORRENCIA", 220},
                  {"colComplemento", "COMPLEMENTO", 110},
                  {"colObservacao", "OBSERVACAO_MOSTRAR", 260}});
    talix::ui::connectGuarded(ui->b_add_ocorrencia, &QToolButton::clicked, this, [this] { b_add_ocorrenciaClick(); });
    talix::ui::connectGuarded(ui->b_del_ocorrencia, &QToolButton::clicked, this, [this] { b_del_ocorrenciaClick(); });
    talix::ui::connectGuarded(&g.view(), &QAbstractItemView::clicked, this,
                              [this](const QModelIndex &celula) { DBGrid4CellClick(celula.column()); });
    // Each menu item is tied to the button that does the same work. retraduz() names the items by
    // position, so the adding item must stay first and the deleting one second.
    m_menu = new QMenu(this);
    talix::ui::addMenuItem(g, *m_menu, u"Adiciona2"_s, QKeySequence(Qt::Key_Insert), ui->b_add_ocorrencia);
    talix::ui::addMenuItem(g, *m_menu, u"Exclui2"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), ui->b_del_ocorrencia);
    talix::ui::attachPopupMenu(g, *m_menu, talix::ui::MenuKeys::InControl);
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaOcorrencias::~AbaOcorrencias() = default;

// Texts are matched by position: two for the menu in the order the items were added, seven for the
// grid in the order of addColumns(). The loop runs over the texts, so the menu needs at least as
// many actions as there are texts.
void AbaOcorrencias::retraduz()
{
    ui->retranslateUi(this);
    const QStringList itens = {tr("Adiciona"), tr("Exclui")};
    for (qsizetype i = 0; i < itens.size(); ++i)
        m_menu->actions().at(i)->setText(itens.at(i));
    ui->DBGrid4->SetCaptions({tr("Id"), tr("Data"), tr("Usuário"), tr("Ocorrência"), tr("Descrição"), tr("Complemento"),
                              tr("Observação")});
}

// Gives a field of the current row for reading or writing. The result is dereferenced without a
// test, so the name must be a column of the query, either from H.* or one of the joined aliases.
talix::db::Field &AbaOcorrencias::campo(const char *nome) const
{
    return *Q_HistoricoOcorrencia->FieldByName(QLatin1StringView(nome));
}

// The key is asked from the detail at each call, so a title that has just been written is found
// under its present key. The query is closed first so that the new value takes effect when it
// opens.
void AbaOcorrencias::abre()
{
    Q_HistoricoOcorrencia->Close();
    Q_HistoricoOcorrencia->ParamByName(u"sequencial_titulo_pagar"_s)->SetValue(m_detalhe.sequencial());
    Q_HistoricoOcorrencia->Open();
}

void AbaOcorrencias::habilitaBotoes(bool habilitados)
{
    ui->b_add_ocorrencia->setEnabled(habilitados);
    ui->b_del_ocorrencia->setEnabled(habilitados);
}

// Fills what the user does not type as soon as the row is inserted. The server's clock is read
// once, so both dates come from the same instant: DATA keeps only the day, while DATA_CRIACAO
// keeps the time too, which the list's order and the last-in, first-out rule for deleting depend
// on. The occurrence type is not set here.
void AbaOcorrencias::Q_HistoricoOcorrenciaAfterInsert()
{
    const QDateTime agora = DataHoraServidor();
    campo("ID_HISTORICO_OCORRENCIA").SetAsFloat(ProximoSequencial(u"talix_fin.sq_historico_ocorrencia"_s));
    campo("SEQUENCIAL_TITULO_PAGAR").SetValue(m_detalhe.sequencial());
    campo("USUARIO").SetAsString(RetornaUsuario());
    campo("DATA").SetAsDateTime(talix::db::naiveDateTime(agora.date()));
    campo("DATA_CRIACAO").SetAsDateTime(agora);
}

// A title being inserted is written whatever its state; one in edit is written only while it has
// no DATA_BAIXA. For example, an edited title that is still open is saved before the window
// appears, and an edited title already settled is not.
void AbaOcorrencias::b_add_ocorrenciaClick()
{
    // An occurrence refers to its title: a title being typed is written first.
    if (m_detalhe.tituloIncluido() || (!m_detalhe.tituloBaixado() && m_detalhe.tituloEmEdicao()))
        m_detalhe.gravaTitulo();
    // Read again after the title may have been written, so that the new record is inserted into
    // the list of the right key.
    abre();
    F_Ocorrencia->SetTitulo(m_detalhe.titulo());
    F_Ocorrencia->NovoRegistro(*Q_HistoricoOcorrencia);
    // The new occurrence may have changed the title in the database, so the stored title is loaded
    // first and only then put in edit. The other way round, the edit would start from the old
    // values. The last abre() shows the occurrences as stored.
    m_detalhe.recarregaTitulo();
    m_detalhe.editaTitulo();
    abre();
}

// The checks go from the user to the row: nothing selected, the user's general right, the right on
// this type, then the link to logistics. The steps after each refusal count on Refuse not
// returning. Further rules about the row itself are in the BeforeDelete hook.
void AbaOcorrencias::b_del_ocorrenciaClick()
{
    if (Q_HistoricoOcorrencia->IsEmpty())
        return;
    // One query brings both rights: the employee's flag for deleting occurrences and the package's
    // answer for this occurrence type. The employee is found by the database user name, so a user
    // with no employee row gets an empty result.
    auto direito = ConsultaTemporaria(
        {u"SELECT  PERMITE_EXCLUIR_OCORRENCIA,"_s,
         u"        TALIX_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO "_s,
         u"   FROM TALIX_RH.FUNCIONARIO "_s, u"  WHERE USERNAME = TRIM(USER) "_s},
        {{"ID_OCORRENCIA_PAGAR", campo("ID_OCORRENCIA_PAGAR").Value()}});
    // IsEmpty() is tested first so that the flag is read only when there is a row; no employee
    // counts as no right.
    if (direito->IsEmpty() || direito->FieldByName(u"PERMITE_EXCLUIR_OCORRENCIA"_s)->AsInteger() == 0)
        talix::ui::Refuse(tr("Usuário não possui permissão para excluir a Ocorrência !"), MsgDlgType::Information);
    if (direito->FieldByName(u"PERMISSAO_USUARIO"_s)->AsInteger() == 0)
        talix::ui::Refuse(tr("Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  Por favor, "
                             "verifique!")
                              .arg(RetornaUsuario()),
                          MsgDlgType::Error);
    // The title is reloaded from the database after the delete, so changes still in edit are
    // written first or they would be lost.
    if (!m_detalhe.tituloBaixado() && m_detalhe.tituloEmEdicao())
        m_detalhe.gravaTitulo();
    // The left join fills this key only for occurrences that came from logistics. With key 812,
    // for example, the delete is refused and the message shows 812; without a link the value is
    // not above zero and the delete goes on.
    if (const double logistica = campo("ID_OCORRENCIA_LOGISTICA").AsFloat(); logistica > 0)
        talix::ui::Refuse(tr("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, "
                             "efetue a exclusão pela tela de Ocorrência de Logística.")
                              .arg(campo("ID_OCORRENCIA_LOGISTICA").AsString()),
                          MsgDlgType::Information);
    F_Ocorrencia->ExcluiRegistro(*Q_HistoricoOcorrencia);
    m_detalhe.recarregaTitulo();
    m_detalhe.editaTitulo();
    abre();
}

// Runs before the row is deleted and stops it by refusing. The first rule needs all three signs
// together: an entry note, origin "A" and a remark whose first five characters are "(CVF)". A
// remark with that prefix but another origin passes on to the next rule.
void AbaOcorrencias::Q_HistoricoOcorrenciaBeforeDelete()
{
    if (!campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() && campo("ORIGEM").AsString() == u"A"_s
        && campo("OBSERVACAO").AsString().left(5) == u"(CVF)"_s)
        talix::ui::Refuse(tr("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento "
                             "em dias Fixo. Por favor verifique."),
                          MsgDlgType::Error);
    auto tipo = ConsultaTemporaria({u"SELECT /*PRG #4044*/ atualiza_titulo       "_s,
                                    u"  FROM talix_fin.ocorrencia_pagar          "_s,
                                    u" WHERE id_ocorrencia_pagar = :id_ocorrencia"_s},
                                   {{"id_ocorrencia", campo("ID_OCORRENCIA_PAGAR").Value()}});
    // Types that do not change the title can be deleted in any order, so the check on creation
    // time is skipped for them.
    if (tipo->IsEmpty() || tipo->Fields(0)->AsInteger() != 1)
        return;
    // Occurrences that change the title are taken back last in, first out.
    auto ultima = ConsultaTemporaria({u"SELECT /*PRG #4044*/ MAX(data_criacao) ult_data_criacao     "_s,
                                      u"  FROM talix_fin.historico_ocorrencia h, talix_fin.ocorrencia_pagar o "_s,
                                      u" WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar "_s,
                                      u"   AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar "_s,
                                      u"   AND o.atualiza_titulo = 1 "_s},
                                     {{"sequencial_titulo_pagar", m_detalhe.sequencial()}});
    // MAX without grouping gives one row even when nothing matches, so the field can be read at
    // once and only null needs testing. The reference belongs to the temporary query and holds
    // while that lives. Example: of two title-changing occurrences created at 10:00 and 11:00, the
    // first is refused until the second is gone.
    const talix::db::Field &maxima = *ultima->Fields(0);
    if (!maxima.IsNull() && maxima.AsDateTime() != campo("DATA_CRIACAO").AsDateTime())
        talix::ui::Refuse(tr("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                             "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
                             "primeira a ser excluída."),
                          MsgDlgType::Error);
}

// Only the description column opens the remark, and only when there is one. The text comes from
// OBSERVACAO_MOSTRAR, which the query cuts to 250 characters, so a remark of 400 shows its first
// 250.
void AbaOcorrencias::DBGrid4CellClick(int coluna)
{
    if (coluna != kColunaDescricao || Q_HistoricoOcorrencia->IsEmpty())
        return;
    const QString observacao = campo("OBSERVACAO_MOSTRAR").AsString();
    if (observacao.isEmpty())
        return;
    // The window lives on the stack: showModal() holds this method until it is closed, and it is
    // destroyed on return.
    TF_Titulo_Pagar_Ocorrencia janela(window());
    janela.AdicionaObservacao(observacao);
    talix::ui::showModal(janela);
}
