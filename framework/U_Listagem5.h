// Printing a list as it is on the screen (generation 5): one column per grid
// column, numbers right-aligned.
#pragma once

#include "framework/U_Relatorio_Default5.h"

namespace talix::ui {
class DBGrid;
}

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    TF_Listagem5();

    void CriaRelatorio(talix::ui::DBGrid &grid);
};
