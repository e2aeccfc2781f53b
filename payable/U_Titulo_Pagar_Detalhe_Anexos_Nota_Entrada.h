// "Titulo Pagar Detalhe Anexos Nota Entrada": the files of an entry note, its
// own and those of the titles that pay it (by the title's note, by the
// note's due-date rows or by a purchase settlement that covers the note). The
// button of the "Arquivo" cell opens the file.
#pragma once

#include "framework/C_Global_Form.h"

#include <QVariant>

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
}
namespace talix::db {
class DataSource;
class Query;
} // namespace talix::db

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    talix::db::Query *Q_NotaEntradaAnexos = nullptr;
    talix::db::DataSource *DS_NotaEntradaAnexos = nullptr;

    // Reads the files of the note; false when it has none.
    bool Abre(const QVariant &sequencialNotaEntrada);
    // Opens the file of the current row, from the note's files or from a title's.
    void AbreArquivo();

protected:
    void Retranslate() override;

private:
    const std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> ui;
};
