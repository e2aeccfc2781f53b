// "Devolução Financeira": the return bulletins of a customer (or of all) issued
// in a period, pending or settled, with value, discount, reimbursement and
// balance. A bulletin whose incoming invoice exists and is closed opens in its
// detail window.
#pragma once

#include "framework/C_EntryGrid5.h"

#include <memory>

namespace Ui {
class TF_BoletimDevolucaoFinanceira;
}

class TF_BoletimDevolucaoFinanceira : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_BoletimDevolucaoFinanceira(QWidget *owner = nullptr);
    ~TF_BoletimDevolucaoFinanceira() override;

    QToolButton *B_Detalhes = nullptr;
    int utiliza_icms_st_antecipado = 0;
    // The current bulletin is settled on its GNRE side too: anticipated ICMS-ST
    // on an integral return with a GNRE value.
    bool usaDescontoGnre() const;

    // The bulletin query (MainTable's SQL) as the window runs it.
    static const QStringList &SqlBoletins();

    // Runs the bulletin query again with the filter as it stands.
    void atualizaGrid();
    void B_DetalhesClick();
    // "&Detalhes" in the menu: the hidden change button's item opens the detail.
    void B_AlteraClick() override { B_DetalhesClick(); }
    void btnClienteClick();
    void edtClienteExit();

protected:
    void FormShow() override;
    void Retranslate() override;
    void MainTableAfterOpen() override;

private:
    const std::unique_ptr<Ui::TF_BoletimDevolucaoFinanceira> ui;
};
