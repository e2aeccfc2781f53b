// "Banco Extrato Bancário": how one text of the bank's statements translates
// into the bank-history codes of a credit and of a debit, for reconciliation.
#pragma once

#include "framework/C_DetailGrid2.h"

#include <memory>

namespace Ui {
class TF_Banco_Detalhe_Extrato_Bancario;
}
namespace talix::db {
class DataSource;
}
namespace talix::ui {
class DBEdit;
}

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Banco_Detalhe_Extrato_Bancario(talix::db::DataSource &historicos, QWidget *owner = nullptr);
    ~TF_Banco_Detalhe_Extrato_Bancario() override;

    void B_NovoClick() override;

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    // A history code typed: credit ('C') or debit ('D').
    void historicoExit(talix::ui::DBEdit &edit, const char *descricao, const QString &tipo);
    void buscaHistorico(talix::ui::DBEdit &edit, const char *descricao, const QString &tipo);

    const std::unique_ptr<Ui::TF_Banco_Detalhe_Extrato_Bancario> ui;
};
