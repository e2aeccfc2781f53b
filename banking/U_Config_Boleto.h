// "Detalhes Pagamento Eletrônico": one slice of a barcode type's field layout,
// the current row of the type window's layout query: which column of the
// payment modality row receives which positions of the barcode or of the
// typeable line.
#pragma once

#include "framework/C_DetailGrid2.h"

#include <memory>

namespace Ui {
class TF_Config_Boleto;
}
namespace talix::db {
class DataSource;
}

class TF_Config_Boleto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Config_Boleto(talix::db::DataSource &fonte, QWidget *owner = nullptr);
    ~TF_Config_Boleto() override;

    // Whether the payment modality table has a column of exactly this name
    // (the catalogue holds names in upper case); any error of the check counts
    // as no. The name is bound, never written into the statement.
    static bool NomeCampoValido(const QString &nome, const QString &programa);

protected:
    void Retranslate() override;

private:
    void DBEdit2Exit();
    void B_CampoClick();

    const std::unique_ptr<Ui::TF_Config_Boleto> ui;
    talix::db::DataSource &m_fonte;
};
