/*
 * Lays out a printed payment history: a header with the title, a row of nine columns for each
 * record of the dataset, and a summary block set under the amounts. The constructor builds the
 * fixed parts; preenche() then puts in the title text and the summary lines, so it has to run
 * before the report is generated. The dataset is held by address and must outlive the report.
 */
#include "payable/RelatorioHistoricoPagamento.h"

using namespace Qt::StringLiterals;
using talix::report::ReportElement;
using talix::report::reportFont;

namespace {

// The columns: caption, field, left and width (layout units), amount or not.
constexpr TF_Relatorio_Default::Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Data"), "DATA", 0, 54, false},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Tipo"), "TIPO", 56, 100, false},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Moeda"), "CIFRA", 158, 30, false},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Bruto"), "BRUTO", 190, 62, true},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Acréscimos"), "ACRESCIMOS", 254, 58, true},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Descontos"), "DESCONTOS", 314, 58, true},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Líquido"), "LIQUIDO", 374, 62, true},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Situação"), "SITUACAO", 440, 100, false},
    {QT_TRANSLATE_NOOP("RelatorioHistoricoPagamento", "Documento"), "DOCUMENTO", 542, 176, false},
};

const QString kFormatoValor = u"##,###,##0.00"_s;
constexpr double kAlturaLinha = 16;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

RelatorioHistoricoPagamento::RelatorioHistoricoPagamento(talix::db::DataSet &baixas)
{
    auto &r = report;
    r.dataSet = &baixas;
    SetTitulo(tr("Histórico de Pagamento"));
    r.pageHeader.height = 80;
    r.pageHeader.find(u"QRShape1"_s)->top = 76;
    r.pageHeader.add({ReportElement::Label, u"Titulo"_s, {}, {}, 160, 50, 558, 18, reportFont(9), kDireita});
    r.columnHeader.height = 20;
    r.detail.height = kAlturaLinha;
    AdicionaColunas(kColunas, kFormatoValor);
}

void RelatorioHistoricoPagamento::preenche(const QString &titulo, const std::vector<LinhaResumo> &resumo)
{
    report.pageHeader.find(u"Titulo"_s)->text = titulo;
    auto &s = report.summary;
    // Clearing first lets preenche() run again without stacking a second set of lines on the
    // first.
    s.elements.clear();
    // The line runs from 254 to 436, from the left of ACRESCIMOS to the right edge of LIQUIDO, and
    // the values below sit in the LIQUIDO column.
    s.add({ReportElement::HorizontalLine, u"LinhaResumo"_s, {}, {}, 254, 0, 182, 4});
    // Each summary line takes 16 + 2 = 18 units, starting at 6: two lines end at 42 and make the
    // summary 46 high, no lines make it 10.
    double top = 6;
    for (const LinhaResumo &linha : resumo) {
        s.add({ReportElement::Label, u"Legenda"_s, linha.legenda, {}, 190, top, 180, kAlturaLinha, reportFont(8, true),
               kDireita});
        s.add({ReportElement::Label, u"Valor"_s, linha.valor, {}, 374, top, 62, kAlturaLinha, reportFont(8), kDireita});
        top += kAlturaLinha + 2;
    }
    s.height = top + 4;
}
