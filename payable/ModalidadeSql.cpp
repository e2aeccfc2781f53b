/*
 * Builds the SQL that reads, inserts, updates and deletes the payment modalities of a payable
 * title. One column list feeds the select, the insert and the update, so a column added there is
 * read and written alike, under a parameter of the same name. The select also fills gaps in some
 * columns from the supplier or his entity's account, while the writing statements bind just what
 * the caller supplies. Each text is put together on first use and then shared by reference for the
 * rest of the run.
 */
#include "payable/ModalidadeSql.h"

#include "banking/BancoSql.h"
#include "platform/db/UpdateSQL.h"

using namespace Qt::StringLiterals;

namespace modalidade_sql {

namespace {

// The stored columns of a modality row, written as they stand.
constexpr const char *kColunas[] = {
    "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_BANCO_MODALIDADE", "MODALIDADE_PAGAMENTO",
    "DESCRICAO_MODALIDADE", "VALOR", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "CODIGO_FAVORECIDO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA", "CODIGO_COMPENSACAO", "TIPO_DOCUMENTO",
    "CAMPO_LIVRE", "FINALIDADE_DOC", "FINALIDADE_TED", "COMP_TIPO_SERVICO", "INDICATIVO_FORMA_PAGAMENTO",
    "HORA_CONSULTA_SALDO", "INSTRUCAO", "CODIGO_FILIAL", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "ID_TIPO_CODBAR",
    "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO",
    "VALOR_DOCUMENTO", "FATOR_VENCIMENTO", "CODIGO_BANCO", "MOEDA", "DIGITO_CODIGO_BARRA", "CARTEIRA", "NOSSO_NUMERO",
    "CODIGO_EMPRESA_LOCAL", "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO",
    "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR",
    "CNPJ_CPF_SACADOR", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO",
    "RENAVAM", "NOVO_RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA",
    "VALOR_OUTRAS_ENTIDADES", "VALOR_HONORARIO", "CODIGO_INDICE", "PAGAMENTO_FGTS", "ID_FGTS",
    "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "ID_PARAMETRO_PAGAMENTO_INSS"};

// Read from the row, else from the supplier, else from his entity's first active account.
struct Preferido {
    // Has to match a name in kColunas, since the select looks up preferences only while walking
    // that list; an entry for another column would have no effect.
    const char *coluna;
    // An SQL expression, not a bare name: its prefix F is the supplier's alias in the select of
    // SqlModalidades, so renaming the alias there means changing these entries too.
    const char *doFornecedor;
    const char *daConta;  // null: not kept on the entity's accounts
};
// The order of the entries has no effect on the select, whose columns follow kColunas.
constexpr Preferido kPreferidos[] = {
    {"CODIGO_BANCO_FORNECEDOR", "F.CODIGO_BANCO", "CCE.CODIGO_BANCO"},
    {"CODIGO_AGENCIA_FORNECEDOR", "F.CODIGO_AGENCIA", "CCE.AGENCIA"},
    {"DIGITO_AGENCIA_FORNECEDOR", "F.DIGITO_AGENCIA", "CCE.DIGITO_AGENCIA"},
    {"CONTA_CORRENTE_FORNECEDOR", "F.CONTA_CORRENTE_FORNECEDOR", "CCE.CONTA"},
    {"DIGITO_CONTA_FORNECEDOR", "F.DIGITO_CONTA_CORRENTE", "CCE.DIGITO_CONTA"},
    {"TIPO_PESSOA_FAVORECIDO", "F.TIPO_PESSOA", nullptr},
    {"TIPO_CHAVE", "F.TIPO_CHAVE", nullptr},
    {"CHAVE_PIX", "F.CHAVE_PIX", nullptr},
};

// Compares the characters, not the pointers, because equal literals need not share an address. The
// result points into the constant table and stays valid; null means the column is read from the
// row alone.
const Preferido *preferido(const char *coluna)
{
    for (const Preferido &p : kPreferidos)
        if (qstrcmp(p.coluna, coluna) == 0)
            return &p;
    return nullptr;
}

} // namespace

// Lists the stored columns first, then the looked-up names and totals, then the joins those
// expressions depend on.
const QStringList &SqlModalidades()
{
    static const QStringList linhas = [] {
        QStringList l{u"SELECT /*PRG #4044*/"_s};
        for (const char *c : kColunas) {
            const QString coluna = QLatin1StringView(c);
            if (const Preferido *p = preferido(c)) {
                // Builds the fallback from the inside out. CODIGO_BANCO_FORNECEDOR becomes
                // NVL(NVL(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO), CCE.CODIGO_BANCO), while
                // TIPO_CHAVE stops at NVL(M.TIPO_CHAVE, F.TIPO_CHAVE). Oracle holds an empty text
                // as null, so a blank column falls back as well.
                QString valor = u"NVL(M."_s + coluna + u", "_s + QLatin1StringView(p->doFornecedor) + u')';
                if (p->daConta)
                    valor = u"NVL("_s + valor + u", "_s + QLatin1StringView(p->daConta) + u')';
                // The alias gives the expression back the column's own name, so readers find the
                // field as if it were read plainly. The trailing comma relies on the fixed columns
                // that follow the loop.
                l << u"       "_s + valor + u' ' + coluna + u',';
            } else {
                l << u"       M."_s + coluna + u',';
            }
        }
        // The three totals run over the whole title, so its rows all show the same figures; EXISTS
        // counts a modality once however many payment items it has. The typed line is cut into
        // four blocks of 12, from positions 1, 13, 25 and 37. The join for BF repeats the fallback
        // of CODIGO_BANCO_FORNECEDOR in kPreferidos: change both together, or the bank's name
        // would no longer fit its code. The left joins keep modalities whose supplier or bank is
        // not found.
        l << u"       BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,"_s
          << u"       INSS.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(INSS.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,"_s
          << u"       (SELECT NVL(SUM(X.VALOR), 0) FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE X"_s
          << u"         WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"_s
          << u"           AND EXISTS (SELECT 1 FROM TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO I"_s
          << u"                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE"_s
          << u"                          AND I.RETORNO = 'O')) VALOR_TOTAL_LIQUIDADO,"_s
          << u"       (SELECT NVL(SUM(X.VALOR), 0) FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE X"_s
          << u"         WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"_s
          << u"           AND EXISTS (SELECT 1 FROM TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO I"_s
          << u"                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE"_s
          << u"                          AND I.RETORNO = 'R')) VALOR_TOTAL_REJEITADO,"_s
          << u"       (SELECT NVL(SUM(X.VALOR), 0) FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE X"_s
          << u"         WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,"_s
          << u"       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,"_s
          << u"       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,"_s
          << u"       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,"_s
          << u"       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4"_s
          << u"  FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE M"_s
          << u"  JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"_s
          << u"  LEFT JOIN TALIX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"_s
          << banco::JuncaoContaAtivaFornecedor()
          << u"  LEFT JOIN TALIX_FIN.BANCO BF"_s
          << u"    ON BF.CODIGO_BANCO = NVL(NVL(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO), CCE.CODIGO_BANCO)"_s
          << u"  LEFT JOIN TALIX_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"_s
          << u"  LEFT JOIN TALIX_RH.PARAMETRO_PAGAMENTO_INSS INSS"_s
          << u"    ON INSS.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"_s
          << u" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s
          << u" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE"_s;
        return l;
    }();
    return linhas;
}

namespace {

// Pairs each stored column with a parameter of its own name, as VALOR with :VALOR, in the order of
// kColunas. The row's key is among them.
std::vector<talix::db::WrittenColumn> colunasEscritas()
{
    std::vector<talix::db::WrittenColumn> colunas;
    for (const char *c : kColunas)
        colunas.push_back({QLatin1StringView(c), u':' + QLatin1StringView(c)});
    return colunas;
}

} // namespace

// The key is a plain parameter like the others and is not drawn from a sequence here, so the
// caller has to provide it.
const QStringList &SqlInsereModalidade()
{
    static const QStringList linhas =
        talix::db::insertStatement(u"insert /*PRG #4044*/ into TALIX_FIN.TITULO_PAGAR_MODALIDADE"_s, colunasEscritas());
    return linhas;
}

// The last argument names the key column that picks the row. That column is also in the written
// list, so its parameter has to carry the row's key and not be left empty.
const QStringList &SqlAlteraModalidade()
{
    static const QStringList linhas = talix::db::updateStatement(
        u"update /*PRG #4044*/ TALIX_FIN.TITULO_PAGAR_MODALIDADE"_s, colunasEscritas(), u"ID_TITULO_PAGAR_MODALIDADE"_s);
    return linhas;
}

// Removes a single modality by its key and leaves the title's others alone. The parameter has the
// OLD_ prefix, unlike those from colunasEscritas, and must be bound under that name; a null key
// matches no row.
const QStringList &SqlExcluiModalidade()
{
    static const QStringList linhas = {u"delete /*PRG #4044*/ from TALIX_FIN.TITULO_PAGAR_MODALIDADE"_s, u"where"_s,
                                       u" ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE"_s};
    return linhas;
}

} // namespace modalidade_sql
