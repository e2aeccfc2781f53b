// "Inconsistências Contábeis": the accounting inconsistencies the database
// recorded for a failed online accounting, listed and printable.
#pragma once

#include "framework/C_Global_Form.h"
#include "platform/report/BandedReport.h"

namespace talix::db {
class DataSource;
class Query;
}
namespace talix::ui {
class DBGrid;
}

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton *B_Imprime = nullptr;
    talix::db::Query *Q_Inconsistencia = nullptr;
    talix::db::DataSource *DS_Inconsistencia = nullptr;
    talix::ui::DBGrid *cxGrid1 = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list: what the report holds for the rows shown now.
    talix::report::ReportDocument Relatorio();
    void B_ImprimeClick();

protected:
    void Retranslate() override;
};
