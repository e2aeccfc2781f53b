/*
 * Copies the current row of a title query, plus the configured national currency, into a plain
 * struct, and tells from the two currency codes whether the title is foreign.
 */
#include "payable/TituloConsultado.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

using namespace Qt::StringLiterals;

bool TituloConsultado::estrangeira() const
{
    // Both codes are compared as numbers, since the two variants may hold different types: 1.0 and
    // "1" are the same currency. A title with no currency code counts as national.
    return !codigoIndice.isNull() && codigoIndice.toDouble() != moedaNacional.toDouble();
}

TituloConsultado TituloConsultado::daLinha(const talix::db::DataSet &titulo)
{
    const auto campo = [&titulo](const char *nome) -> const talix::db::Field & {
        return *titulo.FieldByName(QLatin1StringView(nome));
    };
    TituloConsultado t;
    t.sequencial = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    t.origem = campo("ORIGEM").AsString();
    t.numero = campo("NUMERO_TITULO").AsString();
    t.fornecedor = campo("RAZAO_SOCIAL_FORNECEDOR").AsString();
    t.codigoIndice = campo("CODIGO_INDICE").Value();
    t.moedaNacional = BuscaConfiguracao(u"MOEDA_NACIONAL"_s);
    t.cifra = campo("CIFRA").AsString();
    t.valor = campo("VALOR").AsFloat();
    t.valorTitulo = campo("VALOR_TITULO").AsFloat();
    t.valorAtualizado = campo("VALOR_ATUALIZADO").AsFloat();
    t.valorAberto = campo("VALOR_ABERTO").AsFloat();
    t.cotacaoHoje = campo("COTACAO_HOJE").AsFloat();
    return t;
}
