// Printing a list as it is on the screen (generation 2): one column per grid
// column, aligned as the grid aligns its titles and cells.
#pragma once

#include "framework/U_Relatorio_Default.h"

namespace talix::ui {
class DBGrid;
}

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Listagem();

    void CriaRelatorio(talix::ui::DBGrid &grid);
};
