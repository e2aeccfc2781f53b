// The page frame every report of the module prints on: the company logo and a
// title in the page header, the suite's banner, the issue date and the page
// number in the footer. The listings build their columns on it at run time.
#pragma once

#include "platform/report/BandedReport.h"

#include <QObject>

#include <functional>
#include <span>
#include <utility>

namespace talix::ui {
class DBGrid;
class GridColumn;
}

class TF_Relatorio_Default : public QObject {
    Q_OBJECT
public:
    TF_Relatorio_Default();

    // A column a designed report places itself, in layout units; its caption
    // is translated in the context of the report's class.
    struct Coluna {
        const char *legenda;
        const char *campo;
        double left, width;
        bool valor;  // an amount: to the right, in the report's amount format
    };

    talix::report::BandedReport report;
    // The title label (QRLabel1).
    void SetTitulo(const QString &titulo);
    talix::report::ReportDocument generate();

protected:
    // Reads the logo once; a company without one prints without it.
    void CarregaLogotipo();
    // The listings' look: a bigger title, bigger footer texts, no lines.
    void PreparaListagem();
    // One column of a listing: its label in the column header and its data text
    // in the detail, 10 units right of the last one. A column that does not
    // fit turns the page landscape; one that still does not fit is left out.
    void AdicionaColuna(int index, const QString &caption, const QString &fieldName, double width,
                        Qt::Alignment labelAlignment, Qt::Alignment textAlignment);
    // One column per grid column over the grid's dataset (nothing without one),
    // aligned as the listing says: title first, cells second.
    using Alinhamento = std::function<std::pair<Qt::Alignment, Qt::Alignment>(const talix::ui::GridColumn &)>;
    void ColunasDaGrade(talix::ui::DBGrid &grid, const Alinhamento &alinhamento);
    // Each caption in the column header and each field's text in the detail.
    void AdicionaColunas(std::span<const Coluna> colunas, const QString &formatoValor);
    // After the last row: the sum of each amount column under it, a line over
    // the amounts and the caption "Total" (in the report's language) at left.
    void TotalizaColunas(std::span<const Coluna> colunas, const QString &formatoValor, double legendaLeft);

private:
    bool m_logoLoaded = false;
};
