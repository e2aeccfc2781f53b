// "Títulos de Adiantamento": the supplier advances that paid the title and how
// much of the title each paid. The detail shows the tab only when there are
// such rows.
#pragma once

#include "payable/AbaTitulo.h"

#include <memory>

namespace Ui {
class AbaTitulosAdiantamento;
}

class AbaTitulosAdiantamento final : public AbaGrade {
    Q_OBJECT
public:
    explicit AbaTitulosAdiantamento(QWidget *parent = nullptr);
    ~AbaTitulosAdiantamento() override;

    talix::db::Query *Q_TitulosAdiantamento = nullptr;

private:
    void retraduz();

    const std::unique_ptr<Ui::AbaTitulosAdiantamento> ui;
};
