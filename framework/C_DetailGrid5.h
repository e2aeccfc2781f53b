// The record window base of generation 5: the shared edit cycle, with Novo and
// Grava of its own (the base's steps never call a derived window's version),
// the exit check run by the buttons and before the close question, questions
// in the active language, a delete that may go unasked, and sorting by a
// column title.
#pragma once

#include "framework/C_DetailGrid2.h"

namespace talix::ui {
class GridColumn;
}

class TF_DetailGrid5 : public DetailGridForm<TF_Global_Form5, 5> {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

    // Asks first only when Pergunta is set; otherwise Retorno is the answer.
    void ExcluiRegistro(talix::db::Query &MTable, bool Pergunta, talix::ui::ModalResult Retorno);

    void Novo();
    void Grava();
    void CliqueTitulo(const talix::ui::GridColumn &column);

protected:
    void ChamaNovo() final { TF_DetailGrid5::Novo(); }
    void ChamaGrava() final { TF_DetailGrid5::Grava(); }
    QString PerguntaGravar() const override;
    void Retranslate() override;
};
