// "Solicitação de Cheque": the payable titles a cheque is asked for, with the
// day's late interest and the discount of each, on an A4 page.
#pragma once

#include "framework/U_Relatorio_Default.h"

#include <memory>

namespace talix::db {
class Query;
}

class TF_Relatorio_Solicitacao_Cheque final : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Relatorio_Solicitacao_Cheque();
    ~TF_Relatorio_Solicitacao_Cheque() override;

    // The report's query: one title (:SEQUENCIAL_TITULO_PAGAR) until a caller
    // gives it a statement of its own.
    std::unique_ptr<talix::db::Query> Q_Relatorio;
    // Opens the query; false when it has no row (the report is not printed then).
    bool Abre();
};
