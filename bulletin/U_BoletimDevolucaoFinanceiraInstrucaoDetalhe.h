// "Instrução Financeira Detalhe": the amount of one pending discount, typed in
// the national currency, or as an abatement in the title's foreign currency
// converted at the day's quotation.
#pragma once

#include "framework/C_Filter.h"

class QPlainTextEdit;
class QWidget;

namespace talix::db {
class DataSource;
class Query;
}
namespace talix::ui {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
}

class TF_BoletimDevolucaoFinanceiraDetalheInstrucao;

class TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe(TF_BoletimDevolucaoFinanceiraDetalheInstrucao &owner);

    QWidget *pnlCotacao = nullptr;
    QWidget *pnlValores = nullptr;
    talix::ui::DBLookupComboBox *cxDBLookupComboBoxmoeda = nullptr;
    talix::ui::DBEdit *DBEditvlrAbat = nullptr;
    talix::ui::DBDateEdit *cxDBEditDataCotacao = nullptr;
    talix::ui::DBEdit *DBEditValorCotacao = nullptr;
    talix::ui::DBEdit *edtValor = nullptr;
    QPlainTextEdit *edtObservacao = nullptr;
    talix::db::Query *Q_Moeda = nullptr;

    // Quotation of the day and the abatement converted by it (a missing quotation counts as 1).
    void validaCotacao();

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    TF_BoletimDevolucaoFinanceiraDetalheInstrucao &m_owner;
};
