/*
 * Builds the Oracle text of the receipt queries as lists of lines; nothing is run here. Recibo and
 * ReciboLayoutA wrap the same inner query from titulosComCredor, one row per title, and differ in
 * the columns they add and in grouping. Pagamento and FormaPagamento put their own select list
 * before the FROM that pagamentos() returns, so the total and the list rest on the same rows.
 * Apart from Empresa, Firma and UltimoPagamento, the statements read the selected titles from
 * talix.clausula_in under key 0, which must be filled before they run.
 */
#include "payable/ReciboSql.h"

using namespace Qt::StringLiterals;

namespace recibo_sql {
namespace {

// The creditor of a title is its customer when it names one (as the title view shows it).
const QString kCredor = u"NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR)"_s;

// The title table must carry the alias T wherever this and kCredor are used. An empty selection
// makes the IN false for every title, so such a query finds no payments rather than all of them.
const QString kTitulosSelecionados =
    u"T.SEQUENCIAL_TITULO_PAGAR IN (select numero from talix.clausula_in where chave=0)"_s;

// The payments that tell how a title was paid: by bank, cheque or cash.
const QString kTipoRecibo = u"TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')"_s;

// One row per selected title of a permitted company, with what the receipts
// print of its creditor and company; V is the title view.
QStringList titulosComCredor(const QStringList &colunas, const QString &condicao = {})
{
    // SIGN yields 1 only for a positive number of days, so interest counts once the original due
    // date is past and the daily discount only before it: ten days late at 1.50 a day gives 15.00,
    // five days early at 2.00 gives 10.00, and on the day itself both are 0. DECODE matches NULL
    // with NULL, so a missing customer code picks the supplier's data. The three bank columns have
    // no branch for a customer and come out NULL.
    QStringList sql{u"SELECT V.SEQUENCIAL_TITULO_PAGAR, V.NUMERO_TITULO, V.VALOR, V.DATA_VENCIMENTO,"_s,
                    u"       DECODE( SIGN((TRUNC(SYSDATE) - TRUNC(V.data_vencimento_original))),1,((TRUNC(sysdate) - TRUNC(V.data_vencimento_original)) * NVL(V.mora_diaria,0)),0) MORA_DIARIA,"_s,
                    u"       NVL(V.VALOR_JUROS, 0) VALOR_JUROS, NVL(V.ABATIMENTO, 0) ABATIMENTO,"_s,
                    u"       DECODE( SIGN(trunc(V.data_vencimento_original) - trunc(SYSDATE)),1,(V.Desconto_Diario * (trunc(V.data_vencimento_original) - trunc(SYSDATE))) ,0) DESCONTO_DIARIO,"_s,
                    u"       NVL(V.CODIGO_CLIENTE, V.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, C.TIPO_PESSOA) TIPO_PESSOA,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.ENDERECO || DECODE(F.NUMERO, NULL, NULL, ', ' || F.NUMERO),"_s,
                    u"              C.ENDERECO || DECODE(C.NUMERO, NULL, NULL, ', ' || C.NUMERO)) ENDERECO,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.UF, C.UF) UF,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.CIDADE, C.CIDADE) CIDADE,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.CGC, C.CGC) CGC_FORNECEDOR,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.FONE, C.FONE) FONE,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.CODIGO_BANCO) CODIGO_BANCO,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.CODIGO_AGENCIA || DECODE(F.DIGITO_AGENCIA, NULL, NULL, '-' || F.DIGITO_AGENCIA)) AGENCIA,"_s,
                    u"       DECODE(V.CODIGO_CLIENTE, NULL, F.CONTA_CORRENTE_FORNECEDOR || DECODE(F.DIGITO_CONTA_CORRENTE, NULL, NULL, '-' || F.DIGITO_CONTA_CORRENTE)) CONTA,"_s,
                    u"       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA,"_s};
    // The shared list ends in a comma: colunas needs at least one column, and its last must not
    // end in one.
    sql << colunas;
    // An inner join on supplier or customer would drop the titles that lack that one, hence the
    // LEFT JOINs. The company is strict: a title of a company outside EMPRESAS_PERMITIDAS is left
    // out even when selected.
    sql << QStringList{u"  FROM TALIX_FIN.V_TITULO_PAGAR V"_s,
                       u"  LEFT JOIN TALIX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = V.CODIGO_FORNECEDOR"_s,
                       u"  LEFT JOIN TALIX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = V.CODIGO_CLIENTE"_s,
                       u"  JOIN TALIX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA"_s,
                       u" WHERE V.SEQUENCIAL_TITULO_PAGAR IN (select numero from talix.clausula_in where chave=0)"_s,
                       u"   AND V.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM TALIX.EMPRESAS_PERMITIDAS EP)"_s};
    // condicao extends the WHERE clause above, so it has to bring its own leading AND.
    if (!condicao.isEmpty())
        sql << condicao;
    return sql;
}

// Everything that paid the supplier's selected titles: payments of the title
// and by invoice, reversed payments with their reversals, and the
// occurrences whose complement is an amount taken off the title.
QStringList pagamentos()
{
    // It starts with AND, which is why the branches without a condition of their own open with
    // WHERE 1 = 1. Each of the five branches repeats it, so :codigo_fornecedor occurs five times
    // in the statement.
    const QString restricao = u"   AND "_s + kTitulosSelecionados + u" AND "_s + kCredor + u" = :codigo_fornecedor"_s;
    // Column names come from the first branch; the others match by position. UNION ALL matters:
    // two equal payments on one day must both count, and UNION would merge them. A reversed
    // payment gives two rows, 100.00 on its payment date and -100.00 on the reversal date, so it
    // stays visible in the list and adds nothing to the sum. The LEFT JOINs keep payments without
    // a type or bank movement. TO_NUMBER fails the whole statement on text that is no number.
    return {u"  FROM (SELECT TB.DESCRICAO, M.DOCUMENTO, P.DATA_PAGAMENTO DATA, P.VALOR_LIQUIDO"_s,
            u"          FROM TALIX_FIN.PAGAMENTO_TITULO P"_s,
            u"          JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"_s,
            u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"_s,
            u"          LEFT JOIN TALIX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"_s,
            u"         WHERE 1 = 1"_s, restricao,
            u"        UNION ALL"_s,
            u"        SELECT TB.DESCRICAO,"_s,
            u"               DECODE(P.NOTA_DEVOLUCAO, NULL, '(' || P.CODIGO_ESPECIE || ') ' || P.NUMERO_TITULO,"_s,
            u"                      '(DEV-NF: ' || P.NOTA_DEVOLUCAO || ')'),"_s,
            u"               P.DATA_PAGAMENTO, P.VALOR_LIQUIDO"_s,
            u"          FROM TALIX_FIN.PAGAMENTO_FATURA P"_s,
            u"          JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"_s,
            u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"_s,
            u"         WHERE 1 = 1"_s, restricao,
            u"        UNION ALL"_s,
            u"        SELECT TB.DESCRICAO, M.DOCUMENTO, P.DATA_PAGAMENTO, P.VALOR_LIQUIDO"_s,
            u"          FROM TALIX_FIN.ESTORNO_PAGAMENTO_TITULO P"_s,
            u"          JOIN TALIX_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = P.ID_ESTORNO_PAGAMENTO"_s,
            u"          JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"_s,
            u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"_s,
            u"          LEFT JOIN TALIX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_BANCARIO"_s,
            u"         WHERE 1 = 1"_s, restricao,
            u"        UNION ALL"_s,
            u"        SELECT 'Estorno - ' || TB.DESCRICAO, M.DOCUMENTO, EP.DATA_ESTORNO, -P.VALOR_LIQUIDO"_s,
            u"          FROM TALIX_FIN.ESTORNO_PAGAMENTO_TITULO P"_s,
            u"          JOIN TALIX_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = P.ID_ESTORNO_PAGAMENTO"_s,
            u"          JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"_s,
            u"          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"_s,
            u"          LEFT JOIN TALIX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_ESTORNO"_s,
            u"         WHERE 1 = 1"_s, restricao,
            u"        UNION ALL"_s,
            u"        SELECT O.DESCRICAO, NULL, H.DATA, TO_NUMBER(H.COMPLEMENTO)"_s,
            u"          FROM TALIX_FIN.HISTORICO_OCORRENCIA H"_s,
            u"          JOIN TALIX_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"_s,
            u"          JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR"_s,
            u"         WHERE O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1"_s,
            u"           AND O.CAMPO_MODIFICACAO = 'A'"_s, restricao,
            u"       ) tabela"_s};
}

} // namespace

// The aliases don't follow the columns: FILIAL holds street and number, ENDEREÇO the city and CEP,
// FAX the FONE column. Person type 'J' gets the CNPJ format, any other value and NULL the CPF one.
QStringList Empresa()
{
    return {u"SELECT /*PRG #4043*/ EMPRESA.CODIGO_EMPRESA, EMPRESA.RAZAO_SOCIAL, EMPRESA.UF,"_s,
            u"       EMPRESA.ENDERECO || DECODE(EMPRESA.NUMERO, NULL, NULL, ', ' || EMPRESA.NUMERO) FILIAL,"_s,
            u"       EMPRESA.CIDADE || ' - ' || EMPRESA.CEP \"ENDEREÇO\","_s,
            u"       EMPRESA.CIDADE, EMPRESA.CIDADE || '/' || EMPRESA.UF CIDADE_UF, EMPRESA.FONE FAX, EMPRESA.CGC,"_s,
            u"       DECODE(TIPO_PESSOA, 'J', TALIX.FORMATA_CNPJ(EMPRESA.CGC), TALIX.FORMATA_CPF(EMPRESA.CGC)) CGC_FORMATADO,"_s,
            u"       EMPRESA.INSCRICAO_ESTADUAL,"_s,
            u"       TALIX.FORMATA_RG_INSCRICAO(EMPRESA.INSCRICAO_ESTADUAL, EMPRESA.TIPO_PESSOA, EMPRESA.UF) INSCRICAO_ESTADUAL_FORMATADO"_s,
            u"  FROM TALIX_FIS.EMPRESA"_s, u" WHERE EMPRESA.CODIGO_EMPRESA = :CODIGO_EMPRESA"_s};
}

// Reads the same row as Empresa under other aliases: street and number are ENDERECO here, and CGC
// and INSCRICAO_ESTADUAL come only as stored, without formatted columns.
QStringList Firma()
{
    return {u"SELECT /*PRG #4043*/ EMPRESA.RAZAO_SOCIAL,"_s,
            u"       EMPRESA.ENDERECO || DECODE(EMPRESA.NUMERO, NULL, NULL, ', ' || EMPRESA.NUMERO) ENDERECO,"_s,
            u"       EMPRESA.CIDADE, EMPRESA.CIDADE || '/' || EMPRESA.UF CIDADE_UF, EMPRESA.FONE, EMPRESA.CGC,"_s,
            u"       EMPRESA.INSCRICAO_ESTADUAL"_s,
            u"  FROM TALIX_FIS.EMPRESA"_s, u" WHERE EMPRESA.CODIGO_EMPRESA = :CODIGO_EMPRESA"_s};
}

// The inner query gives one row per title, the outer sums them. With :lista_valor_liquidado = 'N'
// every title gets receipt number 0 and a creditor's titles fall together; any other value, NULL
// too, keeps them apart. Two open titles of 100.00 and 50.00 thus give one row of 150.00 or two
// rows, both with VALOR_TITULO 150.00, since that sum runs over the creditor's grouped rows.
// Settled and open titles never share a row.
QStringList Recibo(bool soPagosNaData)
{
    QStringList sql{
        u"SELECT /*PRG #4043*/ X.CODIGO_FORNECEDOR, X.TIPO_PESSOA, X.RAZAO_SOCIAL, X.ENDERECO, X.UF, X.CIDADE, X.FONE,"_s,
        u"       X.CODIGO_BANCO, X.AGENCIA, X.CONTA, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.BAIXA_LIQUIDADA,"_s,
        u"       X.SEQUENCIAL_RECIBO SEQUENCIAL_TITULO_PAGAR, X.ATUAL_EMISSAO,"_s,
        u"       SUM(X.VALOR_LIQUIDO) VALOR_LIQUIDO,"_s,
        u"       SUM(X.MULTA + X.MORA_DIARIA + X.VALOR_JUROS) ACRESCIMOS,"_s,
        u"       SUM(X.DESCONTO + X.ABATIMENTO + X.DESCONTO_DIARIO) DESCONTOS,"_s,
        u"       DECODE(X.TIPO_PESSOA, 'J', TALIX.FORMATA_CNPJ(X.CGC_FORNECEDOR), TALIX.FORMATA_CPF(X.CGC_FORNECEDOR)) CGC,"_s,
        u"       talix_fin.pkg_Titulo_pagar.concatena_numero_titulo(X.codigo_fornecedor, :data) numero_titulo,"_s,
        u"       talix_fin.pkg_Titulo_pagar.concatena_data_emissao(X.codigo_fornecedor, :data) EMISSAO,"_s,
        u"       talix_fin.pkg_Titulo_pagar.concatena_data_vencimento(X.codigo_fornecedor, :data) vencimento,"_s,
        u"       talix_fin.pkg_Titulo_pagar.CONCATENA_OBS_TITULO_RECIBO(X.codigo_fornecedor, :data) observacao,"_s,
        u"       SUM(X.VALOR) VALOR_TOTAL,"_s,
        u"       SUM(SUM(X.VALOR)) OVER (PARTITION BY X.CODIGO_FORNECEDOR) VALOR_TITULO"_s,
        u"  FROM ("_s};
    // MULTA is the flat fine once the original due date has passed, whereas ReciboLayoutA
    // multiplies it by days, so the column can't move into the shared list. ATUAL_EMISSAO falls
    // back on today when :data is NULL, but with soPagosNaData a NULL :data matches no payment and
    // the result is empty. A payment by invoice alone doesn't let a title in.
    sql << titulosComCredor(
        {u"       TALIX_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,"_s,
         u"       DECODE( SIGN((TRUNC(SYSDATE) - TRUNC(V.data_vencimento_original))),1,V.multa,0) MULTA,"_s,
         u"       decode((v.valor-v.valor_liquido),0,0,(decode(v.data_baixa,NULL,(SYSDATE-v.data_vencimento),(v.data_baixa-v.data_vencimento))*v.desconto)) desconto,"_s,
         u"       DECODE(V.DATA_BAIXA, NULL, 0, 1) BAIXA_LIQUIDADA,"_s,
         u"       DECODE(:lista_valor_liquidado, 'N', 0, V.SEQUENCIAL_TITULO_PAGAR) SEQUENCIAL_RECIBO,"_s,
         u"       TO_CHAR(NVL(:data, SYSDATE), 'DD') || ' de ' ||"_s,
         u"       TO_CHAR(NVL(:data, SYSDATE), 'fmmonth', 'NLS_DATE_LANGUAGE=PORTUGUESE') || ' de ' ||"_s,
         u"       TO_CHAR(NVL(:data, SYSDATE), 'YYYY') ATUAL_EMISSAO"_s},
        soPagosNaData ? u"   AND EXISTS (SELECT 1 FROM TALIX_FIN.PAGAMENTO_TITULO P"_s
                        u" WHERE P.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"_s
                        u" AND TRUNC(P.DATA_PAGAMENTO) = TRUNC(:data))"_s
                      : QString());
    // Each plain column of the outer select has to be named here, and CGC_FORNECEDOR too because
    // the formatted CGC is computed from it. The ORDER BY keeps a creditor's rows next to each
    // other, as recibo::imprime needs its receipts.
    sql << QStringList{
        u"       ) X"_s,
        u" GROUP BY X.CODIGO_FORNECEDOR, X.TIPO_PESSOA, X.RAZAO_SOCIAL, X.ENDERECO, X.UF, X.CIDADE, X.FONE, X.CGC_FORNECEDOR,"_s,
        u"       X.CODIGO_BANCO, X.AGENCIA, X.CONTA, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.BAIXA_LIQUIDADA,"_s,
        u"       X.SEQUENCIAL_RECIBO, X.ATUAL_EMISSAO"_s,
        u" ORDER BY X.RAZAO_SOCIAL, X.CODIGO_FORNECEDOR, X.BAIXA_LIQUIDADA, X.SEQUENCIAL_RECIBO"_s};
    return sql;
}

// An aggregate without GROUP BY gives exactly one row, and NVL turns an empty sum into 0, so a
// creditor without payments reads as 0 and not as NULL.
QStringList Pagamento()
{
    return QStringList{u"SELECT /*PRG #4043*/ NVL(SUM(tabela.Valor_Liquido), 0) valor_pago"_s} + pagamentos();
}

// RPAD both fills and cuts, so a description longer than 30 characters loses its end. The amount
// format holds up to 99,999,999.99; beyond that Oracle prints # signs. Its separators follow the
// session's settings.
QStringList FormaPagamento()
{
    // ORDER BY has to name tabela.Data: the alias data is text starting with the day, and would
    // sort by day before month and year.
    return QStringList{u"SELECT /*PRG #4043*/ ('Tipo: '||rpad(tabela.descricao,30,' '))tipo,"_s,
                       u"       ('Documento: '||rpad(tabela.Documento,35,' '))documento,"_s,
                       u"       ('Data: '||to_char(Tabela.Data,'dd/mm/rrrr'))data,"_s,
                       u"       ('Valor : '||TO_CHAR(tabela.Valor_Liquido,'FM99G999G990D00'))valor"_s}
        + pagamentos() + QStringList{u" ORDER BY tabela.Data"_s};
}

// Built in three layers: Y collects the day's payments of both kinds, H adds how many payments
// each title has had, and the outer select composes the sentence and the creditor's total for the
// day. Reversals don't appear, unlike in pagamentos().
QStringList HistoricoPagamento()
{
    // TRUNC on both sides drops the time of day, so a payment at 14:30 still matches. Both
    // branches take this text, so each must name its payment table P and its title table T.
    const QString restricao = u"   AND "_s + kTitulosSelecionados + u" AND "_s + kCredor + u" = :CODIGO_FORNECEDOR"_s
        + u" AND TRUNC(P.DATA_PAGAMENTO) = TRUNC(:Data)"_s;
    // QTD_BAIXAS counts a title's bank, cheque and cash payments over all days, not just :Data.
    // With 60.00 paid on the day and 40.00 earlier it is 2, SIGN(2 - 1) is 1 and the line names
    // the amount; with one payment SIGN(0) is 0, DECODE has no default and nothing is added. Type
    // 29 leaves out the document number, and invoice payments carry no bank, so that part drops
    // out. ORIGEM and ID settle the order of payments with equal date and title.
    return {
        u"  SELECT /*PRG #4044*/ H.DATA_PAGAMENTO, H.DATA_BAIXA, H.QTD_BAIXAS, H.SEQUENCIAL_TITULO_PAGAR,"_s,
        u"         SUM(H.valor_liquido) over(PARTITION BY H.codigo_fornecedor) total_valor_liquido,"_s,
        u"         H.TIPO_DESCRICAO || DECODE(H.CODIGO_TIPO_BAIXA, 29, NULL, ' Nº ' || H.DOCUMENTO)"_s,
        u"         || DECODE(H.CODIGO_BANCO, NULL, NULL, ' do Banco ' || H.CODIGO_BANCO || ' - ' || H.NOME_BANCO)"_s,
        u"         || DECODE(SIGN(H.QTD_BAIXAS - 1), 1,"_s,
        u"                   ' no valor de ' || H.CIFRA || ' ' || TO_CHAR(H.VALOR_LIQUIDO, 'FM99G999G990D00')) DESCRICAO,"_s,
        u"         'Título No. ' || H.numero_titulo || ': ' numero_titulo,"_s,
        u"         H.OBSERVACAO"_s,
        u"    FROM (SELECT Y.*,"_s,
        u"                 (SELECT COUNT(*) FROM TALIX_FIN.PAGAMENTO_TITULO P, TALIX_FIN.TIPO_BAIXA TB"_s,
        u"                   WHERE P.SEQUENCIAL_TITULO_PAGAR = Y.SEQUENCIAL_TITULO_PAGAR"_s,
        u"                     AND TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND "_s + kTipoRecibo + u")"_s,
        u"                 + (SELECT COUNT(*) FROM TALIX_FIN.PAGAMENTO_FATURA P, TALIX_FIN.TIPO_BAIXA TB"_s,
        u"                     WHERE P.SEQUENCIAL_TITULO_PAGAR = Y.SEQUENCIAL_TITULO_PAGAR"_s,
        u"                       AND TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND "_s + kTipoRecibo + u") QTD_BAIXAS"_s,
        u"            FROM (SELECT 1 ORIGEM, P.SEQUENCIAL_PAGAMENTO_TITULO ID, P.DATA_PAGAMENTO, T.DATA_BAIXA,"_s,
        u"                         P.VALOR_LIQUIDO, "_s + kCredor + u" CODIGO_FORNECEDOR, T.SEQUENCIAL_TITULO_PAGAR,"_s,
        u"                         T.NUMERO_TITULO, P.OBSERVACAO, TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO TIPO_DESCRICAO,"_s,
        u"                         M.DOCUMENTO, AG.CODIGO_BANCO, B.NOME NOME_BANCO, I.CIFRA"_s,
        u"                    FROM TALIX_FIN.PAGAMENTO_TITULO P"_s,
        u"                    JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"_s,
        u"                    JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"_s,
        u"                    LEFT JOIN TALIX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"_s,
        u"                    LEFT JOIN TALIX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE"_s,
        u"                    LEFT JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"_s,
        u"                    LEFT JOIN TALIX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"_s,
        u"                    LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = P.CODIGO_INDICE"_s,
        u"                   WHERE "_s + kTipoRecibo, restricao,
        u"                  UNION ALL"_s,
        u"                  SELECT 2, P.ID_PAGAMENTO_FATURA, P.DATA_PAGAMENTO, T.DATA_BAIXA,"_s,
        u"                         P.VALOR_LIQUIDO, "_s + kCredor + u", T.SEQUENCIAL_TITULO_PAGAR,"_s,
        u"                         T.NUMERO_TITULO, P.OBSERVACAO, TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO,"_s,
        u"                         DECODE(P.NOTA_DEVOLUCAO, NULL, '(' || P.CODIGO_ESPECIE || ') ' || P.NUMERO_TITULO,"_s,
        u"                                '(DEV-NF: ' || P.NOTA_DEVOLUCAO || ')'),"_s,
        u"                         NULL, NULL, I.CIFRA"_s,
        u"                    FROM TALIX_FIN.PAGAMENTO_FATURA P"_s,
        u"                    JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"_s,
        u"                    JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"_s,
        u"                    LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"_s,
        u"                   WHERE "_s + kTipoRecibo, restricao,
        u"                 ) Y"_s,
        u"         ) H"_s,
        u"   ORDER BY H.DATA_PAGAMENTO, H.SEQUENCIAL_TITULO_PAGAR, H.ORIGEM, H.ID"_s};
}

// Nothing is grouped, so each selected title keeps its own row. X.* passes on the whole inner row:
// a column added to titulosComCredor shows up here by itself, but not in Recibo, which names its
// columns.
QStringList ReciboLayoutA()
{
    QStringList sql{
        u"Select /*PRG #4043*/ X.*,"_s,
        u"       upper(x.cidade_empresa)||', '||TO_CHAR(x.data_vencimento,'DD') ||' de '|| TO_CHAR(x.data_vencimento,'MONTH','NLS_DATE_LANGUAGE=PORTUGUESE') ||' de '|| TO_CHAR(x.data_vencimento,'YYYY') data_vencimento_desc,"_s,
        u"       'Recebemos de '||upper(x.razao_social_empresa) Recebemos_de,"_s,
        u"       DECODE(X.TIPO_PESSOA, 'J', TALIX.FORMATA_CNPJ(X.CGC_FORNECEDOR), TALIX.FORMATA_CPF(X.CGC_FORNECEDOR)) CGC,"_s,
        u"       X.MULTA + X.MORA_DIARIA + X.VALOR_JUROS ACRESCIMOS,"_s,
        u"       X.DESCONTO + X.ABATIMENTO + X.DESCONTO_DIARIO DESCONTOS"_s,
        u"  FROM ("_s};
    // DIAS counts from the current due date and is negative before it, while the shared interest
    // and discount columns go by the original one.
    sql << titulosComCredor(
        {u"       decode((v.valor-v.valor_liquido),0,0,(decode(v.data_baixa,null,(sysdate-v.data_vencimento),(v.data_baixa-v.data_vencimento))*v.multa)) multa,"_s,
         u"       decode((v.valor-v.valor_liquido),0,0,(decode(v.data_baixa,null,(sysdate-v.data_vencimento),(v.data_baixa-v.data_vencimento))*v.desconto)) desconto,"_s,
         u"       TRUNC(SYSDATE) - TRUNC(V.DATA_VENCIMENTO) DIAS,"_s,
         u"       TALIX_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO"_s});
    sql << QStringList{u"       ) X"_s, u" ORDER BY X.NUMERO_TITULO, X.SEQUENCIAL_TITULO_PAGAR"_s};
    return sql;
}

// MAX over no rows still returns one row, so DATA is NULL for a title without such a payment. The
// inner join on TIPO_BAIXA leaves out payments without a type, and neither the selection nor the
// permitted companies are checked here.
QStringList UltimoPagamento()
{
    return {u"SELECT /*PRG #4043*/ MAX(DATA) DATA"_s,
            u"  FROM (SELECT P.DATA_PAGAMENTO DATA FROM TALIX_FIN.PAGAMENTO_TITULO P, TALIX_FIN.TIPO_BAIXA TB"_s,
            u"         WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
            u"           AND TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND "_s + kTipoRecibo,
            u"        UNION ALL"_s,
            u"        SELECT P.DATA_PAGAMENTO FROM TALIX_FIN.PAGAMENTO_FATURA P, TALIX_FIN.TIPO_BAIXA TB"_s,
            u"         WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
            u"           AND TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND "_s + kTipoRecibo + u") Z"_s};
}

} // namespace recibo_sql
