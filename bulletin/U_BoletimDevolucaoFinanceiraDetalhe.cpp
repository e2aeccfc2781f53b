/*
 * Shows one return bulletin with its financial settlement, and adds or removes the discounts on
 * receivable titles and the payable titles that settle it. FormShow opens the header row, Q_BO,
 * first and then the two discount lists and the payable titles, all tied to the bulletin's id.
 * Q_BO is the shared state: the handlers read balance, customer and order from its row and reopen
 * it after a change, because the balances are worked out in the database. Each opening of Q_BO
 * also refreshes the order and invoice labels and the commercial agreement. Discounts are added in
 * a modal window and payable titles are edited through a hidden payable list, while removals run
 * here in transactions.
 */
#include "bulletin/U_BoletimDevolucaoFinanceiraDetalhe.h"
#include "ui_U_BoletimDevolucaoFinanceiraDetalhe.h"

#include "bulletin/U_BoletimDevolucaoFinanceiraDetalheInstrucao.h"
#include "payable/U_Titulo_Pagar.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/DateConv.h"
#include "module/session/Globals.h"
#include "platform/text/Format.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Modal.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/GridColumn.h"
#include "platform/ui/Messages.h"

#include "platform/Errors.h"

#include <QAction>
#include <QScopeGuard>

#include <algorithm>
#include <optional>
#include <iterator>
#include <vector>
#include <QToolButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The bulletin's header figures in three levels: per product, per bulletin, with its currency.
const QStringList kQ_BO = {
    u"SELECT /*PRG# 8743*/ TMP.*, TMP.VALOR_TOTAL VALOR_DEBITO_FINANCEIRO, 0 SALDO_GNRE,"_s,
    u"       TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO(TMP.ID_BOLETIM_OCORRENCIA_DEV,'D') SALDO_DEVOLUCAO, I.CIFRA"_s,
    u"  FROM (SELECT DATA, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ENTIDADE,"_s,
    u"               RAZAO_SOCIAL_CLIENTE, NOME_FANTASIA_CLIENTE, DESCONTO, RESSARCIMENTO, SALDO, VALOR_GNRE, OPERACAO,"_s,
    u"               CODIGO_INDICE, MAX(DATA_EMISSAO_NE) DATA_EMISSAO_NE,"_s,
    u"               ROUND((SUM(VALOR_TOTAL) + VALOR_ICMS_ST + VALOR_FRETE + DESPESAS_ACESSORIAS) / VALOR_TAXA_CAMBIO_BO, 2) +"_s,
    u"               NVL(TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_ADICIONAL(ID_BOLETIM_OCORRENCIA_DEV),0) VALOR_TOTAL"_s,
    u"          FROM (SELECT B.DATA, B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE, C.ID_ENTIDADE,"_s,
    u"                       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,"_s,
    u"                       MAX(NE.DATA_EMISSAO) DATA_EMISSAO_NE, I.SEQUENCIAL_PRODUTO,"_s,
    u"                       SUM(DECODE(NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', I.PESO, I.QUANTIDADE) *"_s,
    u"                           (I.VALOR_UNITARIO / TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO(B.ID_BOLETIM_OCORRENCIA_DEV))) VALOR_TOTAL,"_s,
    u"                       (SELECT NVL(SUM(NVL(IE.VALOR_ICMS_ST, 0)), 0)"_s,
    u"                          FROM TALIX_MAT.ITEM_ENTRADA IE, TALIX_VEN.BOLETIM_OCORRENCIA_DEV BO"_s,
    u"                         WHERE IE.SEQUENCIAL_NOTA_ENTRADA   = BO.SEQUENCIAL_NOTA_ENTRADA"_s,
    u"                           AND BO.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV) VALOR_ICMS_ST,"_s,
    u"                       (SELECT NVL(SUM(NVL(IE.DESPESAS_ACESSORIAS, 0)), 0)"_s,
    u"                          FROM TALIX_MAT.ITEM_ENTRADA IE, TALIX_VEN.BOLETIM_OCORRENCIA_DEV BO"_s,
    u"                         WHERE IE.SEQUENCIAL_NOTA_ENTRADA   = BO.SEQUENCIAL_NOTA_ENTRADA"_s,
    u"                           AND BO.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV) DESPESAS_ACESSORIAS,"_s,
    u"                       (SELECT NVL(SUM(NVL(IE.VALOR_FRETE, 0)), 0)"_s,
    u"                          FROM TALIX_MAT.ITEM_ENTRADA IE, TALIX_VEN.BOLETIM_OCORRENCIA_DEV BO, TALIX.CONFIG_TALIX C"_s,
    u"                         WHERE IE.SEQUENCIAL_NOTA_ENTRADA   = BO.SEQUENCIAL_NOTA_ENTRADA"_s,
    u"                           AND BO.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"_s,
    u"                           AND C.CALCULO_FATURAMENTO        = 'METODO_Y'"_s,
    u"                           AND BO.OPERACAO                  <> 'I') VALOR_FRETE,"_s,
    u"                       TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO(B.ID_BOLETIM_OCORRENCIA_DEV) VALOR_TAXA_CAMBIO_BO,"_s,
    u"                       TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_DESCONTO(B.ID_BOLETIM_OCORRENCIA_DEV) DESCONTO,"_s,
    u"                       TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_RESSARCIMENTO(B.ID_BOLETIM_OCORRENCIA_DEV) RESSARCIMENTO,"_s,
    u"                       TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO(B.ID_BOLETIM_OCORRENCIA_DEV,'D') SALDO,"_s,
    u"                       0 VALOR_GNRE, B.OPERACAO,"_s,
    u"                       TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.CODIGO_INDICE_BO(B.ID_BOLETIM_OCORRENCIA_DEV) CODIGO_INDICE"_s,
    u"                  FROM TALIX_VEN.BOLETIM_OCORRENCIA_DEV B"_s,
    u"                  JOIN TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV"_s,
    u"                  JOIN TALIX_VEN.PRODUTO PR ON I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"_s,
    u"                  JOIN TALIX_FIN.CLIENTE C ON B.CODIGO_CLIENTE = C.CODIGO_CLIENTE"_s,
    u"                  LEFT JOIN TALIX_MAT.NOTA_ENTRADA NE ON B.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"_s,
    u"                  LEFT JOIN TALIX_FIS.EMPRESA E ON NE.CODIGO_EMPRESA = E.CODIGO_EMPRESA"_s,
    u"                  LEFT JOIN TALIX_VEN.PARAMETROS P ON B.CODIGO_EMPRESA = P.CODIGO_EMPRESA"_s,
    u"                  LEFT JOIN TALIX_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"_s,
    u"                 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"_s,
    u"                 GROUP BY B.DATA, PD.DATA_FATURAMENTO, B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO,"_s,
    u"                          C.CODIGO_CLIENTE, C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, E.CODIGO_INDICE,"_s,
    u"                          NVL(P.DESC_CLIENTE_ICMSST_DEVOLVIDO,0), B.OPERACAO, I.SEQUENCIAL_PRODUTO)"_s,
    u"         GROUP BY DATA, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ENTIDADE,"_s,
    u"                  RAZAO_SOCIAL_CLIENTE, NOME_FANTASIA_CLIENTE, DESCONTO, RESSARCIMENTO, SALDO, VALOR_GNRE, OPERACAO,"_s,
    u"                  CODIGO_INDICE, VALOR_ICMS_ST, VALOR_FRETE, DESPESAS_ACESSORIAS, VALOR_TAXA_CAMBIO_BO) TMP"_s,
    u"  LEFT JOIN TALIX_FIN.INDICE I ON TMP.CODIGO_INDICE = I.CODIGO_INDICE"_s};

// The columns and joins every select of the discount lists shares.
QString discountSelect(const QString &nfe, const QString &from, const QString &where, const QString &estorno,
                       bool withBank)
{
    // The discount is kept as text in complemento, so it is trimmed and converted before the sum,
    // and each complemento read here must hold a number. Two instructions of "10" and "5.50" on
    // one title give one row with 15.50, as long as the grouping below keeps them together.
    QString columns = u"SELECT it.sequencial_titulo_receber, it.id_boletim_ocorrencia_dev, tr.numero_titulo,"
                      u" tr.data_emissao, tr.data_vencimento, tr.valor, "_s + nfe + u" nfe,"
                      u" talix_fin.pkg_titulo_receber.valor_aberto(it.sequencial_titulo_receber) valor_aberto,"
                      u" SUM(to_number(trim(it.complemento))) desconto, i.cifra"_s;
    // Oracle wants each selected column that is not aggregated repeated in GROUP BY, so a column
    // added above must be added here as well.
    QString group = u" GROUP BY it.sequencial_titulo_receber, it.id_boletim_ocorrencia_dev, tr.numero_titulo,"
                    u" tr.data_emissao, tr.data_vencimento, tr.valor, "_s + nfe + u", i.cifra"_s;
    // With the bank, the operation date joins the grouping too, which changes the number of rows:
    // a title with instructions on two dates gives two rows here, and a single summed row without
    // the bank.
    if (withBank) {
        columns += u", it.data, b.codigo_banco||' - '||b.nome banco"_s;
        group += u", it.data, b.codigo_banco||' - '||b.nome"_s;
    }
    // The extra tables in "from" are listed with commas after these joins, so their link to the
    // title has to come in through "where". The left join on the currency keeps titles that have
    // no currency code.
    QString joins = u" FROM talix_fin.instrucao_titulo it"
                    u" JOIN talix_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca"
                    u" JOIN talix_fin.titulo_receber tr ON tr.sequencial_titulo_receber = it.sequencial_titulo_receber"
                    u" LEFT JOIN talix_fin.indice i ON tr.codigo_indice = i.codigo_indice"_s;
    // The corresponding bank wins over the title's own. With banco_correspondente null or 0 the
    // decode yields codigo_banco, and with 33 it yields 33. The left join keeps a title that has
    // no bank at all.
    if (withBank)
        joins += u" LEFT JOIN talix_fin.banco b ON b.codigo_banco ="
                 u" decode(nvl(tr.banco_correspondente,0),0,tr.codigo_banco,tr.banco_correspondente)"_s;
    // Only instructions whose type has 'A' in both fields count as discounts. A type with a null
    // gera_estorno_comissao is read as 0 and so belongs to the list that does not reverse
    // commission. The text in "where" must start with AND, as it is put straight after the
    // bulletin's condition.
    return columns + joins + from + u" WHERE ic.CAMPO_MODIFICACAO in ('A') AND ic.TIPO_MODIFICACAO in ('A')"
                                    u" AND nvl(ic.gera_estorno_comissao,0) = "_s
        + estorno + u" AND it.id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev"_s + where + group;
}

// Titles of an invoice of the customer; titles converted from such titles; titles of an order without invoice.
QStringList discountQuery(bool reversesCommission)
{
    // One flag decides three things: which instruction types are listed, whether date and bank are
    // selected, and whether titles reached by a conversion are included.
    const QString estorno = reversesCommission ? u"1"_s : u"0"_s;
    const bool bank = reversesCommission;
    // A title counts when its relation points to the invoice itself or to the invoice's order, and
    // the invoice belongs to the bulletin's own customer.
    const QString byInvoice = discountSelect(
        u"nf.nota_saida"_s,
        u", talix_fin.relacionamento_titulo_receber rt, talix_mat.nota_saida nf, talix_ven.boletim_ocorrencia_dev bo"_s,
        u" AND rt.sequencial_titulo_receber = tr.sequencial_titulo_receber"
        u" AND ((nf.sequencial_nota_saida   = rt.sequencial_nota_saida) OR (nf.sequencial_pedido = rt.sequencial_pedido))"
        u" AND bo.id_boletim_ocorrencia_dev = it.id_boletim_ocorrencia_dev AND bo.codigo_cliente = nf.codigo_cliente"_s,
        estorno, bank);
    // Follows a conversion backwards: the listed title is the destination, and some origin title
    // of the same conversion must relate to an invoice of the bulletin's customer. The IN test
    // keeps one row per title even if several origins qualify.
    const QString converted = discountSelect(
        u"(SELECT MAX(ns.nota_saida) FROM talix_mat.nota_saida ns WHERE ns.sequencial_pedido = bo.sequencial_pedido)"_s,
        u", talix_ven.boletim_ocorrencia_dev bo"_s,
        u" AND bo.id_boletim_ocorrencia_dev = it.id_boletim_ocorrencia_dev"
        u" AND TR.sequencial_titulo_receber IN (SELECT T.SEQUENCIAL_TITULO_DESTINO"
        u"   FROM talix_fin.item_conversao_receber T, talix_fin.item_conversao_receber TC,"
        u"        talix_fin.relacionamento_titulo_receber RT, talix_mat.nota_saida NF"
        u"  WHERE T.SEQUENCIAL_CONVERSAO      = TC.SEQUENCIAL_CONVERSAO"
        u"    AND TC.SEQUENCIAL_TITULO_ORIGEM = RT.SEQUENCIAL_TITULO_RECEBER"
        u"    AND ((NF.sequencial_nota_saida = RT.sequencial_nota_saida) OR (NF.sequencial_pedido = RT.sequencial_pedido))"
        u"    AND NF.codigo_cliente = bo.codigo_cliente)"_s,
        estorno, bank);
    // This branch is for relations that carry an order but no invoice, hence the NULL in the
    // invoice column. The customer is checked on the order instead of on the invoice.
    const QString byOrder = discountSelect(
        u"NULL"_s,
        u", talix_fin.relacionamento_titulo_receber rt, talix_ven.pedido pd, talix_ven.boletim_ocorrencia_dev bo"_s,
        u" AND rt.sequencial_titulo_receber = tr.sequencial_titulo_receber AND pd.sequencial_pedido = rt.sequencial_pedido"
        u" AND rt.sequencial_nota_saida IS NULL AND bo.id_boletim_ocorrencia_dev = it.id_boletim_ocorrencia_dev"
        u" AND bo.codigo_cliente            = pd.codigo_cliente"_s,
        estorno, bank);
    // The branches of a UNION ALL must agree in number and order of columns. They do because all
    // of them come from discountSelect with the same bank flag.
    if (reversesCommission)
        return {u"SELECT /*PRG# 8743*/ T.*, CASE WHEN (T.BANCO ='-')THEN ' ' ELSE T.BANCO END DESC_BANCO FROM ("_s,
                byInvoice, u"UNION ALL"_s, converted, u"UNION ALL"_s, byOrder, u") T"_s};
    // Without the reversal the select has no bank column to describe, so the outer query passes
    // the rows through, and the branch of converted titles is left out.
    return {u"SELECT /*PRG# 8743*/ T.* FROM ("_s, byInvoice, u"UNION ALL"_s, byOrder, u") T"_s};
}

} // namespace

double TF_BoletimDevolucaoFinanceiraDetalhe::Arredonda(int casas, double valor)
{
    // A power of ten held exactly (e^(casas·ln 10) misses 100 by an ulp, and then 0.125 rounds up).
    const double scale = std::pow(10.0, casas);
    // The processor's rounding: to the nearest, ties to even.
    return std::nearbyint(valor * scale) / scale;
}

// Builds the queries first, then the form, then the links between them. The bulletin's own data is
// not read here: the queries get their bulletin id and are opened in FormShow.
TF_BoletimDevolucaoFinanceiraDetalhe::TF_BoletimDevolucaoFinanceiraDetalhe(const BoletimDetalhe &boletim,
                                                                           QWidget *owner)
    : TF_DetailGrid5(owner), m_boletim(boletim), ui(std::make_unique<Ui::TF_BoletimDevolucaoFinanceiraDetalhe>())
{
    setObjectName(u"F_BoletimDevolucaoFinanceiraDetalhe"_s);
    resize(980, 560);
    // Nothing is typed and saved in this window itself, so the inherited New and Save buttons go,
    // together with their menu items. The buttons next to each grid do the work.
    B_Novo->hide();
    B_Grava->hide();
    talix::ui::dropMenuItems({Novo1, Grava1});

    // In the header query a line is worth weight times unit price when its unit is KG or null, and
    // quantity times unit price otherwise. At an exchange rate of 1, 10 kg at 3.00 count 30.00,
    // and 4 pieces at 3.00 count 12.00. Freight enters only under METODO_Y and when the operation
    // is not 'I'.
    Q_BO = new talix::db::Query(this);
    Q_BO->SQL().SetLines(kQ_BO);
    Q_BO->DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
    Q_BO->DeclareField(u"DATA_EMISSAO_NE"_s, talix::db::FieldType::DateTime);
    // Hooked up before the first opening, so that every later reopen of the header also refreshes
    // what depends on it: number formats, order and invoice labels and agreement.
    Q_BO->AfterOpen = [this](talix::db::DataSet &) { Q_BOAfterOpen(); };
    DS_BO = new talix::db::DataSource(this, Q_BO);
    Q_TituloReceber = new talix::db::Query(this);
    // The first list takes the instruction types that reverse commission, with date and bank. The
    // GNRE list below takes the others, without these two columns.
    Q_TituloReceber->SQL().SetLines(discountQuery(true));
    Q_TituloReceberGNRE = new talix::db::Query(this);
    Q_TituloReceberGNRE->SQL().SetLines(discountQuery(false));
    for (talix::db::Query *q : {Q_TituloReceber, Q_TituloReceberGNRE}) {
        q->SetCachedUpdates(true);  // never applied
        q->DeclareField(u"DATA"_s, talix::db::FieldType::DateTime);
        q->DeclareField(u"NFE"_s, talix::db::FieldType::Float);
        q->AfterOpen = [](talix::db::DataSet &ds) {
            talix::db::SetDisplayFormat(ds, {"VALOR", "VALOR_ABERTO", "DESCONTO"}, u",0.00"_s);
        };
    }
    // Reads the contractual discount of the order's lines and the codes used when an agreement is
    // cancelled. The grouping folds lines with equal terms together, so three lines at 5% give one
    // row. A null discount counts as 0, and a line with nothing to invoice is left out.
    Q_AcordoComercial = new talix::db::Query(this);
    Q_AcordoComercial->SQL().SetLines(
        {u"SELECT NVL(IP.DESCONTO_CONTRATUAL,0) DESCONTO,"_s, u"PR.INSTRUCAO_COB_CANCELAMENTO,"_s,
         u"PR.OCORRENCIA_PAGAR_CANCELAMENTO,"_s, u"PR.ESPECIE_COMISSAO_CANCELAMENTO"_s,
         u"FROM TALIX_VEN.PARAMETROS PR, TALIX_VEN.ITEM_PEDIDO IP, TALIX_VEN.PEDIDO P"_s,
         u"WHERE PR.CODIGO_EMPRESA = P.CODIGO_EMPRESA"_s, u"AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"_s,
         u"AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"_s, u"AND IP.QUANTIDADE_FATURAR > 0"_s,
         u"GROUP BY NVL(IP.DESCONTO_CONTRATUAL,0), PR.INSTRUCAO_COB_CANCELAMENTO,"_s,
         u"PR.OCORRENCIA_PAGAR_CANCELAMENTO, PR.ESPECIE_COMISSAO_CANCELAMENTO"_s});

    // The payable titles of a bulletin are found by id_boletim_ocorrencia_gnre, the column that
    // b_add_TituloPagarClick fills in on a title it creates.
    Q_TituloPagar = talix::db::namedQuery(this, u"Q_TituloPagar"_s,
        {u"SELECT /*PRG# 8743*/ t.codigo_empresa_local, t.sequencial_titulo_pagar, t.numero_titulo, et.codigo_especie,"_s,
         u"       t.data_emissao, t.data_vencimento, t.valor, t.data_baixa"_s,
         u"  FROM talix_fin.titulo_pagar t, TALIX_FIN.ESPECIE_TITULO ET"_s,
         u" WHERE t.sequencial_especie_titulo = et.sequencial_especie_titulo"_s,
         u"   AND t.id_boletim_ocorrencia_gnre = :id_boletim_ocorrencia_dev"_s});
    for (const char *coluna : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_BAIXA"})
        Q_TituloPagar->DeclareField(QLatin1StringView(coluna), talix::db::FieldType::DateTime);
    Q_TituloPagar->DeclareField(u"VALOR"_s, talix::db::FieldType::Float);
    // Only the delete has a statement, because titles are added and changed through the payable
    // detail, which works on the query of its own list. The deleted row is matched by its old key.
    talix::db::CacheUpdates(*Q_TituloPagar, {{}, {}, {u"delete from TALIX_FIN.TITULO_PAGAR"_s, u"where"_s,
                                                      u"  SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"_s}})
        ->setObjectName(u"Upd_TituloPagar"_s);
    Q_TituloPagar->AfterOpen = [](talix::db::DataSet &ds) { talix::db::SetDisplayFormat(ds, {"VALOR"}, u",0.00"_s); };
    // A customer is also a supplier when a supplier record shares its id_entidade. An empty result
    // therefore means that no payable title can be made out to this customer.
    Q_Fornecedor = talix::db::namedQuery(this, u"Q_Fornecedor"_s,
                                         {u"SELECT /*PRG# 8743*/ f.codigo_fornecedor,"_s, u"       f.razao_social"_s,
                                          u"  FROM talix_mat.fornecedor f"_s, u" WHERE f.id_entidade = :id_entidade"_s});

    // The form has to be set up before the ui pointers below are used, since a Qt form class fills
    // them in during its set-up.
    SetupForm(*ui);
    // Only the controls in the header panel follow the header row. The grids get data sources of
    // their own below.
    talix::ui::bindDataControls(*ui->pnlCabecalho, DS_BO);
    // The two grids of discounts; the GNRE one has neither the operation date nor the bank.
    const talix::ui::DBGrid::ColumnSpec columns[] = {
        {"colNumero", "NUMERO_TITULO", 90},       {"colNFe", "NFE", 60},      {"colEmissao", "DATA_EMISSAO", 80},
        {"colVencimento", "DATA_VENCIMENTO", 80}, {"colMoeda", "CIFRA", 45},  {"colValor", "VALOR", 90},
        {"colValorAberto", "VALOR_ABERTO", 90},   {"colDataOperacao", "DATA", 80}, {"colDesconto", "DESCONTO", 80},
        {"colBanco", "DESC_BANCO", 160}};
    // Both grids are read-only views. A discount changes through the buttons and the menu, and the
    // grid then shows it because its query is opened again.
    for (auto [grid, query] : {std::pair{ui->cxGrid1DBTableView1, Q_TituloReceber},
                               std::pair{ui->cxgGnreDBTableView, Q_TituloReceberGNRE}}) {
        grid->SetKind(talix::ui::GridKind::TableView);
        grid->SetReadOnly(true);
        grid->SetDataSource(new talix::db::DataSource(this, query));
    }
    ui->cxGrid1DBTableView1->addColumns(columns);
    // Ten columns are defined and eight remain here, since the GNRE query selects neither DATA nor
    // DESC_BANCO. The field names are wrapped in string views so that the text is compared and not
    // the address of the literal.
    std::vector<talix::ui::DBGrid::ColumnSpec> gnre;
    std::ranges::copy_if(columns, std::back_inserter(gnre), [](const auto &c) {
        return QLatin1StringView(c.field) != "DATA" && QLatin1StringView(c.field) != "DESC_BANCO";
    });
    ui->cxgGnreDBTableView->addColumns(gnre);
    auto &reembolsos = *ui->cxGridDBTableView1;
    reembolsos.SetKind(talix::ui::GridKind::TableView);
    reembolsos.SetReadOnly(true);
    reembolsos.SetDataSource(new talix::db::DataSource(this, Q_TituloPagar));
    // The captions of this grid are set by position in Retranslate, so a column added, removed or
    // moved here needs the same change in that list of eight titles.
    reembolsos.addColumns({{"colLocal", "CODIGO_EMPRESA_LOCAL", 50},
                           {"colChave", "SEQUENCIAL_TITULO_PAGAR", 60},
                           {"colNumeroTitulo", "NUMERO_TITULO", 90},
                           {"colEspecie", "CODIGO_ESPECIE", 55},
                           {"colEmissao", "DATA_EMISSAO", 80},
                           {"colVencimento", "DATA_VENCIMENTO", 80},
                           {"colValor", "VALOR", 90},
                           {"colBaixa", "DATA_BAIXA", 80}});
    talix::ui::connectGuarded(ui->b_add_TituloPagar, &QToolButton::clicked, this, [this] { b_add_TituloPagarClick(); });
    talix::ui::connectGuarded(ui->b_mod_TituloPagar, &QToolButton::clicked, this, [this] { b_mod_TituloPagarClick(); });
    talix::ui::connectGuarded(ui->b_del_TituloPagar, &QToolButton::clicked, this, [this] { b_del_TituloPagarClick(); });

    talix::ui::connectGuarded(ui->b_add, &QToolButton::clicked, this, [this] { b_addClick(); });
    talix::ui::connectGuarded(ui->b_addGNRE, &QToolButton::clicked, this, [this] { b_addGNREClick(); });
    talix::ui::connectGuarded(ui->b_del_TituloReceber, &QToolButton::clicked, this,
                              [this] { b_del_TituloReceberClick(); });
    talix::ui::connectGuarded(ui->b_del_TituloReceberGNRE, &QToolButton::clicked, this,
                              [this] { b_del_TituloReceberGNREClick(); });
    // The menu items run the same handlers as the buttons, so a menu click reaches a handler even
    // while its button is disabled. That is why the delete handler checks the button's state
    // itself.
    talix::ui::attachPopupMenu(*ui->cxGrid1DBTableView1, *PopupMenu2, talix::ui::MenuKeys::InControl);
    talix::ui::connectGuarded(Adiciona1, &QAction::triggered, this, [this] { b_addClick(); });
    talix::ui::connectGuarded(Exclui1, &QAction::triggered, this, [this] { b_del_TituloReceberClick(); });
    // No handler is connected to the change item here: a discount is removed and added again
    // rather than edited.
    Modifica1->setEnabled(false);
    // Has to come after the columns exist, as it looks them up to set their captions.
    Retranslate();
}

TF_BoletimDevolucaoFinanceiraDetalhe::~TF_BoletimDevolucaoFinanceiraDetalhe() = default;

// Sets all texts again in the current language, first the inherited ones, then the form's, then
// those made in code. The constructor calls it too, so it must not count on open queries.
void TF_BoletimDevolucaoFinanceiraDetalhe::Retranslate()
{
    TF_DetailGrid5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Devolução Financeira Detalhe"));
    // The GNRE grid has the same columns but two, so the titles go by field.
    const std::pair<QString, QString> titles[] = {
        {u"NUMERO_TITULO"_s, tr("Nº Título")}, {u"NFE"_s, tr("NFe")},
        {u"DATA_EMISSAO"_s, tr("Data Emissão")}, {u"DATA_VENCIMENTO"_s, tr("Vencimento")},
        {u"CIFRA"_s, tr("Moeda")},               {u"VALOR"_s, tr("Valor Original")},
        {u"VALOR_ABERTO"_s, tr("Valor Aberto")}, {u"DATA"_s, tr("Data Operação")},
        {u"DESCONTO"_s, tr("Desconto")},         {u"DESC_BANCO"_s, tr("Banco")}};
    // The lookup finds no column for DATA and DESC_BANCO in the GNRE grid, and the null test
    // passes over them. One table of titles can thus serve both grids.
    for (talix::ui::DBGrid *g : {ui->cxGrid1DBTableView1, ui->cxgGnreDBTableView})
        for (const auto &[field, title] : titles)
            if (talix::ui::GridColumn *column = g->ColumnByFieldName(field))
                column->SetCaption(title);
    ui->cxGridDBTableView1->SetCaptions({tr("Local"), tr("Chave"), tr("Nº Título"), tr("Espécie"), tr("Data Emissão"),
                                         tr("Vencimento"), tr("Valor"), tr("Data Baixa")});
}

// An open query keeps the rows it has read, so it must be closed to see changes in the database.
// The parameters are not set again, so the query must have been given its bulletin id before.
void TF_BoletimDevolucaoFinanceiraDetalhe::reopen(talix::db::Query &query)
{
    query.Close();
    query.Open();
}

// Loads the window for the bulletin it was given. The order matters: the header is opened before
// the payable titles, because reabreTitulosPagar takes the bulletin id from the header's row.
void TF_BoletimDevolucaoFinanceiraDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    ui->pgcTitulos->setCurrentWidget(ui->tbsValorDevolucao);
    // This flag decides more than what is visible: b_addClick and DevolucaoComissaoBO use it to
    // choose between SALDO_DEVOLUCAO and SALDO.
    utilizaDescClienteGnre = m_boletim.utilizaDescClienteGnre;
    ui->pnlGnre->setVisible(utilizaDescClienteGnre);
    ui->lblSaldoDevolucao->setVisible(utilizaDescClienteGnre);
    ui->dbtSaldoDevolucao->setVisible(utilizaDescClienteGnre);
    // The tab is addressed by its index, so the GNRE page has to stay the second one in the form.
    ui->pgcTitulos->setTabVisible(1, utilizaDescClienteGnre);
    ui->pgcTitulos->setTabEnabled(1, utilizaDescClienteGnre);

    const QVariant &bulletin = m_boletim.idBoletim;
    Q_BO->Close();
    Q_BO->ParamByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->SetValue(bulletin);
    Q_BO->Open();
    // Both lists are opened even when the GNRE tab is hidden, so either query can be tested for
    // rows or reopened later without a check of the flag.
    for (talix::db::Query *q : {Q_TituloReceber, Q_TituloReceberGNRE}) {
        q->Close();
        q->ParamByName(u"id_boletim_ocorrencia_dev"_s)->SetValue(bulletin);
        q->Open();
    }
    reabreTitulosPagar();
    // The rights belong to the employee whose USERNAME equals the database user. Without such a
    // record both rights become 0, and as the handlers ask for exactly 1, changes to titles are
    // then refused.
    talix::db::Query rights(nullptr);
    rights.SQL().SetLines({u"SELECT /*PRG# 8743*/ F.VISUALIZAR_TITULO_PAGAR"_s, u"      ,F.VISUALIZAR_TITULO_RECEBER"_s,
                           u"  FROM TALIX_RH.FUNCIONARIO F"_s, u" WHERE F.USERNAME = USER"_s});
    rights.Open();
    vVisualizarTituloPagar = rights.IsEmpty() ? 0 : static_cast<int>(rights.FieldByName(u"VISUALIZAR_TITULO_PAGAR"_s)->AsInteger());
    vVisualizarTituloReceber = rights.IsEmpty() ? 0 : static_cast<int>(rights.FieldByName(u"VISUALIZAR_TITULO_RECEBER"_s)->AsInteger());
    // Amounts in a foreign currency show their symbol before them.
    const bool foreign = Q_BO->FieldByName(u"CIFRA"_s)->AsString() != u"R$"_s;
    ui->DBText3->setVisible(foreign);
    ui->DBText6->setVisible(foreign);
}

// Runs after every opening of the header, not just the first. Whatever depends on the header row
// belongs here, so that it cannot lag behind after a discount or a title has changed.
void TF_BoletimDevolucaoFinanceiraDetalhe::Q_BOAfterOpen()
{
    talix::db::SetDisplayFormat(*Q_BO,
                                {"VALOR_TOTAL", "DESCONTO", "RESSARCIMENTO", "SALDO_DEVOLUCAO", "SALDO_GNRE", "SALDO",
                                 "VALOR_GNRE", "VALOR_DEBITO_FINANCEIRO"},
                                u",0.00"_s);
    CarregaPedidoNota();
    Q_AcordoComercial->Close();
    // The agreement follows the order on the bulletin. If that order number is null, the
    // comparison in SQL matches nothing and the query comes back empty, which boletimParaInstrucao
    // allows for.
    Q_AcordoComercial->ParamByName(u"SEQUENCIAL_PEDIDO"_s)->SetValue(Q_BO->FieldByName(u"SEQUENCIAL_PEDIDO"_s)->Value());
    Q_AcordoComercial->Open();
}

// Gathers the orders on the bulletin's items and their invoices into two comma-separated labels.
// The first half of the query matches the customer on the invoice, the second on the order, which
// also finds invoices made out to another customer.
void TF_BoletimDevolucaoFinanceiraDetalhe::CarregaPedidoNota()
{
    // The labels stay hidden until both texts are ready, so if the query fails the window shows no
    // numbers left from an earlier reading.
    ui->lblPedido->hide();
    ui->lblNota->hide();
    talix::db::Query q(nullptr);
    q.SQL().SetLines({
        u"SELECT I.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA"_s,
        u"  FROM TALIX_VEN.BOLETIM_OCORRENCIA_DEV B, TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I, TALIX_MAT.NOTA_SAIDA N"_s,
        u" WHERE B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV"_s,
        u"   AND I.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"_s,
        u"   AND B.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND I.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"_s,
        u" GROUP BY I.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA"_s,
        u"UNION ALL"_s,
        u"SELECT I.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA"_s,
        u"  FROM TALIX_VEN.BOLETIM_OCORRENCIA_DEV B, TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I, TALIX_MAT.NOTA_SAIDA N,"_s,
        u"       TALIX_VEN.PEDIDO P"_s,
        u" WHERE B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV"_s,
        u"   AND I.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"_s,
        u"   AND B.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"_s,
        u"   AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"_s,
        u" GROUP BY I.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA"_s});
    q.ParamByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)
        ->SetValue(m_boletim.idBoletim);
    q.Open();
    QString pedidos, notas, lastPedido, lastNota;
    // Only a repeat of the value just before is left out.
    auto append = [](QString &list, QString &last, const QString &value) {
        // Orders 10, 10, 12, 10 become "10, 12, 10": the second 10 equals the value before it and
        // is dropped, the last one follows 12 and is kept. Empty values at the start leave the
        // list empty, so the first real value gets no comma before it.
        if (list.isEmpty())
            list = value;
        else if (value != last)
            list += u", "_s + value;
        else
            return;
        last = value;
    };
    for (q.First(); !q.Eof(); q.Next()) {
        append(pedidos, lastPedido, q.FieldByName(u"SEQUENCIAL_PEDIDO"_s)->AsString());
        append(notas, lastNota, q.FieldByName(u"NOTA_SAIDA"_s)->AsString());
    }
    // These texts are more than display: boletimParaInstrucao reads them back from the labels and
    // passes them to the instruction window.
    ui->lblNota->setText(notas);
    ui->lblPedido->setText(pedidos);
    ui->lblPedido->show();
    ui->lblNota->show();
}

// The side must be set before the window opens, because boletimParaInstrucao copies it into the
// data handed over. The balance checked is the return's own when the GNRE part is in use, and the
// bulletin's balance otherwise.
void TF_BoletimDevolucaoFinanceiraDetalhe::b_addClick()
{
    vGeraEstornoComissao = LadoDesconto::ValorDevolucao;
    const double saldo = Q_BO->FieldByName(utilizaDescClienteGnre ? u"SALDO_DEVOLUCAO"_s : u"SALDO"_s)->AsFloat();
    AbreInstrucaoFinanceira(*Q_TituloReceber, saldo);
}

void TF_BoletimDevolucaoFinanceiraDetalhe::b_addGNREClick()
{
    vGeraEstornoComissao = LadoDesconto::Gnre;
    AbreInstrucaoFinanceira(*Q_TituloReceberGNRE, Q_BO->FieldByName(u"SALDO_GNRE"_s)->AsFloat());
}

// Opens the modal window that enters a discount, and afterwards reads the header and the given
// list again. Both the bulletin's balance and that of the chosen side must be above zero: with
// 100.00 on the bulletin but 0 on the side, the user gets the message and no window.
void TF_BoletimDevolucaoFinanceiraDetalhe::AbreInstrucaoFinanceira(talix::db::Query &dataset, double saldo)
{
    if (Q_BO->FieldByName(u"SALDO"_s)->AsFloat() <= 0 || saldo <= 0) {
        talix::ui::MessageDlg(tr("O Saldo é \"Zero\", já foi feita a Devolução Financeira!"),
                              talix::ui::MsgDlgType::Information, talix::ui::MsgDlgBtn::OK);
        return;
    }
    auto *window = new TF_BoletimDevolucaoFinanceiraDetalheInstrucao(boletimParaInstrucao(), this);
    modulo::F_BoletimDevolucaoFinanceiraDetalheInstrucao = window;
    // Released when it returns, also when it ends by an exception; the figures are read anew.
    const auto release = qScopeGuard([&] {
        // The window is destroyed before the figures are read. The catch is needed because this
        // runs inside a destructor, where an exception that escapes would end the program, and it
        // may already be running because of another exception.
        delete window;
        try {
            reopen(*Q_BO);
            reopen(dataset);
        } catch (...) {
            // The error of the instruction window is the one the user sees.
        }
    });
    // Blocks until the user closes the window, and only then does the guard above take effect.
    talix::ui::showModal(*window);
}

// Copies what the instruction window needs from the header row, the labels, the agreement and the
// chosen side. It must be called while Q_BO stands on its row and after vGeraEstornoComissao has
// been set. The amounts are those of the last reading.
BoletimInstrucao TF_BoletimDevolucaoFinanceiraDetalhe::boletimParaInstrucao() const
{
    auto value = [this](const char *field) { return Q_BO->FieldByName(QString::fromLatin1(field))->AsFloat(); };
    // The agreement is optional. When its query is closed or has no row, the two agreement fields
    // below keep the values that a new BoletimInstrucao starts with.
    const bool acordo = Q_AcordoComercial->Active() && !Q_AcordoComercial->IsEmpty();
    BoletimInstrucao boletim;
    boletim.idBoletim = Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value();
    boletim.codigoCliente = value("CODIGO_CLIENTE");
    boletim.cliente = Q_BO->FieldByName(u"RAZAO_SOCIAL_CLIENTE"_s)->AsString();
    boletim.pedidos = ui->lblPedido->text();
    boletim.notas = ui->lblNota->text();
    boletim.data = Q_BO->FieldByName(u"DATA"_s)->AsDateTime();
    boletim.sequencialPedido = Q_BO->FieldByName(u"SEQUENCIAL_PEDIDO"_s)->Value();
    boletim.saldo = value("SALDO");
    boletim.saldoDevolucao = value("SALDO_DEVOLUCAO");
    boletim.saldoGnre = value("SALDO_GNRE");
    boletim.valorGnre = value("VALOR_GNRE");
    boletim.valorDebitoFinanceiro = value("VALOR_DEBITO_FINANCEIRO");
    boletim.operacao = Q_BO->FieldByName(u"OPERACAO"_s)->AsString();
    boletim.utilizaDescClienteGnre = utilizaDescClienteGnre;
    boletim.lado = vGeraEstornoComissao;
    if (acordo) {
        boletim.descontoAcordo = Q_AcordoComercial->FieldByName(u"DESCONTO"_s)->AsFloat();
        boletim.instrucaoCancelamentoAcordo = Q_AcordoComercial->FieldByName(u"INSTRUCAO_COB_CANCELAMENTO"_s)->Value();
    }
    return boletim;
}

void TF_BoletimDevolucaoFinanceiraDetalhe::b_del_TituloReceberClick()
{
    vGeraEstornoComissao = LadoDesconto::ValorDevolucao;
    ExcluiInstrucaoTitulo(*ui->b_del_TituloReceber, *Q_TituloReceber);
}

void TF_BoletimDevolucaoFinanceiraDetalhe::b_del_TituloReceberGNREClick()
{
    vGeraEstornoComissao = LadoDesconto::Gnre;
    ExcluiInstrucaoTitulo(*ui->b_del_TituloReceberGNRE, *Q_TituloReceberGNRE);
}

// Removes the unsent discount instructions of the selected title for this bulletin. The checks run
// from cheap to costly: button and row, then the user's right, then a query for instructions
// already sent. Header and list are read again only after a deletion has gone through.
void TF_BoletimDevolucaoFinanceiraDetalhe::ExcluiInstrucaoTitulo(QToolButton &button, talix::db::Query &dataset)
{
    if (!button.isEnabled() || dataset.IsEmpty())
        return;
    if (vVisualizarTituloReceber != 1) {
        talix::ui::MessageDlg(tr("O usuário '") + RetornaUsuario() + tr("' não tem permissão para excluir o título selecionado!"),
                              talix::ui::MsgDlgType::Warning, talix::ui::MsgDlgBtn::OK);
        return;
    }
    // Title and bulletin come from the selected row of the list and are used for both the check
    // and the deletion, so the two statements concern the same instructions.
    const QVariant title = dataset.FieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s)->Value();
    const QVariant bulletin = dataset.FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value();
    {
        // A remittance number marks an instruction as sent to the bank. One such instruction
        // blocks the whole removal: with two instructions on the title, one sent and one not,
        // neither is deleted.
        talix::db::Query sent(nullptr);
        sent.SQL().SetLines({u"SELECT /*PRG# 8743*/ SEQUENCIAL_INSTRUCAO_RECEBER"_s,
                             u"  FROM TALIX_FIN.INSTRUCAO_TITULO IT, TALIX_FIN.INSTRUCAO_COBRANCA IC"_s,
                             u" WHERE IT.SEQUENCIAL_REMESSA IS NOT NULL"_s,
                             u"   AND IT.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA"_s,
                             u"   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"_s,
                             u"   AND IT.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"_s,
                             u" ORDER BY IT.SEQUENCIAL_INSTRUCAO_RECEBER DESC"_s});
        sent.ParamByName(u"SEQUENCIAL_TITULO_RECEBER"_s)->SetValue(title);
        sent.ParamByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->SetValue(bulletin);
        sent.Open();
        if (!sent.IsEmpty()) {
            talix::ui::MessageDlg(tr("O título não pode ser alterado, pois já existe instrução enviada ao Banco!"),
                                  talix::ui::MsgDlgType::Warning, talix::ui::MsgDlgBtn::OK);
            return;
        }
    }
    talix::db::runInTransaction(Q_BO->database(), [&] {
        // The unsent instructions of this title and bulletin, as one set (the
        // suite's block walks them one by one), committed once.
        talix::db::Query remove(nullptr);
        // The condition on the remittance is repeated here although it was checked just before. An
        // instruction that is sent between the check and this statement is then left in place.
        remove.SQL().SetLines({u"DELETE /*PRG# 8743*/ TALIX_FIN.INSTRUCAO_TITULO"_s,
                               u" WHERE SEQUENCIAL_INSTRUCAO_RECEBER IN"_s,
                               u"       (SELECT IT.SEQUENCIAL_INSTRUCAO_RECEBER"_s,
                               u"          FROM TALIX_FIN.INSTRUCAO_TITULO IT, TALIX_FIN.INSTRUCAO_COBRANCA IC"_s,
                               u"         WHERE IT.SEQUENCIAL_REMESSA IS NULL"_s,
                               u"           AND IT.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA"_s,
                               u"           AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"_s,
                               u"           AND IT.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)"_s});
        remove.ParamByName(u"SEQUENCIAL_TITULO_RECEBER"_s)->SetValue(title);
        remove.ParamByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->SetValue(bulletin);
        remove.ExecSQL();
    });
    // The removed discount changes the balance as well as the list, so both are read again, after
    // the transaction has ended.
    reopen(*Q_BO);
    reopen(dataset);
}

// ---- reimbursement by payable title --------------------------------------------------------------

void TF_BoletimDevolucaoFinanceiraDetalhe::reabreTitulosPagar()
{
    // Sets the parameter anew each time instead of relying on an earlier value. The id is taken
    // from the header row, so Q_BO must be open when this is called.
    Q_TituloPagar->Close();
    Q_TituloPagar->ParamByName(u"id_boletim_ocorrencia_dev"_s)->SetValue(Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value());
    Q_TituloPagar->Open();
}

// Says whether the user may touch payable titles, and shows the refusal itself, so the caller only
// has to stop. The argument is the end of the sentence and starts with the quote that closes the
// user's name, which lets deleting and changing have their own wording.
bool TF_BoletimDevolucaoFinanceiraDetalhe::podeMexerNoTitulo(const QString &semPermissao)
{
    if (vVisualizarTituloPagar == 1)
        return true;
    talix::ui::MessageDlg(tr("O usuário '") + RetornaUsuario() + semPermissao, talix::ui::MsgDlgType::Warning,
                          talix::ui::MsgDlgBtn::OK);
    return false;
}

// Deletes all occurrences of one payable title, and does no harm when there are none. It opens no
// transaction of its own: both callers run inside one, so the history comes back if a later step
// fails.
void TF_BoletimDevolucaoFinanceiraDetalhe::apagaHistoricoOcorrencia(const QVariant &titulo)
{
    talix::db::Query apaga(nullptr);
    apaga.SQL().SetLines({u"DELETE TALIX_FIN.HISTORICO_OCORRENCIA WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar"_s});
    apaga.ParamByName(u"sequencial_titulo_pagar"_s)->SetValue(titulo);
    apaga.ExecSQL();
}

// Deletes the selected payable title after checking the right and that it is still unsettled, then
// adjusts the commission. The value is read before the deletion because the row is no longer there
// to ask afterwards.
void TF_BoletimDevolucaoFinanceiraDetalhe::b_del_TituloPagarClick()
{
    if (!ui->b_del_TituloPagar->isEnabled() || !Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    if (!podeMexerNoTitulo(tr("' não tem permissão para excluir o título selecionado!")))
        return;
    const double valorOld = Q_TituloPagar->FieldByName(u"VALOR"_s)->AsFloat();
    // A settlement date means that the title has been paid off, and such a title may not be
    // deleted.
    if (!Q_TituloPagar->FieldByName(u"DATA_BAIXA"_s)->IsNull()) {
        talix::ui::MessageDlg(tr("Exclusão não permitida. O Título selecionado já foi baixado!"),
                              talix::ui::MsgDlgType::Warning, talix::ui::MsgDlgBtn::OK);
        return;
    }
    const QVariant boletim = Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value();
    // The title, its history and the commission's return go together or not at all.
    talix::db::runInTransaction(Q_BO->database(), [&] {
        // The history goes first, while the current row still gives the title's key.
        apagaHistoricoOcorrencia(Q_TituloPagar->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value());
        Q_TituloPagar->Delete();
        // Delete alone only marks the row in the cache, and this call sends the statement to the
        // database inside the transaction. If a step fails, CancelUpdates drops the pending
        // deletion so that the grid matches the database again.
        Q_TituloPagar->ApplyUpdates();
        DevolucaoComissaoBO(boletim, valorOld, valorOld);
    }, [this] { Q_TituloPagar->CancelUpdates(); });
    // The cache is cleared only once the transaction has succeeded. The list is then read again,
    // and after it the header, whose balances depend on the title.
    Q_TituloPagar->CommitUpdates();
    reabreTitulosPagar();
    reopen(*Q_BO);
}

// Tells the database package the new and old value of a reimbursement, so that it can correct the
// commission. It opens no transaction of its own, and both callers provide one.
void TF_BoletimDevolucaoFinanceiraDetalhe::DevolucaoComissaoBO(const QVariant &idBoletim, double valorNew, double valorOld)
{
    const double saldo = Q_BO->FieldByName(utilizaDescClienteGnre ? u"SALDO_DEVOLUCAO"_s : u"SALDO"_s)->AsFloat();
    talix::db::Query bloco(nullptr);
    bloco.SQL().SetLines({u"begin"_s,
                          u"  talix_ven.pkg_boletim_ocorrencia_dev.devolucao_comissao_bo(:p_id_boletim_ocorrencia_dev,"_s,
                          u":p_valor_new,"_s, u":p_valor_old);"_s, u"end;"_s});
    bloco.ParamByName(u"p_id_boletim_ocorrencia_dev"_s)->SetValue(idBoletim);
    // The new value is capped at the balance in the header row: with a balance of 300.00, a new
    // value of 500.00 is passed as 300.00 and one of 200.00 unchanged. The old value is not
    // capped. Both callers reopen the header only afterwards, so the balance is the one from
    // before the change.
    bloco.ParamByName(u"p_valor_new"_s)->SetAsFloat(std::min(valorNew, saldo));
    bloco.ParamByName(u"p_valor_old"_s)->SetAsFloat(valorOld);
    bloco.ExecSQL();
}

// Prepares a hidden payable list on one title, so that its detail window can be used from here.
// Changing passes the selected title's key, adding passes 0 and appends its own row. The caller
// must hold the result for as long as the detail or the query is in use, since both belong to the
// list.
std::unique_ptr<TF_Titulo_Pagar> TF_BoletimDevolucaoFinanceiraDetalhe::listaTitulosPagar(const QVariant &chave)
{
    // The payable list is never shown: its query and its detail serve one action.
    auto lista = std::make_unique<TF_Titulo_Pagar>(this);
    // The list keeps its starting SQL text for its own filter, so this is taken before the query
    // is used.
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL().Text();
    talix::db::Query &titulos = *lista->Q_TituloPagar;
    titulos.Close();
    // All parameters but the key are fixed, so the key alone decides which title is loaded.
    for (const auto &[nome, valor] : {std::pair{"CHAVE", chave}, {"EMPRESA", QVariant(0)}, {"ABERTO", QVariant(u"S"_s)},
                                       {"LIQUIDADO", QVariant(u"S"_s)}, {"VENCIDO", QVariant(u"S"_s)},
                                       {"RETORNO_PAGFOR", QVariant(0)}})
        titulos.ParamByName(QLatin1StringView(nome))->SetValue(valor);
    titulos.Open();
    lista->Detalhe().AdiantamentoFornecedorDetalhe = true;
    return lista;
}

// Prepares a new payable title for the bulletin's customer. The conditions come first and leave
// without a trace: a GNRE balance above zero, a supplier record for the same entity, and the
// user's right to the species 'TIT'.
void TF_BoletimDevolucaoFinanceiraDetalhe::b_add_TituloPagarClick()
{
    if (!ui->b_add_TituloPagar->isEnabled())
        return;
    if (Q_BO->FieldByName(u"SALDO_GNRE"_s)->AsFloat() <= 0) {
        talix::ui::MessageDlg(tr("O Saldo de GNRE é \"Zero\", já foi feita a Devolução Financeira para GNRE!"),
                              talix::ui::MsgDlgType::Information, talix::ui::MsgDlgBtn::OK);
        return;
    }
    Q_Fornecedor->Close();
    Q_Fornecedor->ParamByName(u"id_entidade"_s)->SetValue(Q_BO->FieldByName(u"ID_ENTIDADE"_s)->Value());
    Q_Fornecedor->Open();
    if (Q_Fornecedor->IsEmpty()) {
        talix::ui::MessageDlg(tr("O Cliente selecionado não é um Fornecedor!!"), talix::ui::MsgDlgType::Information,
                              talix::ui::MsgDlgBtn::OK);
        return;
    }
    const QVariant especie =
        BuscaCampo(u"TALIX_FIN.ESPECIE_TITULO"_s, u"SEQUENCIAL_ESPECIE_TITULO"_s, u"CODIGO_ESPECIE"_s, QString(), u"TIT"_s);
    talix::db::Query direito(nullptr);
    direito.SQL().SetLines({u"SELECT 1"_s, u"  FROM TALIX_FIN.ESPECIE_TITULO_USUARIO E"_s, u" WHERE E.USUARIO = :USUARIO"_s,
                            u"   AND E.ID_ESPECIE_TITULO = :ESPECIE"_s});
    direito.ParamByName(u"USUARIO"_s)->SetAsString(RetornaUsuario());
    direito.ParamByName(u"ESPECIE"_s)->SetValue(especie);
    direito.Open();
    // No return follows, so the steps below count on Refuse leaving the method.
    if (direito.IsEmpty())
        talix::ui::Refuse(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                          talix::ui::MsgDlgType::Warning);

    // Placed after the refusals, which change nothing and need no new reading. From here on every
    // way out reads again. As it is declared before the list, it runs after the list and its
    // queries have been destroyed.
    const auto releitura = qScopeGuard([this] {
        reabreTitulosPagar();
        reopen(*Q_BO);
    });
    const std::unique_ptr<TF_Titulo_Pagar> lista = listaTitulosPagar(0);
    talix::db::Query &titulo = *lista->Q_TituloPagar;
    titulo.Append();
    const auto campo = [&titulo](const char *nome) -> talix::db::Field & {
        return *titulo.FieldByName(QLatin1StringView(nome));
    };
    campo("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
    campo("CODIGO_FORNECEDOR").SetValue(Q_Fornecedor->FieldByName(u"CODIGO_FORNECEDOR"_s)->Value());
    campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(Q_Fornecedor->FieldByName(u"RAZAO_SOCIAL"_s)->Value());
    campo("VALOR").SetAsFloat(Q_BO->FieldByName(u"SALDO_GNRE"_s)->AsFloat());
    // Issue, due and original due date all start as the bulletin's day, with the time of day cut
    // off.
    const QDate dia = Q_BO->FieldByName(u"DATA"_s)->AsDateTime().date();
    for (const char *coluna : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL"})
        campo(coluna).SetAsDateTime(talix::db::naiveDateTime(dia));
    campo("ORIGEM").SetAsString(u"D"_s);
    // The title's number is its own key as text, so the appended row must already carry a key at
    // this point.
    campo("NUMERO_TITULO").SetAsString(campo("SEQUENCIAL_TITULO_PAGAR").AsString());
    // This link is what makes the title appear in the reimbursement grid, whose query selects by
    // this column.
    campo("ID_BOLETIM_OCORRENCIA_GNRE").SetValue(Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value());
    // The species of the reimbursement is the number 1, named as the user may see it.
    campo("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(1);
    // The description is looked up only among the species the user is entitled to. Without that
    // right the field becomes null, while the species number stays set.
    auto descricao = ConsultaTemporaria(
        {u"SELECT E.DESCRICAO FROM TALIX_FIN.ESPECIE_TITULO E"_s, u" WHERE E.SEQUENCIAL_ESPECIE_TITULO = 1"_s,
         u"   AND EXISTS (SELECT 1 FROM TALIX_FIN.ESPECIE_TITULO_USUARIO U"_s,
         u"                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :usuario)"_s},
        {{"usuario", RetornaUsuario().trimmed().toUpper()}});
    campo("DESCRICAO_ESPECIE_TITULO").SetValue(descricao->IsEmpty() ? QVariant() : descricao->Fields(0)->Value());
    TF_Titulo_Pagar_Detalhe &detalhe = lista->Detalhe();
    detalhe.AtivaOuDesativa = true;
    detalhe.SetHospedeiro({.origemEFornecedorFixos = true});
    detalhe.AlteraRegistro(titulo);
}

// Opens the selected payable title in the payable detail and then brings commission and history in
// line with its value. Without the right nothing is changed, but the lists are still read again at
// the end.
void TF_BoletimDevolucaoFinanceiraDetalhe::b_mod_TituloPagarClick()
{
    if (!ui->b_mod_TituloPagar->isEnabled() || !Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    const QVariant boletim = Q_BO->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->Value();
    // Stays empty when the right is missing, and this is what later skips the transaction.
    std::optional<std::pair<double, double>> valores;  // new and old, once the payable detail closed
    const QVariant chave = Q_TituloPagar->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value();
    if (podeMexerNoTitulo(tr("' não tem permissão para alterar o título selecionado!"))) {
        const std::unique_ptr<TF_Titulo_Pagar> lista = listaTitulosPagar(chave);
        lista->Detalhe().SetHospedeiro({.semNovo = true});
        talix::db::Query &titulo = *lista->Q_TituloPagar;
        const double valorOld = titulo.FieldByName(u"VALOR"_s)->AsFloat();
        // Reads the value when the block ends, after the detail has closed. It is declared after
        // the list and so runs before the list is destroyed, while the row can still be read.
        const auto leValor = qScopeGuard([&] {
            valores = std::pair{titulo.FieldByName(u"VALOR"_s)->AsFloat(), valorOld};
        });
        lista->B_AlteraClick();
    }
    // The commission and the title's history follow the new value together.
    if (valores)
        talix::db::runInTransaction(Q_BO->database(), [&] {
            // The commission is passed on even if the value stayed the same, while the history is
            // rewritten only on a difference. From 300.00 to 250.00 both steps run, and from
            // 300.00 to 300.00 only this one.
            DevolucaoComissaoBO(boletim, valores->first, valores->second);
            if (valores->first != valores->second)
                registraOcorrenciaAcordo(chave, valores->first);
        });
    reabreTitulosPagar();
    reopen(*Q_BO);
}

// Replaces the title's history by one occurrence for the agreement's discount on the new value.
// The old entries are deleted before the conditions are tested, so a title without an applicable
// agreement ends up with no history. It must run inside the caller's transaction.
void TF_BoletimDevolucaoFinanceiraDetalhe::registraOcorrenciaAcordo(const QVariant &chave, double valor)
{
    apagaHistoricoOcorrencia(chave);
    talix::db::Query &acordo = *Q_AcordoComercial;
    const double desconto = acordo.FieldByName(u"DESCONTO"_s)->AsFloat();
    // An occurrence needs a discount above zero and both cancellation codes. If one of these is
    // missing, the deletion above is all that happens.
    if (desconto <= 0 || acordo.FieldByName(u"OCORRENCIA_PAGAR_CANCELAMENTO"_s)->IsNull()
        || acordo.FieldByName(u"ESPECIE_COMISSAO_CANCELAMENTO"_s)->IsNull())
        return;
    talix::db::Query ocorrencia(nullptr);
    ocorrencia.SQL().SetLines(
        {u"INSERT INTO TALIX_FIN.HISTORICO_OCORRENCIA(id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, "_s,
         u"data, usuario, complemento, observacao, situacao_aprovacao) "_s,
         u" VALUES ( :id_historico_ocorrencia, :id_ocorrencia_pagar, :sequencial_titulo_pagar, "_s,
         u":data, :usuario, :complemento, :observacao, :situacao_aprovacao ) "_s});
    const auto param = [&ocorrencia](const char *nome) { return ocorrencia.ParamByName(QLatin1StringView(nome)); };
    param("id_historico_ocorrencia")->SetAsFloat(ProximoSequencial(u"talix_fin.sq_historico_ocorrencia"_s));
    param("id_ocorrencia_pagar")->SetValue(acordo.FieldByName(u"OCORRENCIA_PAGAR_CANCELAMENTO"_s)->Value());
    param("sequencial_titulo_pagar")->SetValue(chave);
    // The occurrence carries the bulletin's date without the time, not the day on which the title
    // was changed.
    param("data")->SetAsDateTime(talix::db::naiveDateTime(Q_BO->FieldByName(u"DATA"_s)->AsDateTime().date()));
    param("usuario")->SetAsString(RetornaUsuario());
    // The discount is a percentage of the title's value: 5 on 250.00 gives 5 * 250 / 100 = 12.5,
    // stored as text with two decimals. It is rounded by Arredonda before formatting, so ties go
    // to the even cent.
    param("complemento")->SetAsString(talix::text::formatFloat(u"0.00"_s, Arredonda(2, desconto * valor / 100)));
    param("observacao")->SetAsString(u"CANC REF A ACORDO COMERCIAL"_s);
    param("situacao_aprovacao")->SetAsString(u"A"_s);
    ocorrencia.ExecSQL();
}
