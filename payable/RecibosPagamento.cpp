/*
 * Draws payment receipts as bands and flows them onto A4 pages. imprime looks up the layout's row
 * in kLayouts, has via draw each receipt once per copy, and hands the bands of one supplier to the
 * BandFlow as a group; imprimeSimples does the same with simples, one group per title. Within a
 * band, b.y is the shared cursor: a label is drawn at it without moving it, a paragraph returns
 * the height it took, and the caller adds it. The texts and amounts arrive ready in the receipts;
 * only number format and captions are settled here.
 */
#include "payable/RecibosPagamento.h"

#include "platform/report/BandedReport.h"
#include "platform/text/Format.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;
using talix::report::Band;
using talix::report::ReportElement;
using talix::report::reportFont;

namespace recibo {
namespace {

// Only marked for translation here; via translates it when drawing. The context must stay the same
// as the name of the struct whose tr() is used there, or the lookup finds nothing and the
// Portuguese text prints.
const char *const kDeclaracaoFirma =
    QT_TRANSLATE_NOOP("RecibosPagamento", "DECLARO, para os devidos fins de direito, ter recebido da firma");
// The closing blank is part of the translation key, so it can't be dropped here alone; via trims
// it after translating.
const char *const kDeclaracaoEmpresa =
    QT_TRANSLATE_NOOP("RecibosPagamento", "DECLARO, para os devidos fins de direito, ter recebido da empresa ");

// clang-format off
constexpr Particularidades kLayouts[] = {
    // dia   vias  venc.  obs.   formas max  obs.dia formatada página declaração
    {false, 1, false, false, false, 0, false, false, false, ""},                  // A: ppReport4
    {false, 2, false, false, false, 0, false, false, false, kDeclaracaoFirma},    // B: ppReport1
    {true,  2, false, false, false, 4, true,  false, false, kDeclaracaoFirma},    // C: ppReport2
    {true,  1, false, false, false, 0, false, false, false, kDeclaracaoFirma},    // D: ppReport3
    {false, 2, true,  false, false, 0, false, false, false, kDeclaracaoFirma},    // E: ppReport5
    {false, 2, false, true,  true,  0, false, true,  true,  kDeclaracaoEmpresa},  // F: ppRLayout_F
};
// clang-format on

const QString kValor = u"#,0.00;-#,0.00"_s;

// Gives the free functions below a tr() with a fixed context, which they couldn't have without a
// class.
struct RecibosPagamento {
    Q_DECLARE_TR_FUNCTIONS(RecibosPagamento)
};

using talix::report::BandWriter;

// A caption with its text beside it, the text breaking into lines.
void campo(BandWriter &b, const QString &rotulo, const QString &valor, double larguraRotulo = 112)
{
    // The caption leaves b.y alone so that the text starts on the same line; a text of three lines
    // then pushes the next field down by all three.
    b.label(0, larguraRotulo, 14, rotulo, reportFont(8, true), Qt::AlignLeft | Qt::AlignTop);
    b.y += b.paragraph(larguraRotulo + 2, b.width - larguraRotulo - 2, valor, reportFont(8));
}

void blocoCredor(BandWriter &b, const Credor &credor)
{
    campo(b, RecibosPagamento::tr("Nome"), credor.nome, 70);
    campo(b, RecibosPagamento::tr("Endereço"), credor.endereco, 70);
    campo(b, RecibosPagamento::tr("Cidade"), credor.uf.isEmpty() ? credor.cidade : credor.cidade + u" - "_s + credor.uf, 70);
    campo(b, RecibosPagamento::tr("CPF/CNPJ:"), credor.cnpj, 70);
}

// The heading sets b.y by hand because its company lines and amount box stand side by side in a
// fixed height. From the declaration on, the cursor only grows, so a longer text pushes down what
// follows. numero counts copies from 1.
Band via(const Particularidades &p, const Empresa &empresa, const Recibo &r, const std::optional<QImage> &logotipo,
         int numero, double largura)
{
    BandWriter b(largura);
    // The heading: logo, company and the box with the amount.
    constexpr double kCabecalho = 100;
    b.frame(0, 0, largura, kCabecalho);
    if (logotipo && !logotipo->isNull())
        b.picture(6, 8, 90, 60, *logotipo);
    // The box keeps 200 at the right edge. At a width of 700 it starts at 500, and the company
    // values, from 202 and 294 wide, end at 496, just short of it.
    const double caixa = largura - 200;
    b.frame(caixa, 6, 194, kCabecalho - 12);
    b.y = 8;
    // Six lines of 14 from y = 8 end at 92, inside the frame of 100; a seventh would end at 106
    // and run over it.
    const QList<std::pair<QString, QString>> linhas = {
        {RecibosPagamento::tr("Empresa"), empresa.razaoSocial},
        {RecibosPagamento::tr("Filial"), empresa.filial},
        {RecibosPagamento::tr("Endereço"), empresa.endereco},
        {p.empresaFormatada ? RecibosPagamento::tr("Inscrição Estadual") : RecibosPagamento::tr("Inscr. Est."), empresa.inscricao},
        {RecibosPagamento::tr("CNPJ"), empresa.cnpj},
        {RecibosPagamento::tr("Fone/Fax"), empresa.fone}};
    for (const auto &[rotulo, valor] : linhas) {
        b.label(104, 96, 14, rotulo, reportFont(7, true));
        b.label(202, caixa - 206, 14, valor, reportFont(8));
        b.y += 14;
    }
    b.y = 10;
    b.label(caixa + 6, 182, 22, u"  Recibo"_s, reportFont(14, true));
    b.y = 36;
    b.label(caixa + 6, 182, 14, RecibosPagamento::tr("Valor Recebido"), reportFont(8));
    b.y = 54;
    b.label(caixa + 6, 24, 18, u"R$"_s, reportFont(10, true));
    b.label(caixa + 32, 154, 18, talix::text::formatFloat(kValor, r.valor), reportFont(12, true),
            Qt::AlignRight | Qt::AlignVCenter);
    b.y = 76;
    // A single copy bears no mark. Any numero but 1 reads as the second, which holds while no
    // layout in kLayouts asks for more than two copies.
    if (p.vias > 1)
        b.label(caixa + 6, 182, 12, numero == 1 ? RecibosPagamento::tr("1ª Via") : RecibosPagamento::tr("2ª Via"), reportFont(7),
                Qt::AlignRight | Qt::AlignVCenter);

    // The declaration.
    b.y = kCabecalho + 8;
    b.label(0, largura, 16, RecibosPagamento::tr(p.declaracao).trimmed(), reportFont(9));
    b.y += 16;
    b.y += b.paragraph(0, largura, r.firma, reportFont(10, true), 16);
    b.label(0, 186, 16, RecibosPagamento::tr("a importância líquida de R$"), reportFont(9));
    b.label(188, 200, 16, talix::text::formatFloat(kValor, r.valor), reportFont(10, true));
    b.y += 16;
    b.y += b.paragraph(0, largura, u"("_s + r.extenso + u")"_s, reportFont(9));
    b.y += 4;
    if (!r.referente.isEmpty())
        b.label(0, largura, 14, r.referente, reportFont(9, true));
    // The line's height is added even when referente is empty, so the fields below start at the
    // same distance either way.
    b.y += 16;
    campo(b, RecibosPagamento::tr("Título(s):"), r.titulos);
    campo(b, p.empresaFormatada ? RecibosPagamento::tr("Data de Emissão:") : RecibosPagamento::tr("Emissão(ões):"), r.emissoes);
    if (p.vencimentos)
        campo(b, RecibosPagamento::tr("Vencimento(s):"), r.vencimentos);
    if (p.observacoesTitulos && !r.observacoes.isEmpty())
        campo(b, RecibosPagamento::tr("Observação:"), r.observacoes);

    if (p.doDia) {
        b.y += 4;
        b.label(0, largura, 14, RecibosPagamento::tr("Através das formas de pagamento:"), reportFont(8, true));
        b.y += 14;
        for (const QString &descricao : r.descricoes)
            b.y += b.paragraph(10, largura - 10, descricao, reportFont(8), 12);
        // value(i) gives an empty string past the end, so a note without a matching title number
        // still prints, just without its caption.
        for (qsizetype i = 0; i < r.observacoesPagamentos.size(); ++i) {
            b.label(10, 150, 12, r.titulosObservacoes.value(i), reportFont(8, true), Qt::AlignLeft | Qt::AlignTop);
            b.y += b.paragraph(162, largura - 162, r.observacoesPagamentos[i], reportFont(8), 12);
        }
    }
    if (p.formasPagamento) {
        b.y += 4;
        b.label(0, largura, 14, RecibosPagamento::tr("Através das formas de Pagamento:"), reportFont(8, true));
        b.y += 14;
        // Each column starts 2 after the one before ends, and the last takes what is left: at a
        // width of 700 that is 104. The width must exceed 596. A row with fewer than four texts
        // prints blanks, again through value().
        const double colunas[][2] = {{10, 220}, {232, 250}, {484, 110}, {596, largura - 596}};
        for (const QStringList &forma : r.formas) {
            for (int c = 0; c < 4; ++c)
                b.label(colunas[c][0], colunas[c][1], 12, forma.value(c).trimmed(), reportFont(7));
            b.y += 12;
        }
    }

    // The closing and the signature.
    b.y += 6;
    if (!r.encerramento.isEmpty())
        b.y += b.paragraph(0, largura, r.encerramento, reportFont(9));
    b.y += 6;
    b.label(0, largura, 14, r.localData, reportFont(9), Qt::AlignRight | Qt::AlignVCenter);
    // The gap leaves room to sign above the line.
    b.y += 34;
    b.line(largura - 300, 300);
    b.y += 4;
    b.label(largura - 300, 300, 12, RecibosPagamento::tr("Assinatura"), reportFont(8), Qt::AlignCenter);
    b.y += 16;
    blocoCredor(b, r.credor);
    b.y += 8;
    b.line(0, largura);
    return b.finish(14);
}

// Unlike via, it draws one copy in a fixed form with no switches; only the amount in words can
// break into lines and lengthen the band.
Band simples(const ReciboSimples &r, double largura)
{
    BandWriter b(largura);
    b.y = 8;
    b.label(0, largura, 24, u"R E C I B O"_s, reportFont(16, true), Qt::AlignCenter);
    b.y += 30;
    const QList<std::pair<QString, double>> valores = {{u"VALOR ....................."_s, r.valor},
                                                      {u"ACRÉSCIMOS.........."_s, r.acrescimos},
                                                      {u"DESCONTOS..........."_s, r.descontos},
                                                      {u"LÍQUIDO..................."_s, r.liquido}};
    for (const auto &[rotulo, valor] : valores) {
        b.label(largura - 300, 140, 14, rotulo, reportFont(9, true));
        b.label(largura - 156, 24, 14, u"R$"_s, reportFont(9));
        b.label(largura - 130, 120, 14, talix::text::formatFloat(kValor, valor), reportFont(9),
                Qt::AlignRight | Qt::AlignVCenter);
        b.y += 14;
    }
    b.y += 8;
    b.label(10, largura - 20, 16, r.recebemosDe, reportFont(10, true));
    b.y += 18;
    b.label(10, 130, 14, RecibosPagamento::tr("A Importância de :"), reportFont(9, true), Qt::AlignLeft | Qt::AlignTop);
    b.y += b.paragraph(142, largura - 152, u"("_s + r.extenso + u")"_s, reportFont(9));
    b.label(10, 130, 14, RecibosPagamento::tr("Referente a:"), reportFont(9, true));
    b.label(142, largura - 152, 14, r.numeroTitulo, reportFont(9));
    b.y += 20;
    b.label(10, 50, 14, RecibosPagamento::tr("BANCO"), reportFont(8, true));
    b.label(60, 80, 14, r.credor.banco, reportFont(8));
    b.label(150, 60, 14, RecibosPagamento::tr("AGENCIA"), reportFont(8, true));
    b.label(210, 100, 14, r.credor.agencia, reportFont(8));
    b.label(320, 90, 14, RecibosPagamento::tr("C/ CORRENTE"), reportFont(8, true));
    b.label(414, 160, 14, r.credor.conta, reportFont(8));
    b.y += 20;
    for (const QString &linha : {r.credor.nome, r.credor.endereco, r.credor.cidade + u" - "_s + r.credor.uf}) {
        b.label(10, largura - 20, 14, linha, reportFont(9));
        b.y += 14;
    }
    b.label(10, 70, 14, RecibosPagamento::tr("CNPJ/CPF:"), reportFont(8, true));
    b.label(80, 200, 14, r.credor.cnpj, reportFont(9));
    b.label(300, 50, 14, RecibosPagamento::tr("FONE:"), reportFont(8, true));
    b.label(350, 200, 14, r.credor.fone, reportFont(9));
    b.y += 24;
    b.label(10, largura - 20, 14, r.localData, reportFont(9));
    b.y += 34;
    b.line(largura - 310, 300);
    b.y += 10;
    // The frame comes last because its height is the cursor's final position, known only once the
    // amount in words has been laid out.
    b.frame(0, 0, largura, b.y);
    return b.finish(20);
}

talix::report::BandFlow novoDocumento()
{
    return talix::report::BandFlow(QPageSize(QPageSize::A4), QPageLayout::Portrait, 10, RecibosPagamento::tr("Recibo"));
}

} // namespace

// The match is exact and case-sensitive: an empty value, LAYOUT_A and layout_b all end up as
// layout A.
Layout layoutConfigurado(const QString &valor)
{
    static const std::pair<const char *, Layout> kValores[] = {{"LAYOUT_B", Layout::B}, {"LAYOUT_C", Layout::C},
                                                               {"LAYOUT_D", Layout::D}, {"LAYOUT_E", Layout::E},
                                                               {"LAYOUT_F", Layout::F}};
    for (const auto &[nome, layout] : kValores)
        if (valor == QLatin1StringView(nome))
            return layout;
    return Layout::A;
}

const Particularidades &particularidades(Layout layout)
{
    // The enum value is the index, unchecked: the rows of kLayouts must stand in the order of
    // Layout, and a new layout needs its row there.
    return kLayouts[static_cast<int>(layout)];
}

// This text also declares the debt fully settled, while textoSimples only confirms the receipt;
// swapping them changes what the supplier signs.
const QString &textoQuitacao()
{
    static const QString texto =
        u"Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. "_s;
    return texto;
}

const QString &textoSimples()
{
    static const QString texto = u"Por ser verdade, firmo o presente recibo. "_s;
    return texto;
}

const QString &referentePadrao()
{
    static const QString texto = u"referente ao pagamento do(s):"_s;
    return texto;
}

// Only neighbouring receipts of a supplier are grouped: with two copies, suppliers 7, 7, 9 give
// groups of four and two bands, but 7, 9, 7 gives three groups, so the caller must pass them
// sorted. The outer loop has no increment of its own; the inner one takes at least the receipt
// whose code it compares with, so it always moves on.
talix::report::ReportDocument imprime(Layout layout, const Empresa &empresa, const std::vector<Recibo> &recibos,
                                      const std::optional<QImage> &logotipo)
{
    const Particularidades &p = particularidades(layout);
    talix::report::BandFlow flow = novoDocumento();
    for (size_t i = 0; i < recibos.size();) {
        // One supplier's receipts together.
        std::vector<Band> grupo;
        const QString fornecedor = recibos[i].codigoFornecedor;
        for (; i < recibos.size() && recibos[i].codigoFornecedor == fornecedor; ++i)
            for (int numero = 1; numero <= p.vias; ++numero)
                grupo.push_back(via(p, empresa, recibos[i], logotipo, numero, flow.bandWidth()));
        flow.addGroup(grupo, p.paginaPorFornecedor);
    }
    return flow.finish();
}

// Receipts keep the order they come in, each as a group of its own, even when several belong to
// one supplier.
talix::report::ReportDocument imprimeSimples(const std::vector<ReciboSimples> &recibos)
{
    talix::report::BandFlow flow = novoDocumento();
    for (const ReciboSimples &r : recibos)
        flow.addGroup({simples(r, flow.bandWidth())});
    return flow.finish();
}

} // namespace recibo
