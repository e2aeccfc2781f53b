/*
 * Builds a printed listing of the titles in a dataset, with the filter that chose them in the
 * header, totals for the amount columns and the user's name in the footer. Everything is set up in
 * the constructor: the filter's values become label texts there, so later changes to the filter do
 * not show. The dataset is kept by address and must still exist when the report is generated.
 */
#include "payable/RelatorioTitulosPagar.h"

using namespace Qt::StringLiterals;
using talix::report::ReportElement;
using talix::report::reportFont;

namespace {

// The listing's columns: caption, field, left and width (layout units); the
// amounts are summed at the end.
constexpr TF_Relatorio_Default::Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Emp."), "CODIGO_EMPRESA", 0, 26, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Chave"), "SEQUENCIAL_TITULO_PAGAR", 28, 42, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Esp."), "CODIGO_ESPECIE", 72, 28, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Número"), "NUMERO_TITULO", 102, 62, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Favorecido"), "RAZAO_SOCIAL_FORNECEDOR", 166, 150, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Emissão"), "DATA_EMISSAO", 318, 54, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Vencimento"), "DATA_VENCIMENTO", 374, 54, false},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Vr. Original"), "VALOR", 430, 70, true},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Vr. Aberto"), "VALOR_ABERTO", 502, 70, true},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Vr. Atualizado"), "VALOR_ATUALIZADO", 574, 72, true},
    {QT_TRANSLATE_NOOP("RelatorioTitulosPagar", "Vr.Pago"), "VALOR_PAGO", 648, 70, true},
};

const QString kFormatoValor = u"##,##0.00"_s;

// Draws a status box as text: "[X] Abertos" for a chosen status, "[  ] Abertos" with two blanks
// for one that was not chosen.
QString marca(bool marcada, const QString &texto)
{
    return (marcada ? u"[X] "_s : u"[  ] "_s) + texto;
}

} // namespace

RelatorioTitulosPagar::RelatorioTitulosPagar(talix::db::DataSet &titulos, const Filtro &filtro)
{
    auto &r = report;
    r.dataSet = &titulos;
    SetTitulo(tr("Listagem de Títulos a Pagar"));
    report.pageHeader.find(u"QRLabel1"_s)->font = reportFont(14, true);
    r.pageHeader.height = 86;
    r.pageHeader.find(u"QRShape1"_s)->top = 82;
    const std::pair<bool, QString> marcas[] = {{filtro.abertos, tr("Abertos")},
                                               {filtro.liquidados, tr("Liquidados")},
                                               {filtro.vencidos, tr("Vencidos")},
                                               {filtro.pagFor, tr("PagFor")}};
    // The four boxes start at 160, 244, 328 and 412: each is 80 wide with a gap of 4. A fifth
    // would end at 576, still within the 718 units the columns take.
    double left = 160;
    for (const auto &[marcada, texto] : marcas) {
        r.pageHeader.add({ReportElement::Label, u"Marca"_s + texto, marca(marcada, texto), {}, left, 44, 80, 16,
                          reportFont(8)});
        left += 84;
    }
    r.pageHeader.add({ReportElement::Label, u"LabelEmpresa"_s, tr("Empresa:"), {}, 160, 62, 60, 16, reportFont(8, true)});
    r.pageHeader.add({ReportElement::Label, u"Empresa"_s, filtro.empresa, {}, 222, 62, 496, 16, reportFont(8)});

    r.columnHeader.height = 20;
    r.detail.height = 16;
    AdicionaColunas(kColunas, kFormatoValor);
    // Takes the same table as the columns above, so that a column moved or marked as an amount
    // there needs no second change here.
    TotalizaColunas(kColunas, kFormatoValor, 318);

    r.pageFooter.height = 40;
    r.pageFooter.add({ReportElement::Label, u"Usuario"_s, tr("Usuário: ") + filtro.usuario, {}, 0, 22, 300, 16,
                      reportFont(8)});
}
