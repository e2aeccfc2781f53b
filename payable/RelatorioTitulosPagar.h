// "Listagem de Títulos a Pagar": the titles the list shows, with the status
// boxes and the company they were chosen by, and the totals of the amounts.
#pragma once

#include "framework/U_Relatorio_Default.h"

namespace talix::db {
class DataSet;
}

class RelatorioTitulosPagar final : public TF_Relatorio_Default {
    Q_OBJECT
public:
    // What the list was chosen by, as the header shows it.
    struct Filtro {
        bool abertos = false;
        bool liquidados = false;
        bool vencidos = false;
        bool pagFor = false;
        QString empresa;
        QString usuario;
    };

    RelatorioTitulosPagar(talix::db::DataSet &titulos, const Filtro &filtro);
};
