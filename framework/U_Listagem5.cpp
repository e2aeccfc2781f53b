#include "U_Listagem5.h"

#include "U_Datamodule_Library.h"
#include "db/DateConv.h"
#include "ui/DBGrid.h"
#include "ui/GridColumn.h"

using namespace Qt::StringLiterals;
using talix::report::ReportElement;

namespace {

bool numeric(talix::db::FieldType type)
{
    return type == talix::db::FieldType::Integer || type == talix::db::FieldType::Float;
}

constexpr double kLandscapeShift = 328;  // where the footer's right side moves on a landscape page

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    auto &r = report;
    r.pageHeader.height = 60;
    r.pageHeader.add({ReportElement::Picture, u"QRImage1"_s, {}, {}, 0, 4, 150, 50});
    r.pageHeader.add({ReportElement::Label, u"QRLabel1"_s, tr("Título do Relatório"), {}, 160, 10, 558, 30,
                      talix::report::reportFont(12, true), Qt::AlignRight | Qt::AlignVCenter});
    r.pageHeader.add({ReportElement::HorizontalLine, u"QRShape1"_s, {}, {}, 0, 56, 718, 2});
    r.pageFooter.height = 24;
    r.pageFooter.add({ReportElement::HorizontalLine, u"ShapeRodape"_s, {}, {}, 0, 0, 718, 2});
    r.pageFooter.add({ReportElement::Label, u"QRLabel4"_s, u"TALIX"_s, {}, 0, 4, 200, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::Label, u"QRLabel5"_s, tr("Emissão:"), {}, 300, 4, 60, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::PrintDate, u"QRSysData1"_s, {}, {}, 362, 4, 170, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::Label, u"QRLabel6"_s, tr("Página:"), {}, 560, 4, 60, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::PageNumber, u"QRSysData2"_s, {}, {}, 620, 4, 98, 18, talix::report::reportFont(8),
                      Qt::AlignRight | Qt::AlignVCenter});
    // The logo is read once, when the first page header prints; a company
    // without one prints without it, with no error.
    r.BeforePageHeader = [this](talix::report::BandedReport &rep, int) {
        ReportElement *logo = rep.pageHeader.find(u"QRImage1"_s);
        if (!logo || !logo->visible || m_logoLoaded)
            return;
        m_logoLoaded = true;
        if (const auto image = LogotipoEmpresa())
            logo->picture = *image;
    };
}

void TF_Relatorio_Default5::SetTitulo(const QString &titulo)
{
    report.pageHeader.find(u"QRLabel1"_s)->text = titulo;
}

TF_Listagem5::TF_Listagem5()
{
    report.pageHeader.find(u"QRLabel1"_s)->font = talix::report::reportFont(14, true);
    report.pageHeader.find(u"QRShape1"_s)->visible = false;
    report.pageFooter.find(u"ShapeRodape"_s)->visible = false;
    for (const char *name : {"QRLabel4", "QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        report.pageFooter.find(QString::fromLatin1(name))->font = talix::report::reportFont(10);
    report.columnHeader.height = 20;
    report.detail.height = 18;
}

void TF_Listagem5::CriaRelatorio(talix::ui::DBGrid &grid)
{
    auto &r = report;
    r.dataSet = grid.dataSet();
    if (!r.dataSet)
        return;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const talix::ui::GridColumn &column = grid.Column(i);
        const double left = r.detail.elements.empty() ? 1 : r.detail.rightmost() + 10;
        const double width = column.Width();
        const talix::db::Field *field = r.dataSet->FindField(column.FieldName());
        const Qt::Alignment alignment = (field && numeric(field->DataType()) ? Qt::AlignRight : Qt::AlignLeft)
            | Qt::AlignVCenter;
        const QString label = u"label"_s + QString::number(i);
        const QString text = u"text"_s + QString::number(i);
        r.columnHeader.add({ReportElement::Label, label, column.Caption(), {}, left, 2, width, 16, talix::report::reportFont(8, true), alignment});
        r.detail.add({ReportElement::DataText, text, {}, column.FieldName(), left, 1, width, 16, talix::report::reportFont(8), alignment});
        if (left + width > r.bandWidth() && r.orientation == QPageLayout::Portrait) {
            r.orientation = QPageLayout::Landscape;
            for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
                r.pageFooter.find(QString::fromLatin1(name))->left += kLandscapeShift;
        }
        if (left + width > r.bandWidth()) {
            r.columnHeader.remove(label);
            r.detail.remove(text);
        }
    }
}

talix::report::ReportDocument TF_Listagem5::generate()
{
    return report.generate(talix::db::naiveNow());
}
