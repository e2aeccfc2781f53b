// "Vencimentos da Nota de Entrada": every due date (payable title) of an entry
// note, whether the title names the note itself or is one of the note's
// due-date rows, with what is open and what was paid of each.
#pragma once

#include "framework/C_Global_Form.h"

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada;
}
namespace talix::db {
class DataSource;
class Query;
} // namespace talix::db

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    // The entry note to list; set before the window shows.
    qint64 pb_Sequencial_Nota_Entrada = 0;

    talix::db::Query *Q_VencimentosNotaEntrada = nullptr;
    talix::db::DataSource *DS_VencimentosNotaEntrada = nullptr;

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    const std::unique_ptr<Ui::TF_Titulo_Pagar_Vencimentos_Notas_Entrada> ui;
};
