/*
 * Extends the base frame with a line in the footer and a second hook that loads the logo.
 */
#include "framework/U_Relatorio_Default5.h"

using namespace Qt::StringLiterals;
using talix::report::ReportElement;

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    report.pageFooter.add({ReportElement::HorizontalLine, u"ShapeRodape"_s, {}, {}, 0, 0, 718, 2});
    report.BeforePageHeader = [this](talix::report::BandedReport &, int) { CarregaLogotipo(); };
}
