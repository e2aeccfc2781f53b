// The generation-5 page frame: a footer line, and the logo read also when the
// page header prints.
#pragma once

#include "framework/U_Relatorio_Default.h"

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Relatorio_Default5();
};
