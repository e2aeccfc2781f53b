#include "U_BoletimDevolucaoFinanceira.h"

using namespace Qt::StringLiterals;

TF_BoletimDevolucaoFinanceira::TF_BoletimDevolucaoFinanceira(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(u"F_BoletimDevolucaoFinanceira"_s);
    resize(900, 560);
}

void TF_BoletimDevolucaoFinanceira::Retranslate()
{
    TF_Global_Form5::Retranslate();
    setWindowTitle(tr("Devolução Financeira"));
}
