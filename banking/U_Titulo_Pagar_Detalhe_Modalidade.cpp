/*
 * Edits how a payable title is paid: the paying bank, the form of payment and the data that form
 * needs. The bank selects one PaginaBanco and the other tabs are hidden; the form's code then
 * selects the sheet inside that page. The pages share one row, MainTable, reached by column name
 * through campo. Barcodes are typed or read by a serial reader, then cut into columns by the
 * configured layout, and a small grid shows the pieces and copies changes back. FormShow depends
 * on its order: choose the page, fill the row, then apply the locks.
 */
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui_PainelBoleto.h"
#include "ui_PainelCodigoGps.h"
#include "ui_PainelContaFornecedor.h"
#include "ui_PainelContasTributos.h"
#include "ui_PainelPix.h"
#include "ui_PainelFilial.h"
#include "ui_PainelFgts.h"
#include "ui_PainelTributo.h"
#include "ui_U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "banking/BancoSql.h"
#include "banking/CodigosGps.h"
#include "banking/EscolhaFormaLancamento.h"
#include "banking/Febraban.h"
#include "banking/LeitorCodBar.h"
#include "banking/PaginaBanco.h"
#include "banking/PesquisaCodigo.h"
#include "banking/U_Banco.h"
#include "module/session/ScreenHelpers.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/serial/PacketReader.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;

namespace {

const QString kAdvertencia = u".:: Advertência ::."_s;

talix::db::Query *consulta(QObject *dono, const char *nome, const QStringList &sql)
{
    return talix::db::namedQuery(dono, QLatin1StringView(nome), sql);
}

// A text as a quoted literal of the grid's statement.
QString literal(const QString &valor)
{
    // Doubling the quotes keeps a value inside its literal: D'AVILA becomes 'D''AVILA'.
    return u"'"_s + QString(valor).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// Null gives an empty text. A float is written with at most two decimals and without trailing
// zeros, so 100 gives 100 and not 100.00; other types use their own text form.
QString textoDoCampo(const talix::db::Field &campo)
{
    if (campo.IsNull())
        return {};
    if (campo.DataType() == talix::db::FieldType::Float)
        return talix::text::formatFloat(u"0.##"_s, campo.AsFloat());
    return campo.AsString();
}

} // namespace

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(talix::db::DataSource &fonte, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Modalidade>()), m_fonte(fonte)
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Modalidade"_s);
    resize(860, 640);
    // The row belongs to the caller's query. A data set of another kind leaves this null, which is
    // why many methods test MainTable before they touch a column.
    MainTable = qobject_cast<talix::db::Query *>(fonte.dataSet());

    // Starts without a statement: MontaGridCamposBoleto writes one for the current title and
    // barcode type.
    Q_Grid = consulta(this, "Q_Grid", {});
    // The grid's rows are built from literals, so there is no table to update. All three update
    // statements are a mere SQL comment, and the typed values reach the modality row through
    // SetaValorCampoBoleto.
    const QStringList soNaLinha{u"-- the grid's values go to the modality row"_s};
    talix::db::CacheUpdates(*Q_Grid, {soNaLinha, soNaLinha, soNaLinha})->setObjectName(u"Upd_Grid"_s);
    DS_Grid = new talix::db::DataSource(this, Q_Grid);
    Q_ParametroPerifericos = consulta(this, "Q_ParametroPerifericos",
                                      {u"SELECT /*PRG #6018 */ * FROM talix_pcp.parametro_balanca"_s,
                                       u" WHERE codigo_empresa = :codigo_empresa"_s, u"   AND estacao        = :estacao"_s});
    Q_EmpresaLocal = consulta(this, "Q_EmpresaLocal",
                              {u"select e.cgc,"_s, u"       e.razao_social,"_s, u"       e.tipo_pessoa"_s,
                               u"  from talix_fis.empresa e"_s, u" where e.codigo_empresa = :codigo_empresa"_s});
    Q_ModalidadePagFor = consulta(this, "Q_ModalidadePagFor",
                                  {u"select d.modalidade_pagamento"_s, u"    ,  d.descricao_modalidade"_s,
                                   u"    ,  d.codigo_banco"_s, u"    ,  d.tipo"_s, u"    ,  d.eviar_observacao"_s,
                                   u"  from talix_fin.v_descricao_modalidade_pagto d"_s,
                                   u" where d.codigo_banco = :codigo_banco"_s, u" order by  d.descricao_modalidade"_s});
    Q_FinalidadeDocPagto = consulta(this, "Q_FinalidadeDocPagto",
                                    {u"select d.finalidade_doc, d.descricao_finalidade_doc, d.codigo_banco"_s,
                                     u"  from talix_fin.v_finalidade_doc_pagto d"_s,
                                     u" where d.codigo_banco = :codigo_banco"_s});
    Q_CompTipoServicoPagto = consulta(this, "Q_CompTipoServicoPagto",
                                      {u"select d.comp_tipo_servico, d.descricao_comp_tipo_servico, d.codigo_banco"_s,
                                       u"  from talix_fin.v_comp_tipo_servico_pagto d"_s,
                                       u" where d.codigo_banco = :codigo_banco"_s});
    Q_FinalidadeTedPagto = consulta(this, "Q_FinalidadeTedPagto",
                                    {u"select d.finalidade_ted, d.descricao_finalidade_ted, d.codigo_banco"_s,
                                     u"  from talix_fin.v_finalidade_ted_pagto d"_s,
                                     u" where d.codigo_banco = :codigo_banco"_s});
    // These four sources are handed to each page below, so they have to exist before the pages are
    // built.
    DS_ModalidadePagFor = new talix::db::DataSource(this, Q_ModalidadePagFor);
    DS_FinalidadeDocPagto = new talix::db::DataSource(this, Q_FinalidadeDocPagto);
    DS_CompTipoServicoPagto = new talix::db::DataSource(this, Q_CompTipoServicoPagto);
    DS_FinalidadeTedPagto = new talix::db::DataSource(this, Q_FinalidadeTedPagto);

    SetupForm(*ui);
    talix::ui::bindDataControls(*ClientArea(), &m_fonte);
    FirstTabField = ui->DBEdit2;
    B_AtualizaCadForn = AddToolButton(u"B_AtualizaCadForn"_s, QString(), QString());
    B_Leitor = AddToolButton(u"B_Leitor"_s, QString(), QString());

    // One page is built inside the tab that bears its name. The form must have a tab with a layout
    // for each entry of paginas(), because the result of findChild is used directly. The tab is
    // the page's parent, which MostraTabBanco relies on to find the tab again.
    for (const auto &p : paginas_banco::paginas()) {
        auto *aba = ui->PageControl1->findChild<QWidget *>(QLatin1StringView(p.nome));
        auto *pagina = new PaginaBanco(
            p, &m_fonte, DS_Grid,
            {DS_ModalidadePagFor, DS_FinalidadeDocPagto, DS_CompTipoServicoPagto, DS_FinalidadeTedPagto}, aba);
        aba->layout()->addWidget(pagina);
        m_paginas.push_back(pagina);
        ligaPagina(*pagina);
    }

    ui->DBEdit2->OnExit = [this](QObject *) { DBEdit2Exit(); };
    talix::ui::connectGuarded(ui->SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    talix::ui::clickOnKey(*ui->DBEdit2, *ui->SpeedButton6);
    talix::ui::connectGuarded(ui->SpeedButton7, &QToolButton::clicked, this, [this] { CadastrarBancos(); });
    // Changing the current tab by code raises this signal too, so the sheet is set up again
    // whenever MostraTabBanco moves to another tab.
    talix::ui::connectGuarded(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { ConfiguraTelaModalidade(); });
    talix::ui::connectGuarded(B_AtualizaCadForn, &QToolButton::clicked, this, [this] { B_AtualizaCadFornClick(); });
    talix::ui::connectGuarded(B_Leitor, &QToolButton::clicked, this, [this] { B_LeitorClick(); });

    // The grid's values are typed into the modality row; it has no rows of its own to add.
    Q_Grid->BeforeInsert = [](talix::db::DataSet &) { throw talix::Abort(); };
    // The row being left is copied before the move, the row arrived at after it, and a posted row
    // once more. The m_copiandoGrid flag keeps these handlers from running inside each other.
    Q_Grid->BeforeScroll = [this](talix::db::DataSet &) { SetaValorCampoBoleto(false); };
    Q_Grid->AfterScroll = [this](talix::db::DataSet &) { SetaValorCampoBoleto(false); };
    Q_Grid->AfterPost = [this](talix::db::DataSet &) { SetaValorCampoBoleto(false); };

    ComDataPacketLeitor = new talix::serial::PacketReader(this);
    // A packet has no start mark and ends at carriage return plus line feed, so each complete line
    // from the reader arrives as one packet.
    ComDataPacketLeitor->setStartText({});
    ComDataPacketLeitor->setStopText("\r\n");
    talix::ui::connectGuarded(ComDataPacketLeitor, &talix::serial::PacketReader::packet, this,
                              [this](const QString &pacote) { ComDataPacketLeitorPacket(pacote); });
    // The label follows the port's own signal, so it is right whichever method opened or closed
    // the reader.
    connect(ComDataPacketLeitor, &talix::serial::PacketReader::openChanged, this, [this](bool aberto) {
        ui->lblLeitor->setText(aberto ? tr("Leitor CodBar ativado") : tr("Leitor CodBar desativado"));
    });
    Retranslate();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() = default;

void TF_Titulo_Pagar_Detalhe_Modalidade::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Modalidade de Pagamento"));
    // Tabs are matched to pages by object name, so the order of the tabs in the form need not be
    // that of paginas().
    for (int i = 0; i < ui->PageControl1->count(); ++i)
        for (const auto &p : paginas_banco::paginas())
            if (ui->PageControl1->widget(i)->objectName() == QLatin1StringView(p.nome))
                ui->PageControl1->setTabText(i, tr(p.legenda));
    B_AtualizaCadForn->setText(tr("&Atualizar Fornecedor"));
    B_AtualizaCadForn->setToolTip(tr("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_Leitor->setText(tr("&Leitor"));
    B_Leitor->setToolTip(tr("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    ui->lblLeitor->setText(ComDataPacketLeitor && ComDataPacketLeitor->isOpen() ? tr("Leitor CodBar ativado")
                                                                                 : tr("Leitor CodBar desativado"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    // Enter in a slip's barcode edit splits the barcode first; the key then moves on as usual.
    if (auto *teclas = findChild<talix::ui::KeyPreview *>()) {
        // Returning true swallows the key and false lets it go on. A focused PIX key memo is asked
        // first, since its own filter decides which characters may be typed.
        teclas->OnKeyDown = [this](QKeyEvent &tecla) {
            for (PaginaBanco *pagina : m_paginas) {
                if (pagina->pix && pagina->pix->ui->memoChave->hasFocus())
                    return chavePixKeyPress(*pagina, tecla);
                if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && pagina->boleto
                    && pagina->boleto->ui->edtCodBar->hasFocus()) {
                    const QString texto = pagina->boleto->ui->edtCodBar->text();
                    // A refused split keeps the user in the edit.
                    try {
                        // An empty text or a lone exclamation mark counts as no barcode, here as
                        // in SetarCodBarraBoleto.
                        if (!texto.isEmpty() && texto != u"!"_s)
                            SetarCodBarraBoleto();
                    } catch (const talix::Abort &) {
                        // Swallowing the Enter stops it from moving the focus on, so the user can
                        // correct the code. Only Abort is handled here; other errors go on to the
                        // caller.
                        return true;
                    }
                    return false;
                }
            }
            return false;
        };
    }
}

// ---- showing --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow()
{
    // Read again at each show, because the data source may have been given another data set since
    // the window was built.
    MainTable = qobject_cast<talix::db::Query *>(m_fonte.dataSet());
    FirstTabField = ui->DBEdit2;
    // What an earlier title's show closed or fixed is open again.
    habilitaEdicao(true);
    // A row under edit brings the layout of its bank with it. For a new row the bank is not known
    // yet, and DBEdit2Exit looks the layout up once it is entered. The layout takes part in the
    // choice of page, so it has to be set before MostraTabBanco.
    if (MainTable && MainTable->State() == DataSetState::Edit)
        m_leiaute = campo("LEIAUTE_PAGFOR").AsString();
    MostraTabBanco();
    TF_DetailGrid2::FormShow();
    // Rows left over from the title shown before must not be copied into this one.
    // ConfiguraTelaModalidade below builds the grid again if the sheet needs it.
    Q_Grid->Close();

    // Read once, before the row is filled in; the PIX rules further down use the same value.
    const QString codigo = modalidade();
    // Forms 45 and 47 pay by PIX, so the supplier's bank is of no interest to them. For the others
    // the bank's name is looked up again, as if the user had just left the edit; the loops only
    // find out which page and sheet that edit belongs to.
    if (codigo != u"45"_s && codigo != u"47"_s) {
        if (auto *dbEdit19 = findChild<talix::ui::DBEdit *>(u"DBEdit19"_s); dbEdit19 && !dbEdit19->text().isEmpty())
            for (PaginaBanco *pagina : m_paginas)
                for (const auto &conta : pagina->contas)
                    if (conta.painel->ui->edtBanco == dbEdit19)
                        bancoFornecedorExit(*pagina, conta.folha, *dbEdit19);
    }
    for (PaginaBanco *pagina : m_paginas) {
        if (pagina->boleto) {
            pagina->boleto->ui->edtCodBar->clear();
            // Item 0 is the barcode layout and item 1 the typeable line, so each show starts with
            // the barcode.
            pagina->boleto->ui->rgTipoLayout->SetItemIndex(0);
        }
        if (pagina->contasTributos) {
            pagina->contasTributos->ui->rgTipoLayout->SetItemIndex(0);
            ConfiguraLayoutTributos(*pagina);
        }
    }
    ConfiguraTelaModalidade();

    // Only a new row takes the supplier's account; a stored one keeps what was saved.
    if (MainTable && MainTable->State() == DataSetState::Insert)
        preencheContaDoFornecedor();
    // A PIX payment carries no bank account, so the account columns are emptied. Form 45 pays by
    // key and drops the QR code; form 47 pays by QR code and drops the key. This has to come after
    // the prefill above, which would otherwise leave an account in a new row of form 45. Form 47
    // is treated this way only when an existing row is edited.
    if (editando() && (codigo == u"45"_s || (codigo == u"47"_s && MainTable->State() == DataSetState::Edit))) {
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            campo(nome).Clear();
        if (codigo == u"45"_s)
            campo("PIX_QRCODE").Clear();
        else {
            campo("TIPO_CHAVE").Clear();
            campo("CHAVE_PIX").Clear();
        }
    }
    // With a favoured supplier fixed on the title, the account shown may not be the supplier's
    // own, so the button that writes it to the supplier's record is off.
    B_AtualizaCadForn->setEnabled(m_titulo.codigoFavorecido == 0);
    AbreLeitorCodBar();
    // The locks come last, so that nothing set up above opens a control again.
    if (m_titulo.notaEntradaFechada)
        habilitaEdicao(false);
    regraFavorecidoFixo();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::preencheContaDoFornecedor()
{
    const std::pair<const char *, const char *> pares[] = {
        {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
        {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
        {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
        {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
    for (const auto &[coluna, doFornecedor] : pares) {
        // Each on its own: a column the supplier cannot give leaves the others.
        try {
            talix::db::Field &f = campo(coluna);
            // Only an empty column is filled, so a value already in the row wins over the
            // supplier's record.
            if (f.IsNull() || f.AsString().isEmpty())
                f.SetValue(BuscaCampo(u"TALIX_MAT.Fornecedor"_s, QLatin1StringView(doFornecedor),
                                      u"Codigo_Fornecedor"_s, QString(), m_titulo.codigoFornecedor));
        } catch (const talix::Error &) {
        }
    }
}

// Works both ways because the window is used again: FormShow first opens everything, then closes
// it for a title whose entry note is closed.
void TF_Titulo_Pagar_Detalhe_Modalidade::habilitaEdicao(bool habilitar)
{
    HabilitaControles(*ui->PageControl1, habilitar);
    const std::initializer_list<QWidget *> controles = {ui->DBEdit2, ui->SpeedButton6, ui->SpeedButton7, B_Novo,
                                                        B_Grava,     B_AtualizaCadForn, B_Leitor};
    for (QWidget *w : controles)
        w->setEnabled(habilitar);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::regraFavorecidoFixo()
{
    // A favoured supplier fixed on the title is paid into his own account.
    const bool fixo = m_titulo.codigoFavorecido > 0;
    static const QStringList campos = {u"CODIGO_BANCO_FORNECEDOR"_s,   u"CODIGO_AGENCIA_FORNECEDOR"_s,
                                       u"DIGITO_AGENCIA_FORNECEDOR"_s, u"DIGITO_CONTA_FORNECEDOR"_s,
                                       u"RAZAO_SOCIAL_FAVORECIDO"_s,   u"CONTA_CORRENTE_FORNECEDOR"_s,
                                       u"CNPJ_CPF_FAVORECIDO"_s};
    // Set in both directions, so the search buttons work again when the next title has no fixed
    // supplier. The read-only marks further down are set only for a fixed one.
    for (PaginaBanco *pagina : m_paginas)
        for (const auto &conta : pagina->contas)
            conta.painel->ui->btnPesquisaBanco->setEnabled(!fixo && !m_titulo.notaEntradaFechada);
    if (!fixo)
        return;
    for (auto *edit : findChildren<talix::ui::DBEdit *>()) {
        // The edits are found by the column they are bound to, so the rule covers each bank page
        // without naming its controls.
        if (campos.contains(edit->DataField(), Qt::CaseInsensitive))
            edit->SetReadOnly(true);
        // This colours all read-only edits of the window, including those that were read-only for
        // some other reason.
        if (edit->ReadOnly())
            talix::ui::SetColor(*edit, talix::ui::buttonFaceColor());
    }
    for (auto *grupo : findChildren<talix::ui::DBRadioGroup *>())
        if (grupo->DataField().compare(u"TIPO_PESSOA_FAVORECIDO"_s, Qt::CaseInsensitive) == 0)
            grupo->SetReadOnly(true);
}

// ---- the bank page --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    // The remembered form of payment belongs to the page shown before, so it is dropped before
    // limpaLinha runs for the new one.
    m_codigoLembrado.clear();
    PaginaBanco *escolhida = nullptr;
    if (MainTable && MainTable->Active())
        escolhida = paginaAtual();
    // The page sits directly in its tab, so its parent is the widget the tab control knows.
    // Without a page the index is -1, and the loop below then hides all the tabs.
    const int indice = escolhida ? ui->PageControl1->indexOf(escolhida->parentWidget()) : -1;
    // A hidden tab cannot become the current one: show it first.
    if (indice >= 0) {
        ui->PageControl1->setTabVisible(indice, true);
        ui->PageControl1->setCurrentIndex(indice);
    }
    for (int i = 0; i < ui->PageControl1->count(); ++i)
        ui->PageControl1->setTabVisible(i, i == indice);
    // Only pages that take their lists from the database need them. They are opened before the
    // sheet is set up, so the choices are already those of this bank.
    if (escolhida && escolhida->pagina.listasDoBanco)
        AbreListasBanco();
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco()
{
    // The four lists differ only in their statement; each takes the bank as its parameter and is
    // reopened, since another bank has other codes.
    for (talix::db::Query *lista : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        lista->Close();
        lista->ParamByName(u"codigo_banco"_s)->SetValue(bancoModalidade());
        lista->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaModalidade()
{
    // Brings the page in line with the row: sheet, controls, locks and grid. It runs after a
    // change of bank, form or FGTS mark and can be repeated, as it takes its state from the row
    // each time. Without a page or an open table it does nothing.
    PaginaBanco *pagina = paginaAtual();
    if (!pagina || !MainTable || !MainTable->Active())
        return;
    const QString codigo = modalidade();
    const char folha = pagina->folhaDoCodigo(codigo);
    pagina->mostraFolha(folha);
    pagina->mostraControles(codigo, campo("DESCRICAO_MODALIDADE").AsString(), !m_titulo.notaEntradaFechada);
    // The amount is locked when the entry note is closed, and also for forms whose amount the page
    // reports as fixed.
    ui->DBEdit1->SetReadOnly(m_titulo.notaEntradaFechada || pagina->valorFixo(codigo));
    if (pagina->filial)
        filialExit(*pagina);
    const bool fgts = campo("PAGAMENTO_FGTS").AsInteger() == 1;
    pagina->mostraFgts(codigo, fgts);
    // A bill that is not FGTS is a sundry payment.
    if (pagina->fgts && codigo == u"11"_s && !fgts && editando())
        campo("FINALIDADE_DOC").SetAsString(u"98"_s);
    // Must come before the grid is built: it can empty barcode columns and close Q_Grid, and the
    // grid is then filled from what is left in the row.
    if (pagina->pagina.listasDoBanco)
        limpaLinha(*pagina, codigo);
    if (folha == 'L' && pagina->boleto)
        MontaGridCamposBoleto();
    if (folha == 'U')
        ConfiguraLayoutTributos(*pagina);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaLinha(PaginaBanco &pagina, const QString &codigo)
{
    // The rules of the bank decide what is cleared in the row, given the new code and the one
    // remembered. The flags in the answer say what has to follow on the screen, which those rules
    // do not know about.
    const formas_lancamento::Limpo limpo =
        formas_lancamento::limpaLinha(*MainTable, formas_lancamento::limpezaDoBanco(pagina.pagina.banco), codigo,
                                      m_codigoLembrado, m_titulo.codigoFornecedor);
    if (limpo.limpaBoleto) {
        if (talix::ui::DBEdit *edit = edicaoCodBarra(pagina))
            edit->clear();
        // The grid shows pieces of the barcode just dropped. Left open, its next scroll would
        // write them back into the row.
        Q_Grid->Close();
    }
    if (limpo.limpaTipoCodBar && pagina.boleto)
        pagina.boleto->ui->lblTipoCodBar->clear();
    // Remembered only when the rules ask for it; otherwise the next call is again compared with
    // the earlier code.
    if (limpo.lembra)
        m_codigoLembrado = codigo;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::escolheLista(PaginaBanco &pagina)
{
    if (editando()) {
        // A page has either a fixed list, whose items carry rules to apply, or a list read from
        // the database, which gives just a code and its description.
        if (pagina.listaFixa)
            escolheItem(pagina, pagina.listaFixa->currentIndex());
        else {
            // The list is bound to the code; the handler reads it, so it is written first.
            campo("MODALIDADE_PAGAMENTO").SetValue(pagina.listaDoBanco->KeyValue());
            campo("DESCRICAO_MODALIDADE").SetAsString(pagina.listaDoBanco->currentText());
        }
    }
    // Outside the test for editing, so the sheet follows the row even when nothing was written.
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::escolheItem(PaginaBanco &pagina, int indice)
{
    const bool cnab240 = pagina.pagina.cnab240 == 1;
    const auto itens = formas_lancamento::itensDoBanco(pagina.pagina.banco, cnab240);
    // A list without a selection reports -1, and a position past the end has no item; neither
    // changes the row.
    if (indice < 0 || indice >= static_cast<int>(itens.size()))
        return;
    const formas_lancamento::Item &item = itens[static_cast<size_t>(indice)];
    // Items and rules are both taken with the same bank and CNAB 240 flag, so the position in the
    // list and the rules applied belong to the same layout.
    const formas_lancamento::Regras &regras = formas_lancamento::regrasDoBanco(pagina.pagina.banco, cnab240);
    // Santander pays from the supplier's account as it stands now.
    if (regras.santander && indice > 0 && bancoModalidade() == 33) {
        if (const std::optional<QVariant> banco = bancoDoFornecedor())
            campo("CODIGO_BANCO_FORNECEDOR").SetValue(*banco);
        formas_lancamento::nomeiaBancoFornecedor(*MainTable);
    }
    // Applied after the supplier's bank has been refreshed, because the rules work on the whole
    // row.
    formas_lancamento::aplicaEscolha(*MainTable, regras, item, m_titulo.codigoFornecedor);
    // Comes last: for transfer form 01 it may still replace the supplier's bank, and it checks the
    // row as the rules left it.
    if (regras.santander)
        avisosSantander(QString::fromLatin1(item.codigo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::avisosSantander(const QString &codigo)
{
    if (codigo == u"01"_s && campo("CODIGO_BANCO_FORNECEDOR").AsInteger() != 33) {
        talix::ui::MessageBox(tr("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
                                 "para efetuar o pagamento!!"),
                              tr(".:: Somente Transferência Bancária ::."),
                              talix::ui::MB_OK | talix::ui::MB_ICONINFORMATION);
        // The message does not stop the choice: the supplier's bank is set to 33 and its name
        // refreshed, while branch and account stay as they were for the user to correct.
        campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(33);
        formas_lancamento::nomeiaBancoFornecedor(*MainTable);
    }
    // The bank file carries the title's observation only for transfers.
    static const QStringList kLevamObservacao = {u"01"_s, u"03"_s, u"05"_s, u"10"_s, u"20"_s};
    // The observation is read from the title's table, as it is no column of the modality row. This
    // is a warning only; the chosen form stays.
    if (!kLevamObservacao.contains(codigo)
        && !BuscaCampo(u"TALIX_FIN.TITULO_PAGAR"_s, u"OBSERVACAO_PAGFOR"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, QString(),
                       campo("SEQUENCIAL_TITULO_PAGAR").Value())
                .toString()
                .isEmpty())
        talix::ui::MessageDlg(tr("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada "
                                 "não permite o envio.\r\nPor Favor verificar."),
                              MsgDlgType::Warning, MsgDlgBtn::OK);
}

std::optional<QVariant> TF_Titulo_Pagar_Detalhe_Modalidade::bancoDoFornecedor() const
{
    // The supplier's bank: the stored modality's, else the supplier's, else his entity's first active account's.
    auto q = ConsultaTemporaria(
        {u"SELECT NVL(NVL((SELECT MIN(M.CODIGO_BANCO_FORNECEDOR)"_s,
         u"                   FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE M"_s,
         u"                  WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"_s,
         u"                F.CODIGO_BANCO), CCE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR"_s,
         u"  FROM TALIX_FIN.TITULO_PAGAR PAG"_s,
         u"  JOIN TALIX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR"_s,
         banco::JuncaoContaAtivaFornecedor(),
         u" WHERE PAG.SEQUENCIAL_TITULO_PAGAR = :titulo"_s},
        {{"titulo", campo("SEQUENCIAL_TITULO_PAGAR").Value()},
         {"titulo_modalidade", campo("ID_TITULO_PAGAR_MODALIDADE").Value()}});
    // No row means the title was not found and gives nullopt, so callers leave the column alone. A
    // title that was found but has no bank anywhere gives a null value, which is a result and is
    // written. With 341 stored in the modality and 237 in the supplier, 341 is returned; without a
    // stored one, 237.
    if (q->IsEmpty())
        return std::nullopt;
    return q->FieldByName(u"CODIGO_BANCO_FORNECEDOR"_s)->Value();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit()
{
    talix::db::Field &banco = campo("CODIGO_BANCO_MODALIDADE");
    // Without a bank there is nothing to look up, and the user may leave the edit.
    if (banco.IsNull() || banco.AsFloat() == 0)
        return;
    if (editando()) {
        const std::optional<QVariant> achado = bancoDoFornecedor();
        talix::db::Field &doFornecedor = campo("CODIGO_BANCO_FORNECEDOR");
        const bool fixo = m_titulo.codigoFavorecido > 0;
        // Editing an existing row replaces the supplier's bank by the one found, while a new row
        // takes it only if the column is still empty. An account fixed by a favoured supplier is
        // not touched in either case.
        if (achado && !fixo && (MainTable->State() == DataSetState::Edit || doFornecedor.IsNull()))
            doFornecedor.SetValue(*achado);
        formas_lancamento::nomeiaBancoFornecedor(*MainTable);
        // The condition limits the lookup to banks set up for electronic payment, so another bank
        // gives no name here and no layout below.
        campo("BANCO_MODALIDADE").SetValue(BuscaCampo(u"TALIX_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s,
                                                      u" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL "_s, banco.Value()));
    }
    m_leiaute = BuscaCampo(u"TALIX_FIN.BANCO"_s, u"LEIAUTE_PAGFOR"_s, u"CODIGO_BANCO"_s,
                           u" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL "_s, banco.Value())
                    .toString();
    // A missing layout means the bank cannot be used for electronic payment. The tabs are hidden,
    // since none of them fits, and the focus goes back to the code before Abort ends the exit.
    if (m_leiaute.trimmed().isEmpty()) {
        talix::ui::MessageDlg(tr("Banco não Localizado! Por favor, verifique!"), MsgDlgType::Error, MsgDlgBtn::OK);
        for (int i = 0; i < ui->PageControl1->count(); ++i)
            ui->PageControl1->setTabVisible(i, false);
        ui->DBEdit2->setFocus();
        throw talix::Abort();
    }
    // The layout has to be known by now: one bank may have a different page for CNAB 240.
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click()
{
    ui->DBEdit2->setFocus();
    const QVariant banco = banco::pesquisaGlobal(
        {u"SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM Talix_Fin.Banco"_s,
         u" WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch "_s},
        2, true);
    // The code came from the search and not from typing, so the exit handler is called to do the
    // lookups. A cancelled search changes nothing.
    if (recebe("CODIGO_BANCO_MODALIDADE", banco))
        DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CadastrarBancos()
{
    TF_Banco cadastro(this);
    talix::ui::showModal(cadastro);
}

// ---- the controls of each page --------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPagina(PaginaBanco &pagina)
{
    // The page is captured by reference in these handlers. That holds because each page is a child
    // of its tab and lives as long as the window's controls. A page without a fixed list must have
    // one from the database.
    if (pagina.listaFixa)
        pagina.listaFixa->OnChange = [this, &pagina](QObject *) { escolheLista(pagina); };
    else
        pagina.listaDoBanco->OnChange = [this, &pagina](QObject *) { escolheLista(pagina); };
    for (const auto &conta : pagina.contas) {
        auto &edit = *conta.painel->ui->edtBanco;
        // Copied so that each handler keeps its own sheet letter; edit refers to the widget itself
        // and not to the loop variable, so it stays valid after the loop.
        const char folha = conta.folha;
        edit.OnExit = [this, &pagina, folha, &edit](QObject *) { bancoFornecedorExit(pagina, folha, edit); };
        talix::ui::connectGuarded(conta.painel->ui->btnPesquisaBanco, &QToolButton::clicked, this,
                                  [this, &pagina, folha, &edit] { pesquisaBancoFornecedor(pagina, folha, edit); });
        talix::ui::clickOnKey(edit, *conta.painel->ui->btnPesquisaBanco);
        talix::ui::connectGuarded(conta.painel->ui->btnCadBanco, &QToolButton::clicked, this, [this] { CadastrarBancos(); });
    }
    if (auto *boleto = pagina.boleto) {
        boleto->ui->edtTipoCodBar->OnExit = [this, &pagina](QObject *) { tipoCodBarExit(pagina); };
        talix::ui::connectGuarded(boleto->ui->btnTipoCodBar, &QToolButton::clicked, this,
                                  [this, &pagina] { pesquisaTipoCodBar(pagina); });
        talix::ui::clickOnKey(*boleto->ui->edtTipoCodBar, *boleto->ui->btnTipoCodBar);
        // Barcode and typeable line have separate layouts, so switching between them builds the
        // grid anew.
        boleto->ui->rgTipoLayout->OnClick = [this](QObject *) { MontaGridCamposBoleto(); };
        boleto->ui->edtCodBar->OnExit = [this, &pagina](QObject *) { codigoBarraExit(pagina); };
        talix::ui::connectGuarded(boleto->ui->btnLimpa, &QToolButton::clicked, this, [boleto] {
            boleto->ui->edtCodBar->clear();
            boleto->ui->edtCodBar->setFocus();
        });
    }
    if (auto *contas = pagina.contasTributos) {
        contas->ui->edtCodBarra->OnExit = [this, &pagina](QObject *) { contasTributosExit(pagina); };
        const std::pair<talix::ui::DBEdit *, int> blocos[] = {
            {contas->ui->edtBloco1, 1}, {contas->ui->edtBloco2, 2}, {contas->ui->edtBloco3, 3}, {contas->ui->edtBloco4, 4}};
        // The number goes along because blocoExit builds the column name from it: block 3 reads
        // LINHA_DIGITAVEL_BLOCO3.
        for (const auto &[bloco, numero] : blocos)
            bloco->OnExit = [this, &pagina, b = bloco, n = numero](QObject *) { blocoExit(pagina, *b, n); };
        contas->ui->rgTipoLayout->OnClick = [this, &pagina](QObject *) { ConfiguraLayoutTributos(pagina); };
        talix::ui::connectGuarded(contas->ui->btnLimpa, &QToolButton::clicked, this,
                                  [this, &pagina] { limpaBlocos(pagina); });
    }
    if (auto *gps = pagina.gps) {
        gps->ui->edtCodigo->OnExit = [this, &pagina](QObject *) { gpsExit(pagina); };
        talix::ui::connectGuarded(gps->ui->btnPesquisa, &QToolButton::clicked, this, [this, &pagina] { pesquisaGps(pagina); });
        talix::ui::clickOnKey(*gps->ui->edtCodigo, *gps->ui->btnPesquisa);
    }
    if (auto *pix = pagina.pix)
        pix->ui->memoChave->OnExit = [this, &pagina](QObject *) { chavePixExit(pagina); };
    if (auto *tributo = pagina.tributo) {
        // The GPS by its payment code, and the document that identifies its payer.
        const std::pair<QToolButton *, talix::ui::DBEdit *> pesquisas[] = {
            {tributo->ui->psqCodPagGPS, tributo->ui->edtCodigoReceita}, {tributo->ui->psqTipoDoc, tributo->ui->edtTipoDocumento}};
        for (const auto &[botao, edit] : pesquisas) {
            talix::ui::connectGuarded(botao, &QToolButton::clicked, this, [this, e = edit] { pesquisaCodigoGps(*e); });
            talix::ui::clickOnKey(*edit, *botao);
        }
    }
    // The FGTS mark changes which controls belong on the sheet, so the whole sheet is set up
    // again.
    if (auto *fgts = pagina.fgts)
        fgts->ui->ckPagFGTS->OnChange = [this](QObject *) { ConfiguraTelaModalidade(); };
    if (auto *filial = pagina.filial) {
        filial->ui->edtFilial->OnExit = [this, &pagina](QObject *) { filialExit(pagina); };
        talix::ui::connectGuarded(filial->ui->btnPesquisaFilial, &QToolButton::clicked, this, [this, &pagina] {
            pagina.filial->ui->edtFilial->setFocus();
            if (recebe("CODIGO_FILIAL", banco::pesquisaGlobal(filiais_citibank::sqlFiliais(), 1, false)))
                filialExit(pagina);
        });
        talix::ui::clickOnKey(*filial->ui->edtFilial, *filial->ui->btnPesquisaFilial);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaCodigoGps(talix::ui::DBEdit &edit)
{
    edit.setFocus();
    // The same rows give the code ("Código") and the payer's document type ("Tipo documento").
    const bool tipoDocumento = edit.DataField().compare(u"TIPO_DOCUMENTO"_s, Qt::CaseInsensitive) == 0;
    // One search serves both edits; only the result column differs, the third for the document
    // type and the first for the code. The edit's bound column tells which of them asked.
    recebe(tipoDocumento ? "TIPO_DOCUMENTO" : "CODIGO_RECEITA_TRIBUTO",
           banco::pesquisaGlobal(codigos_gps::sqlCodigos(), tipoDocumento ? 3 : 1, false));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::filialExit(PaginaBanco &pagina)
{
    // The list statement is wrapped as an inner query so that one branch can be picked by its
    // code. The alias was created in quotes, so it has to be quoted and spelt the same way here.
    // An unknown code only empties the label.
    QStringList sql = {u"select /*PRG #6018 */ * from ("_s};
    sql << filiais_citibank::sqlFiliais() << u") where \"Código\" = :codigo_filial"_s;
    auto q = ConsultaTemporaria(sql, {{"codigo_filial", campo("CODIGO_FILIAL").AsString()}});
    pagina.filial->ui->lblNomeFilial->setText(q->IsEmpty() ? QString() : q->FieldByName(u"Filial"_s)->AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::bancoFornecedorExit(PaginaBanco &pagina, char folha, talix::ui::DBEdit &edit)
{
    if (!editando())
        return;
    const QVariant codigo = campo("CODIGO_BANCO_FORNECEDOR").Value();
    // What happens with a missing or unknown bank depends on the page and sheet. Cnab240 accepts
    // an empty edit and refuses an unknown code, NaoLocalizado also clears the name before it
    // refuses, and Silenciosa ignores an error of the lookup. In the remaining cases an unknown
    // bank simply gets an empty name.
    const auto saida = paginas_banco::saidaBanco(pagina.pagina, folha);
    if (saida == paginas_banco::SaidaBanco::Cnab240 && edit.text().trimmed().isEmpty()) {
        campo("BANCO_CREDITO").Clear();
        return;
    }
    QVariant nome;
    try {
        nome = BuscaCampo(u"TALIX_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, QString(), codigo);
    } catch (const talix::Error &) {
        if (saida == paginas_banco::SaidaBanco::Silenciosa)
            return;
        throw;
    }
    // Text in the edit but no name found: an empty edit is not an unknown bank.
    const bool desconhecido = !edit.text().trimmed().isEmpty() && nome.isNull();
    if (desconhecido && saida == paginas_banco::SaidaBanco::NaoLocalizado) {
        campo("BANCO_CREDITO").Clear();
        talix::ui::Refuse(tr("Banco do Fornecedor não Localizado! Por favor, verifique!"), MsgDlgType::Error, &edit);
    }
    if (desconhecido && saida == paginas_banco::SaidaBanco::Cnab240)
        talix::ui::Refuse(tr("Banco não encontrado. Verifique!"), MsgDlgType::Error, &edit);
    campo("BANCO_CREDITO").SetValue(nome);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaBancoFornecedor(PaginaBanco &pagina, char folha,
                                                                   talix::ui::DBEdit &edit)
{
    edit.setFocus();
    const QVariant banco = banco::pesquisaGlobal(
        {u"SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TALIX_FIN.BANCO"_s, u" WHERE Nome Like :WordSearch"_s}, 2,
        true);
    if (recebe("CODIGO_BANCO_FORNECEDOR", banco))
        bancoFornecedorExit(pagina, folha, edit);
}

// The supplier's bank edit of the page's slip sheet (else its first).
static talix::ui::DBEdit *bancoDaFolhaDeBoleto(const PaginaBanco &pagina)
{
    for (const auto &conta : pagina.contas)
        if (conta.folha == 'L')
            return conta.painel->ui->edtBanco;
    return pagina.contas.empty() ? nullptr : pagina.contas.front().painel->ui->edtBanco;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::exigeBancoFornecedor(PaginaBanco &pagina)
{
    // Callers may count on the bank after this call, because without one it ends in Abort. The
    // message comes first and then the focus moves to the bank of the slip sheet, so the user
    // lands where the value is missing.
    if (!campo("CODIGO_BANCO_FORNECEDOR").IsNull())
        return;
    talix::ui::MessageBox(tr("Informe o banco do fornecedor/pagamento para continuar!"), kAdvertencia,
                          talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
    if (auto *edit = bancoDaFolhaDeBoleto(pagina))
        edit->setFocus();
    throw talix::Abort();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoCodBarExit(PaginaBanco &pagina)
{
    auto &ui_ = *pagina.boleto->ui;
    if (ui_.edtTipoCodBar->text().trimmed().isEmpty()) {
        ui_.lblTipoCodBar->clear();
        MontaGridCamposBoleto();
        return;
    }
    exigeBancoFornecedor(pagina);
    const QString banco = QString::number(campo("CODIGO_BANCO_FORNECEDOR").AsInteger());
    // The bank is part of the condition, so a type that belongs to another bank finds no
    // description and the label stays empty.
    ui_.lblTipoCodBar->setText(BuscaCampo(u"Talix_Fin.Tipo_CodBar"_s, u"descricao"_s, u"Id_Tipo_CodBar"_s,
                                          u"Codigo_Banco = "_s + banco, campo("ID_TIPO_CODBAR").Value())
                                   .toString());
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaTipoCodBar(PaginaBanco &pagina)
{
    exigeBancoFornecedor(pagina);
    // The bank is a number of the row, written into the statement as a number.
    const QString banco = QString::number(campo("CODIGO_BANCO_FORNECEDOR").AsInteger());
    const QVariant tipo = banco::pesquisaGlobal(
        {u"SELECT descricao \"Descrição\", id_tipo_codbar \"Código\" FROM Talix_Fin.tipo_codbar"_s,
         u" WHERE Codigo_Banco = "_s + banco + u"   AND descricao    like :wordsearch "_s},
        2, true);
    if (recebe("ID_TIPO_CODBAR", tipo))
        tipoCodBarExit(pagina);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::gpsExit(PaginaBanco &pagina)
{
    if (!editando())
        return;
    // Turns the typed code into the key and description kept in the row. An empty code matches no
    // row in SQL either and is refused like an unknown one; the row is written only after the
    // check.
    auto q = ConsultaTemporaria({u"SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO"_s,
                                 u"  FROM TALIX_RH.PARAMETRO_PAGAMENTO_INSS"_s,
                                 u" WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS"_s},
                                {{"CODIGO_PARAMETRO_PAG_INSS", campo("CODIGO_PARAMETRO_PAG_INSS").Value()}});
    if (q->IsEmpty())
        talix::ui::Refuse(tr("Atenção! \rCódigo de Pagamento não localizado!"), MsgDlgType::Error, pagina.gps->ui->edtCodigo);
    campo("ID_PARAMETRO_PAGAMENTO_INSS").SetValue(q->FieldByName(u"ID_PARAMETRO_PAGAMENTO_INSS"_s)->Value());
    campo("DESCRICAO_PARAMETRO_PAG_INSS").SetValue(q->FieldByName(u"DESCRICAO"_s)->Value());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaGps(PaginaBanco &pagina)
{
    pagina.gps->ui->edtCodigo->setFocus();
    const QVariant codigo = banco::pesquisaGlobal(
        {u"SELECT codigo \"Código\", substr(descricao, 1, 250) \"Descrição\" FROM TALIX_RH.PARAMETRO_PAGAMENTO_INSS"_s,
         u" WHERE descricao Like :WordSearch"_s},
        1, true);
    if (recebe("CODIGO_PARAMETRO_PAG_INSS", codigo))
        gpsExit(pagina);
}

// ---- PIX key --------------------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe_Modalidade::chavePixKeyPress(PaginaBanco &pagina, QKeyEvent &tecla)
{
    const int tipo = pagina.pix->ui->rgTipoChave->ItemIndex();
    const QString texto = tecla.text();
    // Only telephone (0) and CPF/CNPJ (2) are limited to digits. Keys without text and control
    // characters such as Backspace are let through, otherwise the user could not correct the key.
    if ((tipo != 0 && tipo != 2) || texto.isEmpty() || texto.at(0) < u' ')
        return false;
    const QChar c = texto.at(0);
    if (c < u'0' || c > u'9')
        return true;  // only digits for a telephone or a CPF/CNPJ
    auto &memo = *pagina.pix->ui->memoChave;
    const QString atual = memo.toPlainText();
    // The country code is added when the second digit is typed. With 1 in the memo and another 1
    // pressed, the text becomes +551, and the key then goes on and makes it +5511.
    if (tipo == 0 && atual.size() == 1 && atual.at(0) >= u'0' && atual.at(0) <= u'9') {
        memo.setPlainText(u"+55"_s + atual);
        // Replacing the whole text puts the cursor at the start, so it is moved back behind the
        // last digit before the key arrives.
        memo.moveCursor(QTextCursor::End);
    }
    return false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::chavePixExit(PaginaBanco &pagina)
{
    auto &memo = *pagina.pix->ui->memoChave;
    const QString chave = memo.toPlainText();
    const int tipo = pagina.pix->ui->rgTipoChave->ItemIndex();
    // An empty key passes these checks, as the user may still be filling in the sheet. An e-mail
    // must contain an at sign, and a CPF or CNPJ must have 11 or 14 characters without the outer
    // blanks. Saving and updating the supplier also call this method, so the same rules hold
    // there.
    if (tipo == 1 && !chave.trimmed().isEmpty() && !chave.contains(u'@'))
        talix::ui::Refuse(tr("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), MsgDlgType::Error, &memo);
    if (tipo == 2 && !chave.trimmed().isEmpty() && chave.trimmed().size() != 11 && chave.trimmed().size() != 14)
        talix::ui::Refuse(tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), MsgDlgType::Error,
               &memo);
    if (editando() && !chave.isEmpty())
        campo("CHAVE_PIX").SetAsString(chave.toUpper());
}

// ---- bank-slip barcodes ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::codigoBarraExit(PaginaBanco &pagina)
{
    auto &edit = *pagina.boleto->ui->edtCodBar;
    const QString texto = edit.text();
    if (pagina.pagina.listasDoBanco && !texto.isEmpty())
        exigeBancoFornecedor(pagina);
    // Barcodes are checked only for the forms the page lists as slips; for another form the text
    // is left as it is.
    if (texto.isEmpty() || !paginas_banco::contemCodigo(pagina.pagina.codigosBoleto, modalidade()))
        return;
    const bool linha = pagina.boleto->ui->rgTipoLayout->ItemIndex() == 1;
    if (linha) {
        // A typeable line has up to 47 digits and a barcode up to 44. Only a longer text is
        // refused by its length; a shorter one goes on to the check digits.
        if (texto.size() > 47)
            talix::ui::Refuse(tr("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"), MsgDlgType::Error, &edit);
        if (!ConfereDACsLinhaDigitavel(texto))
            talix::ui::Refuse(tr("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"), MsgDlgType::Error,
                   &edit);
    } else {
        if (texto.size() > 44)
            talix::ui::Refuse(tr("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"), MsgDlgType::Error, &edit);
        if (!ConfereDVCodigoBarra(texto))
            talix::ui::Refuse(tr("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"),
                   MsgDlgType::Error, &edit);
    }
    // The page of bank 33 also keeps the code itself in the row, always as a barcode, so a
    // typeable line is converted first.
    if (pagina.pagina.banco == 33 && editando())
        campo("CODIGO_BARRA_BOLETO").SetAsString(linha ? LinhaDigitavelParaCodBarra(texto) : texto);
    // On leaving the edit only the typeable line is split. A barcode is split when Enter is
    // pressed, by the key handler set in FormCreate.
    if (linha && texto != u"!"_s)
        SetarCodBarraBoleto();
}

talix::ui::DBEdit *TF_Titulo_Pagar_Detalhe_Modalidade::edicaoCodBarra(const PaginaBanco &pagina) const
{
    return pagina.boleto ? pagina.boleto->ui->edtCodBar : nullptr;
}

talix::ui::DBRadioGroup *TF_Titulo_Pagar_Detalhe_Modalidade::grupoLayout(const PaginaBanco &pagina) const
{
    return pagina.boleto ? pagina.boleto->ui->rgTipoLayout : nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    PaginaBanco *pagina = paginaAtual();
    talix::ui::DBEdit *edit = pagina ? edicaoCodBarra(*pagina) : nullptr;
    // The pieces are written into the row, so there must be a page with a barcode edit, a text to
    // cut and a row under edit.
    if (!edit || edit->text().isEmpty() || edit->text() == u"!"_s || !editando())
        return;
    const QString texto = edit->text();
    try {
        // Each row carries the last position that the whole layout uses. A slice at position 20
        // with length 25 ends at 20 + 25 - 1 = 44, so the text needs at least 44 characters.
        auto config = ConsultaTemporaria(
            {u"Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima"_s,
             u"  From talix_fin.V_Config_Boleto C"_s, u" Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar"_s,
             u"   and Tipo             = :Tipo"_s, u" Order By Ordem"_s},
            {{"Id_Tipo_CodBar", campo("ID_TIPO_CODBAR").Value()}, {"Tipo", grupoLayout(*pagina)->ItemIndex()}});
        if (!config->IsEmpty()) {
            const int maxima = config->FieldByName(u"POSICAO_MAXIMA"_s)->AsInteger();
            // Checked before a column is cleared, so a code that is too short leaves the earlier
            // values in place.
            if (texto.size() < maxima)
                talix::ui::Refuse(tr("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                          "banco!\rExistem campos parametrizados que vão até a posição %1 e o código de barras informado "
                          "possui apenas %2 posições.")
                           .arg(maxima)
                           .arg(texto.size()),
                       MsgDlgType::Error, edit);
            // A pass of its own: the loop below appends to a column that already has text, so old
            // values have to be gone from all the columns first.
            for (config->First(); !config->Eof(); config->Next())
                campo(config->FieldByName(u"NOME_CAMPO"_s)->AsString()).Clear();
            for (config->First(); !config->Eof(); config->Next()) {
                const QString nome = config->FieldByName(u"NOME_CAMPO"_s)->AsString();
                talix::db::Field &coluna = campo(nome);
                // Positions are counted from 1 and mid counts from 0: position 5 with length 3
                // becomes mid(4, 3), the fifth to seventh characters.
                const QString pedaco = texto.mid(config->FieldByName(u"POSICAO"_s)->AsInteger() - 1,
                                                 config->FieldByName(u"TAMANHO"_s)->AsInteger());
                if (coluna.IsNull() || coluna.AsString().isEmpty()) {
                    // The amount stands in the code without a decimal point, in cents: 0000012345
                    // becomes 123.45.
                    if (nome.compare(u"VALOR_DOCUMENTO"_s, Qt::CaseInsensitive) == 0)
                        coluna.SetAsFloat(talix::text::strToFloat(pedaco) / 100);
                    else
                        coluna.SetAsString(pedaco);
                } else {
                    // The same column configured again: its pieces follow one another.
                    coluna.SetAsString(textoDoCampo(coluna) + pedaco);
                }
            }
        }
    } catch (...) {
        // The grid is rebuilt on failure as well, so it shows what the row holds now. The error is
        // then passed on, as the key handler needs the Abort to keep the focus in the edit.
        MontaGridCamposBoleto();
        throw;
    }
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto()
{
    PaginaBanco *pagina = paginaAtual();
    if (!pagina || !pagina->boleto || !MainTable || !MainTable->Active() || campo("ID_TIPO_CODBAR").IsNull())
        return;
    // A column cut from several slices with the same description gives one grid row, since the row
    // shows the joined value and not the slices.
    auto campos = ConsultaTemporaria(
        {u"Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO"_s, u"  From talix_fin.V_Config_Boleto C"_s,
         u" Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar"_s, u"   and C.Tipo                  = :Tipo "_s},
        {{"Id_Tipo_CodBar", campo("ID_TIPO_CODBAR").Value()}, {"Tipo", grupoLayout(*pagina)->ItemIndex()}});
    // Closed before the new rows are known. If the type has no layout the grid stays closed, and
    // SetaValorCampoBoleto then does nothing.
    Q_Grid->Close();
    if (campos->IsEmpty())
        return;
    // One row per field; the values go in as quoted literals, in one pass.
    static const QString modelo =
        u" SELECT %1 DESCRICAO_CAMPO, %2 VALOR_CAMPO, %3 NOME_CAMPO    FROM DUAL "_s;
    QStringList linhas;
    for (campos->First(); !campos->Eof(); campos->Next()) {
        const QString nome = campos->FieldByName(u"NOME_CAMPO"_s)->AsString();
        QString valor = textoDoCampo(campo(nome));
        // Oracle takes an empty literal as null, so an empty field goes in as one blank.
        // SetaValorCampoBoleto trims the value and turns it back into null.
        if (valor.isEmpty())
            valor = u" "_s;
        const QString descricao = campos->FieldByName(u"DESCRICAO"_s)->AsString();
        // The three-argument form of arg replaces all the marks at once, so a value that happens
        // to contain %2 is not filled in again.
        linhas << modelo.arg(literal(descricao), literal(valor), literal(nome));
    }
    // Each field is one SELECT from DUAL, so three fields give three selects joined by UNION ALL
    // and three grid rows.
    Q_Grid->SQL().SetLines({linhas.join(u" UNION ALL "_s)});
    Q_Grid->Open();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    // Moving through the grid below fires the scroll handlers, which call this method again; the
    // flag ends those calls at once. The other tests cover a row that is not being edited and a
    // grid with nothing to copy.
    if (m_copiandoGrid || !editando() || !Q_Grid->Active() || Q_Grid->IsEmpty())
        return;
    m_copiandoGrid = true;
    // Resets the flag on each way out, also when a column refuses its value and throws. Otherwise
    // no later edit of the grid would be copied.
    const auto fim = qScopeGuard([this] { m_copiandoGrid = false; });
    const auto copia = [this] {
        const QString nome = Q_Grid->FieldByName(u"NOME_CAMPO"_s)->AsString().trimmed();
        if (nome.isEmpty())
            return;
        const QString valor = Q_Grid->FieldByName(u"VALOR_CAMPO"_s)->AsString();
        // The grid row names its own target column, so new layout columns need no change here.
        talix::db::Field &coluna = campo(nome);
        if (valor.trimmed().isEmpty())
            coluna.Clear();
        else
            coluna.SetAsString(valor);
    };
    if (!todosCampos) {
        copia();
        return;
    }
    // The walk moves the cursor, so the place the user was at is marked and restored afterwards.
    const auto marca = Q_Grid->GetBookmark();
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next())
        copia();
    Q_Grid->GotoBookmark(marca);
}

// ---- utility bills and taxes with barcode ----------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::contasTributosExit(PaginaBanco &pagina)
{
    auto &ui_ = *pagina.contasTributos->ui;
    const QString codigo = campo("CODIGO_BARRA_BOLETO").AsString();
    if (codigo.isEmpty() || !editando())
        return;
    TCodBarFEBRABAN lido;
    // The answer is the text of a refusal, or empty when the code was accepted. The row is written
    // only after that, so a refused code changes none of the columns below. The issue date goes
    // along as a reference for reading the code.
    const QString recusada = DecompoeCodBarFEBRABAN(codigo, m_titulo.dataEmissao, lido);
    if (!recusada.isEmpty())
        talix::ui::Refuse(recusada, MsgDlgType::Error, ui_.edtCodBarra);
    // Not every code carries a due date. Without one the stored date stays and the edit is left
    // open for typing; with one the edit is locked at the end of this method.
    if (lido.DataVencimento.isValid())
        campo("DATA_VENCIMENTO_BOLETO").SetAsDateTime(lido.DataVencimento);
    campo("LINHA_DIGITAVEL_BLOCO1").SetAsString(lido.linhaDigitavelBloco1);
    campo("LINHA_DIGITAVEL_BLOCO2").SetAsString(lido.linhaDigitavelBloco2);
    campo("LINHA_DIGITAVEL_BLOCO3").SetAsString(lido.linhaDigitavelBloco3);
    campo("LINHA_DIGITAVEL_BLOCO4").SetAsString(lido.linhaDigitavelBloco4);
    // The full line is the four blocks one after the other, without separators.
    campo("LINHA_DIGITAVEL_BOLETO")
        .SetAsString(lido.linhaDigitavelBloco1 + lido.linhaDigitavelBloco2 + lido.linhaDigitavelBloco3
                     + lido.linhaDigitavelBloco4);
    campo("VALOR").SetAsFloat(lido.Valor);
    ui_.dtVencimento->SetReadOnly(lido.DataVencimento.isValid());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::blocoExit(PaginaBanco &pagina, talix::ui::DBEdit &bloco, int numero)
{
    auto &ui_ = *pagina.contasTributos->ui;
    const QString texto = campo(u"LINHA_DIGITAVEL_BLOCO%1"_s.arg(numero)).AsString();
    // The blocks count only while the typeable line layout is selected, and an empty block may be
    // left.
    if (ui_.rgTipoLayout->ItemIndex() != 1 || texto.isEmpty())
        return;
    const QString primeiro = campo("LINHA_DIGITAVEL_BLOCO1").AsString();
    if (texto.size() != 12)
        talix::ui::Refuse(tr("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."),
               MsgDlgType::Warning, &bloco);
    // The rule for the check digit is read from block 1, so the other blocks cannot be checked
    // before it is complete.
    if (primeiro.size() < 12)
        talix::ui::Refuse(tr("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
               MsgDlgType::Warning, &bloco);
    // The third digit of the first block selects the module for all four: 6 or 7 means module 10,
    // anything else 11. A first block starting with 836 is therefore checked with module 10.
    const QChar terceiro = primeiro.at(2);
    const int modulo = terceiro == u'6' || terceiro == u'7' ? 10 : 11;
    // The twelfth character is the check digit of the eleven before it.
    if (texto.at(11) != QChar(u'0' + CalculaDigitoModulo(texto.left(11), modulo)))
        talix::ui::Refuse(tr("Atenção! Dígito Verificardo não confere!"), MsgDlgType::Error, &bloco);
    // The barcode is the line without its check digits: four blocks of 12 make 48 characters, and
    // the first 11 of each make 44.
    QString blocos, codigo;
    for (int i = 1; i <= 4; ++i) {
        const QString b = campo(u"LINHA_DIGITAVEL_BLOCO%1"_s.arg(i)).AsString();
        blocos += b;
        codigo += b.left(11);
    }
    // Until all four blocks are complete the length is below 48 and nothing is written. After that
    // the code is taken as if it had been typed, which also sets the amount and due date.
    if (blocos.size() == 48 && editando()) {
        campo("CODIGO_BARRA_BOLETO").SetAsString(codigo);
        contasTributosExit(pagina);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaBlocos(PaginaBanco &)
{
    if (!editando())
        return;
    for (const char *nome : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                             "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
        campo(nome).Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLayoutTributos(PaginaBanco &pagina)
{
    auto &ui_ = *pagina.contasTributos->ui;
    const bool linha = ui_.rgTipoLayout->ItemIndex() == 1;
    // Only one way of entry is open at a time, so barcode and blocks are not typed side by side.
    ui_.edtCodBarra->setEnabled(!linha);
    for (auto *bloco : {ui_.edtBloco1, ui_.edtBloco2, ui_.edtBloco3, ui_.edtBloco4})
        bloco->setEnabled(linha);
    // A due date contained in the code is not to be typed over. The table is tested first, because
    // campo needs an open row.
    const bool comVencimento = MainTable && MainTable->Active()
        && CodBarTemVencimento(campo("CODIGO_BARRA_BOLETO").AsString(), m_titulo.dataEmissao);
    ui_.dtVencimento->SetReadOnly(comVencimento);
}

// ---- saving ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // These PIX rules hold for bank 41 only; rows of other banks go straight to the base method. A
    // refusal throws Abort, so the row is not saved.
    if (MainTable && MainTable->Active() && bancoModalidade() == 41) {
        const QString titulo = tr(".:: Opção Não Disponível ::.");
        const auto recusaPix = [&](const QString &texto) {
            talix::ui::MessageBox(texto, titulo, talix::ui::MB_OK | talix::ui::MB_ICONINFORMATION);
            throw talix::Abort();
        };
        // Compensation code 009 is accepted only together with form 45.
        if (campo("CODIGO_COMPENSACAO").AsString() == u"009"_s && modalidade() != u"45"_s)
            recusaPix(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
        if (modalidade() == u"45"_s) {
            const QString tipo = campo("TIPO_CHAVE").AsString();
            if (tipo.isEmpty())
                recusaPix(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                             "\"Tipo PIX\" prenchido! Por favor verifique"));
            // Type 05 is the one kind that may go without a key; for the other types a key of
            // blanks counts as missing.
            if (tipo != u"05"_s && campo("CHAVE_PIX").AsString().trimmed().isEmpty())
                recusaPix(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                             "\"CHAVE PIX\" prenchido! Por favor verifique"));
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick()
{
    // Clicking a button need not take the focus out of the memo, so the check of the key, which
    // also writes it to the row, is run here before saving.
    if (modalidade() == u"45"_s)
        if (PaginaBanco *pagina = paginaAtual(); pagina && pagina->pix)
            chavePixExit(*pagina);
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    if (talix::ui::MessageDlg(
            tr("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"),
            MsgDlgType::Information, MsgDlgBtn::Yes | MsgDlgBtn::No)
        != talix::ui::ModalResult::Yes)
        return;
    const int banco = bancoModalidade();
    // For these four banks the two PIX forms pay by key or QR code and not into an account, so the
    // supplier's PIX key is updated in place of the account columns.
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637)
        && (modalidade() == u"45"_s || modalidade() == u"47"_s);
    // Brings a key still being typed into the row, since the update below reads it from there.
    if (pix)
        if (PaginaBanco *pagina = paginaAtual(); pagina && pagina->pix)
            chavePixExit(*pagina);
    try {
        talix::db::Query q(nullptr);
        if (pix) {
            q.SQL().SetLines({u"UPDATE /*PRG #6018 */ talix_mat.fornecedor "_s, u"   SET tipo_chave = :tipo_chave, "_s,
                              u"       chave_pix  = :chave_pix "_s, u" WHERE codigo_fornecedor = :fornecedor "_s});
            q.ParamByName(u"tipo_chave"_s)->SetValue(campo("TIPO_CHAVE").Value());
            q.ParamByName(u"chave_pix"_s)->SetValue(campo("CHAVE_PIX").Value());
            q.ParamByName(u"fornecedor"_s)->SetValue(m_titulo.codigoFornecedor);
            q.ExecSQL();
            return;
        }
        AtualizaContaFornecedor();
    } catch (const talix::Abort &) {
        // Abort is caught first and passed on as it is, so a refusal already shown to the user
        // does not get the general message as well.
        throw;
    } catch (const talix::Error &) {
        talix::ui::MessageDlg(tr("Não foi possível atualizar os dados no cad. do forncedor!"), MsgDlgType::Warning,
                              MsgDlgBtn::OK);
        // The error has been reported, so it goes on as an Abort and whatever follows the click is
        // stopped.
        throw talix::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
    // Writes the account now in the modality row to the supplier's record, found by the title's
    // supplier. Errors are left to B_AtualizaCadFornClick, which reports them.
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"UPDATE /*PRG #6018 */ talix_mat.fornecedor "_s, u"   SET codigo_banco = :banco, "_s,
                      u"       codigo_agencia = :agencia, "_s, u"       digito_agencia = :digito_agencia, "_s,
                      u"       conta_corrente_fornecedor = :conta, "_s, u"       digito_conta_corrente = :digito_conta "_s,
                      u" WHERE codigo_fornecedor = :fornecedor "_s});
    q.ParamByName(u"banco"_s)->SetValue(campo("CODIGO_BANCO_FORNECEDOR").Value());
    // Branch and account keep their leading zeros: the supplier's columns are text.
    q.ParamByName(u"agencia"_s)->SetValue(campo("CODIGO_AGENCIA_FORNECEDOR").Value());
    q.ParamByName(u"digito_agencia"_s)->SetValue(campo("DIGITO_AGENCIA_FORNECEDOR").Value());
    q.ParamByName(u"conta"_s)->SetValue(campo("CONTA_CORRENTE_FORNECEDOR").Value());
    q.ParamByName(u"digito_conta"_s)->SetValue(campo("DIGITO_CONTA_FORNECEDOR").Value());
    q.ParamByName(u"fornecedor"_s)->SetValue(m_titulo.codigoFornecedor);
    q.ExecSQL();
    talix::ui::MessageDlg(tr("Dados atualizados!"), MsgDlgType::Warning, MsgDlgBtn::OK);
}

// ---- the barcode reader ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar()
{
    try {
        // The port may still be open from the title shown before, and the settings may have
        // changed since, so it is closed before they are read.
        ComDataPacketLeitor->close();
        Q_ParametroPerifericos->Close();
        Q_ParametroPerifericos->ParamByName(u"codigo_empresa"_s)->SetValue(RetornaEmpresa());
        // The reader is set up per company and workstation; the station name is compared in upper
        // case.
        Q_ParametroPerifericos->ParamByName(u"estacao"_s)->SetValue(NomeEstacao().toUpper());
        Q_ParametroPerifericos->Open();
        // Without a stored setting for this station the port settings in use so far are kept.
        if (!Q_ParametroPerifericos->IsEmpty())
            m_porta = configuracaoDoLeitor(*Q_ParametroPerifericos, m_porta);
        // A port that does not open reports false and does not throw. It is turned into an error
        // here, so that it ends in the same message as a failed query.
        if (!ComDataPacketLeitor->open(m_porta))
            throw talix::Error(ComDataPacketLeitor->errorString());
    } catch (const talix::Error &) {
        // The window stays usable: the barcode can be typed.
        talix::ui::MessageDlg(tr("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                                 "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                              MsgDlgType::Error, MsgDlgBtn::OK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick()
{
    // The port is released while its settings are changed. If the dialog gives no new settings,
    // the old ones stay and the reader is opened with them again.
    ComDataPacketLeitor->close();
    if (auto porta = configuraPortaLeitor(m_porta, this))
        m_porta = *porta;
    ComDataPacketLeitor->open(m_porta);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString &pacote)
{
    PaginaBanco *pagina = paginaAtual();
    // Where the code goes depends on the bank's page, so nothing can be done with it before a bank
    // with reader support is chosen.
    if (!pagina || !pagina->pagina.leitor) {
        talix::ui::MessageDlg(tr("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), MsgDlgType::Error,
                              MsgDlgBtn::OK);
        return;
    }
    const QString texto = pacote.trimmed();
    // Form 11 pays bills and taxes, whose code goes into the barcode column of their own sheet.
    // The page of bank 1 is the exception: there the code goes to the slip edit, as for other
    // forms.
    if (pagina->contasTributos && modalidade() == u"11"_s && pagina->pagina.banco != 1) {
        auto &edit = *pagina->contasTributos->ui->edtCodBarra;
        if (editando())
            campo("CODIGO_BARRA_BOLETO").SetAsString(texto);
        edit.setText(texto);
        return;
    }
    // Only the text is put in; the code is checked and split later, by Enter or on leaving the
    // edit.
    if (auto *edit = edicaoCodBarra(*pagina))
        edit->setText(texto);
}

// ---- small helpers --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FocaValor()
{
    ui->DBEdit1->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FocaFormaLancamento()
{
    // The list is found by its object name and takes the focus only while it is visible, since a
    // hidden control cannot receive it.
    if (auto *lista = findChild<QWidget *>(u"DBComboBox1"_s); lista && lista->isVisible())
        lista->setFocus();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::recebe(const char *nome, const QVariant &escolhido)
{
    // A null choice means the user left the search without picking a row. The answer tells callers
    // whether to run the exit handler that completes the row.
    if (escolhido.isNull() || !MainTable)
        return false;
    // A choice made while just looking at the row starts an edit, so the value can be written.
    if (!editando())
        MainTable->Edit();
    campo(nome).SetValue(escolhido);
    return true;
}

PaginaBanco *TF_Titulo_Pagar_Detalhe_Modalidade::paginaDoBanco(int banco) const
{
    // One bank can have two pages, and the layout text decides between them. The match is by
    // address, so each page has to refer to the very table entry that the lookup returns, not to a
    // copy.
    const auto *p = paginas_banco::paginaDoBanco(banco, m_leiaute == u"CNAB 240"_s);
    for (PaginaBanco *pagina : m_paginas)
        if (&pagina->pagina == p)
            return pagina;
    return nullptr;
}

PaginaBanco *TF_Titulo_Pagar_Detalhe_Modalidade::paginaAtual() const
{
    // An empty table has no bank to read, except during an insert, when the new row already
    // exists. Callers have to expect null, also for a bank that has no page.
    if (!MainTable || !MainTable->Active() || (MainTable->IsEmpty() && !editando()))
        return nullptr;
    return paginaDoBanco(bancoModalidade());
}

talix::db::Field &TF_Titulo_Pagar_Detalhe_Modalidade::campo(const char *nome) const
{
    return campo(QLatin1StringView(nome));
}

talix::db::Field &TF_Titulo_Pagar_Detalhe_Modalidade::campo(const QString &nome) const
{
    // MainTable must be set and the name must be one of its columns, as neither is tested here.
    // Methods that can run without a row test the table first.
    return *MainTable->FieldByName(nome);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::editando() const
{
    return MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert);
}

int TF_Titulo_Pagar_Detalhe_Modalidade::bancoModalidade() const
{
    return static_cast<int>(campo("CODIGO_BANCO_MODALIDADE").AsInteger());
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::modalidade() const
{
    // Without an open table the code is empty, so comparisons with a form of payment simply fail
    // and callers need no test of their own.
    return MainTable && MainTable->Active() ? campo("MODALIDADE_PAGAMENTO").AsString() : QString();
}
