// "Histórico Cancelamento PagFor": the payment orders of the title taken back
// from the bank after they were sent, with the bank's answer at that moment,
// newest first. The detail shows the tab only when there are such rows.
#pragma once

#include "payable/AbaTitulo.h"

#include <memory>

namespace Ui {
class AbaCancelamentoPagFor;
}

class AbaCancelamentoPagFor final : public AbaGrade {
    Q_OBJECT
public:
    explicit AbaCancelamentoPagFor(QWidget *parent = nullptr);
    ~AbaCancelamentoPagFor() override;

    talix::db::Query *Q_HistoricoCancelamentoPagFor = nullptr;

private:
    void retraduz();

    const std::unique_ptr<Ui::AbaCancelamentoPagFor> ui;
};
