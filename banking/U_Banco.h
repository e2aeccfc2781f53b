// "Banco": the banks the company works with. New, change and delete go
// through the bank's record window; the payment modality window opens this
// list to register a bank.
#pragma once

#include "framework/C_EntryGrid2.h"

#include <memory>

namespace Ui {
class TF_Banco;
}
namespace talix::db {
class DataSource;
class UpdateSQL;
}
class TF_Banco_Detalhe;

class TF_Banco : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget *owner = nullptr);
    ~TF_Banco() override;

    talix::db::Query *Q_Banco = nullptr;
    talix::db::UpdateSQL *UpdateSQL1 = nullptr;
    talix::db::DataSource *DS_Banco = nullptr;

    TF_Banco_Detalhe &Detalhe() const { return *m_detalhe; }

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

protected:
    void Retranslate() override;

private:
    void Q_BancoAfterInsert();
    void Q_BancoBeforePost();

    const std::unique_ptr<Ui::TF_Banco> ui;
    TF_Banco_Detalhe *m_detalhe = nullptr;
};
