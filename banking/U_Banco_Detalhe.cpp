/*
 * Edits one bank row that the caller owns, together with three child lists: barcode types,
 * statement texts and financial products. The constructor builds a cached-updates query, a data
 * source and a read-only grid for each list, and FormShow reloads them for the bank's current
 * code. Child rows take their bank code from the bank row, so the add buttons and the edits of
 * types and texts first save a bank still being typed and then put it back in edit. Product links
 * are written here in their own transaction, while types and statement texts go through record
 * windows. Deleting a type spans one transaction with its layout rows.
 */
#include "banking/U_Banco_Detalhe.h"
#include "ui_U_Banco_Detalhe.h"

#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/U_Copia_Config_Boleto.h"
#include "banking/U_Detalhe_Banco_Cheque.h"
#include "banking/U_TipoCodBar.h"
#include "framework/C_PesquisaGlobal5.h"
#include "module/session/Globals.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/Errors.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;

namespace {

// A cached-updates query of the window over its own update object.
talix::db::Query *consultaComGravacao(QObject *dono, const char *nome, const QStringList &sql,
                                      const QStringList &inclui, const QStringList &altera, const QStringList &exclui)
{
    // The changes stay in the query's cache until ApplyUpdates runs the matching statement. The
    // three lists must be passed in the order insert, update, delete, since CacheUpdates receives
    // them by position.
    auto *q = talix::db::namedQuery(dono, QLatin1StringView(nome), sql);
    talix::db::CacheUpdates(*q, {inclui, altera, exclui});
    return q;
}

} // namespace

// The bank query and its data source are held by reference and not owned, so both must outlive
// this window. The steps below depend on each other: queries before their data sources, the form
// before its controls are touched, and the barcode menu before its texts are set.
TF_Banco_Detalhe::TF_Banco_Detalhe(talix::db::Query &banco, talix::db::DataSource &fonte, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Banco_Detalhe>()), m_banco(banco), m_fonte(fonte)
{
    setObjectName(u"F_Banco_Detalhe"_s);
    resize(760, 520);
    // The inherited record handling works on the caller's bank query, so saving here changes the
    // same row the caller is standing on.
    MainTable = &m_banco;

    // The update and delete statements find the row by OLD_ID_TIPO_CODBAR, the key as it was read,
    // so they still match even if the key field itself has been changed in the cache.
    Q_TipoCodBar = consultaComGravacao(
        this, "Q_TipoCodBar",
        {u"SELECT t.* --PRG# 3467"_s, u"  FROM talix_fin.tipo_codbar t"_s, u" WHERE t.codigo_banco = :codigo_banco"_s,
         u" ORDER BY t.id_tipo_codbar"_s},
        {u"insert into talix_fin.tipo_codbar (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"_s,
         u"values (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"_s},
        {u"update talix_fin.tipo_codbar set ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,"_s,
         u" DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO"_s,
         u"where ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"_s},
        {u"delete from talix_fin.tipo_codbar where ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"_s});
    // The history table is joined twice, once for the credit code and once for the debit code.
    // Left joins keep a text that has only one of them: with credit 10 and no debit the row is
    // still listed, with DESC_HIST_DEB empty. The two descriptions are for display and appear in
    // none of the write statements.
    Q_HistConcBanco = consultaComGravacao(
        this, "Q_HistConcBanco",
        {u"SELECT /*PRG# 3467*/ H.*,"_s, u"       HBC.DESCRICAO DESC_HIST_CRE,"_s, u"       HBD.DESCRICAO DESC_HIST_DEB"_s,
         u"  FROM TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO H"_s,
         u"  LEFT JOIN TALIX_FIN.HISTORICO_BANCARIO HBC ON HBC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO"_s,
         u"  LEFT JOIN TALIX_FIN.HISTORICO_BANCARIO HBD ON HBD.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB"_s,
         u" WHERE H.CODIGO_BANCO = :CODIGO_BANCO"_s},
        {u"insert into TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,"_s,
         u" HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO,"_s,
         u" FORMA_BUSCA_HIST_BANCARIO)"_s,
         u"values (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :CODIGO_HISTORICO_BANCARIO,"_s,
         u" :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)"_s},
        {u"update TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO set ID_HISTOR_CONCILIACAO_EXTRATO = :ID_HISTOR_CONCILIACAO_EXTRATO,"_s,
         u" CODIGO_BANCO = :CODIGO_BANCO, HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,"_s,
         u" CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,"_s,
         u" ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO"_s,
         u"where ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"_s},
        {u"delete from TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO where ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"_s});
    // DESCRICAO comes from the product table and is for display and sorting only; the insert
    // writes just the link's own key, the product and the bank.
    Q_ProdutoFinanceiro = consultaComGravacao(
        this, "Q_ProdutoFinanceiro",
        {u"SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO"_s,
         u"  FROM TALIX_FIN.BANCO_PRODUTO_FINANCEIRO BP"_s,
         u"  JOIN TALIX_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO"_s,
         u" WHERE BP.CODIGO_BANCO = :CODIGO_BANCO"_s, u" ORDER BY P.DESCRICAO"_s},
        {u"insert into TALIX_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"_s,
         u"values (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)"_s},
        {u"-- the link is added or deleted, never changed"_s},
        {u"delete from TALIX_FIN.BANCO_PRODUTO_FINANCEIRO where ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"_s});
    DS_TipoCodBar = new talix::db::DataSource(this, Q_TipoCodBar);
    DS_HistConcBanco = new talix::db::DataSource(this, Q_HistConcBanco);
    DS_ProdutoFinanceiro = new talix::db::DataSource(this, Q_ProdutoFinanceiro);

    SetupForm(*ui);
    // The controls are first bound to the bank row; the three grids then receive their own data
    // sources below, so they list child rows instead of the bank.
    talix::ui::bindDataControls(*ClientArea(), &fonte);
    FirstTabField = ui->DBEdit1;
    // The check box stores text values, so a ticked box puts 1 in the field and a cleared one 0.
    ui->DBCheckBox1->SetValueChecked(u"1"_s);
    ui->DBCheckBox1->SetValueUnchecked(u"0"_s);
    ui->DBComboBox1->SetItems({u"CNAB 240"_s, u"CNAB 320"_s, u"CNAB 400"_s, u"CNAB 500"_s, u"CNAB 600"_s});
    // The ISPB is digits only.
    ui->edtISPB->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,8}"_s), ui->edtISPB));
    // Leaving the code field looks the bank up again, so name and home page follow the code typed.
    ui->DBEdit1->OnExit = [this](QObject *) { DBEdit1Exit(); };

    // Shared set-up for the three grids. They are read-only because rows are changed through the
    // buttons and record windows, which apply the defaults and checks that typing in a cell would
    // bypass.
    const auto grade = [](talix::ui::DBGrid &g, talix::db::DataSource *fonteGrade,
                          std::initializer_list<talix::ui::DBGrid::ColumnSpec> colunas) {
        g.SetReadOnly(true);
        g.SetDataSource(fonteGrade);
        g.addColumns(colunas);
    };
    grade(*ui->DBGrid1, DS_TipoCodBar, {{"colIdTipo", "ID_TIPO_CODBAR", 70}, {"colDescricaoTipo", "DESCRICAO", 300}});
    grade(*ui->DBGrid3, DS_HistConcBanco,
          {{"colHistorico", "HISTORICO_CORRESPONDENTE", 200}, {"colCredito", "CODIGO_HISTORICO_BANCARIO", 90},
           {"colDescCredito", "DESC_HIST_CRE", 150}, {"colDebito", "CODIGO_HISTORICO_BANCARIO_DEB", 90},
           {"colDescDebito", "DESC_HIST_DEB", 150}});
    grade(*ui->DBGrid4, DS_ProdutoFinanceiro,
          {{"colIdProduto", "ID_PRODUTO_FINANCEIRO", 70}, {"colDescricaoProduto", "DESCRICAO", 300}});
    // The bank's default barcode type in blue.
    ui->DBGrid1->OnCustomDrawCell = [](const talix::ui::GridCell &cell, talix::ui::CellStyle &style) {
        if (cell.value(u"CODIGO_BARRA_PADRAO"_s).toInt() == 1)
            style.fontColor = Qt::blue;
    };
    // This label is the legend for the blue rows, so its text takes the same blue as the default
    // type in the grid.
    talix::ui::SetColor(*ui->lblPadrao, talix::ui::windowColor());
    QPalette azul = ui->lblPadrao->palette();
    azul.setColor(QPalette::WindowText, Qt::blue);
    ui->lblPadrao->setPalette(azul);

    talix::ui::connectGuarded(ui->b_adicionaProduto, &QToolButton::clicked, this, [this] { b_adicionaProdutoClick(); });
    talix::ui::connectGuarded(ui->b_excluiProduto, &QToolButton::clicked, this, [this] { b_excluiProdutoClick(); });
    // Seven buttons open the same window class; the name paired with each tells the window which
    // cheque position it is for. The names are string literals, which live as long as the program,
    // so the handlers can keep the bare pointer.
    const std::pair<QPushButton *, const char *> posicoes[] = {
        {ui->b_valor, "F_Detalhe_Banco_Cheque_Valores"},     {ui->b_extenso1, "F_Detalhe_Banco_Cheque_Extenso"},
        {ui->b_extenso2, "F_Detalhe_Banco_Cheque_Extenso2"}, {ui->b_nominal, "F_Detalhe_Banco_Cheque_Nominal"},
        {ui->b_cidade, "F_Detalhe_Banco_Cheque_Data"},       {ui->b_ano, "F_Detalhe_Banco_Cheque_Ano"},
        {ui->btVencimento, "F_Detalhe_Banco_Cheque_Vencimento"}};
    for (const auto &[botao, janela] : posicoes)
        talix::ui::connectGuarded(botao, &QPushButton::clicked, this, [this, j = janela] { abrePosicao(j); });
    // The statement texts, in their own record window.
    F_Extrato = new TF_Banco_Detalhe_Extrato_Bancario(*DS_HistConcBanco, this);
    // Runs for each new statement text, before the user types. The key comes from the sequence and
    // the bank from the bank row. The defaults are ATUALIZA_EXTRATO ticked and search form 0,
    // which the record window shows as exact text.
    Q_HistConcBanco->AfterInsert = [this](talix::db::DataSet &ds) {
        ds.FieldByName(u"ID_HISTOR_CONCILIACAO_EXTRATO"_s)
            ->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"_s));
        ds.FieldByName(u"CODIGO_BANCO"_s)->SetValue(m_banco.FieldByName(u"CODIGO_BANCO"_s)->Value());
        ds.FieldByName(u"ATUALIZA_EXTRATO"_s)->SetAsInteger(1);
        ds.FieldByName(u"FORMA_BUSCA_HIST_BANCARIO"_s)->SetAsInteger(0);
    };
    // The text is trimmed before the test, so one made only of spaces is refused like an empty
    // one. The exception is what stops the post; the message alone would let the row through.
    Q_HistConcBanco->BeforePost = [](talix::db::DataSet &ds) {
        if (!ds.FieldByName(u"HISTORICO_CORRESPONDENTE"_s)->AsString().trimmed().isEmpty())
            return;
        talix::ui::MessageDlg(tr("Campo descrição precisa ser preenchido."), talix::ui::MsgDlgType::Information,
                              talix::ui::MsgDlgBtn::OK);
        throw talix::Abort();
    };
    // These actions share one wrapper, which saves the bank before the record window opens. The
    // emptiness test sits inside change and delete because there must be a current row to act on,
    // while adding needs none.
    const std::pair<QToolButton *, std::function<void()>> extrato[] = {
        {ui->b_adicionaExtrato, [this] { F_Extrato->NovoRegistro(*Q_HistConcBanco); }},
        {ui->b_modificaExtrato, [this] {
             if (!Q_HistConcBanco->IsEmpty())
                 F_Extrato->AlteraRegistro(*Q_HistConcBanco);
         }},
        {ui->b_excluiExtrato, [this] {
             if (!Q_HistConcBanco->IsEmpty())
                 F_Extrato->ExcluiRegistro(*Q_HistConcBanco);
         }}};
    for (const auto &[botao, acao] : extrato)
        talix::ui::connectGuarded(botao, &QToolButton::clicked, this, [this, acao] {
            gravaBancoEmEdicao();
            acao();
        });
    // A double click presses the change button instead of calling the window directly, so it also
    // passes through the wrapper that saves the bank.
    talix::ui::connectGuarded(ui->DBGrid3, &talix::ui::DBGrid::recordDoubleClicked, this,
                              [this] { ui->b_modificaExtrato->click(); });
    // The menu is created here with blank items, and the Retranslate call that follows gives them
    // their texts. In the other order the items would stay blank until the next change of
    // language.
    ligaTiposCodBar();
    Retranslate();
}

TF_Banco_Detalhe::~TF_Banco_Detalhe() = default;

// Captions are given by position and must follow the order in which the constructor added the
// columns. In the statement grid "Descrição" appears twice, first for the credit history and then
// for the debit one.
void TF_Banco_Detalhe::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Detalhes do Banco"));
    ui->DBGrid1->SetCaptions({tr("Código"), tr("Descrição")});
    ui->DBGrid3->SetCaptions({tr("Descrição Extrato"), tr("Histórico Crédito"), tr("Descrição"), tr("Histórico Débito"),
                              tr("Descrição")});
    ui->DBGrid4->SetCaptions({tr("Código"), tr("Descrição")});
    retraduzTiposCodBar();
}

// The first half of the union finds homologated accounts held at the bank itself; the second finds
// banks whose account is only the correspondent of a homologated one. For example, if homologated
// account 10 at bank 5 names account 20 at bank 7 as its correspondent, both 5 and 7 count as in
// use. The result is only whether a row exists, so how many accounts match does not matter.
bool TF_Banco_Detalhe::emUsoPorContaHomologada(const QVariant &codigoBanco)
{
    auto q = ConsultaTemporaria(
        {u"select /*PRG# 3467*/ 1"_s, u"  from talix_fin.homologacao_boleto hb,"_s, u"       talix_fin.conta_corrente cc,"_s,
         u"       talix_fin.agencia ag"_s, u" where hb.sequencial_conta_corrente = cc.sequencial_conta_corrente"_s,
         u"   and cc.sequencial_agencia = ag.sequencial_agencia"_s, u"   and ag.codigo_banco = :codigo_banco"_s,
         u"union"_s, u"select 1"_s, u"  from talix_fin.homologacao_boleto hb,"_s, u"       talix_fin.conta_corrente cch,"_s,
         u"       talix_fin.conta_corrente cc,"_s, u"       talix_fin.agencia ag"_s,
         u" where hb.sequencial_conta_corrente = cch.sequencial_conta_corrente"_s,
         u"   and cch.seq_conta_correspondente is not null"_s,
         u"   and cc.sequencial_conta_corrente = cch.seq_conta_correspondente"_s,
         u"   and cc.sequencial_agencia = ag.sequencial_agencia"_s, u"   and ag.codigo_banco = :codigo_banco"_s},
        {{"codigo_banco", codigoBanco}});
    return !q->IsEmpty();
}

// The child queries are reloaded each time the window is shown, because the bank query may have
// moved to another row since the last time. Each is closed before its parameter changes, and the
// new value takes effect when it is opened again.
void TF_Banco_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    const QVariant codigo = m_banco.FieldByName(u"CODIGO_BANCO"_s)->Value();
    for (talix::db::Query *q : {Q_TipoCodBar, Q_ProdutoFinanceiro, Q_HistConcBanco}) {
        q->Close();
        q->ParamByName(u"CODIGO_BANCO"_s)->SetValue(codigo);
        q->Open();
    }
    // Code and name of a bank a homologated slip account uses stay as they are.
    const bool livre = m_banco.State() == DataSetState::Insert || !emUsoPorContaHomologada(codigo);
    for (talix::ui::DataControl *c : {static_cast<talix::ui::DataControl *>(ui->DBEdit1),
                                      static_cast<talix::ui::DataControl *>(ui->DBEdit2),
                                      static_cast<talix::ui::DataControl *>(ui->DBCheckBox1)})
        c->SetReadOnly(!livre);
    for (QWidget *w : {static_cast<QWidget *>(ui->DBEdit1), static_cast<QWidget *>(ui->DBEdit2)})
        talix::ui::SetColor(*w, livre ? talix::ui::windowColor() : talix::ui::menuColor());
}

// Looks the typed code up among the saved banks and copies name and home page from there, or sets
// both to null when the code is not found. Outside insert and edit it returns at once, as the
// fields may not be written then.
void TF_Banco_Detalhe::DBEdit1Exit()
{
    if (m_banco.State() != DataSetState::Insert && m_banco.State() != DataSetState::Edit)
        return;
    auto q = ConsultaTemporaria({u"SELECT NOME, HOME_PAGE FROM TALIX_FIN.BANCO WHERE CODIGO_BANCO = :codigo"_s},
                                {{"codigo", m_banco.FieldByName(u"CODIGO_BANCO"_s)->Value()}});
    m_banco.FieldByName(u"NOME"_s)->SetValue(q->IsEmpty() ? QVariant() : q->Fields(0)->Value());
    m_banco.FieldByName(u"HOME_PAGE"_s)->SetValue(q->IsEmpty() ? QVariant() : q->Fields(1)->Value());
}

// Called before child rows are added or changed, so that the bank is saved under its code before
// other rows refer to it. In browse state there is nothing pending and nothing happens. If Grava
// throws, the caller's action is cut short too and no child row is touched.
void TF_Banco_Detalhe::gravaBancoEmEdicao()
{
    if (m_banco.State() != DataSetState::Insert && m_banco.State() != DataSetState::Edit)
        return;
    Grava();
    m_banco.Edit();
}

// Offers the products not yet linked to this bank, so one link cannot be chosen twice from the
// list. A cancelled search returns null and leaves the query as it was.
void TF_Banco_Detalhe::b_adicionaProdutoClick()
{
    gravaBancoEmEdicao();
    if (!modulo::F_PesquisaGlobal5)
        return;
    // The bank's code is a number the row holds, written into the statement as one.
    const QString banco = QString::number(m_banco.FieldByName(u"CODIGO_BANCO"_s)->AsInteger());
    const QVariant produto = modulo::F_PesquisaGlobal5->Open(
        u"select p.id_produto_financeiro \"Código\", p.descricao \"Descrição\" from talix_fin.produto_financeiro p"
        u" where not exists (select 1 from talix_fin.banco_produto_financeiro bp"
        u" where bp.id_produto_financeiro = p.id_produto_financeiro and bp.codigo_banco = "_s + banco + u")"_s,
        1, 2, 1, pgWordSearch);
    if (produto.isNull())
        return;
    talix::db::Query &q = *Q_ProdutoFinanceiro;
    q.Insert();
    q.FieldByName(u"ID_BANCO_PRODUTO_FINANCEIRO"_s)->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"_s));
    q.FieldByName(u"ID_PRODUTO_FINANCEIRO"_s)->SetValue(produto);
    q.FieldByName(u"CODIGO_BANCO"_s)->SetValue(m_banco.FieldByName(u"CODIGO_BANCO"_s)->Value());
    // The insert statement does not write the description; it is looked up only so that the grid
    // shows the new row complete without reading the list again.
    q.FieldByName(u"DESCRICAO"_s)->SetValue(BuscaCampo(u"TALIX_FIN.PRODUTO_FINANCEIRO"_s, u"DESCRICAO"_s,
                                                       u"ID_PRODUTO_FINANCEIRO"_s, QString(), produto));
    // Post puts the row in the cache, ApplyUpdates sends it to the database, and CommitUpdates
    // then clears the cache. Without that last step the same link would still be pending at the
    // next ApplyUpdates.
    q.Post();
    // A product link reaches the database at once.
    talix::db::runInTransaction(q.database(), [&q] { q.ApplyUpdates(); }, [&q] { q.CancelUpdates(); });
    q.CommitUpdates();
}

void TF_Banco_Detalhe::b_excluiProdutoClick()
{
    talix::db::Query &q = *Q_ProdutoFinanceiro;
    if (!q.Active() || q.IsEmpty())
        return;
    if (m_banco.State() == DataSetState::Browse)
        m_banco.Edit();
    if (talix::ui::MessageDlg(tr("Deseja excluir o registro ?"), talix::ui::MsgDlgType::Confirmation,
                              talix::ui::MsgDlgBtn::Yes | talix::ui::MsgDlgBtn::No)
        != talix::ui::ModalResult::Yes)
        return;
    // Delete only marks the row in the cache; as with adding, the link leaves the database when
    // the updates are applied in the transaction below.
    q.Delete();
    talix::db::runInTransaction(q.database(), [&q] { q.ApplyUpdates(); }, [&q] { q.CancelUpdates(); });
    q.CommitUpdates();
}

// The window lives on the stack for one run and works on the bank's own data source, so the
// positions are fields of the bank row being edited.
void TF_Banco_Detalhe::abrePosicao(const char *janela)
{
    TF_Detalhe_Banco_Cheque posicao(QLatin1StringView(janela), m_fonte, this);
    posicao.Executa();
}

// ---- barcode types

void TF_Banco_Detalhe::ligaTiposCodBar()
{
    F_TipoCodBar = new TF_TipoCodBar(*DS_TipoCodBar, this);
    Q_TipoCodBar->AfterInsert = [this](talix::db::DataSet &) { Q_TipoCodBarAfterInsert(); };
    Q_TipoCodBar->BeforePost = [this](talix::db::DataSet &) { Q_TipoCodBarBeforePost(); };
    // The order of this table is also the order of the menu items, and retraduzTiposCodBar sets
    // their texts by index. A button added or moved here needs the same change there.
    const std::pair<QToolButton *, void (TF_Banco_Detalhe::*)()> botoes[] = {
        {ui->b_adiciona, &TF_Banco_Detalhe::b_adicionaClick},
        {ui->b_modifica, &TF_Banco_Detalhe::b_modificaClick},
        {ui->b_exclui, &TF_Banco_Detalhe::b_excluiClick},
        {ui->b_copia, &TF_Banco_Detalhe::b_copiaClick}};
    m_menuTipos = new QMenu(this);
    for (const auto &[botao, acao] : botoes) {
        talix::ui::connectGuarded(botao, &QToolButton::clicked, this, [this, a = acao] { (this->*a)(); });
        QAction *item = m_menuTipos->addAction(QString());
        item->setObjectName(botao->objectName() + u"1"_s);
        // The menu item clicks its button, so menu and button share one handler and its error
        // guard.
        connect(item, &QAction::triggered, botao, [b = botao] { b->click(); });
    }
    talix::ui::attachPopupMenu(*ui->DBGrid1, *m_menuTipos);
    talix::ui::connectGuarded(ui->DBGrid1, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { b_modificaClick(); });
}

// Without the menu there is nothing to name. The four texts must match the four items in number
// and order, since each is reached by its index.
void TF_Banco_Detalhe::retraduzTiposCodBar()
{
    if (!m_menuTipos)
        return;
    const QStringList textos = {tr("Adiciona"), tr("Modifica"), tr("Exclui"), tr("&Copia")};
    for (qsizetype i = 0; i < textos.size(); ++i)
        m_menuTipos->actions().at(i)->setText(textos.at(i));
}

// Active is tested first because asking a closed query for its rows makes no sense; the handlers
// use this before they rely on a current type.
bool TF_Banco_Detalhe::temTipoCodBar() const
{
    return Q_TipoCodBar->Active() && !Q_TipoCodBar->IsEmpty();
}

void TF_Banco_Detalhe::b_adicionaClick()
{
    gravaBancoEmEdicao();
    F_TipoCodBar->NovoRegistro(*Q_TipoCodBar);
}

// The test for a current type comes before the save, so a double click on an empty grid does not
// save the bank.
void TF_Banco_Detalhe::b_modificaClick()
{
    if (!temTipoCodBar())
        return;
    gravaBancoEmEdicao();
    F_TipoCodBar->AlteraRegistro(*Q_TipoCodBar);
}

// Deletes the current type and, after a first question, the layout rows that belong to it. Each
// way out before the commit leaves the database as it was.
void TF_Banco_Detalhe::b_excluiClick()
{
    if (!temTipoCodBar()) {
        talix::ui::MessageBox(tr("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"),
                              tr(".:: Advertência ::."), talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
        throw talix::Abort();
    }
    // The key is taken now because after the deletion the query stands on another row or on none,
    // and it is still needed to check whether the type is gone.
    const QVariant tipo = Q_TipoCodBar->FieldByName(u"ID_TIPO_CODBAR"_s)->Value();
    // The layout rows go in the same transaction as the type: a No to the
    // type's own question keeps them too.
    talix::db::Transaction transacao(Q_TipoCodBar->database());
    // The question is asked only when layout rows exist. Take type 12 with 30 of them: Yes deletes
    // the 30 inside the open transaction, and a No to the type's own question then makes Locate
    // find 12 again, so the method returns without a commit and the 30 rows stay.
    if (BuscaCampo(u"TALIX_FIN.CONFIG_BOLETO"_s, u"COUNT(*)"_s, u"ID_TIPO_CODBAR"_s, QString(), tipo).toInt() > 0) {
        if (talix::ui::MessageBox(tr("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"),
                                  tr(".:: Confirmação ::."), talix::ui::MB_YESNO | talix::ui::MB_ICONQUESTION)
            != static_cast<int>(talix::ui::ModalResult::Yes))
            throw talix::Abort();
        talix::db::Query exclui(nullptr);
        exclui.SQL().SetLines({u" DELETE TALIX_FIN.CONFIG_BOLETO"_s, u"  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"_s});
        exclui.ParamByName(u"ID_TIPO_CODBAR"_s)->SetValue(tipo);
        exclui.ExecSQL();
    }
    F_TipoCodBar->ExcluiRegistro(*Q_TipoCodBar);
    if (Q_TipoCodBar->Locate(u"ID_TIPO_CODBAR"_s, tipo))
        return;  // the type's own question declined: its rows come back too
    transacao.commit();
    // The bank is put in edit after the deletion, so the window treats it as changed.
    if (m_banco.State() == DataSetState::Browse)
        m_banco.Edit();
}

void TF_Banco_Detalhe::b_copiaClick()
{
    if (!temTipoCodBar()) {
        talix::ui::MessageBox(tr("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"),
                              tr(".:: Advertência ::."), talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
        throw talix::Abort();
    }
    const QVariant tipo = Q_TipoCodBar->FieldByName(u"ID_TIPO_CODBAR"_s)->Value();
    {
        TF_Copia_Config_Boleto copia(this);
        copia.codigoBancoOrigem = m_banco.FieldByName(u"CODIGO_BANCO"_s)->Value();
        copia.idTipoCodBarOrigem = tipo;
        copia.L_BancoOrigem->setText(copia.codigoBancoOrigem.toString() + u" - "_s
                                     + m_banco.FieldByName(u"NOME"_s)->AsString());
        copia.L_TipoCodBarOrigem->setText(tipo.toString() + u" - "_s
                                          + Q_TipoCodBar->FieldByName(u"DESCRICAO"_s)->AsString());
        talix::ui::showModal(copia);
    }
    // The copy writes outside this query, so only closing and opening it brings in types that were
    // added. That loses the current row, and Locate goes back to the type the copy started from.
    Q_TipoCodBar->Close();
    Q_TipoCodBar->Open();
    Q_TipoCodBar->Locate(u"ID_TIPO_CODBAR"_s, tipo);
}

// A new type starts as not the default, so BeforePost has nothing to check until the user marks
// it. Key and bank are filled here because that check compares both.
void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert()
{
    talix::db::Query &q = *Q_TipoCodBar;
    q.FieldByName(u"ID_TIPO_CODBAR"_s)->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_TIPO_CODBAR"_s));
    q.FieldByName(u"CODIGO_BANCO"_s)->SetValue(m_banco.FieldByName(u"CODIGO_BANCO"_s)->Value());
    q.FieldByName(u"CODIGO_BARRA_PADRAO"_s)->SetAsInteger(0);
}

// Keeps at most one default barcode type per bank. The row's own key is left out of the search, so
// saving the default again is accepted: with type 7 as default, saving 7 finds no other row, while
// marking 9 finds 7 and aborts the post. A type that is not the default needs no query.
void TF_Banco_Detalhe::Q_TipoCodBarBeforePost()
{
    talix::db::Query &q = *Q_TipoCodBar;
    if (q.FieldByName(u"CODIGO_BARRA_PADRAO"_s)->AsInteger() != 1)
        return;
    auto outro = ConsultaTemporaria({u"SELECT CODIGO_BARRA_PADRAO FROM TALIX_FIN.TIPO_CODBAR"_s,
                                     u" WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :banco AND ID_TIPO_CODBAR <> :tipo"_s},
                                    {{"banco", q.FieldByName(u"CODIGO_BANCO"_s)->Value()},
                                     {"tipo", q.FieldByName(u"ID_TIPO_CODBAR"_s)->Value()}});
    if (outro->IsEmpty())
        return;
    talix::ui::MessageBox(tr("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                          tr(".:: Informação ::."), talix::ui::MB_OK | talix::ui::MB_ICONINFORMATION);
    throw talix::Abort();
}
