/*
 * Maintains the cost shares of a payable title, one by one through the window F_Custo or all at
 * once from a split table. Q_Custo_Titulo_Pagar holds the shares and Q_Total_Custo the sums, which
 * are reopened whenever the current share changes. The add, modify and delete methods check the
 * user's permission first, then let the window work on the query's current row and read the shares
 * again. The title itself is reached through the callbacks in m_detalhe, and one that is new or
 * has a changed value is saved before shares are added, modified or taken from a table.
 */
#include "payable/AbaDistribuicao.h"
#include "ui_AbaDistribuicao.h"

#include "framework/C_PesquisaGlobal5.h"
#include "module/session/Globals.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/CustoSql.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Translator.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;

AbaDistribuicao::AbaDistribuicao(Detalhe detalhe, talix::db::DataSource &fonteTitulo, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::AbaDistribuicao>()), m_detalhe(std::move(detalhe)),
      m_fonteTitulo(fonteTitulo)
{
    ui->setupUi(this);
    Q_Custo_Titulo_Pagar = talix::db::namedQuery(this, u"Q_Custo_Titulo_Pagar"_s, custo_sql::SqlCustos());
    for (const char *texto : {"DESCRICAO_OBJETO_CUSTO", "DESCRICAO_EMPENHO"})
        Q_Custo_Titulo_Pagar->DeclareField(QLatin1StringView(texto), talix::db::FieldType::String);
    talix::db::CacheUpdates(*Q_Custo_Titulo_Pagar,
                            {custo_sql::SqlInsereCusto(), custo_sql::SqlAlteraCusto(), custo_sql::SqlExcluiCusto()})
        ->setObjectName(u"Upd_Custo_Titulo_Pagar"_s);
    Q_Total_Custo = talix::db::namedQuery(this, u"Q_Total_Custo"_s, custo_sql::SqlTotalCusto());
    // Both totals are declared as numbers; they get a numeric display format after opening, and
    // A_DISTRIBUIR is read as a number when a share is proposed or removed.
    for (const char *total : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        Q_Total_Custo->DeclareField(QLatin1StringView(total), talix::db::FieldType::Float);
    DS_Custo_Titulo_Pagar = new talix::db::DataSource(this, Q_Custo_Titulo_Pagar);
    DS_Total_Custo = new talix::db::DataSource(this, Q_Total_Custo);
    F_Custo = new TF_Titulo_Pagar_Detalhe_Custo(*DS_Custo_Titulo_Pagar, *DS_Total_Custo, fonteTitulo, window());

    Q_Custo_Titulo_Pagar->AfterOpen = [this](talix::db::DataSet &) {
        Q_Custo_Titulo_Pagar->FieldByName(u"VALOR"_s)->DisplayFormat = u"##,###,##0.00"_s;
    };
    Q_Custo_Titulo_Pagar->AfterInsert = [this](talix::db::DataSet &) { Q_Custo_Titulo_PagarAfterInsert(); };
    // Moving to another share reads the totals again, so each scroll costs a query on the
    // database.
    Q_Custo_Titulo_Pagar->AfterScroll = [this](talix::db::DataSet &) { reabreTotal(); };
    Q_Custo_Titulo_Pagar->BeforePost = [this](talix::db::DataSet &) { F_Custo->Q_Custo_Titulo_PagarBeforePost(); };
    // Every posted share makes the detail run its own cost step through geraCusto.
    Q_Custo_Titulo_Pagar->AfterPost = [this](talix::db::DataSet &) { m_detalhe.geraCusto(); };
    Q_Custo_Titulo_Pagar->BeforeDelete = [this](talix::db::DataSet &) { F_Custo->Q_Custo_Titulo_PagarBeforeDelete(); };
    // Each reopening asks the detail for its mask again, so a changed mask reaches the totals at
    // the next read. The links of DBText11 and of the window's totals are renewed at the same
    // moment.
    Q_Total_Custo->AfterOpen = [this](talix::db::DataSet &) {
        for (const char *total : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            Q_Total_Custo->FieldByName(QLatin1StringView(total))->DisplayFormat = m_detalhe.mascara();
        TF_Titulo_Pagar_Detalhe_Custo::LigaADistribuir(*ui->DBText11, *DS_Total_Custo, m_fonteTitulo);
        F_Custo->ReligaTotais();
    };

    ui->DBText10->SetDataSource(DS_Total_Custo);
    ui->DBText10->SetDataField(u"VALOR_DISTRIBUIDO"_s);
    // The same link is made in AfterOpen; this one serves the time before the totals are first
    // opened.
    TF_Titulo_Pagar_Detalhe_Custo::LigaADistribuir(*ui->DBText11, *DS_Total_Custo, m_fonteTitulo);
    auto &g = *ui->DBGrid2;
    g.SetReadOnly(true);
    g.SetDataSource(DS_Custo_Titulo_Pagar);
    g.addColumns({{"colValor", "VALOR", 100}, {"colObjetoCusto", "DESCRICAO_OBJETO_CUSTO", 280},
                  {"colEmpenho", "DESCRICAO_EMPENHO", 320}});

    // The array is local to the constructor, so each connection copies its member pointer.
    const std::pair<QToolButton *, void (AbaDistribuicao::*)()> botoes[] = {
        {ui->b_adiciona, &AbaDistribuicao::b_adicionaClick},
        {ui->b_modifica, &AbaDistribuicao::b_modificaClick},
        {ui->b_exclui, &AbaDistribuicao::b_excluiClick},
        {ui->SpeedButton4, &AbaDistribuicao::SpeedButton4Click},
        {ui->SpeedButton5, &AbaDistribuicao::SpeedButton5Click}};
    for (const auto &[botao, acao] : botoes)
        talix::ui::connectGuarded(botao, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
    talix::ui::clickOnKey(*ui->Edit2, *ui->SpeedButton4);
    ui->Edit2->OnExit = [this](QObject *) { Edit2Exit(); };
    // The grid's own menu: Insert adds, Enter modifies, Ctrl+Del deletes, while the grid has the focus.
    m_menu = new QMenu(this);
    // The order add, modify, delete is fixed, because retraduz() sets the texts by position.
    talix::ui::addMenuItem(g, *m_menu, u"Adiciona1"_s, QKeySequence(Qt::Key_Insert), ui->b_adiciona);
    talix::ui::addMenuItem(g, *m_menu, u"Modifica1"_s, QKeySequence(Qt::Key_Return), ui->b_modifica);
    talix::ui::addMenuItem(g, *m_menu, u"Exclui1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), ui->b_exclui);
    talix::ui::attachPopupMenu(g, *m_menu, talix::ui::MenuKeys::InControl);
    talix::ui::connectGuarded(&g, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { b_modificaClick(); });
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
    // Must come after the menu and the grid columns are built: it calls retraduz(), which takes
    // the menu's three actions by index and sets the grid's captions.
    SetUnificado(false);
}

AbaDistribuicao::~AbaDistribuicao() = default;

void AbaDistribuicao::retraduz()
{
    ui->retranslateUi(this);
    const QStringList itens = {tr("A&diciona"), tr("M&odifica"), tr("E&xclui")};
    for (qsizetype i = 0; i < itens.size(); ++i)
        m_menu->actions().at(i)->setText(itens.at(i));
    // The third caption depends on m_unificado, which is why SetUnificado() runs this method again
    // after changing the flag.
    ui->DBGrid2->SetCaptions({tr("Valor"), tr("Objeto Custo"), m_unificado ? tr("Conta Contábil") : tr("Empenho")});
}

void AbaDistribuicao::SetUnificado(bool unificado)
{
    m_unificado = unificado;
    ui->Panel12->setVisible(unificado);
    retraduz();
}

void AbaDistribuicao::habilitaBotoes(bool adiciona, bool modifica, bool exclui)
{
    ui->b_adiciona->setEnabled(adiciona);
    ui->b_modifica->setEnabled(modifica);
    ui->b_exclui->setEnabled(exclui);
}

// Callers cannot count on fresh rows after this call: with a share in insert or edit, or with
// updates pending, it returns without reading anything.
void AbaDistribuicao::abre()
{
    // A share being written stays as it is: the save applies it, then the tab reads again.
    if (Q_Custo_Titulo_Pagar->UpdatesPending() || Q_Custo_Titulo_Pagar->State() == DataSetState::Insert
        || Q_Custo_Titulo_Pagar->State() == DataSetState::Edit)
        return;
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(m_detalhe.titulo().sequencial);
    Q_Custo_Titulo_Pagar->Open();
    reabreTotal();
}

// Unlike abre(), this has no guard, so the totals can be read while a share is being inserted.
// AfterInsert depends on that.
void AbaDistribuicao::reabreTotal()
{
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(m_detalhe.titulo().sequencial);
    Q_Total_Custo->Open();
}

// ---- the shares ---------------------------------------------------------------------------------

void AbaDistribuicao::VerificaPermissaoDistribuicao(Acao acao)
{
    // The check has two stages and stops the action through Refuse. The click methods go on right
    // after calling it, so they rely on a refusal not returning to them.
    const QString palavra = acao == Acao::Adicionar ? tr("adicionar") : acao == Acao::Alterar ? tr("alterar") : tr("excluir");
    auto direito = ConsultaTemporaria(
        {u"SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM TALIX_RH.FUNCIONARIO"_s, u" WHERE USERNAME = USER"_s});
    // One permission column governs adding, changing and deleting alike; only the word in the
    // message differs. A user without an employee row is refused like one whose permission is 0.
    if (direito->IsEmpty() || direito->Fields(0)->AsInteger() == 0)
        talix::ui::Refuse(tr("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(palavra),
                          MsgDlgType::Information);
    const QString situacao = m_detalhe.situacaoAprovacao();
    // The second stage applies only when payment approval is configured as 1, the title's status
    // is 'A' or 'V' and its origin is not 'P'. Status 'A' with origin 'P' therefore ends here,
    // with the first permission alone being enough.
    if (BuscaConfiguracao(u"APROVACAO_PAGAMENTO"_s).toInt() != 1 || (situacao != u"A"_s && situacao != u"V"_s)
        || m_detalhe.titulo().origem == u"P"_s)
        return;
    auto aprovados = ConsultaTemporaria(
        {u"SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM TALIX_RH.FUNCIONARIO"_s, u"WHERE USERNAME = USER"_s});
    // A missing row does not refuse here, since the first stage has already turned away a user
    // without one.
    if (!aprovados->IsEmpty() && aprovados->Fields(0)->AsInteger() == 0)
        talix::ui::Refuse(
            tr("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !").arg(palavra),
            MsgDlgType::Information);
}

void AbaDistribuicao::b_adicionaClick()
{
    VerificaPermissaoDistribuicao(Acao::Adicionar);
    // A stored title only looked at is put in edit first; the next click adds.
    if (m_detalhe.tituloIncluido() || m_detalhe.valorAlterado() || m_detalhe.tituloEmEdicao()) {
        // The order matters: the save gives the share a stored title to belong to, abre() opens
        // the share query for that title, and only then can the window start a new row in it. The
        // last abre() shows the result.
        m_detalhe.gravaTitulo();
        abre();
        F_Custo->SetTitulo(m_detalhe.titulo());
        F_Custo->NovoRegistro(*Q_Custo_Titulo_Pagar);
        abre();
    }
    // Also runs after an addition, so the title is in edit whichever path was taken.
    m_detalhe.editaTitulo();
}

void AbaDistribuicao::b_modificaClick()
{
    VerificaPermissaoDistribuicao(Acao::Alterar);
    // The grid's double-click calls this method directly, so the button's state is tested here.
    // The permission check comes earlier, so its refusal appears even with the button disabled.
    if (!ui->b_modifica->isEnabled())
        return;
    // Only a new title or a changed value calls for a save here; otherwise the window works on the
    // rows already read.
    if (m_detalhe.tituloIncluido() || m_detalhe.valorAlterado()) {
        m_detalhe.gravaTitulo();
        abre();
    }
    if (Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    F_Custo->SetTitulo(m_detalhe.titulo());
    F_Custo->AlteraRegistro(*Q_Custo_Titulo_Pagar);
    abre();
}

void AbaDistribuicao::b_excluiClick()
{
    VerificaPermissaoDistribuicao(Acao::Excluir);
    // With no share to delete the window is skipped, but the totals below are still checked.
    if (!Q_Custo_Titulo_Pagar->IsEmpty()) {
        F_Custo->SetTitulo(m_detalhe.titulo());
        F_Custo->ExcluiRegistro(*Q_Custo_Titulo_Pagar);
    }
    abre();
    // Said also when the user kept the share: the value is not fully distributed.
    const bool semCusto = Q_Total_Custo->IsEmpty();
    // Without a totals row the whole value of the title counts as missing. With one, an
    // A_DISTRIBUIR of 400 warns about 400, while 0 or a negative figure gives no warning.
    const double falta = semCusto ? m_detalhe.valor() : Q_Total_Custo->FieldByName(u"A_DISTRIBUIR"_s)->AsFloat();
    if (semCusto || falta > 0)
        talix::ui::MessageDlg(tr("Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!")
                                  .arg(talix::text::floatToStr(falta)),
                              MsgDlgType::Warning, MsgDlgBtn::OK);
}

void AbaDistribuicao::Q_Custo_Titulo_PagarAfterInsert()
{
    const auto campo = [this](const char *nome) { return Q_Custo_Titulo_Pagar->FieldByName(QLatin1StringView(nome)); };
    // The key is drawn as soon as the row is started, so a cancelled share leaves a gap in the
    // sequence.
    campo("ID_CUSTO_TITULO_PAGAR")->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_CUSTO_TITULO_PAGAR"_s));
    campo("SEQUENCIAL_TITULO_PAGAR")->SetValue(m_detalhe.titulo().sequencial);
    // The totals must be fresh before the value is proposed. For a title of 1000 with 600 already
    // distributed the new share starts at 400; older totals would propose a wrong amount.
    reabreTotal();
    // The first share proposes the whole value, the next ones what is left.
    campo("VALOR")->SetAsFloat(Q_Total_Custo->IsEmpty() ? m_detalhe.valor()
                                                        : Q_Total_Custo->FieldByName(u"A_DISTRIBUIR"_s)->AsFloat());
}

// ---- split tables -------------------------------------------------------------------------------

void AbaDistribuicao::SpeedButton4Click()
{
    ui->Edit2->setFocus();
    // Without the search window the button only moves the focus to Edit2, where the number can
    // still be typed.
    if (!modulo::F_PesquisaGlobal5)
        return;
    const QVariant tabela = modulo::F_PesquisaGlobal5->Open(
        u"SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM talix_ger.tabela_rateio t"_s, 1,
        2, 1, pgWordSearch);
    // A null answer means no table was picked, and the number already in Edit2 stays.
    if (tabela.isNull())
        return;
    ui->Edit2->setText(QString::number(tabela.toLongLong()));
    // Setting the text from code is not leaving the field, so the description is looked up by
    // calling the exit handler directly.
    Edit2Exit();
}

void AbaDistribuicao::Edit2Exit()
{
    const QString id = ui->Edit2->text().trimmed();
    // An empty number clears the description, so the label does not go on naming the table chosen
    // before.
    ui->Label44->setText(id.isEmpty() ? QString()
                                      : BuscaCampo(u"TALIX_GER.TABELA_RATEIO"_s, u"DESCRICAO"_s, u"ID_TABELA_RATEIO"_s,
                                                   QString(), id)
                                            .toString());
}

void AbaDistribuicao::SpeedButton5Click()
{
    // The save is skipped when the title is neither new nor changed in value, and is either not in
    // edit or already settled. A settled title in edit with its value untouched is thus not saved,
    // while an open one in edit is.
    const bool semMudanca = !m_detalhe.tituloIncluido() && !m_detalhe.valorAlterado()
        && (!m_detalhe.tituloEmEdicao() || m_detalhe.tituloBaixado());
    // The save comes before the number is read and the question is asked, so it stands even if the
    // user then answers No.
    if (!semMudanca)
        m_detalhe.gravaTitulo();
    const QString texto = ui->Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const qlonglong tabela = texto.toLongLong(&numero);
    // The whole text must be a number: "12" gives table 12, while "12a" sets numero to false and
    // is refused.
    if (!numero)
        talix::ui::Refuse(tr("\"%1\" não é um código de tabela de rateio válido!").arg(texto), MsgDlgType::Error,
                          ui->Edit2);
    // The question names the table by the text of Label44, which Edit2Exit() fills when the field
    // is left.
    if (talix::ui::MessageDlg(tr("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(ui->Label44->text()),
                              MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No)
        != talix::ui::ModalResult::Yes)
        return;
    // The table's shares replace the title's in one transaction: all of them or none.
    talix::db::Query aplica(nullptr);
    // The procedure is called from an anonymous PL/SQL block, with both keys bound as parameters
    // and not written into the text.
    aplica.SQL().SetLines({u" begin     "_s,
                           u"   talix_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar); "_s,
                           u" end;      "_s});
    aplica.ParamByName(u"p_id_tabela_rateio"_s)->SetValue(tabela);
    aplica.ParamByName(u"p_sequencial_titulo_pagar"_s)->SetValue(m_detalhe.titulo().sequencial);
    talix::db::runInTransaction(aplica.database(), [&aplica] { aplica.ExecSQL(); });
    // The database changed the shares without passing through this tab's query, so they appear
    // only after a new read.
    abre();
}
