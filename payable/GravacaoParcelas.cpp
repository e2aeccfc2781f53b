/*
 * Splits a stored payable title into installments with Oracle insert-selects, so the columns an
 * installment shares with its title are copied inside the database and never pass through the
 * program. The constructor reads the title once and keeps the fields that identify it; the number
 * check compares against those, while writing goes back to the stored row by its key. For each
 * installment a new key is drawn, then the title row is inserted, then the cost shares are copied
 * under that key. The remainder of the entry note is queried again at each call, so it follows
 * what has been written before.
 */
#include "payable/GravacaoParcelas.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The installment: the title's row as stored, but for its key, dates, value,
// number, origin and creator; issue date and paying company are the ones asked
// for when it is a forecast ("P").
const QStringList kInsereParcela = {
    u"Begin "_s,
    u"insert into /*PRG#6123*/ talix_fin.titulo_pagar         "_s,
    u"  (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,"_s,
    u"   DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO,"_s,
    u"   SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,"_s,
    u"   CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA,"_s,
    u"   CODIGO_USUARIO, ID_CONTRATO, VALOR_JUROS, OBSERVACAO, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL,"_s,
    u"   MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,"_s,
    u"   CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC,"_s,
    u"   TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO)"_s,
    u"SELECT :SEQUENCIAL_TITULO_PAGAR,"_s,
    u"       CODIGO_EMPENHO,"_s,
    u"       CODIGO_FORNECEDOR,"_s,
    u"       DECODE(:ORIGEM,'P',:DATA_EMISSAO,DATA_EMISSAO),"_s,
    u"       :DATA_VENCIMENTO,"_s,
    u"       :DATA_VENCIMENTO,"_s,
    u"       :VALOR,"_s,
    u"       :PARCELA,"_s,
    u"       MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,"_s,
    u"       :ORIGEM,"_s,
    u"       ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO,"_s,
    u"       CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA,"_s,
    u"       UID,"_s,
    u"       ID_CONTRATO, VALOR_JUROS, OBSERVACAO,"_s,
    u"       USER,"_s,
    u"       DECODE(:ORIGEM,'P',:CODIGO_EMPRESA_LOCAL,CODIGO_EMPRESA_LOCAL),"_s,
    u"       MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,"_s,
    u"       CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC,"_s,
    u"       TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO"_s,
    u"  FROM TALIX_FIN.TITULO_PAGAR    "_s,
    u" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL;"_s,
    u"END;"_s,
};

// The title's shares for the installment, unless it has some already; the last
// share by key takes the whole difference, so they add up to the installment's value.
const QStringList kCopiaCustos = {
    u"BEGIN"_s,
    u"  INSERT /*PRG#6123*/"_s,
    u"    INTO TALIX_FIN.CUSTO_TITULO_PAGAR(                                         "_s,
    u"         SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_CUSTO_TITULO_PAGAR,"_s,
    u"         ID_HISTORICO)"_s,
    u"  SELECT :SEQUENCIAL_TITULO_PAGAR,"_s,
    u"         CODIGO_OBJETO_CUSTO,"_s,
    u"         CASE WHEN (SUM(VALOR) OVER() > :TOTAL_TITULO) AND (ROW_NUMBER() OVER (ORDER BY ID_CUSTO_TITULO_PAGAR) = COUNT(1) OVER()) THEN"_s,
    u"                   (VALOR - (SUM(VALOR) OVER() - :TOTAL_TITULO))                          "_s,
    u"              WHEN (SUM(VALOR) OVER() < :TOTAL_TITULO) AND (ROW_NUMBER() OVER (ORDER BY ID_CUSTO_TITULO_PAGAR) = COUNT(1) OVER()) THEN"_s,
    u"                   (VALOR + (:TOTAL_TITULO - SUM(VALOR) OVER()))                          "_s,
    u"              ELSE VALOR                                                                  "_s,
    u"         END,"_s,
    u"         CODIGO_EMPENHO,"_s,
    u"         ORIGEM,"_s,
    u"         TALIX_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL,                              "_s,
    u"         ID_HISTORICO"_s,
    u"    FROM TALIX_FIN.CUSTO_TITULO_PAGAR"_s,
    u"   WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL                                 "_s,
    u"    AND NOT EXISTS (SELECT 1                                                   "_s,
    u"                      FROM TALIX_FIN.CUSTO_TITULO_PAGAR C"_s,
    u"                     WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR);"_s,
    u"END;"_s,
};

// A date parameter typed as a date, also when it is empty.
void poeData(talix::db::Param &parametro, const QDate &data)
{
    // The order matters: the set gives the parameter its date type, and Clear then drops the value
    // an invalid date would have left in it.
    parametro.SetAsDateTime(talix::db::naiveDateTime(data));
    if (!data.isValid())
        parametro.Clear();
}

} // namespace

// Takes a snapshot: the members are not read again, so they keep the title as it stood here even
// if its row changes later. Throws when the key finds no title, so an existing object had a stored
// title behind it.
GravacaoParcelas::GravacaoParcelas(const QVariant &sequencial) : m_sequencial(sequencial)
{
    auto titulo = ConsultaTemporaria(
        {u"SELECT /*PRG#6123*/ NUMERO_TITULO, ORIGEM, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR,"_s,
         u"       DATA_EMISSAO, CODIGO_EMPRESA_LOCAL"_s,
         u"  FROM TALIX_FIN.TITULO_PAGAR"_s,
         u" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"_s},
        {{"SEQUENCIAL", sequencial}});
    // The message is looked up under the context named here, so changing that name or the text
    // would lose its translation.
    if (titulo->IsEmpty())
        throw talix::Error(QCoreApplication::translate("TF_GerarParcelasContasPagar", "Título a pagar %1 não encontrado!")
                               .arg(sequencial.toString()));
    // The lambda holds the query by reference and is meant for use only while the query lives,
    // that is, inside this constructor.
    const auto campo = [&titulo](const char *nome) { return titulo->FieldByName(QLatin1StringView(nome)); };
    m_numero = campo("NUMERO_TITULO")->AsString();
    m_origem = campo("ORIGEM")->AsString();
    // Company, species and supplier stay as variants because they are only bound back as
    // parameters in numeroEmUso, with no conversion in between.
    m_empresa = campo("CODIGO_EMPRESA")->Value();
    m_especie = campo("SEQUENCIAL_ESPECIE_TITULO")->Value();
    m_fornecedor = campo("CODIGO_FORNECEDOR")->Value();
    // A null issue date becomes an invalid QDate, which poeData turns back into a null parameter
    // if it comes back in a Parcela. The time of day is dropped.
    m_emissao = campo("DATA_EMISSAO")->IsNull() ? QDate() : campo("DATA_EMISSAO")->AsDateTime().date();
    m_empresaLocal = campo("CODIGO_EMPRESA_LOCAL")->Value();
}

// The title itself is counted too, so asking for its own number normally answers true. A null
// bound to one of the four parameters equals nothing in Oracle, which makes the count 0. The
// method grava does not ask this; a caller that wants unique numbers has to ask first.
bool GravacaoParcelas::numeroEmUso(const QString &numero) const
{
    auto contador = ConsultaTemporaria({u"select /*PRG#6123*/ count(1) contador "_s,
                                        u"from   talix_fin.titulo_pagar "_s,
                                        u"where  numero_titulo             = :numero"_s,
                                        u"and    codigo_empresa            = :empresa"_s,
                                        u"and    sequencial_especie_titulo = :especie"_s,
                                        u"and    codigo_fornecedor = :fornecedor"_s},
                                       {{"numero", numero}, {"empresa", m_empresa}, {"especie", m_especie},
                                        {"fornecedor", m_fornecedor}});
    // A count without GROUP BY returns one row even when nothing matches, so no test for an empty
    // result is needed.
    return contador->FieldByName(u"contador"_s)->AsInteger() > 0;
}

// The inner select goes from the title to its note, and the outer one sums the titles of that
// note, not just this one. With a note of 1000 and titles of 400 and 350, the result is 250.
std::optional<double> GravacaoParcelas::restoDaNota() const
{
    auto resto = ConsultaTemporaria(
        {u" SELECT /*PRG#6123*/  NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) Valor_UtilmaParcela "_s,
         u"   FROM TALIX_MAT.NOTA_ENTRADA N                                "_s,
         u"       ,TALIX_FIN.TITULO_PAGAR T                                "_s,
         u" WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA    "_s,
         u"   AND T.SEQUENCIAL_NOTA_ENTRADA = (SELECT T1.SEQUENCIAL_NOTA_ENTRADA "_s,
         u"                                      FROM TALIX_FIN.TITULO_PAGAR T1  "_s,
         u"                                     WHERE T1.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) "_s,
         u" GROUP BY N.VALOR_TOTAL "_s},
        {{"SEQUENCIAL_TITULO_PAGAR", m_sequencial}});
    // A title without a note gives no group and hence no row, since a null note number matches
    // nothing.
    if (resto->IsEmpty())
        return std::nullopt;
    const double valor = resto->FieldByName(u"Valor_UtilmaParcela"_s)->AsFloat();
    // Zero and negative remainders both count as nothing left: titles of 1050 on a note of 1000
    // give -50, and so no value.
    return valor > 0 ? std::optional<double>(valor) : std::nullopt;
}

// Runs two statements that belong together: the row and its shares should be committed or rolled
// back as one by the caller.
double GravacaoParcelas::grava(const Parcela &parcela) const
{
    // Drawn before the insert because both statements and the return value need it. Oracle does
    // not take sequence numbers back on rollback, so gaps in the keys are normal.
    const double chave = ProximoSequencial(u"talix_fin.sq_titulo_pagar"_s);

    talix::db::Query titulo(nullptr);
    titulo.SQL().SetLines(kInsereParcela);
    titulo.ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetAsFloat(chave);
    // This value also steers the two DECODEs: "P" takes the issue date and paying company bound
    // below, and another origin takes the title's own columns, whatever is bound.
    titulo.ParamByName(u"ORIGEM"_s)->SetAsString(parcela.origem);
    poeData(*titulo.ParamByName(u"DATA_EMISSAO"_s), parcela.emissao);
    // One parameter fills both the original and the current due date, so an installment starts
    // with the two equal.
    poeData(*titulo.ParamByName(u"DATA_VENCIMENTO"_s), parcela.vencimento);
    titulo.ParamByName(u"VALOR"_s)->SetAsFloat(parcela.valor);
    titulo.ParamByName(u"PARCELA"_s)->SetAsString(parcela.numero);
    titulo.ParamByName(u"CODIGO_EMPRESA_LOCAL"_s)->SetValue(parcela.empresaLocal);
    // The title copied from; SEQUENCIAL_TITULO_PAGAR above is the new row's key. The two names are
    // close and must not be swapped.
    titulo.ParamByName(u"SEQUENCIAL"_s)->SetValue(m_sequencial);
    titulo.ExecSQL();

    // Comes after the title row because the shares carry its key. Shares of 100 and 50 for an
    // installment of 140 are copied as 100 and 40, and for 160 as 100 and 60. When the sum already
    // matches, the values go over unchanged, and a title without shares yields none.
    talix::db::Query custos(nullptr);
    custos.SQL().SetLines(kCopiaCustos);
    custos.ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetAsFloat(chave);
    custos.ParamByName(u"SEQUENCIAL"_s)->SetValue(m_sequencial);
    // Despite its name, this is the installment's value, not the title's. It has to equal the
    // VALOR bound above, or the shares would add up to something else than the row.
    custos.ParamByName(u"TOTAL_TITULO"_s)->SetAsFloat(parcela.valor);
    custos.ExecSQL();
    return chave;
}
