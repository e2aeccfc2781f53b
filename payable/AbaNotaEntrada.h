// "Nota Entrada" ("Compensação" for an advance): the entry notes the title
// pays, from its own note, the due-date rows of notes and cattle purchases;
// for an advance also its balance and the titles it paid. " &Anexos" asks for
// the attachments of the current note and is usable only while there are notes.
#pragma once

#include "payable/AbaTitulo.h"

#include <memory>

namespace Ui {
class AbaNotaEntrada;
}

class AbaNotaEntrada final : public AbaTitulo {
    Q_OBJECT
public:
    explicit AbaNotaEntrada(QWidget *parent = nullptr);
    ~AbaNotaEntrada() override;

    void abre(const TituloConsultado &titulo) override;
    // The title pays entry notes.
    bool temLinhas() const override;

    talix::db::Query *Q_NotaEntrada = nullptr;
    talix::db::Query *Q_Total = nullptr;
    talix::db::Query *Q_TipoBaixa = nullptr;

Q_SIGNALS:
    // " &Anexos" was clicked on the current row of Q_NotaEntrada.
    void anexosPedidos();

private:
    void retraduz();

    const std::unique_ptr<Ui::AbaNotaEntrada> ui;
};
