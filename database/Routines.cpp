// The stored routines of the TALIX database, as functions of each connection.
// They answer from the rows of the database the way the suite's packages do;
// the rules of the bulletin balance are written down in ddl/talix_ven.sql,
// those of payable titles in ddl/talix_fin.sql.
#include "database/Routines.h"

#include "platform/Errors.h"
#include "database/RoutineContext.h"
#include "platform/db/DateConv.h"
#include "platform/db/OracleFormat.h"
#include "platform/db/SqliteConnection.h"
#include "platform/text/TaxId.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace talix::database {
namespace {

using Args = QVariantList;
using Context = std::shared_ptr<RoutineContext>;

double number(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The day of a date (its time cut off), as the stored dates count days.
double dayOf(const QVariant &date)
{
    return std::floor(number(date));
}

// The same, or null for no date ("up to any date").
QVariant dayOrNull(const QVariant &date)
{
    return date.isNull() ? QVariant() : QVariant(dayOf(date));
}

// ---- TALIX: session, permissions, errors -------------------------------------------------------

QVariant permissionFlag(RoutineContext &ctx, const char *sql)
{
    // No row for the user: everything allowed (NULL, read as 0 by the caller).
    return ctx.scalar(sql, {ctx.connection.sessionUser()});
}

QVariant errorMessage(RoutineContext &ctx, const QString &raw)
{
    const QVariant match = ctx.scalar(
        "SELECT coalesce(MENSAGEM, '\x01') FROM \"TALIX.ERRO_MENSAGEM\" WHERE upper(?1) LIKE upper(PATTERN)"
        " ORDER BY ORDEM LIMIT 1",
        {raw});
    if (match.isNull())
        return raw;
    if (match.toString() == u"\x01"_s) {
        // Already worded for the user: drop the "ORA-2nnnn: " code.
        static const QRegularExpression code(u"^\\s*ORA-\\d{5}:\\s*"_s);
        QString text = raw;
        return text.remove(code);
    }
    return match;
}

// ---- sequences --------------------------------------------------------------------------------

QString sequenceName(RoutineContext &ctx, const QString &written)
{
    const QString name = written.trimmed().toUpper();
    if (!ctx.scalar("SELECT NAME FROM TALIX_SEQUENCE WHERE NAME = ?1", {name}).isNull())
        return name;
    // Unqualified, as a synonym would reach it: the one sequence of that name in any schema.
    if (!name.contains(u'.')) {
        const QVariant only = ctx.scalar(
            "SELECT CASE WHEN count(*) = 1 THEN max(NAME) END FROM TALIX_SEQUENCE WHERE NAME LIKE '%.' || ?1", {name});
        if (!only.isNull())
            return only.toString();
    }
    throw DatabaseError(u"ORA-02289: sequence does not exist: "_s + name);
}

QVariant nextValue(RoutineContext &ctx, const QString &written)
{
    const QString name = sequenceName(ctx, written);
    ctx.exec("UPDATE TALIX_SEQUENCE SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE NAME = ?1", {name});
    const qint64 value = ctx.scalar("SELECT LAST_VALUE FROM TALIX_SEQUENCE WHERE NAME = ?1", {name}).toLongLong();
    ctx.lastSequenceValues.insert(name, value);
    return value;
}

QVariant currentValue(RoutineContext &ctx, const QString &written)
{
    const QString name = sequenceName(ctx, written);
    if (!ctx.lastSequenceValues.contains(name))
        throw DatabaseError(u"ORA-08002: sequence "_s + name + u".CURRVAL is not yet defined in this session"_s);
    return ctx.lastSequenceValues.value(name);
}

// ---- TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV ------------------------------------------------------

// The figures of a bulletin the routines answer. Discounts are the abating
// instructions carrying the bulletin, but not the commercial-agreement
// cancellation written beside them.
enum Figure { Rate, Additional, Items, TaxesAndExpenses, Discounts, Reimbursement, FigureCount };

// Each figure's statement, and last the statement of them all: a list asks for
// the rate, value, discounts, reimbursement and balance of each of its rows,
// and reads them once.
const std::array<QByteArray, FigureCount + 1> &figureStatements()
{
    static const std::array<QByteArray, FigureCount + 1> statements = [] {
        const std::array<QByteArray, FigureCount> columns = {
            "K.RATE",
            "K.VALOR_ADICIONAL",
            "(SELECT sum(round(CASE WHEN coalesce(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG'"
            "                       THEN I.PESO ELSE I.QUANTIDADE END * (I.VALOR_UNITARIO / K.RATE), 2))"
            "   FROM \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM\" I WHERE I.ID_BOLETIM_OCORRENCIA_DEV = K.ID)",
            "(SELECT sum(coalesce(IE.VALOR_ICMS_ST, 0)) + sum(coalesce(IE.DESPESAS_ACESSORIAS, 0))"
            "   FROM \"TALIX_MAT.ITEM_ENTRADA\" IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = K.SEQUENCIAL_NOTA_ENTRADA)",
            "(SELECT sum(to_number(trim(IT.COMPLEMENTO)))"
            "   FROM \"TALIX_FIN.INSTRUCAO_TITULO\" IT"
            "   JOIN \"TALIX_FIN.INSTRUCAO_COBRANCA\" IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
            "  WHERE IT.ID_BOLETIM_OCORRENCIA_DEV = K.ID"
            "    AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_MODIFICACAO = 'A'"
            "    AND IT.CODIGO_INSTRUCAO_COBRANCA IS NOT"
            "        (SELECT P.INSTRUCAO_COB_CANCELAMENTO FROM \"TALIX_VEN.PARAMETROS\" P"
            "          WHERE P.CODIGO_EMPRESA = K.CODIGO_EMPRESA))",
            "(SELECT sum(T.VALOR) FROM \"TALIX_FIN.TITULO_PAGAR\" T"
            "  WHERE T.ID_BOLETIM_OCORRENCIA_GNRE = K.ID OR T.ID_BOLETIM_OCORRENCIA_DEV = K.ID)"};
        const QByteArray bulletin =
            " FROM (SELECT ?1 ID, B.VALOR_ADICIONAL, B.SEQUENCIAL_NOTA_ENTRADA, B.CODIGO_EMPRESA,"
            "              CASE WHEN coalesce(B.TAXA_CAMBIO, 0) = 0 THEN 1.0 ELSE CAST(B.TAXA_CAMBIO AS REAL) END RATE"
            "         FROM (SELECT 1) LEFT JOIN \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV\" B"
            "           ON B.ID_BOLETIM_OCORRENCIA_DEV = ?1) K";
        std::array<QByteArray, FigureCount + 1> all;
        for (int f = 0; f < FigureCount; ++f)
            all[f] = "SELECT " + columns[f] + bulletin;
        all[FigureCount] = "SELECT " + QByteArrayList(columns.begin(), columns.end()).join(", ") + bulletin;
        return all;
    }();
    return statements;
}

QVariantList allFigures(RoutineContext &ctx, const QVariant &bulletin)
{
    return ctx.row(figureStatements()[FigureCount].constData(), {bulletin});
}

// One figure: read with the others where reads are remembered, alone elsewhere.
QVariant figure(RoutineContext &ctx, const QVariant &bulletin, Figure which)
{
    if (ctx.remembersReads())
        return allFigures(ctx, bulletin).value(which);
    return ctx.scalar(figureStatements()[which].constData(), {bulletin});
}

QVariant balance(RoutineContext &ctx, const QVariant &bulletin, const QVariant &kind)
{
    if (bulletin.isNull())
        return {};
    if (kind.toString().toUpper() != u"D"_s)
        return 0;  // the GNRE side has no value in this database
    const QVariantList f = allFigures(ctx, bulletin);
    // The bulletin's value (the list's VALOR_TOTAL) less what was discounted and reimbursed.
    const double value =
        number(f.value(Items)) + number(f.value(TaxesAndExpenses)) / number(f.value(Rate)) + number(f.value(Additional));
    return db::oracle::roundHalfAway(value - number(f.value(Discounts)) - number(f.value(Reimbursement)), 2);
}

QVariant currencyOfBulletin(RoutineContext &ctx, const QVariant &bulletin)
{
    return ctx.scalar(
        "SELECT coalesce(B.CODIGO_INDICE, E.CODIGO_INDICE, (SELECT MOEDA_NACIONAL FROM \"TALIX.CONFIG_TALIX\"))"
        "  FROM \"TALIX_VEN.BOLETIM_OCORRENCIA_DEV\" B"
        "  LEFT JOIN \"TALIX_FIS.EMPRESA\" E ON E.CODIGO_EMPRESA = B.CODIGO_EMPRESA"
        " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = ?1",
        {bulletin});
}

QVariant recordCommissionReturn(RoutineContext &ctx, const Args &a)
{
    if (a.value(0).isNull())
        throw DatabaseError(u"ORA-20001: Boletim de ocorrência não informado para a devolução de comissão"_s);
    const QVariant key = nextValue(ctx, u"TALIX_VEN.SQ_BOLETIM_DEVOLUCAO_COMISSAO"_s);
    ctx.exec("INSERT INTO \"TALIX_VEN.BOLETIM_DEVOLUCAO_COMISSAO\""
             " (ID_BOLETIM_DEVOLUCAO_COMISSAO, ID_BOLETIM_OCORRENCIA_DEV, VALOR_NEW, VALOR_OLD, DATA, USUARIO)"
             " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
             {key, a.value(0), number(a.value(1)), number(a.value(2)),
              db::dateTimeToDays(ctx.connection.serverTime()), ctx.connection.sessionUser()});
    return {};
}

// ---- TALIX_FIN: titles, currencies, instructions ----------------------------------------------

QVariant receivableOpenValue(RoutineContext &ctx, const QVariant &title)
{
    return ctx.scalar(
        "SELECT CASE WHEN TR.DATA_BAIXA IS NOT NULL THEN 0 ELSE max(0,"
        "         TR.VALOR - coalesce(TR.VALOR_PAGO, 0) - coalesce(TR.ABATIMENTO, 0)"
        "         - coalesce((SELECT sum(to_number(trim(IT.COMPLEMENTO)))"
        "                       FROM \"TALIX_FIN.INSTRUCAO_TITULO\" IT"
        "                       JOIN \"TALIX_FIN.INSTRUCAO_COBRANCA\" IC"
        "                         ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
        "                      WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"
        "                        AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_MODIFICACAO = 'A'), 0)) END"
        "  FROM \"TALIX_FIN.TITULO_RECEBER\" TR WHERE TR.SEQUENCIAL_TITULO_RECEBER = ?1",
        {title});
}

QVariant indexRate(RoutineContext &ctx, const QVariant &index, const QVariant &date)
{
    if (index.isNull() || date.isNull())
        return {};
    // The national currency is worth 1 in itself. One read: a list asks the
    // rate of each of its rows several times.
    return ctx.scalar("SELECT coalesce((SELECT VALOR FROM \"TALIX_FIN.COTACAO_INDICE\""
                      "                  WHERE CODIGO_INDICE = ?1 AND DATA >= ?2 AND DATA < ?2 + 1),"
                      "                CASE WHEN (SELECT MOEDA_NACIONAL FROM \"TALIX.CONFIG_TALIX\") = ?3 THEN 1.0 END)",
                      {index, dayOf(date), number(index)});
}

// ---- TALIX_FIN.PKG_TITULO_PAGAR: payable titles -----------------------------------------------

// An amount paid on a day, in the payment's currency, worth in another
// currency at that day's rates (VALOR_INDICE, 1 when unknown).
QString convertedOn(const QString &amount, const QString &from, const QString &to, const QString &day)
{
    const auto rate = [&day](const QString &currency) {
        return uR"(coalesce((SELECT Q.VALOR FROM "TALIX_FIN.COTACAO_INDICE" Q)"
               uR"( WHERE Q.CODIGO_INDICE = %1 AND Q.DATA >= floor(%2) AND Q.DATA < floor(%2) + 1), 1))"_s
            .arg(currency, day);
    };
    return u"CASE WHEN %2 = %3 THEN %1 ELSE %1 * %4 / %5 END"_s.arg(amount, from, to, rate(from), rate(to));
}

// What a title owes on a day, ?2 (NULL: any day), before its payments: nothing
// once settled by then, else its value less the abatement.
const char *const kTitleDue =
    "CASE WHEN T.DATA_BAIXA IS NOT NULL AND (?2 IS NULL OR T.DATA_BAIXA < ?2 + 1) THEN 0"
    "     ELSE T.VALOR - coalesce(T.ABATIMENTO, 0) END";

// What the day ?2 adds to an open title: the fine, arrears and interest after
// the due date, or less the discounts up to it; and the bank-slip fee.
const char *const kTitleExtra =
    "CASE WHEN T.DATA_VENCIMENTO IS NOT NULL AND ?2 > floor(T.DATA_VENCIMENTO)"
    "     THEN coalesce(T.MULTA, 0) + coalesce(T.MORA_DIARIA, 0) * (?2 - floor(T.DATA_VENCIMENTO))"
    "          + coalesce(T.VALOR_JUROS, 0)"
    "     ELSE - CASE WHEN T.DATA_DESCONTO IS NOT NULL AND ?2 <= floor(T.DATA_DESCONTO)"
    "                 THEN CASE WHEN T.TIPO_DESCONTO = 'V' THEN coalesce(T.DESCONTO, 0)"
    "                           ELSE coalesce(T.DESCONTO, 0) * T.VALOR / 100 END"
    "                 ELSE 0 END"
    "          - CASE WHEN T.DATA_VENCIMENTO IS NOT NULL"
    "                 THEN coalesce(T.DESCONTO_DIARIO, 0) * (floor(T.DATA_VENCIMENTO) - ?2) ELSE 0 END "
    "END + coalesce(T.TAXA_BOLETO, 0)";

// The payable title ?1 as T, with its currency T.MOEDA; no row when unknown.
const char *const kTitleRow =
    " FROM (SELECT T.*, coalesce(T.CODIGO_INDICE, C.MOEDA_NACIONAL) MOEDA"
    "         FROM \"TALIX_FIN.TITULO_PAGAR\" T, \"TALIX.CONFIG_TALIX\" C"
    "        WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1) T";

// The sum of T's payments (rules in ddl/talix_fin.sql) up to the day ?2
// (NULL: all) in `currency`, of the `net` or the gross values: its title
// payments, its invoice payments (in T's currency), or without either what it
// was carried over with. Correlated subqueries, not a union of the payments:
// the engine then needs no temporary table for each title.
QString paymentsSum(const QString &net, const QString &currency)
{
    const auto upToTheDay = [](const QString &day) { return u"(?2 IS NULL OR %1 IS NULL OR %1 < ?2 + 1)"_s.arg(day); };
    const auto amount = [&net](const QString &row) {
        return u"CASE WHEN %1 THEN %2.VALOR_LIQUIDO ELSE %2.VALOR_BRUTO END"_s.arg(net, row);
    };
    const QString titlePayments = uR"("TALIX_FIN.PAGAMENTO_TITULO" P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"_s;
    const QString invoicePayments = uR"("TALIX_FIN.PAGAMENTO_FATURA" F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"_s;
    return u"coalesce((SELECT sum("_s
        + convertedOn(amount(u"P"_s), u"P.CODIGO_INDICE"_s, currency, u"P.DATA_PAGAMENTO"_s) + u") FROM "_s
        + titlePayments + u" AND "_s + upToTheDay(u"P.DATA_PAGAMENTO"_s) + u"), 0)"_s
        + u" + coalesce((SELECT sum("_s + convertedOn(amount(u"F"_s), u"T.MOEDA"_s, currency, u"F.DATA_PAGAMENTO"_s)
        + u") FROM "_s + invoicePayments + u" AND "_s + upToTheDay(u"F.DATA_PAGAMENTO"_s) + u"), 0)"_s
        + u" + CASE WHEN coalesce(T.VALOR_PAGO, 0) <> 0 AND "_s + upToTheDay(u"T.DATA_BAIXA"_s)
        + u" AND NOT EXISTS (SELECT 1 FROM "_s + titlePayments + u")"_s
        + u" AND NOT EXISTS (SELECT 1 FROM "_s + invoicePayments + u")"_s
        + u" THEN "_s + convertedOn(u"T.VALOR_PAGO"_s, u"T.MOEDA"_s, currency, u"T.DATA_BAIXA"_s) + u" ELSE 0 END"_s;
}

// The sum of a payable title's payments: ?1 the title, ?2 the last day counted
// (NULL: all), ?3 the currency of the sum (NULL: the title's), ?4 1 for the net
// values, 0 for the gross. No row for an unknown title.
const char *payablePaymentsSql()
{
    static const QByteArray sql =
        (u"SELECT "_s + paymentsSum(u"?4 = 1"_s, u"coalesce(?3, T.MOEDA)"_s) + QLatin1StringView(kTitleRow)).toUtf8();
    return sql.constData();
}

// The figures of a title on a day that its routines answer, ?1 the title and
// ?2 the day (NULL: any): a list asks for the updated, settled and open value
// of each row, and reads them once. No row for an unknown title.
enum TitleFigure { Due, Extra, Settled, Currency };

const char *titleFiguresSql()
{
    static const QByteArray sql = (u"SELECT "_s + QLatin1StringView(kTitleDue) + u", "_s
                                   + QLatin1StringView(kTitleExtra) + u", "_s + paymentsSum(u"0 = 1"_s, u"T.MOEDA"_s)
                                   + u", T.MOEDA"_s + QLatin1StringView(kTitleRow))
                                      .toUtf8();
    return sql.constData();
}

// A title's due or extra on a day read alone: what the shell's statements ask.
const char *titleFigureSql(TitleFigure which)
{
    static const std::array<QByteArray, 2> statements = [] {
        return std::array<QByteArray, 2>{QByteArray("SELECT ") + kTitleDue + kTitleRow,
                                         QByteArray("SELECT ") + kTitleExtra + kTitleRow};
    }();
    return statements.at(which).constData();
}

enum class Amount { Gross = 0, Net = 1 };

QVariant payablePayments(RoutineContext &ctx, const QVariant &title, const QVariant &date, const QVariant &index,
                         Amount amount)
{
    QVariant sum;
    if (amount == Amount::Gross && ctx.remembersReads()) {
        const QVariantList f = ctx.row(titleFiguresSql(), {title, dayOrNull(date)});
        if (f.isEmpty())
            return {};
        if (index.isNull() || (!f.value(Currency).isNull() && number(index) == number(f.value(Currency))))
            sum = f.value(Settled);
    }
    if (!sum.isValid())
        sum = ctx.scalar(payablePaymentsSql(), {title, dayOrNull(date), index, static_cast<int>(amount)});
    return sum.isNull() ? sum : QVariant(db::oracle::roundHalfAway(number(sum), 2));
}

// A figure of the title on the day: read with the others where reads are
// remembered, alone elsewhere.
QVariant titleFigure(RoutineContext &ctx, const QVariant &title, const QVariant &date, TitleFigure which)
{
    if (ctx.remembersReads())
        return ctx.row(titleFiguresSql(), {title, dayOrNull(date)}).value(which);
    return ctx.scalar(titleFigureSql(which), {title, dayOrNull(date)});
}

// Open while not settled on the date: the value less the abatement and what
// was settled up to that day.
QVariant payableOpenValue(RoutineContext &ctx, const QVariant &title, const QVariant &date)
{
    const QVariant due = titleFigure(ctx, title, date, Due);
    if (due.isNull() || number(due) == 0.0)
        return due;
    const double settled = number(payablePayments(ctx, title, date, {}, Amount::Gross));
    return std::max(0.0, db::oracle::roundHalfAway(number(due) - settled, 2));
}

// The open value on a day with what the day adds or takes off.
QVariant payableUpdatedValue(RoutineContext &ctx, const QVariant &title, const QVariant &date)
{
    const QVariant open = payableOpenValue(ctx, title, date);
    if (open.isNull() || number(open) == 0.0 || date.isNull())
        return open;
    const QVariant extra = titleFigure(ctx, title, date, Extra);
    return std::max(0.0, db::oracle::roundHalfAway(number(open) + number(extra), 2));
}

// The creditor: the customer when the title names one, else the supplier.
const char *const kTitleCreditor =
    "SELECT CASE WHEN T.CODIGO_CLIENTE IS NOT NULL"
    "            THEN (SELECT L.RAZAO_SOCIAL FROM \"TALIX_FIN.CLIENTE\" L WHERE L.CODIGO_CLIENTE = T.CODIGO_CLIENTE)"
    "            ELSE (SELECT F.RAZAO_SOCIAL FROM \"TALIX_MAT.FORNECEDOR\" F"
    "                   WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR) END"
    "  FROM \"TALIX_FIN.TITULO_PAGAR\" T WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1";

// ---- TALIX_MAT: suppliers and purchase orders --------------------------------------------------

const char *const kSupplierSituation =
    "SELECT CASE WHEN F.SITUACAO = 'I' THEN 'I'"
    "            WHEN EXISTS (SELECT 1 FROM \"TALIX_MAT.FORNECEDOR_BLOQUEIO\" B"
    "                          WHERE B.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR AND B.DATA_DESBLOQUEIO IS NULL) THEN 'B'"
    "            ELSE 'A' END"
    "  FROM \"TALIX_MAT.FORNECEDOR\" F WHERE F.CODIGO_FORNECEDOR = ?1";

// The order numbers an entry note delivered: distinct, ascending, ', ' between.
const char *const kDeliveredOrders =
    "SELECT group_concat(NUMERO, ', ') FROM ("
    "  SELECT DISTINCT to_char(O.NUMERO_ORDEM_COMPRA) NUMERO, O.NUMERO_ORDEM_COMPRA"
    "    FROM \"TALIX_MAT.ORDEM_COMPRA_ENTREGUE\" E"
    "    JOIN \"TALIX_MAT.ORDEM_COMPRA\" O ON O.SEQUENCIAL_ORDEM_COMPRA = E.SEQUENCIAL_ORDEM_COMPRA"
    "   WHERE E.SEQUENCIAL_NOTA_ENTRADA = ?1"
    "   ORDER BY O.NUMERO_ORDEM_COMPRA)";

// A routine of one argument that answers the first column of one statement.
auto answer(const char *sql)
{
    return [sql](RoutineContext &c, const Args &a) { return c.scalar(sql, {a.value(0)}); };
}

// 1 when the session's user has a row of the grant table for the code, else 0.
QVariant grantedToUser(RoutineContext &ctx, const char *sql, const QVariant &code)
{
    return ctx.scalar(sql, {code, ctx.connection.sessionUser()}).toLongLong() > 0 ? 1 : 0;
}

// ---- cost allocation of payable titles ---------------------------------------------------------

// The account a budget item books to for a company and cost object: the
// item's own account there, else (unified chart) the account numbered as the item.
QVariant accountOfBudgetItem(RoutineContext &ctx, const Args &a)
{
    const QVariant own = ctx.scalar("SELECT CONTA FROM \"TALIX_GER.EMPENHO_CONTA\""
                                    " WHERE CODIGO_EMPENHO = ?1 AND CODIGO_EMPRESA = ?2 AND CODIGO_OBJETO_CUSTO = ?3",
                                    {a.value(0), a.value(1), a.value(2)});
    if (!own.isNull())
        return own;
    return ctx.scalar("SELECT CONTA FROM \"TALIX_FIS.CONTA_CONTABIL\" WHERE CONTA = ?1 LIMIT 1", {a.value(0)});
}

QVariant hasSubAccounts(RoutineContext &ctx, const Args &a)
{
    return ctx.scalar("SELECT count(*) FROM \"TALIX_FIS.CONTA_CONTABIL\" WHERE CODIGO_CONTA_PAI = ?1", {a.value(0)})
                   .toLongLong() > 0
        ? 1
        : 0;
}

// The title's shares become the split table's percentages of its value; the
// last share takes what the rounding of the others leaves, so they add up.
QVariant sharesFromSplitTable(RoutineContext &ctx, const Args &a)
{
    const QVariant table = a.value(0), title = a.value(1);
    if (ctx.scalar("SELECT count(*) FROM \"TALIX_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1", {title})
            .toLongLong() == 0)
        throw DatabaseError(u"ORA-20031: Título a pagar %1 inexistente"_s.arg(title.toString()));
    const QVariant percent = ctx.scalar(
        "SELECT sum(PERCENTUAL) FROM \"TALIX_GER.TABELA_RATEIO_ITEM\" WHERE ID_TABELA_RATEIO = ?1", {table});
    if (percent.isNull())
        throw DatabaseError(u"ORA-20032: Tabela de rateio %1 inexistente ou sem itens"_s.arg(table.toString()));
    if (std::abs(number(percent) - 100) > 1e-9)
        throw DatabaseError(u"ORA-20033: Os percentuais da tabela de rateio %1 somam %2%, e não 100%"_s.arg(
            table.toString(), QString::number(number(percent))));
    ctx.exec("DELETE FROM \"TALIX_FIN.CUSTO_TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1", {title});
    ctx.exec("INSERT INTO \"TALIX_FIN.CUSTO_TITULO_PAGAR\""
             " (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)"
             " SELECT nextval('TALIX_FIN.SQ_CUSTO_TITULO_PAGAR'), S.TITULO, S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO,"
             "        CASE WHEN S.ULTIMO = 1 THEN round(S.TOTAL - (S.SOMA - S.PARTE), 2) ELSE S.PARTE END, 'T'"
             "   FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR TITULO, I.CODIGO_EMPENHO, I.CODIGO_OBJETO_CUSTO,"
             "                I.ID_TABELA_RATEIO_ITEM, T.VALOR TOTAL,"
             "                round(T.VALOR * I.PERCENTUAL / 100.0, 2) PARTE,"
             "                sum(round(T.VALOR * I.PERCENTUAL / 100.0, 2)) OVER () SOMA,"
             "                row_number() OVER (ORDER BY I.ID_TABELA_RATEIO_ITEM DESC) ULTIMO"
             "           FROM \"TALIX_GER.TABELA_RATEIO_ITEM\" I, \"TALIX_FIN.TITULO_PAGAR\" T"
             "          WHERE I.ID_TABELA_RATEIO = ?1 AND T.SEQUENCIAL_TITULO_PAGAR = ?2) S"
             "  ORDER BY S.ID_TABELA_RATEIO_ITEM",
             {table, title});
    return {};
}

// The title's shares become its entry note's distribution in proportion to
// the title's part of it (origin 'A'); the last share takes the rounding's
// remainder. The due date decides nothing in this database.
QVariant sharesFromEntryNote(RoutineContext &ctx, const Args &a)
{
    const QVariant note = a.value(0), title = a.value(1);
    if (ctx.scalar("SELECT count(*) FROM \"TALIX_MAT.NOTA_ENTRADA_CUSTO\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1", {note})
            .toLongLong() == 0)
        return {};  // a note without distribution leaves the title's as it is
    ctx.exec("DELETE FROM \"TALIX_FIN.CUSTO_TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1", {title});
    ctx.exec("INSERT INTO \"TALIX_FIN.CUSTO_TITULO_PAGAR\""
             " (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)"
             " SELECT nextval('TALIX_FIN.SQ_CUSTO_TITULO_PAGAR'), S.TITULO, S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO,"
             "        CASE WHEN S.ULTIMO = 1 THEN round(S.TOTAL - (S.SOMA - S.PARTE), 2) ELSE S.PARTE END, 'A'"
             "   FROM (SELECT P.*, sum(P.PARTE) OVER () SOMA,"
             "                row_number() OVER (ORDER BY P.ID_NOTA_ENTRADA_CUSTO DESC) ULTIMO"
             "           FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR TITULO, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO,"
             "                        C.ID_NOTA_ENTRADA_CUSTO, T.VALOR TOTAL,"
             "                        round(T.VALOR * C.VALOR * 1.0 / sum(C.VALOR) OVER (), 2) PARTE"
             "                   FROM \"TALIX_MAT.NOTA_ENTRADA_CUSTO\" C, \"TALIX_FIN.TITULO_PAGAR\" T"
             "                  WHERE C.SEQUENCIAL_NOTA_ENTRADA = ?1 AND T.SEQUENCIAL_TITULO_PAGAR = ?2) P) S"
             "  ORDER BY S.ID_NOTA_ENTRADA_CUSTO",
             {note, title});
    return {};
}

// ---- TALIX_FIN: payment receipts -------------------------------------------------------------

// What a title comes to: what was paid for it once settled, else what it is worth today.
QVariant payableNetValue(RoutineContext &ctx, const QVariant &title)
{
    const QVariant settled = ctx.scalar("SELECT DATA_BAIXA FROM \"TALIX_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1",
                                        {title});
    if (!settled.isNull())
        return payablePayments(ctx, title, {}, {}, Amount::Net);
    return payableUpdatedValue(ctx, title, std::floor(db::dateTimeToDays(ctx.connection.serverTime())));
}

// The titles of a receipt: those of the supplier among the selected ones (TALIX.CLAUSULA_IN,
// key 0), paid on the day when one is given, in due-date order; one column of each, listed.
enum class ReceiptList { Number, Issue, Due, Remark };

const char *receiptListSql(ReceiptList list)
{
    static const std::array<QByteArray, 4> statements = [] {
        const char *const columns[] = {"T.NUMERO_TITULO", "to_char(T.DATA_EMISSAO, 'DD/MM/YYYY')",
                                       "to_char(T.DATA_VENCIMENTO, 'DD/MM/YYYY')", "nullif(trim(T.OBSERVACAO), '')"};
        const char *const separators[] = {", ", ", ", ", ", "; "};
        std::array<QByteArray, 4> sql;
        for (size_t i = 0; i < sql.size(); ++i)
            sql[i] = QByteArray("SELECT group_concat(X, '") + separators[i] + "') FROM (SELECT " + columns[i]
                + " X FROM \"TALIX_FIN.TITULO_PAGAR\" T"
                  " WHERE coalesce(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = ?1"
                  "   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM \"TALIX.CLAUSULA_IN\" WHERE CHAVE = 0)"
                  "   AND (?2 IS NULL OR EXISTS (SELECT 1 FROM \"TALIX_FIN.PAGAMENTO_TITULO\" P"
                  "                               WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                  "                                 AND P.DATA_PAGAMENTO >= ?2 AND P.DATA_PAGAMENTO < ?2 + 1))"
                  " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)";
        return sql;
    }();
    return statements[static_cast<size_t>(list)].constData();
}

QVariant receiptList(RoutineContext &ctx, ReceiptList list, const Args &a)
{
    return ctx.scalar(receiptListSql(list), {a.value(0), dayOrNull(a.value(1))});
}

// ---- TALIX: printed forms of documents ------------------------------------------------------

// The printed form of a person's identity card (RG) or of a company's state
// registration, by state; a text of another length, or "ISENTO", as it is.
QVariant formatRegistration(const Args &a)
{
    if (a.value(0).isNull())
        return {};
    const QString text = a.value(0).toString();
    if (a.value(1).toString() == u"F"_s)
        return text::maskDigits(text, u"99.999.999-9"_s);
    struct Mask {
        const char *state;
        const char *mask;
    };
    static constexpr Mask kMasks[] = {{"SP", "999.999.999.999"}, {"PR", "99999999-99"},  {"MG", "999.999999.99-99"},
                                      {"RJ", "99.999.99-9"},     {"SC", "999.999.999"},  {"RS", "999/9999999"},
                                      {"GO", "99.999.999-9"},    {"MS", "99.999.999-9"}, {"BA", "999.999.99-9"}};
    const QString state = a.value(2).toString().trimmed().toUpper();
    for (const Mask &m : kMasks)
        if (state == QLatin1StringView(m.state))
            return text::maskDigits(text, QLatin1StringView(m.mask));
    return text;
}

// ---- TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL ------------------------------------------------------

QVariant recordInconsistency(RoutineContext &ctx, const Args &a)
{
    ctx.mayChange();
    ctx.pendingInconsistencies.push_back({a.value(0), a.value(1), a.value(2).toString(), a.value(3).toString(),
                                          a.value(4).toString(), a.value(5).toString()});
    return {};
}

QVariant writeInconsistencies(RoutineContext &ctx)
{
    for (const Inconsistency &i : ctx.pendingInconsistencies)
        ctx.exec("INSERT INTO \"TALIX_FIS.INCONSISTENCIA_CONTABILIZACAO\""
                 " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                 {i.company, i.date, i.key, i.kind, i.document, i.description});
    ctx.pendingInconsistencies.clear();
    return {};
}

} // namespace

const char *bulletinFiguresStatement()
{
    return figureStatements()[FigureCount].constData();
}

void registerRoutines(db::SqliteConnection &connection)
{
    auto ctx = std::make_shared<RoutineContext>(connection);
    connection.onClose([weak = std::weak_ptr<RoutineContext>(ctx)] {
        if (auto c = weak.lock())
            c->releaseStatements();
    });
    auto add = [&connection, ctx](const char *name, int argc, auto body) {
        connection.registerFunction(QString::fromLatin1(name), argc,
                                    [ctx, body](const Args &a) -> QVariant { return body(*ctx, a); });
    };

    // Session
    add("TALIX.PKG_TALIX.GET_EMPRESA", 0, [](RoutineContext &c, const Args &) -> QVariant { return c.company; });
    add("TALIX.PKG_TALIX.SET_EMPRESA", 1, [](RoutineContext &c, const Args &a) -> QVariant {
        c.mayChange();
        if (a.value(0).isNull())
            throw DatabaseError(u"ORA-20002: Empresa não informada"_s);
        c.company = number(a.value(0));
        return {};
    });
    add("TALIX.PKG_TALIX.GET_NO_INSERT", 0, [](RoutineContext &c, const Args &) {
        return permissionFlag(c, "SELECT NO_INSERT FROM \"TALIX.USUARIO_PERMISSAO\" WHERE USUARIO = ?1");
    });
    add("TALIX.PKG_TALIX.GET_NO_UPDATE", 0, [](RoutineContext &c, const Args &) {
        return permissionFlag(c, "SELECT NO_UPDATE FROM \"TALIX.USUARIO_PERMISSAO\" WHERE USUARIO = ?1");
    });
    add("TALIX.PKG_TALIX.GET_NO_DELETE", 0, [](RoutineContext &c, const Args &) {
        return permissionFlag(c, "SELECT NO_DELETE FROM \"TALIX.USUARIO_PERMISSAO\" WHERE USUARIO = ?1");
    });
    add("TALIX.SET_NLS_PARAMETERS", 0, [](RoutineContext &c, const Args &) -> QVariant {
        c.mayChange();
        db::oracle::sessionNls() = db::oracle::NlsSettings{};  // Brazilian settings
        return {};
    });
    add("TALIX_USER", 0, [](RoutineContext &c, const Args &) -> QVariant { return c.connection.sessionUser(); });
    add("TALIX.PKG_ERRO.MENSAGEM_ERRO", 1,
        [](RoutineContext &c, const Args &a) { return errorMessage(c, a.value(0).toString()); });

    // Sequences (seq.NEXTVAL / seq.CURRVAL)
    add("nextval", 1, [](RoutineContext &c, const Args &a) { return nextValue(c, a.value(0).toString()); });
    add("currval", 1, [](RoutineContext &c, const Args &a) { return currentValue(c, a.value(0).toString()); });

    // Bulletins
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_TAXA_CAMBIO_BO", 1,
        [](RoutineContext &c, const Args &a) { return figure(c, a.value(0), Rate); });
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_ADICIONAL", 1,
        [](RoutineContext &c, const Args &a) { return figure(c, a.value(0), Additional); });
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_DESCONTO", 1,
        [](RoutineContext &c, const Args &a) { return number(figure(c, a.value(0), Discounts)); });
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_RESSARCIMENTO", 1,
        [](RoutineContext &c, const Args &a) { return number(figure(c, a.value(0), Reimbursement)); });
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO", 2,
        [](RoutineContext &c, const Args &a) { return balance(c, a.value(0), a.value(1)); });
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.CODIGO_INDICE_BO", 1,
        [](RoutineContext &c, const Args &a) { return currencyOfBulletin(c, a.value(0)); });
    add("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.DEVOLUCAO_COMISSAO_BO", 3,
        [](RoutineContext &c, const Args &a) { return recordCommissionReturn(c, a); });

    // Titles and currencies
    add("TALIX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", 1,
        [](RoutineContext &c, const Args &a) { return receivableOpenValue(c, a.value(0)); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", 1,
        [](RoutineContext &c, const Args &a) { return payableOpenValue(c, a.value(0), {}); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", 2,
        [](RoutineContext &c, const Args &a) { return payableOpenValue(c, a.value(0), a.value(1)); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", 2,
        [](RoutineContext &c, const Args &a) { return payableUpdatedValue(c, a.value(0), a.value(1)); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", 3, [](RoutineContext &c, const Args &a) {
        return payablePayments(c, a.value(0), a.value(1), a.value(2), Amount::Gross);
    });
    add("TALIX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", 1,
        [](RoutineContext &c, const Args &a) { return payablePayments(c, a.value(0), {}, {}, Amount::Net); });
    add("TALIX_FIN.DESCRICAO_TITULO", 1, answer(kTitleCreditor));
    add("TALIX_FIN.VALOR_INDICE", 2,
        [](RoutineContext &c, const Args &a) { return indexRate(c, a.value(0), a.value(1)); });
    add("TALIX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", 1, [](RoutineContext &c, const Args &a) {
        return grantedToUser(c,
                             "SELECT count(*) FROM \"TALIX_FIN.INSTRUCAO_COBRANCA_USUARIO\""
                             " WHERE CODIGO_INSTRUCAO_COBRANCA = ?1 AND USUARIO = ?2",
                             a.value(0));
    });
    add("TALIX_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", 1, [](RoutineContext &c, const Args &a) {
        return grantedToUser(c,
                             "SELECT count(*) FROM \"TALIX_FIN.OCORRENCIA_PAGAR_USUARIO\""
                             " WHERE ID_OCORRENCIA_PAGAR = ?1 AND USUARIO = ?2",
                             a.value(0));
    });

    // Companies, suppliers and purchase orders
    add("TALIX.PERMISSAO_EMPRESA", 1, [](RoutineContext &c, const Args &a) -> QVariant {
        return c.scalar("SELECT count(*) FROM \"TALIX.EMPRESAS_PERMITIDAS\" WHERE CODIGO_EMPRESA = ?1", {a.value(0)})
                       .toLongLong() > 0
            ? 1
            : 0;
    });
    add("TALIX_MAT.SITUACAO_FORNECEDOR", 1, answer(kSupplierSituation));
    add("TALIX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", 1, answer(kDeliveredOrders));

    // Payment receipts
    add("TALIX_FIN.VALOR_LIQUIDO_PAGAR", 1,
        [](RoutineContext &c, const Args &a) { return payableNetValue(c, a.value(0)); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO", 2,
        [](RoutineContext &c, const Args &a) { return receiptList(c, ReceiptList::Number, a); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO", 2,
        [](RoutineContext &c, const Args &a) { return receiptList(c, ReceiptList::Issue, a); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO", 2,
        [](RoutineContext &c, const Args &a) { return receiptList(c, ReceiptList::Due, a); });
    add("TALIX_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO", 2,
        [](RoutineContext &c, const Args &a) { return receiptList(c, ReceiptList::Remark, a); });

    // Printed forms
    add("TALIX.FORMATA_CNPJ", 1, [](RoutineContext &, const Args &a) -> QVariant {
        return a.value(0).isNull() ? QVariant() : QVariant(text::formatCnpj(a.value(0).toString()));
    });
    add("TALIX.FORMATA_CPF", 1, [](RoutineContext &, const Args &a) -> QVariant {
        return a.value(0).isNull() ? QVariant() : QVariant(text::formatCpf(a.value(0).toString()));
    });
    add("TALIX.FORMATA_RG_INSCRICAO", 3, [](RoutineContext &, const Args &a) { return formatRegistration(a); });

    // Cost allocation
    add("TALIX_FIN.PROCURA_CONTA_EMPENHO", 3, [](RoutineContext &c, const Args &a) { return accountOfBudgetItem(c, a); });
    add("TALIX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1,
        [](RoutineContext &c, const Args &a) { return hasSubAccounts(c, a); });
    add("TALIX_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR", 2,
        [](RoutineContext &c, const Args &a) { return sharesFromSplitTable(c, a); });
    add("TALIX_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR", 3,
        [](RoutineContext &c, const Args &a) { return sharesFromEntryNote(c, a); });

    // Accounting inconsistencies: recorded in the session (they survive the
    // rollback of the failed accounting), written to the table on request.
    add("TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA", 6,
        [](RoutineContext &c, const Args &a) { return recordInconsistency(c, a); });
    add("TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0,
        [](RoutineContext &c, const Args &) { return writeInconsistencies(c); });
    add("TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, [](RoutineContext &c, const Args &) -> QVariant {
        c.mayChange();
        c.pendingInconsistencies.clear();
        return {};
    });
}

} // namespace talix::database
