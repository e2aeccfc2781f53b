// The GPS payment codes and the Citibank branches, with the statements the
// lookup dialog reads them through.
#include "banking/CodigosGps.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

// A text as an SQL string literal. The texts are ours, but a quote in one
// would still break the whole statement.
QString literal(const char *texto)
{
    QString valor = QString::fromUtf8(texto);
    valor.replace(u'\'', u"''"_s);
    return u"'"_s + valor + u"'"_s;
}

// The rows as one union of selects from dual, then the ordering; the first
// line carries the program's mark, as the suite's statements do.
QStringList uniao(const QStringList &linhas, const QString &ordem)
{
    QStringList sql;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0)
            sql << u"union all"_s;
        sql << (i == 0 ? u"select /*PRG #6018 */ "_s : u"select "_s) + linhas[i];
    }
    sql << u" order by "_s + ordem;
    return sql;
}

}  // namespace

namespace codigos_gps {

namespace {

// The codes in the order of the INSS table; the statement orders them by
// document type, so the table keeps its own order.
constexpr Codigo kCodigos[] = {
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1120, "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº 9.876/99) - NIT/PIS/PASEP", '7'},
    {1147, "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº 9.876/99) - NIT/PIS/PASEP", '7'},
    {1201, "Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", '7'},
    {2003, "Simples CNPJ", '3'},
    {2011, "Simples - Recolhimento sobre aquisição de produto rural do Produtor Rural Pessoa Física CNPJ", '3'},
    {2020, "Simples - Recolhimento sobre contratação de Transportador Rodoviário Autônomo CNPJ", '3'},
    {2100, "Empresas em Geral CNPJ", '3'},
    {2119, "Empresas em Geral CNPJ - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.)", '3'},
    {2208, "Empresas em Geral CEI", '6'},
    {2216, "Empresas em Geral CEI - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.)", '6'},
    {2305, "Entidades Filantrópicas com isenção total ou parcial CNPJ", '3'},
    {2321, "Entidades Filantrópicas com isenção total ou parcial CEI", '6'},
    {2402, "Órgãos do Poder Público CNPJ", '3'},
    {2429, "Órgãos do Poder Público CEI", '6'},
    {2437, "Órgãos do Poder Público - Recolhimento sobre aquisição de produto rural do Produtor Rural Pessoa Física CNPJ", '3'},
    {2445, "Órgãos do Poder Público - Recolhimento sobre contratação de Transportador Rodoviário Autônomo CNPJ", '3'},
    {2500, "Recolhimento sobre a Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio CNPJ", '3'},
    {2607, "Comercialização da Produção Rural CNPJ", '3'},
    {2615, "Comercialização da Produção Rural CNPJ - Recolhimento exclusivo para o SENAR", '3'},
    {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
    {2640, "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço CNPJ (Uso exclusivo do Órgão do Poder Público)", '3'},
    {2658, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CEI", '6'},
    {2682, "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço CEI (Uso exclusivo do Órgão do Poder Público)", '6'},
    {2704, "Contribuição sobre Comercialização da Produção Rural - Pessoa Física CEI", '6'},
    {2712, "Contribuição sobre Comercialização da Produção Rural - Pessoa Física CEI - Recolhimento exclusivo para o SENAR", '6'},
    {2801, "Reclamatória Trabalhista CEI", '6'},
    {2810, "Reclamatória Trabalhista CEI - Recolhimento exclusivo para Outras Entidades", '6'},
    {2909, "Reclamatória Trabalhista CNPJ", '3'},
    {2917, "Reclamatória Trabalhista CNPJ - Recolhimento exclusivo para Outras Entidades", '3'},
    {3000, "Aviso para Regularização de Obra - ARO CNPJ", '3'},
    {3107, "Aviso para Regularização de Obra - ARO CEI", '6'},
    {3204, "Aviso para Regularização de Obra - ARO DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {4006, "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {4103, "Pagamento de Débito CNPJ (Preenchimento exclusivo pelo INSS)", '3'},
    {4200, "Pagamento de Débito - Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
    {4308, "Pagamento de Parcelamento - Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
    {4316, "Pagamento de Parcelamento CNPJ", '3'},
    {5037, "Parcelamento de Débito - Órgão do Poder Público CNPJ", '3'},
    {5045, "Parcelamento de Débito - Órgão do Poder Público com retenção do FPM/FPE CNPJ", '3'},
    {5053, "Parcelamento de Débito - REFIS CNPJ", '3'},
    {5061, "Parcelamento de Débito - PAES CNPJ", '3'},
    {5088, "Parcelamento de Débito - PAEX CNPJ", '3'},
    {5096, "Parcelamento de Débito - Municípios CNPJ", '3'},
    {5100, "Parcelamento de Débito - Parcelamento Simplificado CNPJ", '3'},
    {5118, "Parcelamento de Débito - Reparcelamento CNPJ", '3'},
    {5126, "Parcelamento de Débito - Entidades Desportivas CNPJ", '3'},
    {5134, "Parcelamento de Débito - Entidades Filantrópicas CNPJ", '3'},
    {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6106, "Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6203, "Pagamento de Dívida Ativa Cobrança Judicial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6300, "Pagamento de Dívida Ativa Parcelamento Judicial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6408, "Pagamento de Dívida Ativa CNPJ (Preenchimento exclusivo pelo INSS)", '3'},
    {6432, "Pagamento de Dívida Ativa CEI (Preenchimento exclusivo pelo INSS)", '6'},
    {6440, "Pagamento de Dívida Ativa DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {6459, "Pagamento de Dívida Ativa NB (Preenchimento exclusivo pelo INSS)", '8'},
    {6467, "Pagamento de Dívida Ativa NIT/PIS/PASEP (Preenchimento exclusivo pelo INSS)", '7'},
    {8001, "Receita Patrimonial - Alienação de Imóveis - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8109, "Receita Patrimonial - Alienação de Imóveis Parcelada - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8133, "Receita Patrimonial - Aluguéis - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8141, "Receita Patrimonial - Arrendamentos - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8150, "Receita Patrimonial - Taxa de Ocupação - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8168, "Receita Patrimonial - Foros e Laudêmios - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8176, "Receita Patrimonial - Multas Contratuais - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8206, "Ressarcimento de Despesas - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8257, "Outras Receitas - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", '8'},
    {9016, "Devolução de Benefício - Parcelamento NB (Preenchimento exclusivo pelo INSS)", '8'},
};

}  // namespace

std::span<const Codigo> codigos()
{
    return kCodigos;
}

QStringList sqlCodigos()
{
    QStringList linhas;
    for (const Codigo &c : kCodigos)
        linhas << QString::number(c.codigo) + u" \"Código\", "_s + literal(c.descricao) + u" \"Descrição\", '"_s
                      + QChar::fromLatin1(c.tipoDocumento) + u"' \"Tipo documento\" from dual"_s;
    return uniao(linhas, u"3, 1"_s);
}

}  // namespace codigos_gps

namespace filiais_citibank {

namespace {

// The names as the bank's branch list spells them, "CURITUBA" included.
constexpr Filial kFiliais[] = {
    {"001", "SÃO PAULO"},
    {"003", "RIO DE JANEIRO"},
    {"004", "CAMPINAS"},
    {"006", "RECIFE"},
    {"007", "SALVADOR"},
    {"008", "BRASILIA"},
    {"009", "BELO HORIZONTE"},
    {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"},
    {"016", "RIBEIRÃO PRETO"},
    {"021", "CAMPO GRANDE"},
};

}  // namespace

std::span<const Filial> filiais()
{
    return kFiliais;
}

QStringList sqlFiliais()
{
    QStringList linhas;
    for (const Filial &f : kFiliais)
        linhas << literal(f.codigo) + u" \"Código\", "_s + literal(f.nome) + u" \"Filial\" from dual"_s;
    return uniao(linhas, u"1"_s);
}

}  // namespace filiais_citibank
