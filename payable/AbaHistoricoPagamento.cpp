#include "payable/AbaHistoricoPagamento.h"
#include "ui_AbaHistoricoPagamento.h"

#include "framework/U_Preview.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/RelatorioHistoricoPagamento.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Translator.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString kFormatoValor = u"##,###,##0.00"_s;

// The bank, branch and account of a movement, as the history names them.
QString contaDoMovimento(const QString &movimento, const QString &juncao)
{
    return u"          "_s + juncao + u" TALIX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = "_s + movimento
        + u" LEFT JOIN TALIX_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"
          u" LEFT JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA"_s;
}

// Payments, invoice payments, invoice payments awaiting approval, reversed
// payments and their reversals (ESTORNO 1, negative); what the approved rows
// add up to, and what is still open. "/*FILTRO*/" is where a condition on the
// payments goes.
QStringList sqlBaixa()
{
    return {
        u"SELECT /*PRG #4044*/ B.*,"_s,
        u"       SUM(DECODE(B.SITUACAO, 'Aprovado', B.LIQUIDO, 0)) OVER () VALOR_LIQUIDADO,"_s,
        u"       CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL"_s,
        u"            THEN (T.VALOR - ROUND(TALIX_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE,"_s,
        u"                                                                              T.CODIGO_INDICE), 2))"_s,
        u"                 * TALIX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"_s,
        u"            ELSE TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)"_s,
        u"       END VALOR_ABERTO"_s,
        u"  FROM (SELECT DECODE(MB.SITUACAO, 'C', '*') CONCILIADO, PAGAMENTO_TITULO.DATA_PAGAMENTO DATA,"_s,
        u"               TB.DESCRICAO TIPO, I.CIFRA, PAGAMENTO_TITULO.VALOR_BRUTO BRUTO,"_s,
        u"               PAGAMENTO_TITULO.ACRESCIMO1 + PAGAMENTO_TITULO.ACRESCIMO2 ACRESCIMOS,"_s,
        u"               PAGAMENTO_TITULO.DESCONTO1 + PAGAMENTO_TITULO.DESCONTO2 DESCONTOS,"_s,
        u"               PAGAMENTO_TITULO.DESCONTO_DIARIO, PAGAMENTO_TITULO.VALOR_LIQUIDO LIQUIDO,"_s,
        u"               PAGAMENTO_TITULO.VALOR_COTACAO COTACAO, AG.CODIGO_BANCO BANCO, AG.CODIGO_AGENCIA AGENCIA,"_s,
        u"               CO.NUMERO_CONTA CONTA, 'Aprovado' SITUACAO,"_s,
        u"               DECODE(MB.DOCUMENTO, NULL, NULL, '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO) DOCUMENTO,"_s,
        u"               PAGAMENTO_TITULO.OBSERVACAO, PAGAMENTO_TITULO.USUARIO, PAGAMENTO_TITULO.DATA_CRIACAO,"_s,
        u"               0 ESTORNO"_s,
        u"          FROM TALIX_FIN.PAGAMENTO_TITULO"_s,
        contaDoMovimento(u"PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO"_s, u"LEFT JOIN"_s),
        u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA"_s,
        u"          LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.CODIGO_INDICE"_s,
        u"         WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial"_s,
        u"         /*FILTRO*/"_s,
        u"        UNION ALL"_s,
        u"        SELECT NULL, PF.DATA_PAGAMENTO, TB.DESCRICAO, I.CIFRA, PF.VALOR_BRUTO, PF.ACRESCIMO1 + PF.ACRESCIMO2,"_s,
        u"               PF.DESCONTO1 + PF.DESCONTO2, PF.DESCONTO_DIARIO, PF.VALOR_LIQUIDO, PF.VALOR_COTACAO,"_s,
        u"               NULL, NULL, NULL, 'Aprovado',"_s,
        u"               DECODE(PF.NOTA_DEVOLUCAO, NULL, '(' || PF.CODIGO_ESPECIE || ') ' || PF.NUMERO_TITULO,"_s,
        u"                      '(DEV-NF: ' || PF.NOTA_DEVOLUCAO || ')'),"_s,
        u"               PF.OBSERVACAO, PF.USUARIO, PF.DATA_CRIACAO, 0"_s,
        u"          FROM TALIX_FIN.PAGAMENTO_FATURA PF"_s,
        u"          JOIN TALIX_FIN.TITULO_PAGAR TF ON TF.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR"_s,
        u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA"_s,
        u"          LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = TF.CODIGO_INDICE"_s,
        u"         WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial"_s,
        u"        UNION ALL"_s,
        u"        SELECT NULL, W.DATA_PAGAMENTO, TB.DESCRICAO, I.CIFRA, W.VALOR_BRUTO, W.ACRESCIMO1 + W.ACRESCIMO2,"_s,
        u"               W.DESCONTO1 + W.DESCONTO2, W.DESCONTO_DIARIO, W.VALOR_LIQUIDO, W.VALOR_COTACAO,"_s,
        u"               NULL, NULL, NULL, 'Aguardando Aprovação', '(' || W.CODIGO_ESPECIE || ') ' || W.NUMERO_TITULO,"_s,
        u"               W.OBSERVACAO, W.USUARIO, W.DATA_CRIACAO, 0"_s,
        u"          FROM TALIX_GER.PAGAMENTO_FATURA_WF W"_s,
        u"          JOIN TALIX_FIN.TITULO_PAGAR TW ON TW.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR"_s,
        u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA"_s,
        u"          LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = TW.CODIGO_INDICE"_s,
        u"         WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial"_s,
        u"           AND W.SITUACAO = 'P'"_s,
        u"        UNION ALL"_s,
        u"        SELECT DECODE(MB.SITUACAO, 'C', '*'), EPT.DATA_PAGAMENTO, TB.DESCRICAO, I.CIFRA, EPT.VALOR_BRUTO,"_s,
        u"               EPT.ACRESCIMO1 + EPT.ACRESCIMO2, EPT.DESCONTO1 + EPT.DESCONTO2, EPT.DESCONTO_DIARIO,"_s,
        u"               EPT.VALOR_LIQUIDO, EPT.VALOR_COTACAO, AG.CODIGO_BANCO, AG.CODIGO_AGENCIA, CO.NUMERO_CONTA,"_s,
        u"               'Aprovado', '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO, EPT.OBSERVACAO, EPT.USUARIO,"_s,
        u"               EPT.DATA_CRIACAO, 0"_s,
        u"          FROM TALIX_FIN.ESTORNO_PAGAMENTO EP"_s,
        u"          JOIN TALIX_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO"_s,
        contaDoMovimento(u"EP.SEQUENCIAL_MOVIMENTO_BANCARIO"_s, u"JOIN"_s),
        u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = EPT.CODIGO_TIPO_BAIXA"_s,
        u"          LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = EPT.CODIGO_INDICE"_s,
        u"         WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial"_s,
        u"        UNION ALL"_s,
        u"        SELECT DECODE(MB.SITUACAO, 'C', '*'), EP.DATA_ESTORNO, 'Estorno', I.CIFRA, -EPT.VALOR_BRUTO,"_s,
        u"               -(EPT.ACRESCIMO1 + EPT.ACRESCIMO2), -(EPT.DESCONTO1 + EPT.DESCONTO2), -EPT.DESCONTO_DIARIO,"_s,
        u"               -EPT.VALOR_LIQUIDO, EPT.VALOR_COTACAO, AG.CODIGO_BANCO, AG.CODIGO_AGENCIA, CO.NUMERO_CONTA,"_s,
        u"               'Aprovado', '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO, EP.MOTIVO, EP.USUARIO,"_s,
        u"               EP.DATA_CRIACAO, 1"_s,
        u"          FROM TALIX_FIN.ESTORNO_PAGAMENTO EP"_s,
        u"          JOIN TALIX_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO"_s,
        contaDoMovimento(u"EP.SEQUENCIAL_MOVIMENTO_ESTORNO"_s, u"JOIN"_s),
        u"          LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = EPT.CODIGO_INDICE"_s,
        u"         WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial) B,"_s,
        u"       TALIX_FIN.TITULO_PAGAR T, TALIX.CONFIG_TALIX C"_s,
        u" WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial"_s,
        u" ORDER BY B.DATA, B.DATA_CRIACAO, B.ESTORNO"_s};
}

// The currency symbols of the summary: the national one, the first foreign
// one of the configuration, and the first and second currency other than the
// national one the title was paid in, in the order of the movements.
const QStringList kQ_ConfigTalix = {
    u"select /*PRG #4044*/ (select cifra from talix_fin.indice where codigo_indice = c.moeda_nacional) cifra_nacional, "_s,
    u"       (select cifra from talix_fin.indice where codigo_indice = c.moeda_estrangeira1) cifra_estrangeira1,"_s,
    u"       c.conta_moeda_internacional,"_s,
    u"       m.moeda_internacional1,"_s,
    u"       (select cifra from talix_fin.indice where codigo_indice = m.moeda_internacional1) cifra_internacional1,"_s,
    u"       m.moeda_internacional2,"_s,
    u"       (select cifra from talix_fin.indice where codigo_indice = m.moeda_internacional2) cifra_internacional2"_s,
    u"  from talix.config_talix c, "_s,
    u"       (select max(decode(p.ordem, 1, p.codigo_indice)) moeda_internacional1,"_s,
    u"               max(decode(p.ordem, 2, p.codigo_indice)) moeda_internacional2"_s,
    u"          from (select pt.codigo_indice,"_s,
    u"                       row_number() over (order by min(pt.sequencial_movimento_bancario)) ordem"_s,
    u"                  from talix_fin.pagamento_titulo pt, talix.config_talix n"_s,
    u"                 where pt.sequencial_titulo_pagar = :sequencial"_s,
    u"                   and pt.codigo_indice <> n.moeda_nacional"_s,
    u"                 group by pt.codigo_indice) p) m"_s};

// What was paid in the national currency and in the two foreign ones:
// payments by their currency, invoice payments by the title's. Without
// accounts in foreign currencies the configuration names those currencies.
const QStringList kQ_Resumo = {
    u"SELECT /*PRG #4044*/ NVL(SUM(DECODE(P.CODIGO_INDICE, C.MOEDA_NACIONAL, P.VALOR_LIQUIDO)), 0) VALOR_LIQUIDADO_N,"_s,
    u"       NVL(SUM(DECODE(P.CODIGO_INDICE, DECODE(C.CONTA_MOEDA_INTERNACIONAL, 0,"_s,
    u"                      DECODE(NVL(C.MOEDA_ESTRANGEIRA1, 0), 0, :MOEDA1, C.MOEDA_ESTRANGEIRA1), :MOEDA1),"_s,
    u"                      P.VALOR_LIQUIDO)), 0) VALOR_LIQUIDADO1_E,"_s,
    u"       NVL(SUM(DECODE(P.CODIGO_INDICE, DECODE(C.CONTA_MOEDA_INTERNACIONAL, 0,"_s,
    u"                      DECODE(NVL(C.MOEDA_ESTRANGEIRA2, 0), 0, :MOEDA2, C.MOEDA_ESTRANGEIRA2), :MOEDA2),"_s,
    u"                      P.VALOR_LIQUIDO)), 0) VALOR_LIQUIDADO2_E"_s,
    u"  FROM (SELECT PT.CODIGO_INDICE, PT.VALOR_LIQUIDO FROM TALIX_FIN.PAGAMENTO_TITULO PT"_s,
    u"         WHERE PT.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"_s,
    u"        UNION ALL"_s,
    u"        SELECT T.CODIGO_INDICE, PF.VALOR_LIQUIDO FROM TALIX_FIN.PAGAMENTO_FATURA PF, TALIX_FIN.TITULO_PAGAR T"_s,
    u"         WHERE PF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"_s,
    u"           AND T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR) P,"_s,
    u"       TALIX.CONFIG_TALIX C"_s};

constexpr talix::ui::DBGrid::ColumnSpec kColunas[] = {
    {"colConciliado", "CONCILIADO", 35}, {"colData", "DATA", 85},         {"colTipo", "TIPO", 130},
    {"colMoeda", "CIFRA", 45},           {"colBruto", "BRUTO", 85},       {"colAcrescimos", "ACRESCIMOS", 80},
    {"colDescontos", "DESCONTOS", 80},   {"colLiquido", "LIQUIDO", 85},   {"colCotacao", "COTACAO", 60},
    {"colBanco", "BANCO", 45},           {"colAgencia", "AGENCIA", 55},   {"colConta", "CONTA", 80},
    {"colSituacao", "SITUACAO", 130},    {"colDocumento", "DOCUMENTO", 150}, {"colObservacoes", "OBSERVACAO", 200},
    {"colUsuario", "USUARIO", 80},       {"colDataCriacao", "DATA_CRIACAO", 125},
};

QString valor(double v)
{
    return talix::text::formatFloat(kFormatoValor, v);
}

// " (R$) " after a caption; nothing without a symbol.
QString comCifra(const QString &legenda, const QString &cifra)
{
    return cifra.isEmpty() ? legenda : legenda + u" ("_s + cifra + u") "_s;
}

} // namespace

AbaHistoricoPagamento::AbaHistoricoPagamento(QWidget *parent)
    : AbaTitulo(parent), ui(std::make_unique<Ui::AbaHistoricoPagamento>())
{
    ui->setupUi(this);
    Q_Baixa = consulta("Q_Baixa", sqlBaixa());
    Q_Baixa->DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
    Q_Baixa->DeclareField(u"DATA_CRIACAO"_s, talix::db::FieldType::DateTime);
    Q_Baixa->DeclareField(u"COTACAO"_s, talix::db::FieldType::Float);
    Q_Baixa->DeclareField(u"ESTORNO"_s, talix::db::FieldType::Integer);
    valores(*Q_Baixa, {"BRUTO", "ACRESCIMOS", "DESCONTOS", "DESCONTO_DIARIO", "LIQUIDO", "VALOR_LIQUIDADO",
                       "VALOR_ABERTO"});
    sql_baixa = Q_Baixa->SQL().lines();
    mostra(*ui->DBGrid1, *Q_Baixa, kColunas);
    // A reversal in red; the selected cell of the focused grid keeps its highlight.
    ui->DBGrid1->OnCustomDrawCell = [](const talix::ui::GridCell &cell, talix::ui::CellStyle &style) {
        style.fontColor = cell.value(u"ESTORNO"_s).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
    };
    Q_ConfigTalix = consulta("Q_ConfigTalix", kQ_ConfigTalix);
    Q_Resumo = consulta("Q_Resumo", kQ_Resumo);
    RB_Relatorio = std::make_unique<RelatorioHistoricoPagamento>(*Q_Baixa);

    auto *menu = new QMenu(this);
    Imprime1 = talix::ui::addMenuItem(*this, *menu, u"Imprime1"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
    // The item prints (or says there is nothing to) wherever the tab is showing.
    Imprime1->setShortcutContext(Qt::WindowShortcut);
    addAction(Imprime1);
    talix::ui::attachPopupMenu(*ui->DBGrid1, *menu);
    talix::ui::connectGuarded(Imprime1, &QAction::triggered, this, [this] { b_imprimirClick(); });
    talix::ui::connectGuarded(ui->b_imprimir, &QToolButton::clicked, this, [this] { b_imprimirClick(); });
    ui->b_imprimir->setEnabled(false);
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaHistoricoPagamento::~AbaHistoricoPagamento() = default;

void AbaHistoricoPagamento::retraduz()
{
    ui->retranslateUi(this);
    ui->DBGrid1->SetCaptions({tr("Conc."), tr("Data"), tr("Tipo"), tr("Moeda"), tr("Bruto"), tr("Acréscimos"),
                              tr("Descontos"), tr("Líquido"), tr("Cotação"), tr("Banco"), tr("Agência"), tr("Conta"),
                              tr("Situação"), tr("Documento"), tr("Observações"), tr("Usuário"), tr("Data Criação")});
    Imprime1->setText(tr("Imprime"));
    ui->lbLiquidado->setText(comCifra(ui->lbLiquidado->text(), m_cifraNacional));
    ui->lbLiquidado1->setText(comCifra(ui->lbLiquidado1->text(), m_cifraInternacional1));
    ui->lbLiquidado2->setText(comCifra(ui->lbLiquidado2->text(), m_cifraInternacional2));
}

void AbaHistoricoPagamento::abre(const TituloConsultado &titulo)
{
    m_titulo = titulo;
    abreBaixa(titulo.sequencial);
    ui->b_imprimir->setEnabled(temHistorico());

    reabre(*Q_ConfigTalix, {{"sequencial", titulo.sequencial}});
    const auto configuracao = [this](const char *campo) {
        return Q_ConfigTalix->FieldByName(QLatin1StringView(campo))->Value();
    };
    m_cifraNacional = configuracao("CIFRA_NACIONAL").toString();
    m_cifraInternacional1 = configuracao("CIFRA_INTERNACIONAL1").toString();
    m_cifraInternacional2 = configuracao("CIFRA_INTERNACIONAL2").toString();
    reabre(*Q_Resumo, {{"SEQUENCIAL", titulo.sequencial},
                       {"MOEDA1", configuracao("MOEDA_INTERNACIONAL1")},
                       {"MOEDA2", configuracao("MOEDA_INTERNACIONAL2")}});
    retraduz();
    mostraResumo();
    ExibePainelMoeda(titulo);
}

void AbaHistoricoPagamento::abreBaixa(const QVariant &sequencial, const QString &filtro)
{
    Q_Baixa->Close();
    Q_Baixa->SQL().SetLines(sql_baixa);
    if (!filtro.isEmpty())
        SubstituiSQL(*Q_Baixa, u"/*FILTRO*/"_s, filtro);
    Q_Baixa->ParamByName(u"sequencial"_s)->SetValue(sequencial);
    Q_Baixa->ParamByName(u"HOJE"_s)->SetAsDateTime(talix::db::naiveDateTime(DataHoraServidor().date()));
    Q_Baixa->Open();
}

double AbaHistoricoPagamento::pagoSemModalidade(const QVariant &sequencial)
{
    abreBaixa(sequencial, u"AND pagamento_titulo.id_titulo_pagar_modalidade is null"_s);
    // A reversal's row is negative: the sum is what stays paid.
    double pago = 0;
    for (int r = 0; r < Q_Baixa->RecordCount(); ++r)
        pago += Q_Baixa->valueAt(r, Q_Baixa->FieldByName(u"BRUTO"_s)->Index()).toDouble();
    abreBaixa(sequencial);
    return pago;
}

bool AbaHistoricoPagamento::temLinhas() const
{
    return Q_Baixa->Active() && !Q_Baixa->IsEmpty();
}

std::vector<std::pair<QLabel *, QLabel *>> AbaHistoricoPagamento::linhasResumo() const
{
    return {{ui->lbValorOriginal, ui->lblValorOriginal}, {ui->lbValorAtualizado, ui->lblValorAtualizado},
            {ui->lbLiquidado, ui->lblLiquidado},         {ui->lbLiquidado1, ui->lblLiquidado1},
            {ui->lbLiquidado2, ui->lblLiquidado2},       {ui->lbEmAberto, ui->lblEmAberto}};
}

void AbaHistoricoPagamento::mostraResumo()
{
    const auto liquidado = [this](const char *campo) {
        return Q_Resumo->FieldByName(QLatin1StringView(campo))->AsFloat();
    };
    ui->lblValorOriginal->setText(valor(m_titulo.valorTitulo));
    ui->lblValorAtualizado->setText(valor(m_titulo.valorAtualizado));
    ui->lblLiquidado->setText(valor(liquidado("VALOR_LIQUIDADO_N")));
    ui->lblLiquidado1->setText(valor(liquidado("VALOR_LIQUIDADO1_E")));
    ui->lblLiquidado2->setText(valor(liquidado("VALOR_LIQUIDADO2_E")));
    // Open: what the history says when there is one, else the title's updated value.
    ui->lblEmAberto->setText(valor(temHistorico() ? Q_Baixa->FieldByName(u"VALOR_ABERTO"_s)->AsFloat()
                                                  : m_titulo.valorAtualizado));
    for (QWidget *w : {static_cast<QWidget *>(ui->lbLiquidado1), static_cast<QWidget *>(ui->lblLiquidado1)})
        w->setVisible(!m_cifraInternacional1.isEmpty());
    for (QWidget *w : {static_cast<QWidget *>(ui->lbLiquidado2), static_cast<QWidget *>(ui->lblLiquidado2)})
        w->setVisible(!m_cifraInternacional2.isEmpty());
}

void AbaHistoricoPagamento::ExibePainelMoeda(const TituloConsultado &titulo)
{
    const bool estrangeira = titulo.estrangeira();
    ui->pnlCotacao->setVisible(estrangeira);
    ui->pnlMoedaEstrangeira->setVisible(estrangeira);
    QString cifra = titulo.cifra;
    if (estrangeira) {
        // The title's currency may have changed since the list read its symbol.
        const auto indice = ConsultaTemporaria({u"SELECT CIFRA FROM TALIX_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA"_s},
                                               {{"CODIGO_MOEDA", titulo.codigoIndice}});
        if (!indice->IsEmpty())
            cifra = indice->Fields(0)->AsString();
    }
    ui->lbMoedaEstrangeira->setText(cifra);
    ui->lblValorMoedaEstrangeira->setText(valor(titulo.valor));
    // A title with nothing open has no rate to show.
    ui->lblCotacao->setText(talix::text::formatFloat(u",0.0000"_s, titulo.valorAberto == 0 ? 0 : titulo.cotacaoHoje));
}

void AbaHistoricoPagamento::b_imprimirClick()
{
    if (!temHistorico()) {
        talix::ui::MessageDlg(tr("Não há Dados para Imprimir! "), talix::ui::MsgDlgType::Information,
                              talix::ui::MsgDlgBtn::OK);
        return;
    }
    std::vector<RelatorioHistoricoPagamento::LinhaResumo> resumo;
    for (const auto &[legenda, linha] : linhasResumo())
        if (legenda->isVisibleTo(ui->gbResumo))
            resumo.push_back({legenda->text(), linha->text()});
    RB_Relatorio->preenche(tr("Título: ") + m_titulo.numero + u" - "_s + m_titulo.fornecedor, resumo);
    Q_Baixa->DisableControls();
    const auto habilita = qScopeGuard([this] { Q_Baixa->EnableControls(); });
    TF_Preview preview(window());
    preview.Execute(RB_Relatorio->generate());
}
