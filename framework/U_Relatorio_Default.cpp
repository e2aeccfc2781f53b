/*
 * Builds the header and footer that reports share and gives derived reports the means to put
 * columns between them. The constructor places named elements, and the later methods find them by
 * those names to change text, font, position or visibility, so the names must stay as they are.
 * Columns come either from a grid, packed left to right with a turn to landscape when needed, or
 * from a table of fixed positions with optional totals. All of this has to be set up before
 * generate() lays out the document.
 */
#include "framework/U_Relatorio_Default.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DateConv.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridColumn.h"

#include <algorithm>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using talix::report::ReportElement;

namespace {

// The page number's box, for example, goes from left 620 to 948, and its right edge from 718 to
// 1046.
constexpr double kLandscapeShift = 328;  // where the footer's right side moves on a landscape page

} // namespace

TF_Relatorio_Default::TF_Relatorio_Default()
{
    // Elements are given as left, top, width and height. The portrait frame is 718 wide: the title
    // ends at 160 + 558, the page number at 620 + 98, and the line spans it all.
    auto &r = report;
    r.pageHeader.height = 60;
    r.pageHeader.add({ReportElement::Picture, u"QRImage1"_s, {}, {}, 0, 4, 150, 50});
    r.pageHeader.add({ReportElement::Label, u"QRLabel1"_s, tr("Título do Relatório"), {}, 160, 10, 558, 30,
                      talix::report::reportFont(12, true), Qt::AlignRight | Qt::AlignVCenter});
    r.pageHeader.add({ReportElement::HorizontalLine, u"QRShape1"_s, {}, {}, 0, 56, 718, 2});
    r.pageFooter.height = 24;
    r.pageFooter.add({ReportElement::Label, u"QRLabel4"_s, u"TALIX"_s, {}, 0, 4, 200, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::Label, u"QRLabel5"_s, tr("Emissão:"), {}, 300, 4, 60, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::PrintDate, u"QRSysData1"_s, {}, {}, 362, 4, 170, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::Label, u"QRLabel6"_s, tr("Página:"), {}, 560, 4, 60, 18, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::PageNumber, u"QRSysData2"_s, {}, {}, 620, 4, 98, 18, talix::report::reportFont(8),
                      Qt::AlignRight | Qt::AlignVCenter});
    r.BeforePrint = [this](talix::report::BandedReport &) { CarregaLogotipo(); };
}

void TF_Relatorio_Default::CarregaLogotipo()
{
    ReportElement *logo = report.pageHeader.find(u"QRImage1"_s);
    // A hidden logo returns before the flag is set, so one made visible later can still be read.
    if (!logo || !logo->visible || m_logoLoaded)
        return;
    // Set before the attempt, so a missing or failing logo is not asked for again at the next page
    // or print.
    m_logoLoaded = true;
    try {
        if (const auto image = LogotipoEmpresa())
            logo->picture = *image;
    } catch (const std::exception &) {
        // The page prints without a logo.
    }
}

void TF_Relatorio_Default::SetTitulo(const QString &titulo)
{
    // Derived reports must keep an element named QRLabel1 in the page header for this to work.
    report.pageHeader.find(u"QRLabel1"_s)->text = titulo;
    report.title = titulo;  // the document's name when printed or saved
}

talix::report::ReportDocument TF_Relatorio_Default::generate()
{
    return report.generate(talix::db::naiveNow());
}

void TF_Relatorio_Default::PreparaListagem()
{
    report.pageHeader.find(u"QRLabel1"_s)->font = talix::report::reportFont(14, true);
    report.pageHeader.find(u"QRShape1"_s)->visible = false;
    // Tested because this class does not place ShapeRodape itself; TF_Relatorio_Default5 adds it.
    // The other names come from the constructor above.
    if (ReportElement *line = report.pageFooter.find(u"ShapeRodape"_s))
        line->visible = false;
    for (const char *name : {"QRLabel4", "QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        report.pageFooter.find(QString::fromLatin1(name))->font = talix::report::reportFont(10);
    // The heights leave room for what AdicionaColuna places: labels end at 2 + 16 = 18 and data
    // texts at 1 + 16 = 17.
    report.columnHeader.height = 20;
    report.detail.height = 18;
}

void TF_Relatorio_Default::ColunasDaGrade(talix::ui::DBGrid &grid, const Alinhamento &alinhamento)
{
    report.dataSet = grid.dataSet();
    if (!report.dataSet)
        return;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const talix::ui::GridColumn &column = grid.Column(i);
        // A toolkit view prints what it shows; the plain grid every column.
        if (grid.IsToolkitView() && !column.Visible())
            continue;
        const auto [titulo, celula] = alinhamento(column);
        // The grid's own index is passed on, so skipped columns leave holes in the element names:
        // with column 1 hidden, the names run label0, label2.
        AdicionaColuna(i, column.Caption(), column.FieldName(), column.Width(), titulo, celula);
    }
}

void TF_Relatorio_Default::AdicionaColuna(int index, const QString &caption, const QString &fieldName, double width,
                                          Qt::Alignment labelAlignment, Qt::Alignment textAlignment)
{
    auto &r = report;
    // Columns of width 100 and 80 land at 1 and 111: the first ends at 101 and 10 units separate
    // them.
    const double left = r.detail.elements.empty() ? 1 : r.detail.rightmost() + 10;
    const QString label = u"label"_s + QString::number(index);
    const QString text = u"text"_s + QString::number(index);
    r.columnHeader.add({ReportElement::Label, label, caption, {}, left, 2, width, 16,
                        talix::report::reportFont(8, true), labelAlignment});
    r.detail.add({ReportElement::DataText, text, {}, fieldName, left, 1, width, 16, talix::report::reportFont(8),
                  textAlignment});
    // Can happen only once per report, because the orientation is no longer portrait afterwards;
    // the footer is therefore never shifted twice. The banner QRLabel4 stays at the left.
    if (left + width > r.bandWidth() && r.orientation == QPageLayout::Portrait) {
        r.orientation = QPageLayout::Landscape;
        for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
            r.pageFooter.find(QString::fromLatin1(name))->left += kLandscapeShift;
    }
    // The width is asked again because the page may just have turned. Label and data text go
    // together, so the next column is measured from the last one that fitted.
    if (left + width > r.bandWidth()) {
        r.columnHeader.remove(label);
        r.detail.remove(text);
    }
}

void TF_Relatorio_Default::TotalizaColunas(std::span<const Coluna> colunas, const QString &formatoValor,
                                           double legendaLeft)
{
    // Starting from opposite ends lets the first amount set both limits. Amounts at 400 (width 80)
    // and 500 (width 90) give a line from 400 to 590, so 190 long.
    double inicio = report.bandWidth(), fim = 0;
    for (const Coluna &c : colunas) {
        if (!c.valor)
            continue;
        const QString campo = QString::fromLatin1(c.campo);
        ReportElement &soma = report.summary.add({ReportElement::Sum, campo, {}, campo, c.left, 6, c.width, 16,
                                                  talix::report::reportFont(7, true), Qt::AlignRight | Qt::AlignVCenter});
        soma.displayFormat = formatoValor;
        inicio = std::min(inicio, c.left);
        fim = std::max(fim, c.left + c.width);
    }
    report.summary.height = 24;
    report.summary.add({ReportElement::HorizontalLine, u"LinhaTotal"_s, {}, {}, inicio, 0, fim - inicio, 4});
    report.summary.add({ReportElement::Label, u"Total"_s, tr("Total"), {}, legendaLeft, 6, 100, 16,
                        talix::report::reportFont(8, true)});
}

void TF_Relatorio_Default::AdicionaColunas(std::span<const Coluna> colunas, const QString &formatoValor)
{
    constexpr double altura = 16;
    for (const Coluna &c : colunas) {
        const Qt::Alignment alinhamento = c.valor ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        const QString campo = QString::fromLatin1(c.campo);
        // The class name is that of the object at run time, so a derived report needs Q_OBJECT for
        // its captions to be looked up in its own context.
        const QString legenda = QCoreApplication::translate(metaObject()->className(), c.legenda);
        // Label and data text share the field's name without clashing because they sit in
        // different bands; equal left and width keep them aligned.
        report.columnHeader.add({ReportElement::Label, campo, legenda, {}, c.left, 2, c.width, altura,
                                 talix::report::reportFont(8, true), alinhamento});
        ReportElement &texto = report.detail.add({ReportElement::DataText, campo, {}, campo, c.left, 0, c.width, altura,
                                                  talix::report::reportFont(7), alinhamento});
        if (c.valor)
            texto.displayFormat = formatoValor;
    }
}
