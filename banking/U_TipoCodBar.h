// "Tipo de CodBar": one barcode type of a bank's slips, the current row of the
// bank detail's type query, with its field layout: the slices of the barcode
// and of the typeable line, grouped by which of the two they cut.
#pragma once

#include "framework/C_DetailGrid2.h"

#include <memory>

namespace Ui {
class TF_TipoCodBar;
}
namespace talix::db {
class DataSource;
class UpdateSQL;
}
class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // fonteTipo: the bank detail's barcode types.
    explicit TF_TipoCodBar(talix::db::DataSource &fonteTipo, QWidget *owner = nullptr);
    ~TF_TipoCodBar() override;

    talix::db::Query *Q_Config_Boleto = nullptr;
    talix::db::UpdateSQL *Upd_Config_Boleto = nullptr;
    talix::db::DataSource *DS_Config_Boleto = nullptr;

    TF_Config_Boleto &ConfigBoleto() const { return *m_configBoleto; }

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    enum class Operacao { Adiciona, Modifica, Exclui };
    void ChamaCadastroConfigBoleto(Operacao operacao);
    void Q_Config_BoletoAfterInsert();
    void Q_Config_BoletoBeforePost();
    void AbreConfigBoleto();

    const std::unique_ptr<Ui::TF_TipoCodBar> ui;
    talix::db::DataSource &m_fonteTipo;
    TF_Config_Boleto *m_configBoleto = nullptr;
};
