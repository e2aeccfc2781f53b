// "Nota Entrada" ("Compensação" for an advance): the entry notes the title
// pays, from its own note, the due-date rows of notes and cattle purchases;
// for an advance also its balance and the titles it paid. For the current note
// "&Vencimentos" lists all its due dates and " &Anexos" (usable only while
// there are notes) its files and those of its titles.
#pragma once

#include "payable/AbaTitulo.h"

#include <memory>

class QMenu;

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

    // The due dates of the current note, in their window.
    void SpeedButton6Click();
    // The files of the current note, in their window; a warning when it has none.
    void B_AnexosNotaEntradaClick();

Q_SIGNALS:
    // A double click on the notes or on the titles an advance paid: the
    // detail runs the attachments' "&Modifica" for it.
    void gradeDuploClique();

private:
    void retraduz();
    QVariant notaAtual() const;

    const std::unique_ptr<Ui::AbaNotaEntrada> ui;
    QMenu *m_menu = nullptr;
};
