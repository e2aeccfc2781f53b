// What the read-only tabs of the payable title detail know of the title they
// show: plain values taken from the list's current row when the detail opens
// them, so a tab never reads another window's dataset.
#pragma once

#include <QString>
#include <QVariant>

namespace talix::db {
class DataSet;
}

struct TituloConsultado {
    QVariant sequencial;         // SEQUENCIAL_TITULO_PAGAR
    QString origem;              // ORIGEM
    QString numero;              // NUMERO_TITULO
    QString fornecedor;          // RAZAO_SOCIAL_FORNECEDOR
    QVariant codigoIndice;       // CODIGO_INDICE, the title's currency
    QVariant moedaNacional;      // MOEDA_NACIONAL of the configuration
    QString cifra;               // CIFRA, the symbol of the title's currency
    double valor = 0;            // VALOR, in the title's currency
    double valorTitulo = 0;      // VALOR_TITULO, in the national currency
    double valorAtualizado = 0;  // VALOR_ATUALIZADO
    double valorAberto = 0;      // VALOR_ABERTO
    double cotacaoHoje = 0;      // COTACAO_HOJE, today's rate of the title's currency

    // A title in a currency other than the national one.
    bool estrangeira() const;
    // The current row of the title query, with the national currency of the configuration.
    static TituloConsultado daLinha(const talix::db::DataSet &titulo);
};
