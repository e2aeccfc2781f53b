// Printing a list as it is on the screen: the page frame of the reports
// (company logo, title, issue date and page number) with one column per grid
// column, built at run time.
#pragma once

#include "report/BandedReport.h"

#include <QObject>

namespace talix::ui {
class DBGrid;
}

// The page frame every report of the module prints on.
class TF_Relatorio_Default5 : public QObject {
    Q_OBJECT
public:
    TF_Relatorio_Default5();

    talix::report::BandedReport report;
    // The title label (QRLabel1).
    void SetTitulo(const QString &titulo);

protected:
    bool m_logoLoaded = false;
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    TF_Listagem5();

    // One label and one data text per column of the grid; columns that do not
    // fit even on a landscape page are left out.
    void CriaRelatorio(talix::ui::DBGrid &grid);
    talix::report::ReportDocument generate();
};
