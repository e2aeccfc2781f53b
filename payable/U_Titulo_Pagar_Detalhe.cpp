/*
 * Runs the edit window of one payable title, working directly on the row of a query handed to it.
 * The constructor wires the tabs to that row through callbacks, so they ask for its current values
 * instead of keeping their own. Showing the window opens or locks the controls in successive
 * passes, where a later pass overrides an earlier one. Leaving a field validates it, fills the
 * looked-up texts and recomputes the net value. The cost shares derived from an entry note are
 * regenerated when the value changes, and closing checks their total and the due-date term before
 * dropping unsaved edits.
 */
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "ui_U_Titulo_Pagar_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "module/session/Globals.h"
#include "module/session/ScreenHelpers.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/AbaCancelamentoBaixa.h"
#include "payable/AbaCancelamentoPagFor.h"
#include "payable/AbaConversao.h"
#include "payable/AbaHistoricoPagamento.h"
#include "payable/AbaModalidade.h"
#include "payable/AbaNotaEntrada.h"
#include "payable/AbaTitulosAdiantamento.h"
#include "payable/TituloConsultado.h"
#include "payable/U_GerarParcelasContasPagar.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/text/Format.h"

#include <QAction>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;

namespace {

// The origin options, in order; "Acadêmico" only where the academic module is used.
struct OpcaoOrigem {
    // Source text for tr(); QT_TRANSLATE_NOOP only marks it in the table, so the translation
    // happens when the options are filled and again in Retranslate.
    const char *legenda;
    // The code stored in ORIGEM, compared as a one-letter string throughout the window.
    const char *valor;
    bool academico;
};
// The order matters: opcoesOrigem and RG_OrigemClick address options by position. Positions 0 to 4
// are the same in each installation, but without the academic option the ones after it move up, so
// "O" is at 6 with it and at 5 without. Where the position may shift, look the code up with
// Values().indexOf.
constexpr OpcaoOrigem kOrigens[] = {
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Notas de Entradas"), "M", false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Contratos"), "T", false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Adiantamento"), "A", false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Outras Despesas"), "D", false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Previsões"), "P", false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Acadêmico"), "C", true},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão"), "O", false},
    {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Folha Pagamento"), "L", false},
};


// The platform's clBtnFace: the grey of a control that cannot be used.
QColor corDesabilitado()
{
    // Read from the palette on each call, so the grey follows the application's current colours.
    return QPalette().color(QPalette::Button);
}

// Enabled and white, or disabled and grey (clBtnFace unless another grey is given).
void habilita(QWidget &controle, bool habilitado, const QColor &cinza = corDesabilitado())
{
    controle.setEnabled(habilitado);
    // The colour is set along with the state, because callers that use setEnabled alone leave the
    // old background until FormShow repaints the header.
    talix::ui::SetColor(controle, habilitado ? talix::ui::windowColor() : cinza);
}

// Exact comparison with a number. A setting that is empty or not numeric converts to 0, so a test
// against 1 then answers false and the feature counts as off.
bool configuracao(const char *nome, double valor)
{
    return BuscaConfiguracao(QLatin1StringView(nome)).toDouble() == valor;
}

// A null date becomes an invalid QDate, which callers test with isValid. The time of day is
// dropped, so limits are compared by whole days.
QDate dia(const talix::db::Field &f)
{
    return f.IsNull() ? QDate() : f.AsDateTime().date();
}

} // namespace

// The tabs must exist before the exit handlers and FormShow can run, since both reach into them.
// The lambdas given to the tabs capture this window and read the row when they are called, not
// when they are built.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(talix::db::Query &titulo, talix::db::DataSource &fonte, Lista lista,
                                                 QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe>()), m_titulo(titulo),
      m_lista(std::move(lista))
{
    setObjectName(u"F_Titulo_Pagar_Detalhe"_s);
    resize(1010, 700);
    MainTable = &m_titulo;
    // Created without a caption: Retranslate supplies it, so the button follows a change of
    // language like the rest of the window.
    b_parcela = AddToolButton(u"b_parcela"_s, QString(), QString(), B_Sair);
    SetupForm(*ui);
    abaHistoricoPagamento = new AbaHistoricoPagamento(ui->TabSheet3);
    abaNotaEntrada = new AbaNotaEntrada(ui->TabSheet6);
    abaCancelamentoPagFor = new AbaCancelamentoPagFor(ui->TabSheet7);
    abaConversao = new AbaConversao(ui->tbs_Conversao);
    abaTitulosAdiantamento = new AbaTitulosAdiantamento(ui->tabTitulosAdiantamento);
    abaCancelamentoBaixa = new AbaCancelamentoBaixa(ui->tbHistoricoCancelamentoBaixa);
    // Each of these tabs was built with its page as parent; the page's own layout then takes it
    // in, so each page needs a layout from the form.
    for (AbaTitulo *aba : abas())
        aba->parentWidget()->layout()->addWidget(aba);
    // The modality tab gets everything it knows of the title through these callbacks, and reports
    // back through cobertura, which lands in atualizaValorCarteira.
    abaModalidade = new AbaModalidade(
        {.tituloEmEdicao = [this] { return editando(); },
         .tituloIncluido = [this] { return m_titulo.State() == talix::db::DataSetState::Insert; },
         .gravaTitulo = [this] { gravaEEdita(); },
         .titulo =
             [this] {
                 return TF_Titulo_Pagar_Detalhe_Modalidade::Titulo{
                     .codigoFornecedor = campo("CODIGO_FORNECEDOR").Value(),
                     .dataEmissao = campo("DATA_EMISSAO").AsDateTime().date(),
                     .codigoFavorecido = campo("CODIGO_FAVORECIDO").AsFloat(),
                     .notaEntradaFechada = v_nota_entrada_fechado};
             },
         .sequencial = [this] { return campo("SEQUENCIAL_TITULO_PAGAR").Value(); },
         .valorDoTitulo = [this](const char *nome) { return campo(nome).AsFloat(); },
         .livre =
             [this] {
                 // What may still be split into modalities: today's net value less what was
                 // already paid outside any modality. With a net value of 933 and 200 paid that
                 // way, 733 is free.
                 return CalculaValorLiquidoTitulo(valoresDoTitulo(), talix::db::naiveNow().date())
                     - abaHistoricoPagamento->pagoSemModalidade(campo("SEQUENCIAL_TITULO_PAGAR").Value());
             },
         .cobertura = [this](const AbaModalidade::Cobertura &c) { atualizaValorCarteira(c); }},
        ui->TabSheet4);
    ui->TabSheet4->layout()->addWidget(abaModalidade);
    // The distribution tab edits the cost shares. Null dates are passed on as invalid QDateTime
    // values, so that tab can tell a missing date from a real one.
    abaDistribuicao = new AbaDistribuicao(
        {.titulo =
             [this] {
                 return TF_Titulo_Pagar_Detalhe_Custo::Titulo{
                     .sequencial = campo("SEQUENCIAL_TITULO_PAGAR").Value(),
                     .codigoEmpresa = campo("CODIGO_EMPRESA").Value(),
                     .codigoEmpresaLocal = campo("CODIGO_EMPRESA_LOCAL").Value(),
                     .sequencialNotaEntrada = campo("SEQUENCIAL_NOTA_ENTRADA").Value(),
                     .origem = campo("ORIGEM").AsString(),
                     .dataEmissao = campo("DATA_EMISSAO").IsNull() ? QDateTime() : campo("DATA_EMISSAO").AsDateTime(),
                     .dataVencimento =
                         campo("DATA_VENCIMENTO").IsNull() ? QDateTime() : campo("DATA_VENCIMENTO").AsDateTime()};
             },
         .valor = [this] { return campo("VALOR").AsFloat(); },
         .valorAlterado = [this] { return valorAlterado(); },
         .tituloIncluido = [this] { return m_titulo.State() == DataSetState::Insert; },
         .tituloEmEdicao = [this] { return editando(); },
         .tituloBaixado = [this] { return !campo("DATA_BAIXA").IsNull(); },
         .situacaoAprovacao = [this] { return campo("SITUACAO_APROVACAO").AsString(); },
         .gravaTitulo = [this] { gravaEEdita(); },
         .editaTitulo =
             [this] {
                 // Entering edit is followed by the origin lock again, so a loose title offers the
                 // same origin choices after the tab has put it in edit.
                 edita();
                 desabilita_origem_avulso();
             },
         .geraCusto = [this] { GeraCustoTituloPagar(); },
         .mascara = [this] { return campo("VALOR").DisplayFormat; }},
        fonte, ui->TabSheet2);
    ui->TabSheet2->layout()->addWidget(abaDistribuicao);
    // For this tab tituloEmEdicao means the Edit state alone. The other tabs use editando(), which
    // also counts a title being inserted, so the two answers differ for a new title.
    abaOcorrencias = new AbaOcorrencias(
        {.sequencial = [this] { return campo("SEQUENCIAL_TITULO_PAGAR").Value(); },
         .tituloBaixado = [this] { return !campo("DATA_BAIXA").IsNull(); },
         .tituloIncluido = [this] { return m_titulo.State() == DataSetState::Insert; },
         .tituloEmEdicao = [this] { return m_titulo.State() == DataSetState::Edit; },
         .gravaTitulo = [this] { gravaEEdita(); },
         .editaTitulo = [this] { edita(); },
         .recarregaTitulo = [this] { RecarregaTitulo(); },
         .titulo =
             [this] {
                 return TF_Titulo_Pagar_Detalhe_Ocorrencia::Titulo{campo("NUMERO_TITULO").AsString(),
                                                                   campo("NUMERO_TITULO_BANCO").AsString()};
             },
         .registraLog =
             [this] {
                 // The log callback is optional: a list that supplies none simply gets no entry.
                 if (!m_lista.registraLog)
                     return;
                 const auto valor = [this](const char *nome) {
                     return talix::text::formatFloat(u"###,###,##0.00"_s, campo(nome).AsFloat());
                 };
                 // One line of text with the key, dates, amounts and collection company as the row
                 // holds them at the moment of the call; amounts are fixed to two decimals.
                 m_lista.registraLog(u"Chave: "_s + campo("SEQUENCIAL_TITULO_PAGAR").AsString() + u"; Emissao: "_s
                                     + campo("DATA_EMISSAO").AsString() + u"; Vencimento: "_s
                                     + campo("DATA_VENCIMENTO").AsString() + u"; Valor: "_s + valor("VALOR")
                                     + u"; Baixa: "_s + campo("DATA_BAIXA").AsString() + u"; Valor Pago: "_s
                                     + valor("VALOR_PAGO") + u"; Local de cobrança: "_s
                                     + campo("CODIGO_EMPRESA_LOCAL").AsString());
             }},
        ui->TabSheet5);
    ui->TabSheet5->layout()->addWidget(abaOcorrencias);
    // The attachments tab also serves the entry notes tab, whose double click is connected just
    // below, so it has to be created before that connection.
    abaAnexos = new AbaAnexos({.sequencial = [this] { return campo("SEQUENCIAL_TITULO_PAGAR").Value(); },
                               .tituloIncluido = [this] { return m_titulo.State() == DataSetState::Insert; },
                               .tituloEmEdicao = [this] { return editando(); },
                               .gravaTitulo = [this] { gravaEEdita(); },
                               .editaTitulo = [this] { edita(); }},
                              ui->tabAnexos);
    ui->tabAnexos->layout()->addWidget(abaAnexos);
    // A double click on the entry notes opens the current attachment.
    talix::ui::connectGuarded(abaNotaEntrada, &AbaNotaEntrada::gradeDuploClique, this,
                              [this] { abaAnexos->B_ModificaAnexosClick(); });
    talix::ui::bindDataControls(*ClientArea(), &fonte);
    ui->DBComboBox1->SetItems({u"%"_s, u"$"_s});
    ui->DBMemo1->SetMaxLength(1024);
    ui->DBMemo2->SetMaxLength(40);

    // Handlers run when the focus leaves an edit. DBEdit3 shares the handler of DBEdit7, and
    // DBEdit8 checks the discount date before the net value is computed, because the check may
    // clear a date the computation uses.
    const std::pair<talix::ui::DBEdit *, std::function<void()>> saidas[] = {
        {ui->DBEdit20, [this] { DBEdit20Exit(); }},   {ui->DBEdit13, [this] { DBEdit13Exit(); }},
        {ui->DBEdit15, [this] { DBEdit15Exit(); }},   {ui->DBEdit1, [this] { DBEdit1Exit(); }},
        {ui->DBEdit2, [this] { DBEdit2Exit(); }},     {ui->DBEdit10, [this] { DBEdit10Exit(); }},
        {ui->DBEdit4, [this] { DBEdit4Exit(); }},     {ui->DBEdit18, [this] { DBEdit18Exit(); }},
        {ui->DBEdit16, [this] { DBEdit16Exit(); }},   {ui->dbMultaPerc, [this] { dbMultaPercExit(); }},
        {ui->dbMoraPerc, [this] { dbMoraPercExit(); }}, {ui->DBEdit12, [this] { DBEdit12Exit(); }},
        {ui->DBEdit7, [this] { DBEdit7Exit(); }},     {ui->DBEdit3, [this] { DBEdit7Exit(); }},
        {ui->DBEdit8, [this] { verificaDataDesconto(); Calcula_Valor_Liquido(); }},
        {ui->DBEdit9, [this] { Calcula_Valor_Liquido(); }},
        {ui->dbEdtTaxaBoleto, [this] { Calcula_Valor_Liquido(); }},
        {ui->edtFavorecido, [this] { edtFavorecidoExit(); }},
    };
    // The function is captured by value: the table is local to the constructor, while the handlers
    // live as long as the edits.
    for (const auto &[edit, saida] : saidas)
        edit->OnExit = [saida](QObject *) { saida(); };
    ui->AdrockDBCalcEdit4->OnExit = [this](QObject *) { DescontoExit(); };
    ui->DBComboBox1->OnExit = [this](QObject *) { DescontoExit(); };
    ui->DBDateEdit2->OnExit = [this](QObject *) { DBDateEdit2Exit(); };
    ui->DBDateEdit3->OnExit = [this](QObject *) { DBDateEdit3Exit(); };
    ui->DBDateEdit4->OnExit = [this](QObject *) { verificaDataDesconto(); Calcula_Valor_Liquido(); };

    // The two company buttons share one handler, told apart by the edit that receives the code and
    // the exit that validates it.
    const std::pair<QToolButton *, std::function<void()>> buscas[] = {
        {ui->b_Empresa, [this] { b_EmpresaClick(*ui->DBEdit20, [this] { DBEdit20Exit(); }); }},
        {ui->B_Local, [this] { b_EmpresaClick(*ui->DBEdit13, [this] { DBEdit13Exit(); }); }},
        {ui->B_Especie, [this] { B_EspecieClick(); }},
        {ui->b_Fornecedor, [this] { b_FornecedorClick(); }},
        {ui->b_Banco, [this] { b_BancoClick(); }},
        {ui->b_indice, [this] { b_indiceClick(); }},
        {ui->btnFavorecido, [this] { btnFavorecidoClick(); }},
        {ui->B_Contrato, [this] { B_ContratoClick(); }},
        {ui->b_Matricula, [this] { b_MatriculaClick(); }},
    };
    for (const auto &[botao, busca] : buscas)
        talix::ui::connectGuarded(botao, &QToolButton::clicked, this, busca);
    // Pairs each edit with its search button, so the keyboard goes through the same click handler
    // as the mouse and both get the same checks.
    const std::pair<QWidget *, QToolButton *> f3[] = {
        {ui->DBEdit20, ui->b_Empresa}, {ui->DBEdit13, ui->B_Local},  {ui->DBEdit15, ui->B_Especie},
        {ui->DBEdit2, ui->b_Fornecedor}, {ui->DBEdit10, ui->b_Banco}, {ui->DBEdit4, ui->b_indice},
        {ui->edtFavorecido, ui->btnFavorecido}, {ui->DBEdit18, ui->B_Contrato}, {ui->dbdtDocumento, ui->b_Matricula}};
    for (const auto &[edit, botao] : f3)
        talix::ui::clickOnKey(*edit, *botao);

    // Remembers the option on entering the group, because RG_OrigemClick restores it when the user
    // refuses to lose the notes. After two clicks in one visit, a refusal goes back to the option
    // found on entry.
    ui->RG_Origem->OnEnter = [this](QObject *) { oldOrigem = ui->RG_Origem->ItemIndex(); };
    ui->RG_Origem->OnClick = [this](QObject *) { RG_OrigemClick(); };
    ui->RG_Origem->OnExit = [this](QObject *) { RG_OrigemExit(); };
    talix::ui::connectGuarded(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Created once, as a child of this window, and reused: b_parcelaClick fills it with the
    // current title before each showing.
    F_GerarParcelasContasPagar = new TF_GerarParcelasContasPagar(this);
    talix::ui::connectGuarded(b_parcela, &QToolButton::clicked, this, [this] { b_parcelaClick(); });
    Retranslate();
}

// Defined here, where the generated form class is complete, because destroying the unique_ptr that
// holds it needs the full type.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

void TF_Titulo_Pagar_Detalhe::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Título Pagar Detalhe"));
    b_parcela->setText(tr("G&erar Parcelas"));
    QStringList opcoes;
    // Whether the academic option is offered is read back from the codes FormCreate gave the
    // group, so a change of language does not look at the configuration again.
    const bool academico = ui->RG_Origem->Values().contains(u"C"_s);
    for (const OpcaoOrigem &o : kOrigens)
        if (!o.academico || academico)
            opcoes << tr(o.legenda);
    // The captions are replaced only when their number matches those shown; otherwise captions and
    // codes would no longer correspond by position.
    if (ui->RG_Origem->Items().size() == opcoes.size())
        ui->RG_Origem->SetItems(opcoes);
}

talix::db::Field &TF_Titulo_Pagar_Detalhe::campo(const char *nome) const
{
    // The pointer is used without a test, so the name must be a field of the title's query. The
    // field can be written even though this method is const, as the row is not part of the
    // window's own state.
    return *m_titulo.FieldByName(QLatin1StringView(nome));
}

bool TF_Titulo_Pagar_Detalhe::editando() const
{
    // Most writes to the row are guarded by this test or preceded by Edit(); handlers that find
    // the title merely being viewed return without touching it.
    return m_titulo.State() == DataSetState::Insert || m_titulo.State() == DataSetState::Edit;
}

QString TF_Titulo_Pagar_Detalhe::origem() const
{
    // A closed query gives an empty string, which equals none of the origin codes, so callers can
    // compare without checking the query first.
    return m_titulo.Active() ? campo("ORIGEM").AsString() : QString();
}

// ---- creating and showing ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    // Captions and codes are filled in step, skipping the academic entry in both, so the position
    // of a caption remains the position of its code. Without the academic module the group has
    // seven options.
    const bool academico = configuracao("utiliza_academico", 1);
    QStringList legendas, valores;
    for (const OpcaoOrigem &o : kOrigens) {
        if (o.academico && !academico)
            continue;
        legendas << tr(o.legenda);
        valores << QString::fromLatin1(o.valor);
    }
    ui->RG_Origem->SetValues(valores);
    ui->RG_Origem->SetItems(legendas);
    ui->RG_Origem->SetColumns(2);
}

// The controls are set in passes: state and approval, general permission, payments, origin, list
// and host. Moving a pass changes the result, because each one enables or disables what earlier
// ones decided. Colours come near the end, when the enabled state is known.
void TF_Titulo_Pagar_Detalhe::FormShow()
{
    ui->PageControl2->setCurrentIndex(0);
    // The same page shows offsets for an advance and entry notes for the other origins, so only
    // its caption changes here.
    const bool adiantamento = origem() == u"A"_s;
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet6),
                                 adiantamento ? tr("Compensação") : tr("Nota Entrada"));
    // AtivaDesativaControle returns at once while this flag is set; clearing it lets the
    // permission pass below do its work.
    aprovacao = false;
    if (BuscaConfiguracao(u"CALCULO_FATURAMENTO"_s).toString() == u"METODO_C"_s)
        ui->Label10->setText(tr("Movimento"));

    // Takes the first enabled control in this order, with DBEdit15 as the last resort. It sees the
    // controls before the locks below are applied, so on a later showing it reads what
    // reabilitaCampos left open at closing.
    FirstTabField = ui->RG_Origem->isEnabled() ? static_cast<QWidget *>(ui->RG_Origem)
        : ui->DBEdit13->isEnabled()            ? static_cast<QWidget *>(ui->DBEdit13)
        : ui->DBEdit20->isEnabled()            ? static_cast<QWidget *>(ui->DBEdit20)
                                               : static_cast<QWidget *>(ui->DBEdit15);
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = static_cast<int>(BuscaConfiguracao(u"plano_contas_unificado"_s).toDouble());
    abaDistribuicao->SetUnificado(plano_contas_unificado == 1);
    MainTable = &m_titulo;
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    // The other amounts copy the display format of VALOR, so the whole window shows the same
    // number of decimals as the title's value.
    for (const char *valor : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                              "DESCONTO_DIARIO"})
        campo(valor).DisplayFormat = campo("VALOR").DisplayFormat;

    // "Cotação Dia" only for a currency that is neither the national nor the first foreign one.
    const double indice = campo("CODIGO_INDICE").AsFloat();
    const bool cotacao = !campo("CODIGO_INDICE").IsNull() && indice != BuscaConfiguracao(u"MOEDA_NACIONAL"_s).toDouble()
        && indice != BuscaConfiguracao(u"MOEDA_ESTRANGEIRA1"_s).toDouble();
    ui->lblCotacaoDia->setVisible(cotacao);
    ui->DBTextCotacaoDia->setVisible(cotacao);

    // Has to come before the currency lock further down: temHistorico answers from the payment
    // history that is loaded here.
    abreAbas();
    // A title in insert or edit without an origin becomes one of entry notes. The origin passes
    // below, among them the lock on company and supplier, then treat it as such.
    if (editando() && campo("ORIGEM").AsString().isEmpty())
        campo("ORIGEM").SetAsString(u"M"_s);

    // Asked of the table by key, not of the row on the screen. The notice only informs: nothing is
    // locked because of a cheque request.
    auto cheque = ConsultaTemporaria({u"SELECT /*PRG #4044*/ pedido_cheque FROM TALIX_FIN.TITULO_PAGAR "_s,
                            u" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo "_s},
                           {{"sequencial_titulo", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (!cheque->IsEmpty() && cheque->Fields(0)->AsInteger() == 1)
        talix::ui::MessageDlg(tr("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                              MsgDlgType::Information, MsgDlgBtn::OK);

    const bool replicacao = configuracao("utiliza_replicacao_dados", 1);
    // The entry notes page belongs to the origins M, T and A; Label32 is shown and hidden with it.
    const auto notaVisivel = [this] {
        const bool visivel = QStringList{u"M"_s, u"T"_s, u"A"_s}.contains(origem());
        ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet6), visivel);
        ui->Label32->setVisible(visivel);
    };
    // With data replication on, the company of a stored title is fixed: the edit is disabled and
    // read-only and its search is closed.
    const auto empresaPorReplicacao = [this, replicacao] {
        ui->DBEdit20->setEnabled(!replicacao);
        ui->DBEdit20->SetReadOnly(replicacao);
        ui->b_Empresa->setEnabled(!replicacao);
    };
    QList<QWidget *> cabecalho = {ui->DBEdit20, ui->b_Empresa, ui->DBEdit15, ui->B_Especie, ui->DBEdit1,
                                  ui->DBDateEdit2, ui->DBDateEdit3, ui->DBEdit4, ui->b_indice, ui->DBEdit7,
                                  ui->DBEdit2, ui->b_Fornecedor};
    // A new title starts with its whole header open. With approval switched off, an existing title
    // skips this chain and is shaped by AtivaDesativaControle and the later passes.
    if (m_titulo.State() == DataSetState::Insert) {
        ui->RG_Origem->setEnabled(true);
        for (QWidget *w : cabecalho)
            w->setEnabled(true);
        notaVisivel();
    } else if (m_titulo.State() == DataSetState::Edit && configuracao("APROVACAO_PAGAMENTO", 1)) {
        // The codes, as RecarregaTitulo translates them, are N pending, V endorsed, A approved and
        // R not approved. A and V lock the header; any other value leaves it open.
        const QString situacao = campo("SITUACAO_APROVACAO").AsString();
        if (situacao != u"A"_s && situacao != u"V"_s) {
            for (QWidget *w : QList<QWidget *>{ui->RG_Origem, ui->DBEdit15, ui->B_Especie, ui->DBEdit1, ui->DBDateEdit2,
                                               ui->DBDateEdit3, ui->DBEdit4, ui->b_indice, ui->DBEdit7, ui->DBEdit2,
                                               ui->b_Fornecedor, ui->AdrockDBCalcEdit4, ui->DBDateEdit4})
                w->setEnabled(true);
            habilita(*ui->DBComboBox1, true);
            notaVisivel();
            empresaPorReplicacao();
        } else {
            // An approved or endorsed title that is not a forecast keeps its parties, dates and
            // value. What remains open in this pass is DBEdit1 and the two memos, and the notes
            // page is shown whatever the origin.
            if (origem() != u"P"_s) {
                for (QWidget *w : QList<QWidget *>{ui->DBEdit13, ui->B_Local, ui->RG_Origem, ui->DBEdit15, ui->B_Especie,
                                                   ui->DBDateEdit1, ui->DBDateEdit2, ui->DBDateEdit3, ui->DBEdit4,
                                                   ui->b_indice, ui->DBEdit7, ui->DBEdit2, ui->b_Fornecedor,
                                                   ui->AdrockDBCalcEdit4, ui->DBDateEdit4})
                    w->setEnabled(false);
                habilita(*ui->DBComboBox1, false, talix::ui::menuColor());
                ui->DBEdit1->setEnabled(true);
                ui->DBMemo1->SetReadOnly(false);
                ui->DBMemo2->SetReadOnly(false);
                ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet6), true);
            } else {
                // A forecast stays editable even when endorsed or approved, but has no entry notes
                // page.
                for (QWidget *w : QList<QWidget *>{ui->RG_Origem, ui->DBEdit15, ui->B_Especie, ui->DBEdit1,
                                                   ui->DBDateEdit2, ui->DBDateEdit3, ui->DBEdit4, ui->b_indice,
                                                   ui->DBEdit7})
                    w->setEnabled(true);
                ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet6), false);
            }
            empresaPorReplicacao();
            // The right to change the distribution comes from the employee row of the database
            // user. When there is no such row, the flag and the buttons stay as they were.
            auto distribuicao = ConsultaTemporaria({u"SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM TALIX_RH.FUNCIONARIO"_s,
                                          u"WHERE USERNAME = USER"_s});
            if (!distribuicao->IsEmpty()) {
                altera_distribuicao = distribuicao->Fields(0)->AsInteger() != 0;
                abaDistribuicao->habilitaBotoes(altera_distribuicao, altera_distribuicao, altera_distribuicao);
            }
        }
    }

    // A title that came in by integration and carries a record number gets its origin group
    // enabled again, also when the approval pass above disabled it.
    if (!campo("DATA_INTEGRACAO").IsNull() && campo("NUMERO_RECNO_DATAFLEX").AsFloat() != 0)
        ui->RG_Origem->setEnabled(true);
    // Starts each showing clean: FormClose has the list restart only when installments were
    // generated during this one.
    gerou_parcela = false;
    AtivaDesativaControle();

    // A title already paid keeps its currency.
    if (ui->DBEdit4->isEnabled()) {
        // Any payment in the history fixes the currency. The edit is only examined if the earlier
        // passes left it enabled, so this step closes it but does not open one that was locked.
        const bool pago = abaHistoricoPagamento->temHistorico();
        habilita(*ui->DBEdit4, !pago);
        ui->b_indice->setEnabled(!pago);
    }
    // Repeated for a new title because AtivaDesativaControle has just applied the replication lock
    // to the company, which must still be chosen when the title is created.
    if (m_titulo.State() == DataSetState::Insert) {
        ui->DBEdit20->setEnabled(true);
        ui->DBEdit20->SetReadOnly(false);
        ui->b_Empresa->setEnabled(true);
    }
    // Comes after AtivaDesativaControle, which may open the collection company; a user with a
    // fixed one has it closed again here.
    CarregaLocalCobranca();

    // The origin options: "Conversão" is the converted titles' own; payroll titles are never typed.
    if (origem() == u"O"_s)
        ui->RG_Origem->setEnabled(false);
    else if (QAbstractButton *b = ui->RG_Origem->button(ui->RG_Origem->Values().indexOf(u"O"_s)))
        b->setEnabled(false);
    if (editando())
        if (QAbstractButton *b = ui->RG_Origem->button(ui->RG_Origem->Values().indexOf(u"L"_s)))
            b->setEnabled(false);

    // A payroll title is closed control by control, data edits and search buttons alike. DBMemo2
    // is opened afterwards, since the sweep over the page may have disabled it too.
    if (origem() == u"L"_s) {
        for (QWidget *w : ui->Panel1->findChildren<QWidget *>())
            if (dynamic_cast<talix::ui::DataControl *>(w) || qobject_cast<QToolButton *>(w))
                w->setEnabled(false);
        for (QWidget *w : ui->TabSheet1->findChildren<QWidget *>())
            if (dynamic_cast<talix::ui::DataControl *>(w) || qobject_cast<QToolButton *>(w))
                w->setEnabled(false);
        ui->DBMemo1->setEnabled(false);
        ui->DBMemo2->setEnabled(true);
        ui->DBMemo2->SetReadOnly(false);
        ui->RG_Origem->setEnabled(false);
    }

    // May put the title in edit: when the currency is the national one, exchange closing data left
    // in the row is cleared.
    AjustaPainelFechamentoCambio();
    // The advance option follows AdiantamentoFornecedorDetalhe in each state of the title, so an
    // advance can be chosen only where that flag allows it.
    if (QAbstractButton *b = ui->RG_Origem->button(ui->RG_Origem->Values().indexOf(u"A"_s)))
        b->setEnabled(AdiantamentoFornecedorDetalhe);
    // An advance keeps its origin and supplier and cannot be split into installments.
    if (origem() == u"A"_s) {
        ui->RG_Origem->setEnabled(false);
        ui->DBEdit2->setEnabled(false);
        ui->b_Fornecedor->setEnabled(false);
        b_parcela->setEnabled(false);
    }
    desabilita_origem_avulso();

    // For a stored title in edit, the list's answer locks the header whatever the passes above
    // opened. A list that gives no such callback leaves it as it is.
    if (m_titulo.State() == DataSetState::Edit && m_lista.mostrada && m_lista.mostrada()) {
        for (QWidget *w : QList<QWidget *>{ui->DBEdit20, ui->b_Empresa, ui->DBEdit15, ui->B_Especie, ui->DBEdit1,
                                           ui->DBEdit2, ui->b_Fornecedor, ui->DBDateEdit2, ui->DBDateEdit3, ui->DBEdit4,
                                           ui->b_indice, ui->DBEdit7, ui->DBEdit11, ui->RG_Origem,
                                           ui->AdrockDBCalcEdit4, ui->DBDateEdit4})
            w->setEnabled(false);
    }

    // A title generated by the taxation of an entry is closed as a whole, leaving the middle
    // distribution button, the memos and the occurrences page.
    if (!campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {
        HabilitaControles(*ui->Panel1, false);
        HabilitaControles(*ui->PageControl1, false);
        abaDistribuicao->habilitaBotoes(false, true, false);
        b_parcela->setEnabled(false);
        ui->DBMemo1->SetReadOnly(false);
        ui->DBMemo2->SetReadOnly(false);
        // Disabling the whole tab control also reached this page, so it has to be opened again
        // afterwards, first the page and then its controls.
        ui->TabSheet5->setEnabled(true);
        HabilitaControles(*ui->TabSheet5, true);
    }
    // Runs after the locks above because it reopens part of the header for a forecast that is
    // still pending or endorsed.
    habilita_origem_previsao();

    // From a contract title no new one can be started: the button, the menu action and its
    // shortcut are all taken away.
    if (origem() == u"T"_s) {
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        Novo1->setShortcut(QKeySequence());
    } else if (origem() == u"M"_s) {
        // Company and supplier stay closed for a title of entry notes. This also covers a new
        // title, whose empty origin was set to M above, although the insert pass had opened them.
        for (QWidget *w : QList<QWidget *>{ui->DBEdit20, ui->b_Empresa, ui->DBEdit2, ui->b_Fornecedor})
            w->setEnabled(false);
    }

    // Several passes changed only the enabled state, so the backgrounds are brought in line here,
    // once that state is settled.
    for (QWidget *w : QList<QWidget *>{ui->DBEdit20, ui->DBEdit15, ui->DBEdit1, ui->DBDateEdit1, ui->DBDateEdit2,
                                       ui->DBDateEdit3, ui->DBEdit7, ui->DBEdit2, ui->DBEdit4})
        talix::ui::SetColor(*w, w->isEnabled() ? talix::ui::windowColor() : corDesabilitado());
    // The issue date has its own rule, asked of the row, which replaces whatever the earlier
    // passes decided for this edit.
    habilita(*ui->DBDateEdit1, RegistroTituloPagar::habilitarDataEmissao(m_titulo));
    RG_OrigemChange();
    // Last, so that the limits of the hosting window win over each rule above.
    aplicaHospedeiro();
}

// Only stores the limits; they take effect at the next FormShow, so they must be set before the
// window is shown.
void TF_Titulo_Pagar_Detalhe::SetHospedeiro(const Hospedeiro &hospedeiro)
{
    m_hospedeiro = hospedeiro;
}

void TF_Titulo_Pagar_Detalhe::aplicaHospedeiro()
{
    // A host that fixes origin and supplier also rules out a new title. The origin group is made
    // read-only as well as disabled.
    if (m_hospedeiro.origemEFornecedorFixos) {
        ui->RG_Origem->SetReadOnly(true);
        for (QWidget *w : QList<QWidget *>{ui->RG_Origem, ui->DBEdit2, ui->b_Fornecedor})
            w->setEnabled(false);
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // These limits are only added, never lifted: a host without them leaves the buttons as the
    // earlier passes set them.
    if (m_hospedeiro.semNovo) {
        B_Novo->setVisible(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
    }
}

// ---- what may be changed -----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    // With approval under way the controls keep the state they have; FormShow clears the flag
    // before calling this.
    if (aprovacao)
        return;
    const bool replicacao = configuracao("utiliza_replicacao_dados", 1);
    // The company follows data replication in both branches below, independently of whether the
    // title may be changed.
    const auto empresa = [this, replicacao] {
        ui->DBEdit20->setEnabled(!replicacao);
        ui->DBEdit20->SetReadOnly(replicacao);
        ui->b_Empresa->setEnabled(!replicacao);
    };
    const QList<QWidget *> valores = {ui->DBEdit4, ui->dbMultaPerc, ui->dbMoraPerc, ui->DBEdit12, ui->DBEdit8,
                                      ui->DBEdit9, ui->DBEdit16, ui->DBEdit10, ui->DBEdit11, ui->DBEdit14,
                                      ui->b_indice, ui->b_Banco, ui->dbEdtTaxaBoleto};
    // When the title may be changed, everything governed here is opened and the method ends.
    // Narrower rules, such as the one for paid titles, are applied by FormShow afterwards.
    if (AtivaOuDesativa) {
        empresa();
        ui->DBEdit13->setEnabled(true);
        ui->B_Local->setEnabled(true);
        ui->RG_Origem->SetReadOnly(false);
        B_Novo->setVisible(true);
        Novo1->setEnabled(true);
        b_parcela->setEnabled(true);
        for (QAction *a : {Adiciona1, Modifica1, Exclui1})
            a->setEnabled(true);
        abaDistribuicao->habilitaBotoes(true, true, true);
        abaOcorrencias->habilitaBotoes(true);
        for (QWidget *w : valores)
            w->setEnabled(true);
        ui->DBMemo1->SetReadOnly(false);
        ui->DBMemo2->SetReadOnly(false);
        ui->DBEdit1->setEnabled(true);
        ui->b_Matricula->setEnabled(true);
        return;
    }
    // From here on the title is locked. Installments remain available, because b_parcelaClick
    // saves the title only where it may be changed.
    ui->DBEdit13->setEnabled(false);
    ui->B_Local->setEnabled(false);
    ui->RG_Origem->SetReadOnly(true);
    b_parcela->setEnabled(true);
    for (QAction *a : {Novo1, Adiciona1, Modifica1, Exclui1})
        a->setEnabled(false);
    // The share buttons follow the user's own right to change the distribution, so they can stay
    // open on a locked title.
    abaDistribuicao->habilitaBotoes(altera_distribuicao, altera_distribuicao, altera_distribuicao);
    B_Novo->setEnabled(false);
    for (QWidget *w : valores)
        w->setEnabled(false);
    empresa();
    // A separate permission keeps parties, dates, value and discount editable on a title that is
    // otherwise locked; DBMemo2 becomes read-only even then.
    const bool alteraAprovado = AlteraTituloPagar != 0;
    for (QWidget *w : QList<QWidget *>{ui->DBEdit15, ui->B_Especie, ui->DBEdit2, ui->b_Fornecedor, ui->DBDateEdit2,
                                       ui->DBDateEdit3, ui->DBEdit7, ui->AdrockDBCalcEdit4, ui->DBDateEdit4,
                                       ui->DBEdit1, ui->b_Matricula})
        w->setEnabled(alteraAprovado);
    // Only closes the issue date. Whether it opens is left to RegistroTituloPagar, which FormShow
    // asks at the end.
    if (!alteraAprovado)
        ui->DBDateEdit1->setEnabled(false);
    habilita(*ui->DBComboBox1, alteraAprovado);
    ui->DBMemo1->SetReadOnly(!alteraAprovado);
    ui->DBMemo2->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe::opcoesOrigem(std::initializer_list<int> desabilitadas, int habilitada)
{
    // Positions refer to kOrigens as filled for this installation. A position without a button is
    // skipped, so the same list serves with and without the academic option.
    for (int i : desabilitadas)
        if (QAbstractButton *b = ui->RG_Origem->button(i))
            b->setEnabled(false);
    if (QAbstractButton *b = ui->RG_Origem->button(habilitada))
        b->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    // Applies to a loose title, origin D or P, and only when the list says it is showing; a list
    // without that callback counts as not showing.
    if (!(m_lista.mostrada && m_lista.mostrada()) || !(origem() == u"D"_s || origem() == u"P"_s))
        return;
    // Position 3 is "Outras Despesas" in either layout of the options, so a forecast can still be
    // turned into an ordinary expense.
    opcoesOrigem({0, 1, 2, 4, 5, 6}, 3);
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    const QString situacao = campo("SITUACAO_APROVACAO").AsString();
    // Only a stored forecast in edit, pending or endorsed, gets past this line. An approved one
    // keeps the state the earlier passes gave it.
    if (m_titulo.State() != DataSetState::Edit || origem() != u"P"_s || !(situacao == u"N"_s || situacao == u"V"_s))
        return;
    for (QWidget *w : QList<QWidget *>{ui->DBDateEdit2, ui->DBDateEdit3, ui->DBEdit7, ui->DBEdit1, ui->DBEdit15,
                                       ui->B_Especie, ui->RG_Origem})
        habilita(*w, true);
    ui->DBMemo1->SetReadOnly(false);
    ui->DBMemo2->SetReadOnly(false);
    // The group itself was enabled just above; what it offers is then narrowed to turning the
    // forecast into an expense.
    opcoesOrigem({0, 1, 2, 4, 5, 6}, 3);
}

// Takes the origin code as an argument instead of reading ORIGEM, so it can be applied for a value
// the row does not hold yet.
void TF_Titulo_Pagar_Detalhe::escolhasOrigem(const QString &valor)
{
    if (valor == u"O"_s)
        ui->RG_Origem->setEnabled(false);
    else if (QAbstractButton *b = ui->RG_Origem->button(ui->RG_Origem->Values().indexOf(u"O"_s)))
        b->setEnabled(false);
    if (QAbstractButton *b = ui->RG_Origem->button(ui->RG_Origem->Values().indexOf(u"L"_s)))
        b->setEnabled(false);
    if (QAbstractButton *b = ui->RG_Origem->button(ui->RG_Origem->Values().indexOf(u"A"_s)))
        b->setEnabled(AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::aposGravar(bool empresaFixa)
{
    // Comes after the save so the shares are generated for the stored title; GeraCustoTituloPagar
    // itself decides whether there is anything to do.
    GeraCustoTituloPagar();
    if (empresaFixa) {
        // The company edit is made read-only and grey but not disabled, so it can still take the
        // focus.
        ui->DBEdit20->SetReadOnly(true);
        talix::ui::SetColor(*ui->DBEdit20, corDesabilitado());
        ui->b_Empresa->setEnabled(false);
    }
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::focaDataDesconto()
{
    // A hidden or disabled edit cannot usefully take the focus, so in that case the focus stays
    // where it is.
    if (ui->DBDateEdit4->isVisible() && ui->DBDateEdit4->isEnabled())
        ui->DBDateEdit4->setFocus();
}

void TF_Titulo_Pagar_Detalhe::focaEspecie()
{
    if (ui->DBEdit15->isVisible() && ui->DBEdit15->isEnabled())
        ui->DBEdit15->setFocus();
}

void TF_Titulo_Pagar_Detalhe::bloqueiaDataEmissao()
{
    habilita(*ui->DBDateEdit1, false);
}

// ---- the origin ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange()
{
    // Reads the option shown in the group and not the ORIGEM field, so the page and edits follow a
    // click even before the row has the new value.
    const QString valor = ui->RG_Origem->Value();
    const bool notas = QStringList{u"M"_s, u"T"_s, u"A"_s}.contains(valor);
    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet6), notas);
    ui->Label32->setVisible(notas);
    // The contract search applies to origin T only when the title carries no exchange contract,
    // that is, when CONTRATO_CAMBIO is 0.
    const bool contrato = valor == u"T"_s && m_titulo.Active() && campo("CONTRATO_CAMBIO").AsFloat() == 0;
    for (QWidget *w : QList<QWidget *>{ui->lblContrato, ui->DBEdit18, ui->B_Contrato})
        w->setVisible(contrato);
    for (QWidget *w : QList<QWidget *>{ui->lblDocumento, ui->dbdtDocumento, ui->b_Matricula})
        w->setVisible(valor == u"C"_s);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick()
{
    const int item = ui->RG_Origem->ItemIndex();
    RG_OrigemChange();
    // Positions 0 to 2 are M, T and A, the origins with entry notes; for them the company edit is
    // closed below.
    const bool comNotas = item == 0 || item == 1 || item == 2;
    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet6), comNotas);
    ui->DBEdit20->setEnabled(!comNotas);
    if (item == 0 && editando())
        campo("ORIGEM").SetAsString(u"M"_s);
    // On a stored title the replication setting has the last word on the company, replacing what
    // the origin set just above.
    if (m_titulo.State() == DataSetState::Edit) {
        const bool replicacao = configuracao("utiliza_replicacao_dados", 1);
        ui->DBEdit20->setEnabled(!replicacao);
        ui->b_Empresa->setEnabled(!replicacao);
    }
    for (QWidget *w : QList<QWidget *>{ui->DBEdit2, ui->DBEdit20})
        talix::ui::SetColor(*w, w->isEnabled() ? talix::ui::windowColor() : corDesabilitado());
    // The new origin may be the one that uses a fixed collection company, so that rule is applied
    // again.
    CarregaLocalCobranca();
    // Moving between origins that have notes keeps the notes; only the positions after them go on
    // to the deletion.
    if (item <= 2)
        return;
    if (!abaNotaEntrada->temLinhas())
        return;
    // Nothing is deleted without a Yes. Any other answer restores the option held on entering the
    // group and returns the focus there.
    if (talix::ui::MessageDlg(tr("As notas relacionadas ao título serão excluidas!") + u'\r' + tr("Confirma a exclusão?"),
                              MsgDlgType::Warning, MsgDlgBtn::Yes | MsgDlgBtn::No)
        != talix::ui::ModalResult::Yes) {
        ui->RG_Origem->SetItemIndex(oldOrigem);
        ui->RG_Origem->setFocus();
        return;
    }
    // The title's reference to the note and the note's due-date rows go in one transaction, so a
    // failure in the second statement does not leave the first one done.
    talix::db::runInTransaction(m_titulo.database(), [this] {
        for (const QString &sql : {u"UPDATE TALIX_FIN.TITULO_PAGAR\n   SET SEQUENCIAL_NOTA_ENTRADA = NULL\n WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
                                   u"DELETE FROM TALIX_MAT.VENCIMENTOS_NOTA\nWHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s}) {
            talix::db::Query q(nullptr);
            q.SQL().SetText(sql);
            q.ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
            q.ExecSQL();
        }
    });
    // The rows were removed directly in the database, so the notes tab has to read them again.
    ReabreTotal();
}

void TF_Titulo_Pagar_Detalhe::CarregaLocalCobranca()
{
    // Only titles of entry notes have a collection company tied to the user; other origins keep
    // the edit as it is.
    if (origem() != u"M"_s)
        return;
    // Looked up by company and database user, so the rule must be applied again when the company
    // changes, as DBEdit20Exit does.
    auto local = ConsultaTemporaria({u"SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social"_s,
                           u"  FROM talix_fin.parametro_local_cobranca p,"_s, u"       talix_fis.empresa e"_s,
                           u" WHERE p.codigo_empresa_local = e.codigo_empresa"_s,
                           u"   AND p.codigo_empresa = :codigo_empresa"_s, u"   AND upper(p.usuario) = upper(USER)"_s},
                          {{"codigo_empresa", campo("CODIGO_EMPRESA").Value()}});
    const bool fixo = !local->IsEmpty();
    // The fixed company is written into a new title or one that has none. A stored title with
    // another company keeps it, although the edit is closed below.
    if (fixo && (m_titulo.State() == DataSetState::Insert || campo("CODIGO_EMPRESA_LOCAL").AsFloat() == 0)) {
        if (!editando())
            m_titulo.Edit();
        campo("CODIGO_EMPRESA_LOCAL").SetValue(local->Fields(0)->Value());
        campo("RAZAO_SOCIAL_LOCAL").SetValue(local->Fields(1)->Value());
    }
    habilita(*ui->DBEdit13, !fixo, talix::ui::menuColor());
    ui->B_Local->setEnabled(!fixo);
}

void TF_Titulo_Pagar_Detalhe::AjustaPainelFechamentoCambio()
{
    bool visivel = false;
    try {
        // The exchange closing panel makes sense only for a title in a currency other than the
        // configured national one.
        auto moeda = ConsultaTemporaria({u"SELECT /*PRG #4044*/ moeda_nacional FROM talix.config_talix"_s});
        visivel = !moeda->IsEmpty() && campo("CODIGO_INDICE").AsFloat() != moeda->Fields(0)->AsFloat();
    } catch (const talix::Error &) {
        visivel = false;
    }
    ui->pnlFechamentoCambio->setVisible(visivel);
    if (visivel || !m_titulo.Active() || m_titulo.IsEmpty())
        return;
    if (campo("DATA_FECHAMENTO_CAMBIO").IsNull() && campo("VALOR_FECHAMENTO_CAMBIO").AsFloat() == 0)
        return;  // nothing to clear: the row stays as it is
    // A title in the national currency must not carry closing data from an earlier currency, so
    // the row is put in edit and both fields are reset.
    if (!editando())
        m_titulo.Edit();
    campo("DATA_FECHAMENTO_CAMBIO").Clear();
    campo("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
}

// ---- leaving a field ---------------------------------------------------------------------------

namespace {

// The company must be one the session may use; refused, the focus stays.
void verificaEmpresaPermitida(talix::ui::DBEdit &edit, const QVariant &empresa)
{
    // The view holds the companies this session may use, and the search in b_EmpresaClick is
    // restricted by the same one.
    auto q = ConsultaTemporaria({u"select * from talix.empresas_permitidas where codigo_empresa = :codigo_empresa"_s},
                      {{"codigo_empresa", empresa}});
    if (!q->IsEmpty())
        return;
    // The focus is set before the throw, since nothing after the throw runs. The exception also
    // stops the calling exit, so no name is looked up for the refused company.
    edit.setFocus();
    throw talix::Error(TF_Titulo_Pagar_Detalhe::tr("Empresa não permitida!"));
}

// What the title number may not carry becomes "." and accented vowels lose their accent.
QString numeroLimpo(const QString &texto)
{
    static const QString ponto = u"$@^`~\u00AA\u00BA\u00B4"_s;
    static const std::pair<QString, QChar> vogais[] = {
        {u"ÀÁÂÃÄ"_s, u'A'}, {u"ÈÉÊË"_s, u'E'}, {u"ÌÍÎÏ"_s, u'I'}, {u"ÒÓÔÕÖ"_s, u'O'}, {u"ÙÚÛÜ"_s, u'U'},
        {u"àáâãä"_s, u'a'}, {u"èéêë"_s, u'e'}, {u"ìíîï"_s, u'i'}, {u"òóôõö"_s, u'o'}, {u"ùúûü"_s, u'u'}};
    // Characters are replaced one for one, so the length stays the same: "12ª-É" becomes "12.-E".
    QString limpo = texto;
    for (QChar &c : limpo) {
        if (ponto.contains(c)) {
            c = u'.';
            continue;
        }
        // The loop goes on after a match without harm, because a plain vowel appears in none of
        // the accented lists.
        for (const auto &[acentuadas, vogal] : vogais)
            if (acentuadas.contains(c))
                c = vogal;
    }
    return limpo;
}

} // namespace

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit()
{
    if (!editando() || ui->DBEdit20->text().trimmed().isEmpty())
        return;
    // The check throws for a company that is not permitted, so the collection company and the name
    // below are filled only for an accepted one.
    verificaEmpresaPermitida(*ui->DBEdit20, campo("CODIGO_EMPRESA").Value());
    CarregaLocalCobranca();
    campo("RAZAO_SOCIAL_EMPRESA").SetValue(
        BuscaCampo(u"TALIX_FIS.EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_EMPRESA"_s, QString(), campo("CODIGO_EMPRESA").Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit()
{
    if (!editando() || ui->DBEdit13->text().trimmed().isEmpty())
        return;
    // The same check as for the main company; a refused code leaves the name that was there
    // before.
    verificaEmpresaPermitida(*ui->DBEdit13, campo("CODIGO_EMPRESA_LOCAL").Value());
    campo("RAZAO_SOCIAL_LOCAL").SetValue(BuscaCampo(u"TALIX_FIS.EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_EMPRESA"_s,
                                                    QString(), campo("CODIGO_EMPRESA_LOCAL").Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit()
{
    if (!editando())
        return;
    // The kind of title must exist and be granted to the user; the name is trimmed and put in
    // upper case before comparison. There is no test for an empty edit here, so an empty code
    // finds nothing and is refused as well.
    auto q = ConsultaTemporaria({u"SELECT E.DESCRICAO FROM TALIX_FIN.ESPECIE_TITULO E"_s,
                       u" WHERE E.CODIGO_ESPECIE = :especie"_s,
                       u"   AND EXISTS (SELECT 1 FROM TALIX_FIN.ESPECIE_TITULO_USUARIO U"_s,
                       u"                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :usuario)"_s},
                      {{"especie", campo("CODIGO_ESPECIE").AsString()}, {"usuario", RetornaUsuario().trimmed().toUpper()}});
    if (q->IsEmpty()) {
        talix::ui::MessageDlg(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                              MsgDlgType::Information, MsgDlgBtn::OK);
        // Both the edit and the fields are cleared, so neither the screen nor the row keeps the
        // refused code.
        ui->DBEdit15->clear();
        campo("CODIGO_ESPECIE").Clear();
        campo("DESCRICAO_ESPECIE_TITULO").Clear();
        ui->DBEdit15->setFocus();
        // The user has already seen the message; Abort stops whatever made the field lose the
        // focus, such as a save that runs the pending exit.
        throw talix::Abort();
    }
    campo("DESCRICAO_ESPECIE_TITULO").SetValue(q->Fields(0)->Value());
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit()
{
    if (!editando())
        return;
    const QString limpo = numeroLimpo(campo("NUMERO_TITULO").AsString());
    // Written only when something was replaced, so leaving an untouched number does not mark the
    // row as changed.
    if (limpo != campo("NUMERO_TITULO").AsString())
        campo("NUMERO_TITULO").SetAsString(limpo);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit()
{
    if (!editando() || ui->DBEdit2->text().trimmed().isEmpty())
        return;
    // In the WHERE clause "situacao" is the table's column, since a select alias cannot be used
    // there. The function's result, under the same name, is what the test for "B" below reads.
    auto q = ConsultaTemporaria({u"SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, "_s,
                       u"       TALIX_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade "_s,
                       u"  FROM talix_mat.fornecedor "_s, u" WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' "_s},
                      {{"codigo_fornecedor", campo("CODIGO_FORNECEDOR").Value()}});
    if (q->IsEmpty()) {
        // An unknown or inactive supplier is not an error at this point: the name is emptied and
        // the user may go on.
        campo("RAZAO_SOCIAL_FORNECEDOR").Clear();
        return;
    }
    // The supplier's data goes into the row before the two checks below, so the user sees the name
    // of the one being refused.
    campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(q->FieldByName(u"razao_social"_s)->Value());
    campo("CGC_FORNECEDOR").SetValue(q->FieldByName(u"cgc"_s)->Value());
    campo("TIPO_PESSOA_FORNECEDOR").SetValue(q->FieldByName(u"tipo_pessoa"_s)->Value());
    const talix::db::Field *entidade = q->FieldByName(u"id_entidade"_s);
    // A supplier may be active while the entity behind it is not; one with no entity skips this
    // check.
    if (!entidade->IsNull() && EntidadeAtiva(entidade->AsFloat()) == 0)
        throw talix::Error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    if (q->FieldByName(u"situacao"_s)->AsString() == u"B"_s) {
        talix::ui::MessageBox(tr("Não é possível realizar esta operação com um fornecedor bloqueado"),
                              tr("Fornecedor bloqueado"), talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
        ui->DBEdit2->setFocus();
        throw talix::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit()
{
    if (!editando() || ui->DBEdit10->text().trimmed().isEmpty())
        return;
    campo("NOME_BANCO").SetValue(
        BuscaCampo(u"TALIX_FIN.Banco"_s, u"Nome"_s, u"CODIGO_BANCO"_s, QString(), campo("CODIGO_BANCO").Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit()
{
    if (editando()) {
        // The currency is mandatory in edit, so an empty one keeps the user here, unlike the other
        // codes, which may be left blank.
        if (ui->DBEdit4->text().trimmed().isEmpty()) {
            talix::ui::MessageDlg(tr("Moeda Inválida"), MsgDlgType::Warning, MsgDlgBtn::OK);
            ui->DBEdit4->setFocus();
            throw talix::Abort();
        }
        campo("DESCRICAO_INDICE").SetValue(BuscaCampo(u"TALIX_FIN.indice"_s, u"Descricao"_s, u"CODIGO_INDICE"_s, QString(),
                                                      campo("CODIGO_INDICE").Value()));
    }
    // Also runs when the title is only viewed: the panels then follow the currency, while the rate
    // text is written only in edit.
    AtualizaCotacaoDia();
    AjustaPainelFechamentoCambio();
}

void TF_Titulo_Pagar_Detalhe::AtualizaCotacaoDia()
{
    const double indice = campo("CODIGO_INDICE").AsFloat();
    const bool visivel = !campo("CODIGO_INDICE").IsNull() && indice != BuscaConfiguracao(u"MOEDA_NACIONAL"_s).toDouble()
        && indice != BuscaConfiguracao(u"MOEDA_ESTRANGEIRA1"_s).toDouble();
    ui->lblCotacaoDia->setVisible(visivel);
    ui->DBTextCotacaoDia->setVisible(visivel);
    if (!editando())
        return;
    // The database builds the text for today: a rate of 5.4321 appears as the date, " - " and
    // 5.432, with the decimal mark of the session.
    auto q = ConsultaTemporaria({u"SELECT /*PRG #4044*/ TO_CHAR(trunc(sysdate), 'DD/MM/YYYY') || ' - ' || TO_CHAR(talix_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual"_s},
                      {{"codigo_indice", campo("CODIGO_INDICE").Value()}});
    campo("COTACAO_DIA").SetValue(q->Fields(0)->Value());
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit()
{
    // A contract is checked only for origin T and only when one was typed; it must belong to the
    // supplier now in the row.
    if (!editando() || ui->RG_Origem->Value() != u"T"_s || ui->DBEdit18->text().trimmed().isEmpty())
        return;
    if (RegistroTituloPagar::contratoDoFornecedor(campo("ID_CONTRATO").Value(), campo("CODIGO_FORNECEDOR").Value()))
        return;
    talix::ui::MessageDlg(tr("Este contrato não pertence a este fornecedor !"), MsgDlgType::Warning, MsgDlgBtn::OK);
    ui->DBEdit18->setFocus();
    throw talix::Abort();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit()
{
    // Proposes the original due date as the current one, but only where the user can reach that
    // edit and only while it is empty, so an agreed date is not overwritten.
    if (editando() && ui->DBDateEdit3->isEnabled() && ui->DBDateEdit3->isVisible() && campo("DATA_VENCIMENTO").IsNull())
        campo("DATA_VENCIMENTO").SetValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit()
{
    if (campo("DATA_VENCIMENTO").IsNull()) {
        talix::ui::MessageDlg(tr("Atenção! Informe a data de vencimento! "), MsgDlgType::Information, MsgDlgBtn::OK);
        ui->DBDateEdit3->setFocus();
        throw talix::Abort();
    }
    // The discount limit is tested against the new due date first: if it is cleared, the net value
    // that follows is computed without that discount.
    verificaDataDesconto();
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::verificaDataDesconto()
{
    const QDate desconto = dia(campo("DATA_DESCONTO"));
    // No discount date or no due date means nothing to compare. The due date itself is still
    // accepted as a limit; the day after is not.
    if (!desconto.isValid() || campo("DATA_VENCIMENTO").IsNull() || desconto <= dia(campo("DATA_VENCIMENTO")))
        return;
    talix::ui::MessageDlg(tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                          MsgDlgType::Information, MsgDlgBtn::OK);
    if (!editando())
        m_titulo.Edit();
    // The date is cleared without stopping the caller, which goes on to compute the net value with
    // no dated discount.
    campo("DATA_DESCONTO").Clear();
    ui->DBDateEdit4->setFocus();
}

void TF_Titulo_Pagar_Detalhe::DescontoExit()
{
    if (!editando())
        return;
    if (campo("DESCONTO").AsFloat() != 0) {
        habilita(*ui->DBDateEdit4, true);
        habilita(*ui->DBComboBox1, true);
        // A fixed or percentage discount and a daily one exclude each other; DBEdit16Exit does the
        // same in the opposite direction.
        if (campo("DESCONTO_DIARIO").AsFloat() != 0)
            campo("DESCONTO_DIARIO").SetAsFloat(0);
        (sender() == ui->DBComboBox1 ? static_cast<QWidget *>(ui->DBDateEdit4) : ui->DBComboBox1)->setFocus();
    } else {
        // Without a discount its limit date has no meaning, so it is cleared, and the date and
        // type are closed until an amount is typed.
        campo("DATA_DESCONTO").Clear();
        habilita(*ui->DBDateEdit4, false, talix::ui::menuColor());
        habilita(*ui->DBComboBox1, false, talix::ui::menuColor());
        ui->DBEdit16->setFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit()
{
    if (!editando())
        return;
    // A daily discount replaces the dated one: the amount and its limit date are both removed, or
    // the net value would take both off.
    if (campo("DESCONTO_DIARIO").AsFloat() > 0) {
        if (campo("DESCONTO").AsFloat() > 0)
            campo("DESCONTO").SetAsFloat(0);
        campo("DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit()
{
    if (!editando())
        return;
    // Turns the percentage into an amount: 2 on a value of 1500 gives 30. With 0 the amount typed
    // directly in MULTA is kept.
    if (campo("JUROS_MULTA").AsFloat() > 0)
        campo("MULTA").SetAsFloat(campo("JUROS_MULTA").AsFloat() * campo("VALOR").AsFloat() / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit()
{
    if (!editando())
        return;
    // The percentage is per day of delay: 0.1 on a value of 1500 gives 1.50 a day.
    if (campo("JUROS_MORA").AsFloat() > 0)
        campo("MORA_DIARIA").SetAsFloat(campo("JUROS_MORA").AsFloat() * campo("VALOR").AsFloat() / 100);
    // Daily interest and a fixed interest amount exclude each other, and the one just entered here
    // wins. DBEdit12Exit is the counterpart.
    if (campo("MORA_DIARIA").AsFloat() != 0 && campo("VALOR_JUROS").AsFloat() != 0)
        campo("VALOR_JUROS").SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit()
{
    if (!editando())
        return;
    if (campo("VALOR_JUROS").AsFloat() != 0) {
        if (campo("MORA_DIARIA").AsFloat() != 0)
            campo("MORA_DIARIA").SetAsFloat(0);
        // The percentage goes too; otherwise the next change of the value would run dbMoraPercExit
        // and bring the daily interest back.
        if (campo("JUROS_MORA").AsFloat() != 0)
            campo("JUROS_MORA").SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit()
{
    if (!editando())
        return;
    // The shares are generated first and the penalty amounts then recomputed, since both
    // percentages are taken on the new value.
    GeraCustoTituloPagar();
    dbMultaPercExit();
    dbMoraPercExit();
    // The amounts below are filled in for a title not yet stored; an existing one leaves here with
    // only its shares and penalties updated.
    if (m_titulo.State() != DataSetState::Insert)
        return;
    // HOJE is bound to the issue date, so the rate and COTACAO_HOJE are those of that day; today's
    // rate is read separately below. For origin T the exchange value already in the row is kept.
    auto cotacao = ConsultaTemporaria({u"SELECT DECODE(:ORIGEM, 'T', :VALOR, TALIX_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,"_s,
                             u"       TALIX_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE"_s, u"  FROM DUAL"_s},
                            {{"ORIGEM", ui->RG_Origem->Value()},
                             {"VALOR", campo("VALOR_CAMBIO").Value()},
                             {"CODIGO_INDICE", campo("CODIGO_INDICE").Value()},
                             {"HOJE", campo("DATA_EMISSAO").Value()}});
    auto taxa = ConsultaTemporaria({u"SELECT TALIX_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE)) FROM DUAL"_s},
                         {{"CODIGO_INDICE", campo("CODIGO_INDICE").Value()}});
    // A currency with no rate today counts as 1, which leaves the amounts unconverted.
    const double r = taxa->Fields(0)->IsNull() ? 1 : taxa->Fields(0)->AsFloat();
    const double valor = campo("VALOR").AsFloat();
    // Worked out for a value of 100 and a rate of 5: with an index other than 1, VALOR_TOTAL is
    // 100 and VALOR_TITULO 500; with index 1 the two change places. VALOR_ATUALIZADO is 500 in
    // both cases.
    if (campo("CODIGO_INDICE").AsFloat() != 1) {
        campo("VALOR_TOTAL").SetAsFloat(valor);
        campo("VALOR_TITULO").SetAsFloat(valor * r);
    } else {
        campo("VALOR_TOTAL").SetAsFloat(valor * r);
        campo("VALOR_TITULO").SetAsFloat(valor);
    }
    campo("VALOR_ATUALIZADO").SetAsFloat(valor * r);
    campo("VALOR_ABERTO").SetAsFloat(valor);
    campo("VALOR_CAMBIO").SetValue(cotacao->FieldByName(u"VALOR_CAMBIO"_s)->Value());
    campo("COTACAO_HOJE").SetValue(cotacao->FieldByName(u"COTACAO_HOJE"_s)->Value());
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit()
{
    // No favoured party chosen: the account data stays as it is and nothing is said.
    if (campo("CODIGO_FAVORECIDO").AsFloat() <= 0)
        return;
    // Looks for an account registered under the title's supplier (F2) whose holder is the favoured
    // party (F). If there are several, the first row returned is used.
    auto q = ConsultaTemporaria({u"SELECT   F.ID_ENTIDADE,               F.RAZAO_SOCIAL,              F.CGC,                       F.TIPO_PESSOA,"
                       u"               CCE.CODIGO_BANCO,              CCE.AGENCIA ,           CCE.DIGITO_AGENCIA ,"
                       u"            CCE.CONTA , CCE.DIGITO_CONTA , B.NOME NOME_BANCO,  CCE.TIPO_PESSOA_FAVORECIDO "_s,
                       u"  FROM TALIX_FIN.CONTA_CORRENTE_ENTIDADE CCE, TALIX_MAT.FORNECEDOR F, TALIX_MAT.FORNECEDOR F2,"
                       u" TALIX_FIN.BANCO B"_s,
                       u" WHERE F.CODIGO_FORNECEDOR = :favorecido AND CCE.CODIGO_BANCO = B.CODIGO_BANCO"_s,
                       u"   AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE"_s,
                       u"   AND F2.CODIGO_FORNECEDOR = :fornecedor"_s},
                      {{"favorecido", campo("CODIGO_FAVORECIDO").Value()}, {"fornecedor", campo("CODIGO_FORNECEDOR").Value()}});
    // Both outcomes below write to the row, the failure by clearing it, so it has to be in edit
    // before they part.
    if (!editando())
        m_titulo.Edit();
    if (q->IsEmpty()) {
        for (const char *nome : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            campo(nome).Clear();
        talix::ui::MessageDlg(tr("Favorecido inválido, ou não ativo no Sistema!"), MsgDlgType::Warning, MsgDlgBtn::OK);
        throw talix::Abort();
    }
    const auto valor = [&q](const char *nome) { return q->FieldByName(QLatin1StringView(nome))->AsString(); };
    campo("RAZAO_FAVORECIDO").SetAsString(valor("RAZAO_SOCIAL"));
    campo("CGC_FAVORECIDO").SetAsString(valor("CGC"));
    // These three fields are texts for display, such as code and name joined by a hyphen; the
    // fields ending in CCE further down keep the parts separately.
    campo("BANCO_FAV").SetAsString(valor("CODIGO_BANCO") + u'-' + valor("NOME_BANCO"));
    campo("CODIGO_AGENCIA_FAV").SetAsString(valor("AGENCIA") + u'-' + valor("DIGITO_AGENCIA"));
    campo("CONTA_CORRENTE_FAV").SetAsString(valor("CONTA") + u'-' + valor("DIGITO_CONTA"));
    campo("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(q->FieldByName(u"CODIGO_BANCO"_s)->Value());
    campo("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(valor("TIPO_PESSOA_FAVORECIDO"));
    campo("CONTA_FAVORECIDO_CCE").SetAsString(valor("CONTA"));
    campo("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(valor("DIGITO_CONTA"));
    campo("AGENCIA_FAVORECIDO_CCE").SetAsString(valor("AGENCIA"));
    campo("DIGITO_AGENCIA_CCE").SetAsString(valor("DIGITO_AGENCIA"));
    // The mask depends on the person type stored a few lines above, so it is set last.
    mascaraFavorecido();
}

void TF_Titulo_Pagar_Detalhe::mascaraFavorecido()
{
    const QString tipo = campo("TIPO_PESSOA_FAVORECIDO_CCE").AsString();
    // Any type other than J, an empty one included, is labelled as a natural person.
    ui->lblCNPJ->setText(tipo == u"J"_s ? tr("CNPJ") : tr("CPF"));
    // DECODE gives null for a type other than J or F, which leads to an empty mask and therefore
    // free input.
    auto q = ConsultaTemporaria({u"SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA"_s,
                       u"  FROM TALIX.CONFIG_TALIX C"_s},
                      {{"TIPO_ENTIDADE", tipo}});
    // The suite's masks: '0' a digit, the literals shown; ";0;_" says literals are not stored.
    QString mascara = q->IsEmpty() ? QString() : q->Fields(0)->AsString().section(u';', 0, 0);
    // In a Qt input mask "0" is an optional digit and "9" a required one. A stored
    // "000.000.000-00;0;_" is cut at the first semicolon and becomes "999.999.999-99".
    mascara.replace(u'0', u'9');
    ui->DBEditCgcFavorecido->setInputMask(mascara);
}

// ---- lookups ------------------------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::recebe(const QString &nome, const QVariant &valor)
{
    if (valor.isNull())
        return false;  // the search was cancelled
    // The row is put in edit here, which also lets the exit handler that callers run next do its
    // work, as that handler ignores a title only being viewed.
    if (!editando())
        m_titulo.Edit();
    m_titulo.FieldByName(nome)->SetValue(valor);
    return true;
}

namespace {

// A pick list of generation 1 over the caller's SELECT; null when cancelled.
QVariant pesquisa1(const QString &sql, int resultado, bool palavra)
{
    // The dialog is shared by the whole session, so its query, result column and search mode are
    // set again on each use, and the query is closed before its text changes.
    TF_PesquisaGlobal &dialogo = *modulo::F_PesquisaGlobal;
    dialogo.Query->Close();
    dialogo.Query->SQL().SetText(sql);
    // The column is counted from 1: for banks the name is the first column and the code returned
    // is the second.
    dialogo.ResultField = resultado;
    dialogo.WordSearch = palavra;
    return dialogo.Open();
}

} // namespace

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(talix::ui::DBEdit &edit, const std::function<void()> &saida)
{
    // The focus moves to the edit first, so the exit of the field being left runs before the
    // search opens.
    edit.setFocus();
    if (!modulo::F_PesquisaGlobal5)
        return;
    const QVariant empresa = modulo::F_PesquisaGlobal5->Open(
        u"select codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from talix_fis.empresa"
        u" where codigo_empresa in (select codigo_empresa from talix.empresas_permitidas)"_s,
        1, 2, 1, pgWordSearch);
    // The target field comes from the edit itself, which lets one method serve both the company
    // and the collection company.
    if (recebe(edit.DataField(), empresa))
        saida();
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick()
{
    ui->DBEdit15->setFocus();
    if (!modulo::F_PesquisaGlobal)
        return;
    // The user goes in as a parameter: the search dialog binds the statement's parameters.
    modulo::F_PesquisaGlobal->Query->Close();
    // The lambda runs at once. It does by hand what pesquisa1 does, because the parameter has to
    // be bound between setting the text and opening the dialog.
    const QVariant especie = [&] {
        TF_PesquisaGlobal &dialogo = *modulo::F_PesquisaGlobal;
        dialogo.Query->SQL().SetText(
            u"SELECT E.descricao \"Descrição\", E.Codigo_especie \"Código\" FROM TALIX_FIN.ESPECIE_TITULO E"
            u" WHERE E.sequencial_especie_titulo IN (SELECT id_especie_titulo FROM talix_fin.especie_titulo_usuario"
            u" WHERE usuario = :usuario) ORDER BY E.descricao"_s);
        dialogo.Query->ParamByName(u"usuario"_s)->SetAsString(RetornaUsuario().trimmed().toUpper());
        dialogo.ResultField = 2;
        dialogo.WordSearch = false;
        return dialogo.Open();
    }();
    // A chosen code goes through the same exit as a typed one, so it is validated and gets its
    // description.
    if (recebe(u"CODIGO_ESPECIE"_s, especie))
        DBEdit15Exit();
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick()
{
    ui->DBEdit2->setFocus();
    if (!modulo::F_PesquisaGlobal5)
        return;
    // Offers active suppliers whose entity is also in the entity view; blocked ones are caught
    // afterwards by DBEdit2Exit.
    const QVariant fornecedor = modulo::F_PesquisaGlobal5->Open(
        u"select F.razao_social \"Nome\", F.codigo_fornecedor \"Código\", F.cgc \"CNPJ\", F.nome_fantasia \"Nome Fantasia\""
        u" from talix_mat.fornecedor F where F.situacao = 'A'"
        u" and F.id_entidade in (select id_entidade from talix_ven.v_entidade)"_s,
        2, 1, 1, pgWordSearch);
    if (recebe(u"CODIGO_FORNECEDOR"_s, fornecedor))
        DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick()
{
    ui->DBEdit10->setFocus();
    if (!modulo::F_PesquisaGlobal)
        return;
    // This statement filters by the WordSearch parameter, hence the true flag; the search for
    // currencies has no such parameter and passes false.
    const QVariant banco = pesquisa1(u"SELECT Nome \"Banco\", Codigo_Banco \"Código\" FROM TALIX_FIN.Banco"
                                     u" WHERE upper(Nome) LIKE :WordSearch"_s,
                                     2, true);
    if (recebe(u"CODIGO_BANCO"_s, banco))
        DBEdit10Exit();
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick()
{
    ui->DBEdit4->setFocus();
    if (!modulo::F_PesquisaGlobal)
        return;
    const QVariant indice = pesquisa1(u"SELECT descricao \"Descricao\", codigo_indice \"Código\" FROM TALIX_FIN.Indice"_s, 2, false);
    if (recebe(u"CODIGO_INDICE"_s, indice))
        DBEdit4Exit();
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick()
{
    ui->edtFavorecido->setFocus();
    // Asked before the search, because the accounts listed are those registered under the
    // supplier.
    if (campo("CODIGO_FORNECEDOR").IsNull())
        throw talix::Error(tr("Informe o Fornecedor!"));
    if (!modulo::F_PesquisaGlobal5)
        return;
    // The supplier's code is a number the row holds, written into the statement as one.
    const QString fornecedor = QString::number(campo("CODIGO_FORNECEDOR").AsInteger());
    const QVariant favorecido = modulo::F_PesquisaGlobal5->Open(
        u"select F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\","
        u" CCE.conta || '-' || CCE.digito_conta \"Conta\", CCE.agencia || '-' || CCE.digito_agencia \"Agência\","
        u" CCE.cnpj_cpf_favorecido \"CNPJ\""
        u" from talix_fin.conta_corrente_entidade CCE, talix_mat.fornecedor F, talix_mat.fornecedor F2"
        u" where CCE.id_entidade_favorecido = F.id_entidade and CCE.id_entidade = F2.id_entidade"
        u" and F2.codigo_fornecedor = "_s + fornecedor,
        1, 2, 1, pgWordSearch);
    if (recebe(u"CODIGO_FAVORECIDO"_s, favorecido))
        edtFavorecidoExit();
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick()
{
    ui->DBEdit18->setFocus();
    if (!modulo::F_PesquisaGlobal5)
        return;
    // The supplier's code is a number the row holds, written into the statement as one.
    const QString fornecedor = QString::number(campo("CODIGO_FORNECEDOR").AsInteger());
    const QVariant contrato = modulo::F_PesquisaGlobal5->Open(
        u"select C.codigo_empresa \"Empresa\", C.id_contrato \"Contrato\", F.razao_social \"Fornecedor\","
        u" C.data \"Data\", C.data_vencimento \"Vencimento\", C.valor \"Valor\""
        u" from talix_fin.contrato C join talix_fin.tipo_contrato T on C.id_tipo_contrato = T.id_tipo_contrato"
        u" left join talix_mat.fornecedor F on C.codigo_fornecedor = F.codigo_fornecedor"
        u" where T.tipo in ('FO', 'DP', 'CG') and C.codigo_fornecedor = "_s + fornecedor,
        2, 3, 1, pgWordSearch, u"Contrato"_s);
    // No exit is run here: DBEdit18Exit checks that the contract is the supplier's when the focus
    // leaves the edit, and the list is already restricted to that supplier.
    recebe(u"ID_CONTRATO"_s, contrato);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick()
{
    ui->dbdtDocumento->setFocus();
    if (!modulo::F_PesquisaGlobal5)
        return;
    // The enrolments offered are those of courses of the title's company; the code is turned into
    // an integer before it enters the statement.
    const QString empresa = QString::number(campo("CODIGO_EMPRESA").AsInteger());
    const QVariant matricula = modulo::F_PesquisaGlobal5->Open(
        u"select M.id_matricula \"Matricula\", to_char(M.data_matricula, 'YYYY') \"Ano\","
        u" M.id_pessoa_aluno \"Código\", P.nome \"Aluno\", M.situacao \"Situação\""
        u" from talix_acad.matricula M join talix_acad.serie S on M.id_serie = S.id_serie"
        u" join talix_acad.curso C on S.id_curso = C.id_curso"
        u" left join talix_ven.entidade P on M.id_pessoa_aluno = P.id_entidade"
        u" where C.codigo_empresa = "_s + empresa,
        1, 4, 1, pgWordSearch);
    recebe(u"DOCUMENTO"_s, matricula);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit()
{
    // Choosing origin T leads straight to the contract, but only when RG_OrigemChange left that
    // edit visible.
    if (ui->RG_Origem->Value() == u"T"_s && m_titulo.Active() && campo("CONTRATO_CAMBIO").AsFloat() == 0
        && ui->DBEdit18->isVisible())
        ui->DBEdit18->setFocus();
}

// ---- derived values ------------------------------------------------------------------------------

double TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoTitulo(const ValoresTitulo &t, const QDate &hoje)
{
    // A settled title owes nothing, whatever its amounts say.
    if (t.liquidado)
        return 0;
    // 1000 with a rebate of 100 starts from 900. Fine and daily interest are fixed amounts by now,
    // so the rebate does not alter them.
    const double base = t.abatimento > 0 ? t.valor - t.abatimento : t.valor;
    // On a Monday a title due on the weekend is not late yet.
    QDate d = t.vencimentoOriginal;
    // Due on Saturday and paid on Monday counts as 0 days late. On Tuesday the shift no longer
    // applies, so the same title counts 3 days from Saturday.
    if (d.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        if (d.dayOfWeek() == Qt::Saturday)
            d = d.addDays(2);
        else if (d.dayOfWeek() == Qt::Sunday)
            d = d.addDays(1);
    }
    // Without an original due date the title counts as late: the fine applies, but the daily
    // interest has no days to multiply.
    const bool atrasado = !d.isValid() || hoje > d;
    const double multa = atrasado && t.multa > 0 ? t.multa : 0;
    const double mora = atrasado && t.moraDiaria > 0 ? (d.isValid() ? d.daysTo(hoje) : 0) * t.moraDiaria : 0;
    // Fixed interest is charged whether the title is late or not.
    const double juros = t.valorJuros > 0 ? t.valorJuros : 0;
    // The limit day itself still earns the discount. A percentage is taken on the full value, not
    // on the value after the rebate: 5 percent of 1000 is 50.
    double desconto = 0;
    if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > 0)
        desconto = t.descontoPercentual ? t.desconto / 100 * t.valor : t.desconto;
    // Rewards each day paid early: 1 a day, ten days before the original due date, gives 10.
    const double diario = t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > 0
        ? t.descontoDiario * hoje.daysTo(t.vencimentoOriginal)
        : 0;
    const double u = base + multa + mora + juros;
    // Without a rebate both discounts count: 1000 - 50 - 10 = 940. With a rebate only one does,
    // the dated one if its amount is set and otherwise the daily one: 900 - 50 = 850.
    const double w = t.abatimento <= 0 ? u - desconto - diario : t.desconto <= 0 ? u - diario : u - desconto;
    // The bank slip fee is added last and is untouched by discounts. Base 900, fine 20, five days
    // at 2 and a fee of 3 give 933.
    return t.taxaBoleto + w;
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    // The database computes this from the stored row, so edits not yet saved do not count in it.
    // VALOR_LIQUIDO below is computed from the values on the screen.
    auto atualizado = ConsultaTemporaria({u"select /* PRG #4044 */ TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE) )  valor_atualizado"_s,
                                u"  from talix_fin.titulo_pagar T where T.sequencial_titulo_pagar = :sequencial"_s},
                               {{"sequencial", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (!editando())
        return;
    // A new title has no stored row, so its updated value becomes null.
    campo("VALOR_ATUALIZADO").SetValue(atualizado->IsEmpty() ? QVariant() : atualizado->Fields(0)->Value());
    campo("VALOR_LIQUIDO").SetAsFloat(CalculaValorLiquidoTitulo(valoresDoTitulo(), talix::db::naiveNow().date()));
}

ValoresTitulo TF_Titulo_Pagar_Detalhe::valoresDoTitulo() const
{
    ValoresTitulo t;
    // A settlement date is what marks the title as settled; the amount paid is not looked at.
    t.liquidado = !campo("DATA_BAIXA").IsNull();
    t.valor = campo("VALOR").AsFloat();
    t.abatimento = campo("ABATIMENTO").AsFloat();
    t.multa = campo("MULTA").AsFloat();
    t.moraDiaria = campo("MORA_DIARIA").AsFloat();
    t.valorJuros = campo("VALOR_JUROS").AsFloat();
    t.desconto = campo("DESCONTO").AsFloat();
    t.descontoDiario = campo("DESCONTO_DIARIO").AsFloat();
    t.taxaBoleto = campo("TAXA_BOLETO").AsFloat();
    // Exactly "%" means a percentage; any other text, an empty one included, makes the discount an
    // amount.
    t.descontoPercentual = campo("DESC_TIPO_DESCONTO").AsString() == u"%"_s;
    // Delay and early payment are measured from the original due date, not from the one agreed
    // later.
    t.vencimentoOriginal = dia(campo("DATA_VENCIMENTO_ORIGINAL"));
    t.dataDesconto = dia(campo("DATA_DESCONTO"));
    return t;
}

void TF_Titulo_Pagar_Detalhe::atualizaValorCarteira(const AbaModalidade::Cobertura &c)
{
    // What no modality covers yet stays in the portfolio; a settled title keeps what it had,
    // and one shown only to be seen is not written.
    if (editando() && campo("DATA_BAIXA").IsNull() && (!c.temModalidades || c.livre > 0)) {
        // With modalities the open amount they report is used, without them the free amount, and
        // never less than zero.
        campo("VALOR_CARTEIRA").SetAsFloat(std::max(0.0, c.temModalidades ? c.aberto : c.livre));
        Calcula_Valor_Liquido();
        // A stored title is saved right away. A new one is left for the user to save, since it may
        // still lack mandatory fields.
        if (m_titulo.State() == DataSetState::Edit) {
            // A save refused here is said and the window still opens, the title in edit as it was.
            talix::ui::guard(this, [this] { Grava(); });
            // A successful save may leave the row in browse; it goes back to edit so the user can
            // carry on typing.
            if (m_titulo.State() == DataSetState::Browse)
                m_titulo.Edit();
        }
    }
    // The favoured party is chosen before the title is split into modalities.
    ui->edtFavorecido->setEnabled(!c.temModalidades);
    ui->btnFavorecido->setEnabled(!c.temModalidades);
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    // What was typed into the focused edit counts.
    ExecutaOnExit();
    // Tested after the pending exit has run, so a number or kind just typed is seen here, and one
    // the exit refused never gets this far.
    if (campo("NUMERO_TITULO").AsString().isEmpty()) {
        talix::ui::MessageDlg(tr("Numero do Titulo Precisa Ser Preenchido !"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw talix::Abort();
    }
    if (campo("CODIGO_ESPECIE").AsString().isEmpty()) {
        talix::ui::MessageDlg(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                              MsgDlgType::Error, MsgDlgBtn::OK);
        throw talix::Abort();
    }
    if (m_titulo.State() == talix::db::DataSetState::Browse)
        m_titulo.Edit();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    // The current title is finished first: its shares are generated and then compared with its
    // value, before the base class moves on to a new row.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (m_titulo.State() == DataSetState::Browse)
        m_titulo.Edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled() && ui->RG_Origem->isEnabled())
        ui->RG_Origem->setFocus();
    // The company may be read-only and grey from an earlier save, so for the new title each of
    // these properties is undone.
    ui->DBEdit20->setEnabled(true);
    ui->DBEdit20->SetReadOnly(false);
    talix::ui::SetColor(*ui->DBEdit20, talix::ui::windowColor());
    ui->b_Empresa->setEnabled(true);
    for (QWidget *w : QList<QWidget *>{ui->AdrockDBCalcEdit4, ui->DBDateEdit4, ui->DBMemo1, ui->DBMemo2})
        w->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::Gravar(talix::db::Query &dataSet)
{
    // Post, apply and commit must follow this order. On success the row returns to edit, so the
    // caller can keep writing to it.
    try {
        dataSet.Post();
        dataSet.ApplyUpdates();
        dataSet.CommitUpdates();
        dataSet.Edit();
    } catch (...) {
        // If the post went through but the write to the database failed, the row is in browse; it
        // returns to edit with the typed values before the error goes on.
        if (dataSet.State() == DataSetState::Browse)
            dataSet.Edit();
        throw;
    }
}

bool TF_Titulo_Pagar_Detalhe::FormClose()
{
    if (AtivaOuDesativa) {
        // Shares that do not match the value are refused here, before the list is restarted or any
        // edit is dropped.
        Verifica_Rateio();
        if (gerou_parcela && m_lista.reinicia) {
            // Cleared before the call, so closing again does not restart the list a second time.
            gerou_parcela = false;
            m_lista.reinicia();
        }
    }
    // A title that may not be changed is not held back by its term, since the user could not
    // correct it.
    if (const std::optional<double> minimo = AtivaOuDesativa ? prazoAbaixoDoMinimo() : std::nullopt) {
        talix::ui::MessageDlg(tr("O prazo de vencimento deve ser maior que %1 dias!").arg(*minimo),
                              MsgDlgType::Information, MsgDlgBtn::OK);
        // Returning false keeps the window open; the page with the dates is brought forward first,
        // so that the edit can take the focus.
        ui->PageControl1->setCurrentWidget(ui->TabSheet1);
        (ui->DBDateEdit2->isEnabled() ? ui->DBDateEdit2 : ui->DBDateEdit3)->setFocus();
        return false;
    }
    // The window is shown again for other titles, and several passes of FormShow only disable, so
    // the controls must be open when it starts.
    reabilitaCampos();
    if (editando())
        m_titulo.Cancel();
    return true;
}

std::optional<double> TF_Titulo_Pagar_Detalhe::prazoAbaixoDoMinimo()
{
    // Held open only where the due date can be corrected: a title whose dates are fixed would never close.
    if (!ui->DBDateEdit2->isEnabled() && !ui->DBDateEdit3->isEnabled())
        return std::nullopt;
    // Brings the title's term in days and the minimum in force; the minimum may be replaced below.
    RegistroTituloPagar::PrazoVencimento prazo = RegistroTituloPagar::prazoVencimento(m_titulo, u"4044"_s);
    if (m_titulo.UpdatesPending()) {
        // Unwritten changes: the budget items of its shares set the minimum, when they have one.
        auto doEmpenho = ConsultaTemporaria(
            {u"select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento from talix_fin.custo_titulo_pagar c, talix_fin.parametros_empenho e, talix_fin.parametros p, talix_fin.titulo_pagar t "_s,
             u" where t.sequencial_titulo_pagar = :sequencial "_s, u"   and c.sequencial_titulo_pagar = t.sequencial_titulo_pagar "_s,
             u"   and p.codigo_empresa = t.codigo_empresa "_s, u"   and p.id_parametro = e.id_parametro "_s,
             u"   and e.codigo_empenho = c.codigo_empenho "_s},
            {{"sequencial", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
        // The query answers -1 when none of the shares has a budget item with a minimum; 0 or more
        // replaces the general rule, and 0 switches the check off.
        if (const double minimo = doEmpenho->Fields(0)->AsFloat(); minimo >= 0)
            prazo.minimo = minimo;
    }
    // With a minimum of 5, a term of 3 days goes on to the last check, while one of 5 passes. A
    // minimum of 0 or less means there is no rule.
    if (prazo.minimo <= 0 || prazo.dias >= prazo.minimo || RegistroAlterado(&m_titulo))
        return std::nullopt;
    // A title made by a conversion keeps the terms it was converted with.
    auto conversao = ConsultaTemporaria({u"SELECT /*PRG #4044*/ t.*"_s, u"  FROM talix_fin.item_conversao_pagar t"_s,
                                         u" WHERE t.sequencial_titulo_destino = :sequencial_titulo_pagar"_s},
                                        {{"sequencial_titulo_pagar", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    return conversao->IsEmpty() ? std::optional(prazo.minimo) : std::nullopt;
}

void TF_Titulo_Pagar_Detalhe::reabilitaCampos()
{
    // Undoes the locks of FormShow on the header, the main page and the favoured party; buttons
    // and pages outside these areas are set afresh at the next showing.
    for (QWidget *area : QList<QWidget *>{ui->Panel1, ui->TabSheet1, ui->tbFavorecido})
        for (QWidget *w : area->findChildren<QWidget *>())
            if (dynamic_cast<talix::ui::DataControl *>(w) || qobject_cast<QToolButton *>(w))
                w->setEnabled(true);
    ui->RG_Origem->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change()
{
    // Repeated at each page change, because other steps may have enabled origin options in the
    // meantime.
    desabilita_origem_avulso();
    QWidget *pagina = ui->PageControl1->currentWidget();
    if (pagina == ui->tbFavorecido) {
        mascaraFavorecido();
    } else if (pagina == ui->TabSheet2) {
        // Entering the shares page generates them if they are missing or the value has changed, so
        // the user does not see shares of an older value.
        GeraCustoTituloPagar();
    } else if (pagina == ui->TabSheet4) {
        // Read again on each visit, since the amount left to split depends on the net value, which
        // may have changed on another page.
        abaModalidade->abre();
    } else if (pagina == ui->TabSheet3) {
        abaHistoricoPagamento->ExibePainelMoeda(TituloConsultado::daLinha(m_titulo));
        // Nothing open, nothing to convert at today's rate (a title only seen stays as read).
        if (editando() && campo("VALOR_ABERTO").AsFloat() == 0 && campo("COTACAO_HOJE").AsFloat() != 0)
            campo("COTACAO_HOJE").SetAsFloat(0);
    }
}

void TF_Titulo_Pagar_Detalhe::gravaEEdita()
{
    // A save that fails throws, so the tab that asked does not go on. After a successful one the
    // title is in edit again, as the tab expects.
    Grava();
    m_titulo.Edit();
}

void TF_Titulo_Pagar_Detalhe::edita()
{
    // Leaves a title being inserted in that state; calling Edit only from browse keeps the unsaved
    // row intact.
    if (!editando())
        m_titulo.Edit();
}

bool TF_Titulo_Pagar_Detalhe::valorAlterado() const
{
    // Compares with the value the row had before its pending changes, as text, so an empty value
    // and 0 count as different.
    return campo("VALOR").Value().toString() != campo("VALOR").OldValue().toString();
}

bool TF_Titulo_Pagar_Detalhe::temCusto() const
{
    const talix::db::Query &custos = *abaDistribuicao->Q_Custo_Titulo_Pagar;
    // A query that is not open counts as having no shares.
    return custos.Active() && !custos.IsEmpty();
}

// ---- the distribution of the value ------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    // The value's own exit runs first.
    if (focusWidget() == ui->DBEdit7)
        ui->dbMultaPerc->setFocus();
    // The flag stops a second run set off while this one is saving. A title without an entry note
    // has nothing to derive shares from.
    if (m_gerandoCusto || !m_titulo.Active() || campo("SEQUENCIAL_NOTA_ENTRADA").IsNull())
        return;
    const talix::db::Query &custos = *abaDistribuicao->Q_Custo_Titulo_Pagar;
    // Existing shares are kept while the value is the one last stored, so visiting the page or
    // saving again does not replace them.
    if (custos.Active() && !custos.IsEmpty() && !valorAlterado())
        return;
    const QVariant desde = BuscaConfiguracao(u"Data_Sistema_Custo_NE"_s);
    // Shares are generated only for titles issued on or after the configured start date; without
    // that setting or without an issue date, none are.
    if (desde.isNull() || campo("DATA_EMISSAO").IsNull() || desde.toDateTime().date() > dia(campo("DATA_EMISSAO")))
        return;
    // Restores the flag on each way out, exceptions included; otherwise one failure would block
    // the generation for as long as the window exists.
    const QScopedValueRollback gerando(m_gerandoCusto, true);
    talix::db::Database &base = m_titulo.database();
    // The note's shares follow the title's value: the new value is stored first.
    const auto gera = [&] {
        // Only a stored title being edited has a row to update. The rest of the row is saved by
        // Gravar, which also leaves the title in edit.
        if (m_titulo.State() == DataSetState::Edit) {
            talix::db::Query valor(nullptr);
            valor.SQL().SetLines({u"UPDATE TALIX_FIN.TITULO_PAGAR                             "_s,
                                  u"   SET VALOR                   = :VALOR                   "_s,
                                  u" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR "_s});
            valor.ParamByName(u"VALOR"_s)->SetValue(campo("VALOR").Value());
            valor.ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
            valor.ExecSQL();
            Gravar(m_titulo);
        }
        talix::db::Query bloco(nullptr);
        bloco.SQL().SetLines(
            {u"BEGIN "_s,
             u"  TALIX_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); "_s,
             u"END; "_s});
        bloco.ParamByName(u"SEQUENCIAL_NOTA_ENTRADA"_s)->SetValue(campo("SEQUENCIAL_NOTA_ENTRADA").Value());
        bloco.ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
        // The due date comes from the date edit and not from the field, so what the screen shows
        // is used; an invalid date goes as null.
        bloco.ParamByName(u"DATA_VENCIMENTO"_s)->SetValue(ui->DBDateEdit3->Date().isValid() ? QVariant(ui->DBDateEdit3->Date())
                                                                                            : QVariant());
        bloco.ExecSQL();
    };
    // Inside a save of the title the shares go with it; alone, the value and the shares are one transaction.
    if (base.InTransaction())
        gera();
    else
        talix::db::runInTransaction(base, gera);
    // The procedure wrote the shares in the database, so the tab has to read them again.
    abaDistribuicao->abre();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    // A title that cannot be changed, or one with no value, is not checked, since the user would
    // have nothing to correct.
    if (!AtivaOuDesativa || !m_titulo.Active() || campo("VALOR").AsFloat() == 0)
        return;
    // The total is enforced only for kinds of title that make the cost distribution mandatory.
    if (BuscaCampo(u"TALIX_FIN.ESPECIE_TITULO"_s, u"obrigatorio_rateio_custo_pagar"_s, u"Codigo_Especie"_s, QString(),
                   campo("CODIGO_ESPECIE").Value())
            .toInt()
        != 1)
        return;
    // Both sides are rounded to two decimals and compared as text, so 0.1 + 0.2 matches 0.3
    // although the binary values differ.
    const QString valor = talix::text::formatFloat(u"##,###,###,##0.00"_s, campo("VALOR").AsFloat());
    auto soma = ConsultaTemporaria({u"SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM TALIX_FIN.CUSTO_TITULO_PAGAR "_s,
                                    u" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo "_s},
                                   {{"sequencial_titulo", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    const QString total = talix::text::formatFloat(u"##,###,###,##0.00"_s, soma->Fields(0)->AsFloat());
    if (total == valor)
        return;
    // The title is put in edit before the refusal, so the user can correct the value or the shares
    // at once.
    if (!editando())
        m_titulo.Edit();
    talix::ui::Refuse(tr("O total do rateio custo ( %1 ) não confere com o \r\nvalor do título ( %2 ) !").arg(total, valor),
                      MsgDlgType::Error);
}

// ---- installments -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick()
{
    if (ui->DBEdit7->text().trimmed().isEmpty())
        talix::ui::Refuse(tr("Valor deve ser digitado !"), MsgDlgType::Error, ui->DBEdit4);
    GeraCustoTituloPagar();
    // The installments copy the title as it is stored.
    const auto grava = [this] {
        // Called here and again by the installment window, so it tests each time: a settled,
        // locked or merely viewed title is not saved.
        if (AtivaOuDesativa && campo("DATA_BAIXA").IsNull() && editando())
            Grava();
    };
    grava();
    const auto diaDe = [this](const char *nome) { return dia(campo(nome)); };
    TF_GerarParcelasContasPagar &janela = *F_GerarParcelasContasPagar;
    // The window gets a copy of the title's data, taken after the save above, and the two
    // callbacks it needs to check and store this title.
    janela.Prepara({.sequencial = campo("SEQUENCIAL_TITULO_PAGAR").Value(),
                    .valor = campo("VALOR").AsFloat(),
                    .vencimentoOriginal = diaDe("DATA_VENCIMENTO_ORIGINAL"),
                    .emissao = diaDe("DATA_EMISSAO"),
                    .empresaLocal = campo("CODIGO_EMPRESA_LOCAL").Value(),
                    .nomeEmpresaLocal = ui->DBText16->text()},
                   {.verificaRateio = [this] { Verifica_Rateio(); }, .grava = grava});
    talix::ui::showModal(janela);

    // The detail goes on with the last installment written, or with the title itself.
    const QVariant chave = janela.v_new_sequencial != 0 ? QVariant(janela.v_new_sequencial)
                                                        : campo("SEQUENCIAL_TITULO_PAGAR").Value();
    // The list owns the choice of the current row, so it is asked to move there; what follows then
    // works on the title it shows.
    if (m_lista.mostraTitulo)
        m_lista.mostraTitulo(chave);
    abaDistribuicao->abre();
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    if (ui->DBDateEdit2->isEnabled())
        ui->DBDateEdit2->setFocus();
    // Remembered until closing, when FormClose has the list read its rows again.
    gerou_parcela = true;
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo()
{
    // The guard runs on each way out, also when the title is not found, and after the row has been
    // refreshed. The shares are thus read for the new state and the header ends up closed.
    const auto fechaCabecalho = qScopeGuard([this] {
        abaDistribuicao->abre();
        for (QWidget *w : QList<QWidget *>{ui->RG_Origem, ui->DBEdit20, ui->b_Empresa, ui->DBEdit15, ui->B_Especie,
                                           ui->DBEdit1, ui->DBDateEdit2, ui->DBDateEdit3, ui->DBEdit4, ui->b_indice,
                                           ui->DBEdit7, ui->DBEdit2, ui->b_Fornecedor})
            w->setEnabled(false);
        ui->Label32->setVisible(false);
        ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet6), false);
    });
    // Brings the computed columns of the list besides the table's own, so those fields are renewed
    // too. The net and the updated value both come from the same function.
    auto armazenado = ConsultaTemporaria(
        {u" SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE,"_s,
         u"        DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,"_s,
         u"        TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_LIQUIDO,"_s,
         u"        TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ATUALIZADO"_s,
         u"   FROM TALIX_FIN.TITULO_PAGAR T"_s,
         u"   LEFT JOIN TALIX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"_s,
         u"  WHERE T.sequencial_titulo_pagar = :sequencial_titulo_pagar"_s},
        {{"sequencial_titulo_pagar", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (armazenado->IsEmpty())
        return;
    // The row on the screen becomes the stored one; nothing of it is written back.
    m_titulo.RefreshRecord([&armazenado](const talix::db::Field &f) -> std::optional<QVariant> {
        // A field the SELECT does not bring answers nullopt and not null, which keeps "not read"
        // apart from "empty in the database".
        if (const talix::db::Field *lido = armazenado->FindField(f.FieldName()))
            return lido->Value();
        return std::nullopt;
    });
}

void TF_Titulo_Pagar_Detalhe::ReabreTotal()
{
    abaNotaEntrada->abre(TituloConsultado::daLinha(m_titulo));
}

// ---- the read-only tabs --------------------------------------------------------------------------

QList<AbaTitulo *> TF_Titulo_Pagar_Detalhe::abas() const
{
    // The tabs that only show data and share one interface. The constructor places them and
    // abreAbas opens them through this list; the editing tabs have their own abre and are handled
    // apart.
    return {abaHistoricoPagamento, abaNotaEntrada, abaCancelamentoPagFor, abaConversao, abaTitulosAdiantamento,
            abaCancelamentoBaixa};
}

void TF_Titulo_Pagar_Detalhe::abreAbas()
{
    // One snapshot of the row is taken and given to each tab, so they all describe the same title
    // even if the row changes while they load.
    const TituloConsultado titulo = TituloConsultado::daLinha(m_titulo);
    for (AbaTitulo *aba : abas())
        aba->abre(titulo);
    abaModalidade->abre();
    abaDistribuicao->abre();
    abaOcorrencias->abre();
    abaAnexos->abre();
    const std::pair<QWidget *, AbaTitulo *> porLinhas[] = {{ui->TabSheet7, abaCancelamentoPagFor},
                                                           {ui->tbs_Conversao, abaConversao},
                                                           {ui->tabTitulosAdiantamento, abaTitulosAdiantamento}};
    // Has to follow the loading above, since these pages are shown only when their tab found rows.
    for (const auto &[pagina, aba] : porLinhas)
        ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(pagina), aba->temLinhas());
}
