/*
 * Shows the remark of an occurrence as plain text: the caller adds the pieces through
 * AdicionaObservacao, and Observacao returns the whole text.
 */
#include "payable/U_Titulo_Pagar_Ocorrencia.h"
#include "ui_U_Titulo_Pagar_Ocorrencia.h"

using namespace Qt::StringLiterals;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget *owner)
    : TF_Single_Form5(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Ocorrencia>())
{
    setObjectName(u"F_Titulo_Pagar_Ocorrencia"_s);
    resize(480, 260);
    SetupForm(*ui);
    ui->mObservacao->clear();
    Retranslate();
}

TF_Titulo_Pagar_Ocorrencia::~TF_Titulo_Pagar_Ocorrencia() = default;

void TF_Titulo_Pagar_Ocorrencia::Retranslate()
{
    TF_Single_Form5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Observação"));
}

void TF_Titulo_Pagar_Ocorrencia::AdicionaObservacao(const QString &texto)
{
    // appendPlainText starts a new paragraph, so repeated calls add up and none replaces the text
    // already there.
    ui->mObservacao->appendPlainText(texto);
}

QString TF_Titulo_Pagar_Ocorrencia::Observacao() const
{
    return ui->mObservacao->toPlainText();
}
