// "Copiar Configuração do Boleto de um Banco para Outro": copies one barcode
// type with its field layout to another bank, in one transaction; the copy is
// never the other bank's default type.
#pragma once

#include "framework/C_Filter.h"

#include <QVariant>

#include <memory>

namespace Ui {
class TF_Copia_Config_Boleto;
}
class QLabel;

class TF_Copia_Config_Boleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(QWidget *owner = nullptr);
    ~TF_Copia_Config_Boleto() override;

    // Set by the caller before showing.
    QVariant codigoBancoOrigem;
    QVariant idTipoCodBarOrigem;
    QLabel *L_BancoOrigem = nullptr;
    QLabel *L_TipoCodBarOrigem = nullptr;

    void B_OKClick() override;

protected:
    void Retranslate() override;

private:
    void b_bancoClick();
    void edtBancoExit();
    void Q_ExecCopia(double bancoDestino);

    const std::unique_ptr<Ui::TF_Copia_Config_Boleto> ui;
};
