// The bank registry's statements. The outer join is written as a LEFT JOIN;
// the rest is the suite's Oracle text.
#include "banking/BancoSql.h"

#include "platform/db/UpdateSQL.h"

using namespace Qt::StringLiterals;

namespace banco {
namespace {

// The columns of B the list reads, in order; those the registry writes are marked.
struct Coluna {
    const char *nome;
    bool escrita;
};
constexpr Coluna kColunas[] = {
    {"CODIGO_BANCO", true}, {"NOME", true}, {"HOME_PAGE", true}, {"QUANTIDADE_LINHAS", true}, {"LARGURA", true},
    {"IMPRESSAO_OITAVOS", true}, {"LINHA_VALOR", true}, {"LINHA_EXTENSO1", true}, {"LINHA_EXTENSO2", true},
    {"LINHA_NOMINAL", true}, {"LINHA_DATA", true}, {"QUANTIDADE_CHEQUES", true}, {"COLUNA_VALOR", true},
    {"COLUNA_VALOR_CHEQUE2", true}, {"COLUNA_EXTENSO1", true}, {"COLUNA_EXTENSO1_CHEQUE2", true},
    {"COLUNA_EXTENSO2", true}, {"COLUNA_EXTENSO2_CHEQUE2", true}, {"COLUNA_NOMINAL", true},
    {"COLUNA_NOMINAL_CHEQUE2", true}, {"COLUNA_DATA", true}, {"COLUNA_DATA_CHEQUE2", true},
    {"COLUNA_VALOR_CHEQUE3", true}, {"COLUNA_EXTENSO1_CHEQUE3", true}, {"COLUNA_EXTENSO2_CHEQUE3", true},
    {"COLUNA_NOMINAL_CHEQUE3", true}, {"COLUNA_DATA_CHEQUE3", true}, {"LINHA_ANO", true}, {"COLUNA_ANO", true},
    {"COLUNA_ANO_CHEQUE2", true}, {"COLUNA_ANO_CHEQUE3", true}, {"SEQUENCIAL_CONTA_CORRENTE", false},
    {"TAXA", true}, {"ENDERECO", true}, {"CIDADE", true}, {"CEP", true}, {"SEQUENCIAL_CONTA_GARANTIDA", true},
    {"INCIDE_FLUXO", true}, {"SEQUENCIAL_CONTA_COBRANCA", true}, {"PROCEDURE_IMPRIME_BOLETO", false},
    {"DIGITO_IMPRESSORA_CHEQUE", true}, {"CODIGO_EMPRESA_BANCO", false}, {"DIGITO_EMPRESA_BANCO", false},
    {"POS_ID_TITULO_CODIGO_BARRA", false}, {"TAM_ID_TITULO_CODIGO_BARRA", false}, {"OBSERVACAO_BOLETO", false},
    {"BANCO_CORRESPONDENTE", true}, {"REMESSA_PAGAMENTO_ELETRONICO", true}, {"RETORNO_PAGAMENTO_ELETRONICO", true},
    {"NUMERO_BOLETO", false}, {"TIPO_NUMERACAO_BOLETO", true},
};
// After the account's number and name.
constexpr Coluna kColunasFinais[] = {
    {"REMESSA_COBRANCA_ELETRONICA", false}, {"RETORNO_COBRANCA_ELETRONICA", false}, {"PREFIXO_REMESSA", false},
    {"EXTENSAO_REMESSA", false}, {"PREFIXO_RETORNO", false}, {"EXTENSAO_RETORNO", false}, {"LOCAL_PAGAMENTO", false},
    {"NUMERO_DOCUMENTO_BOLETO", true}, {"PREFIXO_BOLETO", false}, {"COLUNA_VENCIMENTO", true},
    {"LINHA_VENCIMENTO", true}, {"DESCRICAO_VENCIMENTO", true}, {"ANO_QUANTIDADE_CASAS", true},
    {"LEIAUTE_PAGFOR", true}, {"VERSAO_LEIAUTE_ARQUIVO", false}, {"VERSAO_LEIAUTE_LOTE", false},
    {"DENSIDADE_GRAVACAO", false}, {"CODIGO_ISPB", true}, {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", true},
    {"DENSIDADE_GRAVACAO_PAGFOR", true}, {"NUMERO_INICIAL_REMESSA_PAGFOR", true},
};

std::vector<talix::db::WrittenColumn> escritas()
{
    std::vector<talix::db::WrittenColumn> colunas;
    const auto acrescenta = [&colunas](const auto &lista) {
        for (const Coluna &c : lista)
            if (c.escrita)
                colunas.push_back({QLatin1StringView(c.nome), QString()});
    };
    acrescenta(kColunas);
    acrescenta(kColunasFinais);
    // A first remittance number (the last column) is at least 1.
    colunas.back().value = u"nvl(:NUMERO_INICIAL_REMESSA_PAGFOR,1)"_s;
    return colunas;
}

} // namespace

const QStringList &SqlBancos()
{
    static const QStringList lines = [] {
        QStringList colunas;
        for (const Coluna &c : kColunas)
            colunas << u"B."_s + QLatin1StringView(c.nome);
        colunas << u"C.NUMERO_CONTA"_s << u"C.NOME NOME_CONTA_CORRENTE"_s;
        for (const Coluna &c : kColunasFinais)
            colunas << u"B."_s + QLatin1StringView(c.nome);
        return QStringList{u"SELECT * FROM ("_s,
                           u"SELECT /*PRG# 3466*/ "_s + colunas.join(u",\n       "_s),
                           u"  FROM TALIX_FIN.BANCO B"_s,
                           u"  LEFT JOIN TALIX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"_s,
                           u"ORDER BY B.CODIGO_BANCO "_s,
                           u")"_s};
    }();
    return lines;
}

const QStringList &SqlInsereBanco()
{
    static const QStringList lines = talix::db::insertStatement(u"insert /*PRG# 3466*/ into TALIX_FIN.BANCO"_s, escritas());
    return lines;
}

const QStringList &SqlAlteraBanco()
{
    static const QStringList lines =
        talix::db::updateStatement(u"update /*PRG# 3466*/ TALIX_FIN.BANCO"_s, escritas(), u"CODIGO_BANCO"_s);
    return lines;
}

const QStringList &SqlExcluiBanco()
{
    static const QStringList lines = {u"delete from /*PRG# 3466*/ TALIX_FIN.BANCO"_s, u"where"_s,
                                      u"  CODIGO_BANCO = :OLD_CODIGO_BANCO"_s};
    return lines;
}

QString JuncaoContaAtivaFornecedor()
{
    return u"  LEFT JOIN TALIX_FIN.CONTA_CORRENTE_ENTIDADE CCE"
           u"    ON CCE.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)"
           u"                                          FROM TALIX_FIN.CONTA_CORRENTE_ENTIDADE C2"
           u"                                         WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)"_s;
}

} // namespace banco
