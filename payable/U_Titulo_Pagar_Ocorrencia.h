// "Observação": the remark of one occurrence of a payable title, to read.
#pragma once

#include "framework/C_Global_Form.h"

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Ocorrencia;
}

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Ocorrencia() override;

    void AdicionaObservacao(const QString &texto);
    QString Observacao() const;

protected:
    void Retranslate() override;

private:
    const std::unique_ptr<Ui::TF_Titulo_Pagar_Ocorrencia> ui;
};
