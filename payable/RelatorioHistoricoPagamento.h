// "Histórico de Pagamento": the payment history of one payable title as its
// tab shows it, one line a payment, and the tab's summary after the last one.
#pragma once

#include "framework/U_Relatorio_Default.h"

#include <vector>

namespace talix::db {
class DataSet;
}

class RelatorioHistoricoPagamento final : public TF_Relatorio_Default {
    Q_OBJECT
public:
    // A line of the summary: its caption and its value as the tab shows them.
    struct LinhaResumo {
        QString legenda;
        QString valor;
    };

    explicit RelatorioHistoricoPagamento(talix::db::DataSet &baixas);

    // The title the history is of, and the summary lines to print.
    void preenche(const QString &titulo, const std::vector<LinhaResumo> &resumo);
};
