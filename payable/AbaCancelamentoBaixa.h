// "Hist. Cancelamento Baixa": the settlements of the title that were undone,
// what each was, who undid it, when and why, newest first.
#pragma once

#include "payable/AbaTitulo.h"

#include <memory>

namespace Ui {
class AbaCancelamentoBaixa;
}

class AbaCancelamentoBaixa final : public AbaGrade {
    Q_OBJECT
public:
    explicit AbaCancelamentoBaixa(QWidget *parent = nullptr);
    ~AbaCancelamentoBaixa() override;

    talix::db::Query *Q_HistoricoCancelamento = nullptr;

private:
    void retraduz();

    const std::unique_ptr<Ui::AbaCancelamentoBaixa> ui;
};
