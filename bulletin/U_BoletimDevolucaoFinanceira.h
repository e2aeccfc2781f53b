// "Devolução Financeira": the window the exported entry opens.
#pragma once

#include "C_Global_Form.h"

class TF_BoletimDevolucaoFinanceira : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_BoletimDevolucaoFinanceira(QWidget *owner = nullptr);

protected:
    void Retranslate() override;
};
