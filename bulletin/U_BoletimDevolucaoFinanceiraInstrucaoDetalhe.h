// "Instrução Financeira Detalhe": the amount of one pending discount, typed in
// the national currency, or as an abatement in the title's foreign currency
// converted at the day's quotation.
#pragma once

#include "framework/C_Filter.h"

#include <QVariant>

#include <memory>

namespace talix::db {
class Query;
}

namespace Ui {
class TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe;
}

class TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe : public TFilter5 {
    Q_OBJECT
public:
    // Edits the current row of the pending instructions.
    TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe(talix::db::Query &pendentes, QWidget *owner);
    ~TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe() override;

    talix::db::Query *Q_Moeda = nullptr;

    // Shows the dialog for a title in the given currency index; true on OK.
    bool Executa(const QVariant &codigoIndice);
    // The remark typed for the instruction.
    QString Observacao() const;

    // Quotation of the day and the abatement converted by it (a missing quotation counts as 1).
    void validaCotacao();

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    talix::db::Query &m_pendentes;
    QVariant m_codigoIndice;
    const std::unique_ptr<Ui::TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe> ui;
};
