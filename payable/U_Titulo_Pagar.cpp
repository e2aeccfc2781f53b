/*
 * Lists payable titles in a grid, from which the user searches, prints, enters, changes and
 * deletes them, asks for cheques and prints receipts. One query, Q_TituloPagar, is shared by the
 * grid, the record window, the list report and the actions on selected rows. The search methods
 * close it, set its parameters and open it again; Q_TituloPagarBeforeOpen() then turns parameters
 * and search text into named criteria in its SQL. The record window reaches back through callbacks
 * given in the constructor, to restart the search or show one title.
 */
#include "payable/U_Titulo_Pagar.h"
#include "ui_U_Titulo_Pagar.h"

#include "module/session/U_Datamodule_Library.h"
#include "framework/U_Preview.h"
#include "banking/U_Relatorio_Solicitacao_Cheque.h"
#include "payable/RegistroTituloPagar.h"
#include "payable/RelatorioTitulosPagar.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "payable/U_Titulo_Pagar_DataPagamento.h"
#include "module/session/Globals.h"
#include "payable/TituloPagarSql.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The search's fields: the criterion, the parameter it sets and what the typed
// text becomes. The item index names the criterion ("CRITERIO-00" ...).
enum class Tipo { Texto, Numero, Data };
struct CampoPesquisa {
    const char *item;
    const char *parametro;
    Tipo tipo;
};
// The order of the rows matters: a row's position is its index in ComboBox1 and the number of its
// criterion, so row 7, Data_Vencimento, belongs to CRITERIO-07. ComboBox1Change() also counts on
// rows 1 and 6 to 9 being the numbers and dates. A new field goes at the end, with its criterion
// in the SQL and in kTodosCriterios.
constexpr CampoPesquisa kCampos[] = {
    {"Numero_Titulo", "NUMERO_TITULO", Tipo::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", Tipo::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", Tipo::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Tipo::Texto},
    {"Favorecido", "FAVORECIDO", Tipo::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Tipo::Texto},
    {"Data_Emissao", "DATA_EMISSAO", Tipo::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", Tipo::Data},
    {"Data_Baixa", "DATA_BAIXA", Tipo::Data},
    {"Valor", "VALOR", Tipo::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", Tipo::Texto},
};

// The first three are compared as literal words in aplicaPesquisa() and AplicaOperadorPesquisa()
// and become LIKE patterns; the others go into the SQL as they stand. Translating or rewording an
// entry would break the search.
const QStringList kOperadoresTexto = {u"Contendo"_s, u"Iniciado"_s, u"Finalizado"_s, u"="_s, u"<"_s,
                                      u"<="_s,       u">"_s,        u">="_s,         u"<>"_s};
// Numbers and dates get no pattern operators: a "%" around the text would keep it from being
// converted.
const QStringList kOperadoresValor = {u"="_s, u"<"_s, u"<="_s, u">"_s, u">="_s, u"<>"_s};

// The status boxes (Abertos, Liquidados, Vencidos) and the criteria they turn on.
struct CriteriosSituacao {
    bool aberto, liquidado, vencido;
    QStringList criterios;
};
// The eight rows are the eight combinations of three boxes, so exactly one of them matches. With
// the three boxes all on or all off, no status criterion is added.
const CriteriosSituacao kSituacoes[] = {
    {true, false, false, {u"CRITERIO-A"_s, u"CRITERIO-B"_s}},
    {true, true, false, {u"CRITERIO-F"_s}},
    {true, false, true, {u"CRITERIO-A"_s}},
    {false, true, false, {u"CRITERIO-D"_s}},
    {false, true, true, {u"CRITERIO-C"_s}},
    {false, false, true, {u"CRITERIO-A"_s, u"CRITERIO-C"_s}},
    {true, true, true, {}},
    {false, false, false, {}},
};

// Q_TituloPagarBeforeOpen() switches this whole list off before it chooses. A criterion that is
// switched on somewhere but missing here would stay on when the query is reopened without its text
// being reset.
const QStringList kTodosCriterios = {
    u"CRITERIO-00"_s, u"CRITERIO-01"_s, u"CRITERIO-02"_s, u"CRITERIO-03"_s, u"CRITERIO-04"_s, u"CRITERIO-05"_s,
    u"CRITERIO-06"_s, u"CRITERIO-07"_s, u"CRITERIO-08"_s, u"CRITERIO-09"_s, u"CRITERIO-10"_s, u"CRITERIO-A"_s,
    u"CRITERIO-B"_s,  u"CRITERIO-C"_s,  u"CRITERIO-D"_s,  u"CRITERIO-E"_s,  u"CRITERIO-U"_s,  u"CRITERIO-U2"_s,
    u"CRITERIO-R"_s,  u"CRITERIO-F"_s};

// ALTERA_TITULO_PAGAR of a company: whether its approved titles may still be changed.
int alteraTituloPagar(const QVariant &empresa)
{
    auto q = ConsultaTemporaria({u"SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM TALIX_FIN.PARAMETROS"_s,
                                 u"WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s},
                                {{"CODIGO_EMPRESA", empresa}});
    // A company without a parameters row counts as 0, so its approved titles open for
    // consultation.
    return q->IsEmpty() ? 0 : static_cast<int>(q->Fields(0)->AsInteger());
}

// The status parameters are letters, and Q_TituloPagarBeforeOpen() compares them with "S".
QString simNao(bool sim)
{
    return sim ? u"S"_s : u"N"_s;
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget *owner)
    : TF_EntryGrid2(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar>())
{
    setObjectName(u"F_Titulo_Pagar"_s);
    resize(1002, 680);

    Q_TituloPagar = talix::db::namedQuery(this, u"Q_TituloPagar"_s, titulo_pagar::SqlTitulosPagar());
    // The list only reads (its rows are written through the update object): its
    // routines run under one read, and remember what they read.
    Q_TituloPagar->SetReadOnlySQL(true);
    for (const char *campo : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO", "DATA_BAIXA",
                              "P_HOJE", "P_DATA_EMISSAO", "P_DATA_VENCIMENTO", "P_DATA_BAIXA"})
        Q_TituloPagar->DeclareField(QLatin1StringView(campo), talix::db::FieldType::DateTime);
    UpdateSQL1 = talix::db::CacheUpdates(
        *Q_TituloPagar,
        {titulo_pagar::SqlInsereTitulo(), titulo_pagar::SqlAlteraTitulo(), titulo_pagar::SqlExcluiTitulo()});
    DS_TituloPagar = new talix::db::DataSource(this, Q_TituloPagar);
    MainTable = Q_TituloPagar;
    // Keeps the statement as loaded. The search rewrites operators in the query's own text, and
    // B_PesquisaClick() and MostraTitulo() go back to this copy.
    sql_titulo_pagar = Q_TituloPagar->SQL().Text();
    Q_TituloPagar->BeforeOpen = [this](talix::db::DataSet &) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar->AfterOpen = [this](talix::db::DataSet &) { Q_TituloPagarAfterOpen(); };
    // The two callbacks read the combo and v_origem when they are called, not now, so it does not
    // matter that the company list is set up further down.
    m_registro = std::make_unique<RegistroTituloPagar>(
        *Q_TituloPagar, RegistroTituloPagar::Lista{[this] { return ui->Combo_Empresa->KeyValue().toDouble(); },
                                                   [this] { return v_origem != u"O"_s; }});

    m_detalhe = new TF_Titulo_Pagar_Detalhe(
        *Q_TituloPagar, *DS_TituloPagar,
        TF_Titulo_Pagar_Detalhe::Lista{.mostrada = [this] { return isVisible(); },
                                        .reinicia = [this] { ReiniciaPesquisa(); },
                                        .mostraTitulo = [this](const QVariant &chave) { MostraTitulo(chave); },
                                        .registraLog = [this](const QString &log) { Log_Talix = log; }},
        this);
    // The two objects are linked afterwards because m_registro is made before the record window
    // exists.
    m_registro->detalhe = m_detalhe;
    modulo::F_Titulo_Pagar_Detalhe = m_detalhe;

    B_Recibo = AddToolButton(u"B_Recibo"_s, QString(), QString(), B_Sair);
    B_Recibo->hide();
    talix::ui::connectGuarded(B_Recibo, &QToolButton::clicked, this, [this] { B_ReciboClick(); });
    m_dataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    modulo::F_Titulo_Pagar_DataPagamento = m_dataPagamento;
    // The list's own search and status boxes choose its rows; the base's filter is not offered.
    B_Filtro->hide();
    talix::ui::dropMenuItems({Filtro1});
    b_solicitacao = AddToolButton(u"b_solicitacao"_s, QString(), QString(), B_Sair);
    b_solicitacao->hide();
    talix::ui::connectGuarded(b_solicitacao, &QToolButton::clicked, this, [this] { b_solicitacaoClick(); });
    B_Print->setEnabled(true);
    talix::ui::dropMenuItems({Permisses1});

    SetupForm(*ui);
    // Created without a parent, since m_empresas owns it. The added row "<Todas>" has key 0:
    // FormShow() selects it, and a company parameter of 0 leaves CRITERIO-E off. The other rows
    // are the companies TALIX.PERMISSAO_EMPRESA grants.
    m_empresas.reset(talix::db::namedQuery(
        nullptr, u"Q_Empresa"_s,
        {u"select /*PRG #4043*/ * from("_s, u"select codigo_empresa,"_s,
         u"'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social"_s, u"from talix_fis.empresa"_s,
         u"where TALIX.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1"_s, u"union all"_s,
         u"select 0, '<Todas>' from dual "_s, u")order by razao_social "_s}));
    m_dsEmpresas = std::make_unique<talix::db::DataSource>(nullptr, m_empresas.get());
    ui->Combo_Empresa->SetListSource(m_dsEmpresas.get());
    ui->Combo_Empresa->SetKeyField(u"CODIGO_EMPRESA"_s);
    ui->Combo_Empresa->SetListField(u"RAZAO_SOCIAL"_s);
    ui->Combo_Empresa->OnCloseUp = [this](QObject *) { Combo_EmpresaCloseUp(); };

    for (const CampoPesquisa &campo : kCampos)
        ui->ComboBox1->addItem(QString::fromUtf8(campo.item));
    ui->ComboBox2->addItems(kOperadoresTexto);
    talix::ui::connectGuarded(ui->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    talix::ui::connectGuarded(ui->B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    talix::ui::connectGuarded(ui->CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    talix::ui::connectGuarded(ui->CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

    talix::ui::DBGrid &grid = *ui->DBGrid1;
    grid.SetReadOnly(true);
    grid.SetMultiSelect(true);
    grid.SetDataSource(DS_TituloPagar);
    // Retranslate() gives the captions by position, 22 for 22 columns, and the PagFor column is
    // addressed as number 10, counted from 0, here and in eventFilter(). Inserting or moving a
    // column means changing those places too.
    grid.addColumns({{"colEmpresa", "CODIGO_EMPRESA", 58},
                     {"colChave", "SEQUENCIAL_TITULO_PAGAR", 60},
                     {"colEspecie", "CODIGO_ESPECIE", 50},
                     {"colNumero", "NUMERO_TITULO", 90},
                     {"colFornecedor", "CODIGO_FORNECEDOR", 70},
                     {"colFavorecido", "RAZAO_SOCIAL_FORNECEDOR", 220},
                     {"colVencimento", "DATA_VENCIMENTO", 86},
                     {"colMoeda", "CIFRA", 45},
                     {"colValor", "VALOR", 90},
                     {"colSituacao", "SITUACAO", 90},
                     {"colPagFor", "RETORNO", 40},
                     {"colValorAtualizado", "VALOR_ATUALIZADO", 100},
                     {"colValorPago", "VALOR_PAGO", 90},
                     {"colTituloBanco", "NUMERO_TITULO_BANCO", 100},
                     {"colVenctoOriginal", "DATA_VENCIMENTO_ORIGINAL", 100},
                     {"colLiquidacao", "DATA_BAIXA", 86},
                     {"colTipoBaixa", "CODIGO_TIPO_BAIXA", 60},
                     {"colModalidade", "DESCRICAO_MODALIDADE_PAGAMENTO", 150},
                     {"colBancoPagamento", "CODIGO_BANCO_PAGAMENTO", 100},
                     {"colAgenciaPagamento", "CODIGO_AGENCIA_PAGAMENTO", 110},
                     {"colContaPagamento", "NUMERO_CONTA_PAGAMENTO", 150},
                     {"colDocumentoPagamento", "DOCUMENTO_PAGAMENTO", 150}});
    grid.Column(10).SetAlignment(Qt::AlignCenter);
    // Red: overdue and open; blue: open; settled titles in the default colours.
    // The PagFor column shows whether the bank's return file is still awaited.
    const QStyle *style = QApplication::style();
    const QPixmap semRetorno = style->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16);
    const QPixmap aguardaRetorno = style->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16);
    grid.OnCustomDrawCell = [this, semRetorno, aguardaRetorno](const talix::ui::GridCell &cell, talix::ui::CellStyle &s) {
        if (cell.value(u"DATA_BAIXA"_s).isNull()) {
            const QVariant vencimento = cell.value(u"DATA_VENCIMENTO"_s);
            // HOJE is the server's date without a time, set when the query was opened, so the
            // workstation's clock plays no part. A title due on the 10th is still blue on the 10th
            // and turns red on the 11th; one without a due date stays blue.
            const QDateTime hoje = Q_TituloPagar->ParamByName(u"HOJE"_s)->AsDateTime();
            s.fontColor = !vencimento.isNull() && vencimento.toDateTime() < hoje ? QColor(Qt::red) : QColor(Qt::blue);
        }
        if (cell.column().FieldName() == u"RETORNO"_s)
            s.picture = cell.value(u"RETORNO"_s).toDouble() != 0 ? aguardaRetorno : semRetorno;
    };
    talix::ui::connectGuarded(&grid, &talix::ui::DBGrid::titleClicked, this,
                              [this](talix::ui::GridColumn *column) { OnCliqueTitulo(*column); });
    talix::ui::connectGuarded(&grid, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { B_AlteraClick(); });
    grid.view().viewport()->installEventFilter(this);  // the PagFor column keeps its width
    Grid = &grid;
    // Enter in the grid walks its columns, from the last back to the first.
    if (auto *teclas = findChild<talix::ui::KeyPreview *>(QString(), Qt::FindDirectChildrenOnly))
        teclas->SetRule(talix::ui::EnterRule{true, false});

    // The session company's rule on changing approved titles.
    m_alteraTituloPagar = alteraTituloPagar(RetornaEmpresa());
    m_detalhe->AlteraTituloPagar = m_alteraTituloPagar;
    // Comes last because it sets the texts of B_Recibo and b_solicitacao and the captions of the
    // grid's columns, which have to exist by then.
    Retranslate();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    if (Q_TituloPagar)
        Q_TituloPagar->Close();
}

void TF_Titulo_Pagar::Retranslate()
{
    TF_EntryGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Título a Pagar"));
    B_Recibo->setText(tr("&Recibo"));
    B_Recibo->setToolTip(tr("Imprime o recibo de pagamento"));
    b_solicitacao->setText(tr("Solicitação de C&heque"));
    ui->DBGrid1->SetCaptions({tr("Empresa"), tr("Chave"), tr("Espécie"), tr("Número"), tr("Fornecedor"),
                              tr("Favorecido"), tr("Vencimento"), tr("Moeda"), tr("Valor"), tr("Situação"), tr("PagFor"),
                              tr("Valor Atualizado"), tr("Valor Pago"), tr("Nº Título Banco"), tr("Vencto Original"),
                              tr("Liquidação"), tr("Tipo Baixa"), tr("Modalidade Pagamento"), tr("Banco Pagamento"),
                              tr("Agência Pagamento"), tr("Conta Corrente Pagamento"), tr("Documento Pagamento")});
}

void TF_Titulo_Pagar::FormShow()
{
    // Reopened at each showing, so that changes in the companies or in the user's permissions are
    // picked up.
    m_empresas->Close();
    m_empresas->Open();
    ui->Combo_Empresa->SetKeyValue(0);
    ui->ComboBox1->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) sends no signal when the index is 0 already, and
    // the operator would then keep its last choice.
    ComboBox1Change();
    B_PesquisaClick();
    B_Recibo->setVisible(BuscaConfiguracao(u"Recibo_Titulo_Pagar"_s).toInt() == 1);
    v_origem = u"T"_s;
    TF_EntryGrid2::FormShow();
}

void TF_Titulo_Pagar::keyPressEvent(QKeyEvent *event)
{
    // The search can throw, for example on text that is not a date, and Qt does not support
    // exceptions passing through its event handlers; hence the guard around the call.
    if (event->key() == Qt::Key_F9) {
        talix::ui::guard(this, [this] { B_PesquisaClick(); });
        return;
    }
    TF_EntryGrid2::keyPressEvent(event);
}

bool TF_Titulo_Pagar::eventFilter(QObject *watched, QEvent *event)
{
    // Releasing the mouse ends a column resize, so the width is put back then. The event still
    // goes on to the base class.
    if (event->type() == QEvent::MouseButtonRelease && watched == ui->DBGrid1->view().viewport())
        ui->DBGrid1->Column(10).SetWidth(40);
    return TF_EntryGrid2::eventFilter(watched, event);
}

// True when the list must be narrowed for the database user, which turns on CRITERIO-U. A user
// without a row in funcionario is restricted too; a non-zero visualizar_titulo_pagar lifts the
// restriction.
bool TF_Titulo_Pagar::RestringeTitulosUsuario()
{
    auto q = ConsultaTemporaria({u"SELECT visualizar_titulo_pagar FROM talix_rh.funcionario WHERE username = trim(user)"_s});
    return q->IsEmpty() || q->Fields(0)->AsInteger() == 0;
}

// ---- new, change, delete through the record window -------------------------------------------

void TF_Titulo_Pagar::B_NovoClick()
{
    m_detalhe->AtivaOuDesativa = true;
    // The record window is one object used for new and existing titles, so its state is set on
    // each way in: b_parcela is enabled here and disabled in B_AlteraClick().
    m_detalhe->b_parcela->setEnabled(true);
    m_detalhe->NovoRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick()
{
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    // A title with neither approval nor visa can be changed. With EXISTE_VISTO = 1, the parameter
    // of the title's company decides: 0 opens the record for consultation, anything else for
    // change. The company is not looked up when the first test already passes.
    const bool semAprovacao = Q_TituloPagar->FieldByName(u"EXISTE_APROVACAO"_s)->AsInteger() == 0
        && Q_TituloPagar->FieldByName(u"EXISTE_VISTO"_s)->AsInteger() == 0;
    if (semAprovacao || alteraTituloPagar(Q_TituloPagar->FieldByName(u"CODIGO_EMPRESA"_s)->Value()) != 0) {
        m_detalhe->AtivaOuDesativa = true;
        m_detalhe->b_parcela->setEnabled(false);
        m_detalhe->AlteraRegistro(*Q_TituloPagar);
    } else {
        m_detalhe->AtivaOuDesativa = false;
        m_detalhe->ConsultaRegistro(*Q_TituloPagar);
    }
    m_detalhe->ReabreTotal();
}

void TF_Titulo_Pagar::B_ExcluiClick()
{
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    m_detalhe->AtivaOuDesativa = true;
    m_detalhe->ExcluiRegistro(*Q_TituloPagar);
}

// ---- the cheque request --------------------------------------------------------------------------

void TF_Titulo_Pagar::b_solicitacaoClick()
{
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    QStringList chaves;
    // The field's index is found once, and valueAt() then reads the selected records by number
    // instead of going through the current row.
    const int campo = Q_TituloPagar->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Index();
    for (int registro : ui->DBGrid1->SelectedRecords())
        chaves << QString::number(Q_TituloPagar->valueAt(registro, campo).toLongLong());
    if (chaves.isEmpty())
        return;
    // The keys are numbers the list holds, written into the statements as numbers.
    const QString lista = chaves.join(u',');
    // The titles are marked as asked whether the printing went through or not.
    const auto marca = [&] {
        talix::db::runInTransaction(Q_TituloPagar->database(), [&] {
            talix::db::Query q(nullptr);
            q.SQL().SetLines({u"UPDATE /*PRG #4043*/ TALIX_FIN.TITULO_PAGAR "_s, u"   SET PEDIDO_CHEQUE = 1 "_s,
                              u" WHERE (SEQUENCIAL_TITULO_PAGAR IN ("_s + lista + u") )"_s});
            q.ExecSQL();
        });
    };
    // The marking runs on both ways out. After a failure the exception is thrown again, so the
    // caller still learns that the printing did not work.
    try {
        imprimeSolicitacao(lista);
    } catch (...) {
        marca();
        throw;
    }
    marca();
}

void TF_Titulo_Pagar::imprimeSolicitacao(const QString &lista)
{
    TF_Relatorio_Solicitacao_Cheque relatorio;
    // TO_CHAR and TO_DATE cut the time of day from both dates, so the difference is in whole days:
    // 3 days late at a MORA_DIARIA of 2.50 gives a VALOR_MORA of 7.50. DESCONTO is a percentage: 5
    // on a VALOR of 1000 gives a VALOR_DESCONTO of 50.
    relatorio.Q_Relatorio->SQL().SetLines(
        {u"SELECT /*PRG #4043*/ V_TITULO_PAGAR.*,"_s,
         u"(V_TITULO_PAGAR.MORA_DIARIA * (TO_DATE(TO_CHAR(SYSDATE,'DD-MON-YYYY'),'DD-MON-YYYY') - TO_DATE(TO_CHAR(DATA_VENCIMENTO,'DD-MON-YYYY'),'DD-MON-YYYY'))  ) VALOR_MORA,"_s,
         u"(V_TITULO_PAGAR.VALOR * (V_TITULO_PAGAR.DESCONTO/100) ) VALOR_DESCONTO"_s, u"FROM TALIX_FIN.V_TITULO_PAGAR"_s,
         u"WHERE (SEQUENCIAL_TITULO_PAGAR IN ("_s + lista + u"))"_s});
    // Returning here is not an error for b_solicitacaoClick(), which goes on to mark the titles.
    if (!relatorio.Abre())
        return;
    TF_Preview preview(this);
    preview.Execute(relatorio.generate());
}

// ---- the payment receipt -------------------------------------------------------------------------

void TF_Titulo_Pagar::B_ReciboClick()
{
    talix::ui::DBGrid &grid = *ui->DBGrid1;
    const QList<int> selecionados = grid.SelectedRecords();
    const int atual = Q_TituloPagar->currentRow();
    // The current row must be among the selected ones, because the company, key and number handed
    // to ImprimeRecibo() below are read from it. A selection that leaves it out gets the same
    // message as no selection.
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty() || !selecionados.contains(atual)) {
        talix::ui::MessageDlg(tr("ATENÇÃO: É necessário selecionar o(s) Título(s) !"),
                              talix::ui::MsgDlgType::Information, talix::ui::MsgDlgBtn::OK);
        grid.setFocus();
        return;
    }
    const int campo = Q_TituloPagar->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Index();
    talix::db::runInTransaction(Q_TituloPagar->database(), [&] {
        // Clearing and filling share one transaction, so that the keys of an earlier selection are
        // not mixed with these.
        ApagaClausulaIn(0);
        for (int registro : selecionados)
            InsereClausulaIn(0, Q_TituloPagar->valueAt(registro, campo));
    });
    const auto valor = [this](const char *nome) { return Q_TituloPagar->FieldByName(QLatin1StringView(nome))->Value(); };
    m_dataPagamento->ImprimeRecibo(
        {valor("CODIGO_EMPRESA"), valor("SEQUENCIAL_TITULO_PAGAR"), valor("NUMERO_TITULO").toString()},
        TF_Titulo_Pagar_DataPagamento::Destino::Tela);
}

// ---- the search ----------------------------------------------------------------------------------

void TF_Titulo_Pagar::B_PesquisaClick()
{
    talix::ui::WaitCursor wait;
    Q_TituloPagar->Close();
    // Undoes the operator an earlier search wrote into the text. It comes before the parameters
    // are set, so that they are set on the statement that will run.
    Q_TituloPagar->SQL().SetText(sql_titulo_pagar);
    // A combo without a key counts as 0, the same as "<Todas>".
    Q_TituloPagar->ParamByName(u"EMPRESA"_s)->SetValue(ui->Combo_Empresa->KeyValue().isNull() ? QVariant(0.0)
                                                                                            : ui->Combo_Empresa->KeyValue());
    Q_TituloPagar->ParamByName(u"USUARIO"_s)->SetAsString(RetornaUsuario());
    // Clears the key MostraTitulo() may have left, so that the status boxes count again. A search
    // by key sets CHAVE later, in aplicaPesquisa(), after the boxes have been applied, and so
    // stays within them.
    Q_TituloPagar->ParamByName(u"CHAVE"_s)->SetAsFloat(0);
    Q_TituloPagar->ParamByName(u"ABERTO"_s)->SetAsString(simNao(ui->CheckBox1->isChecked()));
    Q_TituloPagar->ParamByName(u"LIQUIDADO"_s)->SetAsString(simNao(ui->CheckBox2->isChecked()));
    Q_TituloPagar->ParamByName(u"VENCIDO"_s)->SetAsString(simNao(ui->CheckBox3->isChecked()));
    Q_TituloPagar->ParamByName(u"RETORNO_PAGFOR"_s)->SetAsInteger(ui->CheckBox4->isChecked() ? 1 : 0);
    Q_TituloPagar->Open();
}

// Handed to the record window as its reinicia callback. The controls are set before
// B_PesquisaClick(), which reads them into the parameters; changing them alone would not alter the
// list.
void TF_Titulo_Pagar::ReiniciaPesquisa()
{
    Q_TituloPagar->Close();
    ui->Combo_Empresa->SetKeyValue(0);
    ui->CheckBox1->setChecked(true);
    ui->CheckBox2->setChecked(false);
    ui->CheckBox3->setChecked(false);
    ui->ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    ui->Word_Search->clear();
    B_PesquisaClick();
}

void TF_Titulo_Pagar::MostraTitulo(const QVariant &chave)
{
    Q_TituloPagar->Close();
    if (!sql_titulo_pagar.isEmpty())
        Q_TituloPagar->SQL().SetText(sql_titulo_pagar);
    Q_TituloPagar->ParamByName(u"EMPRESA"_s)->SetAsFloat(0);
    Q_TituloPagar->ParamByName(u"USUARIO"_s)->SetAsString(RetornaUsuario());
    // With a key other than 0, Q_TituloPagarBeforeOpen() turns on CRITERIO-01 and leaves the
    // status table aside, so a settled title can be shown as well as an open one. Company 0
    // likewise keeps the company criterion off.
    Q_TituloPagar->ParamByName(u"CHAVE"_s)->SetValue(chave);
    for (const char *situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar->ParamByName(QLatin1StringView(situacao))->SetAsString(u"S"_s);
    Q_TituloPagar->Open();
    // The row is left in edit state for the record window, which asks for the title through its
    // mostraTitulo callback.
    Q_TituloPagar->Edit();
}

// Reopens with the other parameters of the last search: status boxes changed since then do not
// count until B_PesquisaClick() runs. The search text does, as aplicaPesquisa() reads it at every
// opening.
void TF_Titulo_Pagar::Combo_EmpresaCloseUp()
{
    talix::ui::WaitCursor wait;
    Q_TituloPagar->Close();
    Q_TituloPagar->ParamByName(u"EMPRESA"_s)->SetValue(ui->Combo_Empresa->KeyValue().isNull() ? QVariant(0.0)
                                                                                            : ui->Combo_Empresa->KeyValue());
    Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::ComboBox1Change()
{
    const int item = ui->ComboBox1->currentIndex();
    // The positions of the Numero and Data rows in kCampos: 1 is the key, 6 to 8 are dates and 9
    // is the amount.
    const bool valor = item == 1 || (item >= 6 && item <= 9);
    ui->ComboBox2->clear();
    ui->ComboBox2->addItems(valor ? kOperadoresValor : kOperadoresTexto);
    ui->ComboBox2->setCurrentIndex(0);
}

void TF_Titulo_Pagar::CheckBox4Click()
{
    if (!ui->CheckBox4->isChecked())
        return;
    ui->CheckBox1->setChecked(true);
    ui->CheckBox3->setChecked(true);
    // setChecked() does not send clicked, so CheckBox2Click() does not run from here and clear the
    // PagFor box the user has just ticked.
    ui->CheckBox2->setChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click()
{
    // Both ticking and clearing the settled box end the PagFor choice, which goes with open and
    // overdue titles.
    ui->CheckBox4->setChecked(false);
}

// Whoever opens the query (this window or the bulletin's hidden host), the
// criteria follow the parameters and the search as they stand.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen()
{
    talix::db::Query &q = *Q_TituloPagar;
    // The text may still carry the criteria of the last opening, so the choice starts from none.
    // Switching off later would undo what is chosen below.
    AtivaCriterios(q, kTodosCriterios, false);
    // The server's date, which the grid's colours read back from this parameter.
    q.ParamByName(u"HOJE"_s)->SetAsDateTime(talix::db::naiveDateTime(DataHoraServidor().date()));
    q.ParamByName(u"USUARIO"_s)->SetAsString(RetornaUsuario().trimmed());
    if (RestringeTitulosUsuario())
        AtivaCriterios(q, {u"CRITERIO-U"_s}, true);
    AtivaCriterios(q, {u"CRITERIO-U2"_s}, true);
    if (q.ParamByName(u"EMPRESA"_s)->AsFloat() != 0)
        AtivaCriterios(q, {u"CRITERIO-E"_s}, true);
    if (q.ParamByName(u"RETORNO_PAGFOR"_s)->AsInteger() == 1)
        AtivaCriterios(q, {u"CRITERIO-R"_s}, true);
    if (q.ParamByName(u"CHAVE"_s)->AsFloat() != 0) {
        AtivaCriterios(q, {u"CRITERIO-01"_s}, true);
    } else {
        const auto sim = [&q](const char *nome) { return q.ParamByName(QLatin1StringView(nome))->AsString() == u"S"_s; };
        for (const CriteriosSituacao &s : kSituacoes)
            if (s.aberto == sim("ABERTO") && s.liquidado == sim("LIQUIDADO") && s.vencido == sim("VENCIDO"))
                AtivaCriterios(q, s.criterios, true);
    }
    // Comes after the test of CHAVE, since a search by key writes that parameter, and after the
    // switching off, which would cancel its criterion.
    aplicaPesquisa();
}

void TF_Titulo_Pagar::aplicaPesquisa()
{
    const QString texto = ui->Word_Search->text().trimmed();
    const int item = ui->ComboBox1->currentIndex();
    // Without a search text no criterion is added, whatever field and operator are chosen.
    if (texto.isEmpty() || item < 0)
        return;
    // Padded to two digits to match the names in the SQL: item 7 gives CRITERIO-07, item 10 gives
    // CRITERIO-10.
    const QString marcador = u"CRITERIO-"_s + QString::number(item).rightJustified(2, u'0');
    const QString operador = ui->ComboBox2->currentText();
    AtivaCriterios(*Q_TituloPagar, {marcador}, true);
    AplicaOperadorPesquisa(marcador, operador);

    QString valor = ui->RadioMaiuscula->isChecked() ? texto.toUpper()
        : ui->RadioMinuscula->isChecked()           ? texto.toLower()
                                                    : texto;
    // With "silva" typed, Contendo gives "%silva%", Iniciado "silva%" and Finalizado "%silva";
    // with the upper-case option the first is "%SILVA%". The other operators compare the text as
    // typed, apart from its case.
    if (operador == u"Contendo"_s)
        valor = u'%' + valor + u'%';
    else if (operador == u"Iniciado"_s)
        valor = valor + u'%';
    else if (operador == u"Finalizado"_s)
        valor = u'%' + valor;

    const CampoPesquisa &campo = kCampos[item];
    talix::db::Param *parametro = Q_TituloPagar->ParamByName(QLatin1StringView(campo.parametro));
    switch (campo.tipo) {
    case Tipo::Numero:
        parametro->SetAsFloat(talix::text::strToFloat(valor));
        break;
    case Tipo::Data: {
        const QDateTime dia = talix::text::strToDateTime(valor);
        // Thrown while the query is being opened, so a mistyped date ends the search with a
        // message instead of running it without a proper value.
        if (!dia.isValid())
            throw talix::Error(u"'"_s + valor + u"' não é uma data válida"_s);
        parametro->SetAsDateTime(dia);
        break;
    }
    case Tipo::Texto:
        parametro->SetAsString(valor);
        break;
    }
}

void TF_Titulo_Pagar::AplicaOperadorPesquisa(const QString &marcador, const QString &operador)
{
    const QString sinal = QStringList{u"Contendo"_s, u"Iniciado"_s, u"Finalizado"_s}.contains(operador) ? u"LIKE"_s : operador;
    const QString inicio = u"/*"_s + marcador + u"(I)*/"_s;
    // The line as loaded, so that a reopening with the statement as it stands
    // does not put the operator into an operator ("<=" into "<<=").
    const QStringList original = sql_titulo_pagar.split(u'\n');
    QStringList linhas = Q_TituloPagar->SQL().lines();
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].contains(inicio))
            continue;
        const auto carregada = std::find_if(original.begin(), original.end(),
                                            [&](const QString &l) { return l.contains(inicio); });
        QString linha = carregada != original.end() ? *carregada : linhas[i];
        // The replacement needs " = :" as loaded, with its blanks. For ">=" the line gets " >= :",
        // for Contendo " LIKE :". A line already holding LIKE would have nothing left to replace,
        // which is another reason to start from the loaded one.
        linhas[i] = linha.replace(u" = :"_s, u' ' + sinal + u" :"_s);
    }
    Q_TituloPagar->SQL().SetLines(linhas);
}

// Runs after each opening, through the AfterOpen hook. Amounts are shown with two decimals, while
// the exchange values and COTACAO_HOJE get four.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen()
{
    talix::db::SetDisplayFormat(*Q_TituloPagar,
                                {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO",
                                 "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                                 "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_TOTAL",
                                 "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR"},
                                u",0.00"_s);
    talix::db::SetDisplayFormat(*Q_TituloPagar, {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"}, u",0.0000"_s);
}

void TF_Titulo_Pagar::B_PrintClick()
{
    RelatorioTitulosPagar::Filtro filtro;
    // The header shows the boxes and the company as they stand now, while the rows are those of
    // the last opening of the query.
    filtro.abertos = ui->CheckBox1->isChecked();
    filtro.liquidados = ui->CheckBox2->isChecked();
    filtro.vencidos = ui->CheckBox3->isChecked();
    filtro.pagFor = ui->CheckBox4->isChecked();
    filtro.empresa = ui->Combo_Empresa->Text();
    filtro.usuario = RetornaUsuario();
    RelatorioTitulosPagar relatorio(*Q_TituloPagar, filtro);
    Q_TituloPagar->DisableControls();
    // The report walks the list's own dataset, so the grid is cut off from it meanwhile. The guard
    // is declared before the preview and so runs after it closes, and also when generating throws;
    // without it the grid could stay frozen.
    const auto enable = qScopeGuard([this] { Q_TituloPagar->EnableControls(); });
    TF_Preview preview(this);
    preview.Execute(relatorio.generate());
}
