// The position windows of a bank's cheque form: where the value, the amount in
// words, the payee, the place and date, the year and the due date are printed.
// One window serves them all: which fields it edits is a table by window name
// (F_Detalhe_Banco_Cheque_Valores, ..._Extenso, ..._Extenso2, ..._Nominal,
// ..._Data, ..._Ano, ..._Vencimento). It edits the bank row the bank's record
// window is editing; saving is the record window's.
#pragma once

#include "framework/C_Global_Form.h"

#include <memory>

namespace Ui {
class TF_Detalhe_Banco_Cheque;
}
namespace talix::db {
class DataSource;
class Query;
}

class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque(const QString &janela, talix::db::DataSource &banco, QWidget *owner = nullptr);
    ~TF_Detalhe_Banco_Cheque() override;

    // Shows the window modally.
    void Executa();
    void B_SairClick() override;

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    const std::unique_ptr<Ui::TF_Detalhe_Banco_Cheque> ui;
    std::unique_ptr<talix::db::Query> Q_Caracteres;
    std::unique_ptr<talix::db::DataSource> m_caracteres;
    int m_posicao = -1;
};
