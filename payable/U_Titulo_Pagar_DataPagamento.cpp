/*
 * Prints the payment receipts of payable titles in the layout the configuration names, and doubles
 * as the dialog that asks for the payment date. A print request reopens the company queries, opens
 * the receipt query of the layout, builds a report document and sends it to preview or printer.
 * Outside layout A, the date edit is an input of the receipt query even when no dialog appears, so
 * it must be filled or cleared before that query opens. The receipt query then leads: its current
 * row supplies the supplier by which the payment, payment-form and history queries are reopened
 * for each receipt.
 */
#include "payable/U_Titulo_Pagar_DataPagamento.h"
#include "ui_U_Titulo_Pagar_DataPagamento.h"

#include "framework/U_Preview.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/ReciboSql.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/report/Printing.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

using namespace Qt::StringLiterals;
using talix::db::Query;

namespace {

// The query gets no owner object, so the returned pointer alone keeps it alive.
std::unique_ptr<Query> consulta(const char *nome, const QStringList &sql)
{
    return std::unique_ptr<Query>(talix::db::namedQuery(nullptr, QLatin1StringView(nome), sql));
}

QString texto(const Query &q, const char *campo)
{
    return q.FieldByName(QLatin1StringView(campo))->AsString();
}

// Closes before binding, so the rows always come from the new values. Parameters left out of the
// list are not touched here; those filled by a BeforeOpen handler are set during Open.
void reabre(Query &q, std::initializer_list<std::pair<const char *, QVariant>> parametros = {})
{
    q.Close();
    for (const auto &[nome, valor] : parametros)
        q.ParamByName(QLatin1StringView(nome))->SetValue(valor);
    q.Open();
}

} // namespace

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget *owner)
    : TFilter(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_DataPagamento>())
{
    setObjectName(u"F_Titulo_Pagar_DataPagamento"_s);
    resize(280, 90);
    SetupForm(*ui);
    data_pagamento = ui->data_pagamento;

    Q_Empresa_Report = consulta("Q_Empresa_Report", recibo_sql::Empresa());
    Q_Firma = consulta("Q_Firma", recibo_sql::Firma());
    Q_Recibo = consulta("Q_Recibo", recibo_sql::Recibo(false));
    // Date and title list are bound at the moment of opening, so whoever opens this query must
    // have settled the date edit first.
    Q_Recibo->BeforeOpen = [this](talix::db::DataSet &) { Q_ReciboBeforeOpen(); };
    Q_Pagamento = consulta("Q_Pagamento", recibo_sql::Pagamento());
    Q_FormaPagamento = consulta("Q_FormaPagamento", recibo_sql::FormaPagamento());
    Q_FormaPagamento->BeforeOpen = [this](talix::db::DataSet &) { Q_FormaPagamentoBeforeOpen(); };
    Q_HistoricoPagamento = consulta("Q_HistoricoPagamento", recibo_sql::HistoricoPagamento());
    // Both columns are read as dates and compared in historicoDoDia, so their type is fixed here
    // instead of being left to the result set.
    for (const char *campo : {"DATA_PAGAMENTO", "DATA_BAIXA"})
        Q_HistoricoPagamento->DeclareField(QLatin1StringView(campo), talix::db::FieldType::DateTime);
    Q_Recibo_layoutA = consulta("Q_Recibo_layoutA", recibo_sql::ReciboLayoutA());
    Retranslate();
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

void TF_Titulo_Pagar_DataPagamento::Retranslate()
{
    TFilter::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Informe a data"));
}

// An invalid or empty date keeps the dialog open with the focus on the edit; only a valid one ends
// it with OK, the result propoeData waits for.
void TF_Titulo_Pagar_DataPagamento::B_OKClick()
{
    if (!data_pagamento->Date().isValid()) {
        talix::ui::MessageDlg(tr("Informe uma data válida !"), talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        data_pagamento->setFocus();
        return;
    }
    talix::ui::setModalResult(*this, talix::ui::ModalResult::OK);
}

// ---- the dispatch --------------------------------------------------------------------------------

void TF_Titulo_Pagar_DataPagamento::ImprimeRecibo(const Titulo &atual, Destino destino)
{
    reabre(*Q_Empresa_Report, {{"CODIGO_EMPRESA", atual.codigoEmpresa}});
    reabre(*Q_Firma, {{"CODIGO_EMPRESA", atual.codigoEmpresa}});
    const recibo::Layout layout = recibo::layoutConfigurado(BuscaConfiguracao(u"IMPRIME_RECIBO_PAGAR"_s).toString());
    const recibo::Particularidades &p = recibo::particularidades(layout);
    if (layout == recibo::Layout::A) {
        // Layout A reads its own query and skips both the date and the paid-sum check, so it can
        // print titles with nothing paid.
        reabre(*Q_Recibo_layoutA);
    } else {
        if (p.doDia) {
            // Must come before abreRecibo, whose opening reads the date chosen here. A refusal or
            // a cancelled dialog ends the request with nothing printed.
            if (!propoeData(atual))
                return;
        } else {
            // A date asked for an earlier receipt is no date of this one.
            data_pagamento->SetDate({});
        }
        abreRecibo(p.doDia);
        if (!temPagamento(atual))
            return;
    }
    const talix::report::ReportDocument documento = Relatorio(layout);
    if (destino == Destino::Tela) {
        TF_Preview preview(this);
        preview.Execute(documento, layout != recibo::Layout::A);
    } else {
        talix::report::printDocument(documento);
    }
}

// The statement depends on the layout, so its text is replaced while the query is closed. The
// parameters are bound afterwards, in the BeforeOpen handler, and so belong to the new text.
void TF_Titulo_Pagar_DataPagamento::abreRecibo(bool soPagosNaData)
{
    Q_Recibo->Close();
    Q_Recibo->SQL().SetLines(recibo_sql::Recibo(soPagosNaData));
    Q_Recibo->Open();
}

// Only the first supplier's payments are looked at: one with nothing paid stops every receipt.
bool TF_Titulo_Pagar_DataPagamento::temPagamento(const Titulo &atual)
{
    Q_Recibo->First();
    // Without a receipt row the supplier is bound as null instead of being read from an empty
    // query.
    abrePagamento(Q_Recibo->IsEmpty() ? QVariant() : Q_Recibo->FieldByName(u"CODIGO_FORNECEDOR"_s)->Value());
    if (Q_Pagamento->FieldByName(u"VALOR_PAGO"_s)->AsFloat() > 0)
        return true;
    talix::ui::MessageDlg(tr("Não existe pagamento para o título ") + atual.numero + u"!"_s,
                          talix::ui::MsgDlgType::Warning, talix::ui::MsgDlgBtn::OK);
    return false;
}

// Offers the date of the title's last payment and lets the user change it. A title without a
// payment gets a warning and no dialog; true means the date was confirmed and stands in the edit.
bool TF_Titulo_Pagar_DataPagamento::propoeData(const Titulo &atual)
{
    const auto ultimo = ConsultaTemporaria(recibo_sql::UltimoPagamento(), {{"SEQUENCIAL_TITULO_PAGAR", atual.sequencial}});
    if (ultimo->Fields(0)->IsNull()) {
        talix::ui::MessageDlg(tr("Não existe Pagamento nesta data!"), talix::ui::MsgDlgType::Warning, talix::ui::MsgDlgBtn::OK);
        return false;
    }
    data_pagamento->SetDate(ultimo->Fields(0)->AsDateTime().date());
    return talix::ui::showModal(*this) == talix::ui::ModalResult::OK;
}

// Binds the day only from 1 January 1970 up to 3650 days after today, and null otherwise. With
// today at 10 May 2024 the last day accepted is 8 May 2034; 31 December 1969 gives null, as does
// the cleared edit of layouts not bound to a day.
void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen()
{
    const QDate dia = data_pagamento->Date();
    const QDate hoje = talix::db::naiveNow().date();
    const bool valida = dia.isValid() && dia >= QDate(1970, 1, 1) && dia <= hoje.addDays(3650);
    talix::db::Param *parametro = Q_Recibo->ParamByName(u"data"_s);
    // The type is set explicitly because a null value carries none of its own.
    parametro->SetDataType(talix::db::FieldType::DateTime);
    parametro->SetValue(valida ? QVariant(talix::db::naiveDateTime(dia)) : QVariant());
    Q_Recibo->ParamByName(u"lista_valor_liquidado"_s)->SetAsString(v_lista_valor_liquidado);
}

// Takes the supplier from the current receipt row, so Q_Recibo must be open and on the right row
// before this query is reopened.
void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen()
{
    Q_FormaPagamento->ParamByName(u"codigo_fornecedor"_s)
        ->SetValue(Q_Recibo->FieldByName(u"CODIGO_FORNECEDOR"_s)->Value());
}

void TF_Titulo_Pagar_DataPagamento::abrePagamento(const QVariant &fornecedor)
{
    reabre(*Q_Pagamento, {{"codigo_fornecedor", fornecedor}});
}

// ---- the receipts --------------------------------------------------------------------------------

recibo::Empresa TF_Titulo_Pagar_DataPagamento::empresa(bool formatada) const
{
    const Query &q = *Q_Empresa_Report;
    // No company row gives an empty heading, and the receipts still print.
    if (q.IsEmpty())
        return {};
    // The values fill the structure by position, so their order must follow its fields.
    return {texto(q, "RAZAO_SOCIAL"),
            texto(q, "FILIAL"),
            q.FieldByName(u"ENDEREÇO"_s)->AsString(),
            formatada ? texto(q, "INSCRICAO_ESTADUAL_FORMATADO") : texto(q, "INSCRICAO_ESTADUAL"),
            formatada ? texto(q, "CGC_FORMATADO") : texto(q, "CGC"),
            texto(q, "FAX")};
}

// Expects the queries of the layout to be open already, as ImprimeRecibo leaves them. Layout A
// makes one receipt per row of its own query; the others make one per row of Q_Recibo.
talix::report::ReportDocument TF_Titulo_Pagar_DataPagamento::Relatorio(recibo::Layout layout)
{
    if (layout == recibo::Layout::A) {
        std::vector<recibo::ReciboSimples> recibos;
        Query &q = *Q_Recibo_layoutA;
        for (q.First(); !q.Eof(); q.Next()) {
            recibo::ReciboSimples r;
            r.valor = q.FieldByName(u"VALOR"_s)->AsFloat();
            r.acrescimos = q.FieldByName(u"ACRESCIMOS"_s)->AsFloat();
            r.descontos = q.FieldByName(u"DESCONTOS"_s)->AsFloat();
            r.liquido = q.FieldByName(u"VALOR_LIQUIDO"_s)->AsFloat();
            r.recebemosDe = texto(q, "RECEBEMOS_DE");
            r.extenso = talix::text::amountInWords(r.valor, Extenso1);
            r.numeroTitulo = texto(q, "NUMERO_TITULO");
            r.localData = texto(q, "DATA_VENCIMENTO_DESC");
            r.credor = {texto(q, "RAZAO_SOCIAL"), texto(q, "ENDERECO"), texto(q, "CIDADE"), texto(q, "UF"),
                        texto(q, "CGC"),          texto(q, "FONE"),     texto(q, "CODIGO_BANCO"),
                        texto(q, "AGENCIA"),      texto(q, "CONTA")};
            recibos.push_back(r);
        }
        return recibo::imprimeSimples(recibos);
    }
    // Read once a report; a company without a logo, or one that cannot be read, prints none.
    const std::optional<QImage> logotipo = LogotipoEmpresa();
    const recibo::Particularidades &p = recibo::particularidades(layout);
    std::vector<recibo::Recibo> recibos;
    // The cursor of Q_Recibo drives the loop and is also read by the detail queries, so
    // reciboDaLinha must not move it.
    for (Q_Recibo->First(); !Q_Recibo->Eof(); Q_Recibo->Next())
        recibos.push_back(reciboDaLinha(p));
    return recibo::imprime(layout, empresa(p.empresaFormatada), recibos, logotipo);
}

// Builds the receipt of the current Q_Recibo row. The amount comes from the day's history or from
// the supplier's payments, according to the layout, and must be known before it is put into words.
recibo::Recibo TF_Titulo_Pagar_DataPagamento::reciboDaLinha(const recibo::Particularidades &p)
{
    const Query &q = *Q_Recibo;
    recibo::Recibo r;
    r.codigoFornecedor = texto(q, "CODIGO_FORNECEDOR");
    r.firma = Q_Firma->IsEmpty() ? QString() : texto(*Q_Firma, "RAZAO_SOCIAL");
    // Only a default: historicoDoDia replaces it for layouts bound to a day.
    r.referente = recibo::referentePadrao();
    r.titulos = texto(q, "NUMERO_TITULO");
    r.emissoes = texto(q, "EMISSAO");
    r.vencimentos = texto(q, "VENCIMENTO");
    r.observacoes = texto(q, "OBSERVACAO");
    // The plain closing text needs both a layout that lists payment forms and BAIXA_LIQUIDADA
    // equal to "0"; every other case gets the settlement text.
    r.encerramento = p.formasPagamento && texto(q, "BAIXA_LIQUIDADA") == u"0"_s ? recibo::textoSimples()
                                                                                 : recibo::textoQuitacao();
    r.localData = (Q_Firma->IsEmpty() ? QString() : texto(*Q_Firma, "CIDADE")) + u", "_s + texto(q, "ATUAL_EMISSAO");
    r.credor = {texto(q, "RAZAO_SOCIAL"), texto(q, "ENDERECO"), texto(q, "CIDADE"), texto(q, "UF"),
                texto(q, "CGC"),          texto(q, "FONE"),     texto(q, "CODIGO_BANCO"),
                texto(q, "AGENCIA"),      texto(q, "CONTA")};
    if (p.doDia) {
        historicoDoDia(r, p);
    } else {
        // Each supplier's own payments, also where the paid-sum check read only the first's.
        abrePagamento(q.FieldByName(u"CODIGO_FORNECEDOR"_s)->Value());
        r.valor = Q_Pagamento->FieldByName(u"VALOR_PAGO"_s)->AsFloat();
        if (p.formasPagamento) {
            // No supplier is passed because the BeforeOpen handler takes it from the current
            // receipt row.
            reabre(*Q_FormaPagamento);
            for (Q_FormaPagamento->First(); !Q_FormaPagamento->Eof(); Q_FormaPagamento->Next())
                r.formas.push_back({texto(*Q_FormaPagamento, "TIPO"), texto(*Q_FormaPagamento, "DOCUMENTO"),
                                    texto(*Q_FormaPagamento, "DATA"), texto(*Q_FormaPagamento, "VALOR")});
        }
    }
    // The words say the amount the receipt shows.
    r.extenso = talix::text::amountInWords(r.valor, Extenso1);
    return r;
}

// The receipt of one payment date: what was paid that day, and whether it
// settled the titles in part, in full or finally.
void TF_Titulo_Pagar_DataPagamento::historicoDoDia(recibo::Recibo &r, const recibo::Particularidades &p)
{
    // The member keeps the value of the previous receipt, so it is cleared first; a supplier
    // without history then shows zero.
    v_valor_titulo = 0;
    QString frase;
    Query &h = *Q_HistoricoPagamento;
    // Reuses the date already bound to Q_Recibo, so the receipt and its history speak of the same
    // day.
    reabre(h, {{"CODIGO_FORNECEDOR", Q_Recibo->FieldByName(u"CODIGO_FORNECEDOR"_s)->Value()},
               {"Data", Q_Recibo->ParamByName(u"data"_s)->Value()}});
    if (!h.IsEmpty()) {
        h.First();
        const int baixas = h.FieldByName(u"QTD_BAIXAS"_s)->AsInteger();
        const QDate pagamento = h.FieldByName(u"DATA_PAGAMENTO"_s)->AsDateTime().date();
        const QDate baixa = h.FieldByName(u"DATA_BAIXA"_s)->AsDateTime().date();
        // Settled that day only if the settlement date exists and equals the payment date. With
        // payment on 15 March and settlement on 15 March, one payment reads "total" and two read
        // "final"; with settlement on 20 March or none, both read "parcial".
        const bool liquidouNoDia = baixa.isValid() && baixa == pagamento;
        if (baixas == 1)
            frase = liquidouNoDia ? tr("referente ao pagamento total do(s):") : tr("referente ao pagamento parcial do(s):");
        else if (baixas > 1)
            frase = liquidouNoDia ? tr("referente ao pagamento final do(s):") : tr("referente ao pagamento parcial do(s):");
        // The total is taken from the first row only and not added up over the rows.
        v_valor_titulo += h.FieldByName(u"TOTAL_VALOR_LIQUIDO"_s)->AsFloat();
    }
    // A maximum of 0 means no limit on the descriptions.
    for (h.First(); !h.Eof() && (p.maximoDescricoes == 0 || r.descricoes.size() < p.maximoDescricoes); h.Next())
        r.descricoes << texto(h, "DESCRICAO");
    if (p.observacoesDoDia) {
        QVariant tituloListado;
        // The limit counts the observations kept, not the rows read, since blank ones are skipped.
        for (h.First(); !h.Eof() && r.observacoesPagamentos.size() < p.maximoDescricoes; h.Next()) {
            const QString observacao = texto(h, "OBSERVACAO");
            if (observacao.trimmed().isEmpty())
                continue;
            const QVariant titulo = h.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value();
            // The number appears only on the first of consecutive observations of one title:
            // titles 10, 10, 11 give "10", "", "11" if those are also their numbers. The empty
            // entry keeps this list in step with the observations.
            r.titulosObservacoes << (titulo != tituloListado ? texto(h, "NUMERO_TITULO") : QString());
            tituloListado = titulo;
            r.observacoesPagamentos << observacao;
        }
    }
    // With no history the phrase is empty, and it still replaces the default text.
    r.referente = frase;
    r.valor = v_valor_titulo;
}
