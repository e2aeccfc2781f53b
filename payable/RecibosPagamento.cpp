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

const char *const kDeclaracaoFirma =
    QT_TRANSLATE_NOOP("RecibosPagamento", "DECLARO, para os devidos fins de direito, ter recebido da firma");
const char *const kDeclaracaoEmpresa =
    QT_TRANSLATE_NOOP("RecibosPagamento", "DECLARO, para os devidos fins de direito, ter recebido da empresa ");

// clang-format off
constexpr Particularidades kLayouts[] = {
    // date   vias  venc.  obs.   formas hist.  max  formatada  página  declaração
    {false, 1, false, false, false, false, 0, false, false, ""},                  // A: ppReport4
    {false, 2, false, false, false, false, 0, false, false, kDeclaracaoFirma},    // B: ppReport1
    {true,  2, false, false, false, true,  4, false, false, kDeclaracaoFirma},    // C: ppReport2
    {true,  1, false, false, false, true,  0, false, false, kDeclaracaoFirma},    // D: ppReport3
    {false, 2, true,  false, false, false, 0, false, false, kDeclaracaoFirma},    // E: ppReport5
    {false, 2, false, true,  true,  false, 0, true,  true,  kDeclaracaoEmpresa},  // F: ppRLayout_F
};
// clang-format on

const QString kValor = u"#,0.00;-#,0.00"_s;

struct RecibosPagamento {
    Q_DECLARE_TR_FUNCTIONS(RecibosPagamento)
};

// A band written from the top down: each call places its element where the
// last one ended, or beside it.
class Bloco {
public:
    explicit Bloco(double larguraBanda) : largura(larguraBanda) {}

    const double largura;
    Band band;
    double y = 0;

    ReportElement &elemento(ReportElement::Kind kind, double x, double top, double w, double h)
    {
        ReportElement e;
        e.kind = kind;
        e.left = x;
        e.top = top;
        e.width = w;
        e.height = h;
        return band.add(e);
    }
    ReportElement &texto(double x, double w, double h, const QString &text, const QFont &font,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        ReportElement &e = elemento(ReportElement::Label, x, y, w, h);
        e.text = text;
        e.font = font;
        e.alignment = align;
        return e;
    }
    // A text that breaks into lines; gives its height.
    double paragrafo(double x, double w, const QString &text, const QFont &font, double minimo = 14)
    {
        const double h = std::max(minimo, talix::report::wrappedHeight(text, font, w) + 2);
        ReportElement &e = texto(x, w, h, text, font, Qt::AlignLeft | Qt::AlignTop);
        e.wrap = true;
        return h;
    }
    // A caption with its text beside it, the text breaking into lines.
    void campo(const QString &rotulo, const QString &valor, double larguraRotulo = 112)
    {
        texto(0, larguraRotulo, 14, rotulo, reportFont(8, true), Qt::AlignLeft | Qt::AlignTop);
        y += paragrafo(larguraRotulo + 2, largura - larguraRotulo - 2, valor, reportFont(8));
    }
    void moldura(double x, double top, double w, double h) { elemento(ReportElement::Frame, x, top, w, h); }
    void linha(double x, double w) { elemento(ReportElement::HorizontalLine, x, y, w, 2); }
    void imagem(double x, double top, double w, double h, const QImage &image)
    {
        elemento(ReportElement::Picture, x, top, w, h).picture = image;
    }
    Band fecha(double margem = 0)
    {
        band.height = y + margem;
        return band;
    }
};

void blocoCredor(Bloco &b, const Credor &credor)
{
    b.campo(RecibosPagamento::tr("Nome"), credor.nome, 70);
    b.campo(RecibosPagamento::tr("Endereço"), credor.endereco, 70);
    b.campo(RecibosPagamento::tr("Cidade"), credor.uf.isEmpty() ? credor.cidade : credor.cidade + u" - "_s + credor.uf, 70);
    b.campo(RecibosPagamento::tr("CPF/CNPJ:"), credor.cnpj, 70);
}

Band via(const Particularidades &p, const Empresa &empresa, const Recibo &r, const std::optional<QImage> &logotipo,
         int numero, double largura)
{
    Bloco b(largura);
    // The heading: logo, company and the box with the amount.
    constexpr double kCabecalho = 100;
    b.moldura(0, 0, largura, kCabecalho);
    if (logotipo && !logotipo->isNull())
        b.imagem(6, 8, 90, 60, *logotipo);
    const double caixa = largura - 200;
    b.moldura(caixa, 6, 194, kCabecalho - 12);
    b.y = 8;
    const QList<std::pair<QString, QString>> linhas = {
        {RecibosPagamento::tr("Empresa"), empresa.razaoSocial},
        {RecibosPagamento::tr("Filial"), empresa.filial},
        {RecibosPagamento::tr("Endereço"), empresa.endereco},
        {p.empresaFormatada ? RecibosPagamento::tr("Inscrição Estadual") : RecibosPagamento::tr("Inscr. Est."), empresa.inscricao},
        {RecibosPagamento::tr("CNPJ"), empresa.cnpj},
        {RecibosPagamento::tr("Fone/Fax"), empresa.fone}};
    for (const auto &[rotulo, valor] : linhas) {
        b.texto(104, 96, 14, rotulo, reportFont(7, true));
        b.texto(202, caixa - 206, 14, valor, reportFont(8));
        b.y += 14;
    }
    b.y = 10;
    b.texto(caixa + 6, 182, 22, u"  Recibo"_s, reportFont(14, true));
    b.y = 36;
    b.texto(caixa + 6, 182, 14, RecibosPagamento::tr("Valor Recebido"), reportFont(8));
    b.y = 54;
    b.texto(caixa + 6, 24, 18, u"R$"_s, reportFont(10, true));
    b.texto(caixa + 32, 154, 18, talix::text::formatFloat(kValor, r.valor), reportFont(12, true),
            Qt::AlignRight | Qt::AlignVCenter);
    b.y = 76;
    if (p.vias > 1)
        b.texto(caixa + 6, 182, 12, numero == 1 ? RecibosPagamento::tr("1ª Via") : RecibosPagamento::tr("2ª Via"), reportFont(7),
                Qt::AlignRight | Qt::AlignVCenter);

    // The declaration.
    b.y = kCabecalho + 8;
    b.texto(0, largura, 16, RecibosPagamento::tr(p.declaracao).trimmed(), reportFont(9));
    b.y += 16;
    b.y += b.paragrafo(0, largura, r.firma, reportFont(10, true), 16);
    b.texto(0, 186, 16, RecibosPagamento::tr("a importância líquida de R$"), reportFont(9));
    b.texto(188, 200, 16, talix::text::formatFloat(kValor, r.valor), reportFont(10, true));
    b.y += 16;
    b.y += b.paragrafo(0, largura, u"("_s + r.extenso + u")"_s, reportFont(9));
    b.y += 4;
    if (!r.referente.isEmpty())
        b.texto(0, largura, 14, r.referente, reportFont(9, true));
    b.y += 16;
    b.campo(RecibosPagamento::tr("Título(s):"), r.titulos);
    b.campo(p.empresaFormatada ? RecibosPagamento::tr("Data de Emissão:") : RecibosPagamento::tr("Emissão(ões):"), r.emissoes);
    if (p.vencimentos)
        b.campo(RecibosPagamento::tr("Vencimento(s):"), r.vencimentos);
    if (p.observacoesTitulos && !r.observacoes.isEmpty())
        b.campo(RecibosPagamento::tr("Observação:"), r.observacoes);

    if (p.historicoDoDia) {
        b.y += 4;
        b.texto(0, largura, 14, RecibosPagamento::tr("Através das formas de pagamento:"), reportFont(8, true));
        b.y += 14;
        for (const QString &descricao : r.descricoes)
            b.y += b.paragrafo(10, largura - 10, descricao, reportFont(8), 12);
        for (qsizetype i = 0; i < r.observacoesPagamentos.size(); ++i) {
            b.texto(10, 150, 12, r.titulosObservacoes.value(i), reportFont(8, true), Qt::AlignLeft | Qt::AlignTop);
            b.y += b.paragrafo(162, largura - 162, r.observacoesPagamentos[i], reportFont(8), 12);
        }
    }
    if (p.formasPagamento) {
        b.y += 4;
        b.texto(0, largura, 14, RecibosPagamento::tr("Através das formas de Pagamento:"), reportFont(8, true));
        b.y += 14;
        const double colunas[][2] = {{10, 220}, {232, 250}, {484, 110}, {596, largura - 596}};
        for (const QStringList &forma : r.formas) {
            for (int c = 0; c < 4; ++c)
                b.texto(colunas[c][0], colunas[c][1], 12, forma.value(c).trimmed(), reportFont(7));
            b.y += 12;
        }
    }

    // The closing and the signature.
    b.y += 6;
    if (!r.encerramento.isEmpty())
        b.y += b.paragrafo(0, largura, r.encerramento, reportFont(9));
    b.y += 6;
    b.texto(0, largura, 14, r.localData, reportFont(9), Qt::AlignRight | Qt::AlignVCenter);
    b.y += 34;
    b.linha(largura - 300, 300);
    b.y += 4;
    b.texto(largura - 300, 300, 12, RecibosPagamento::tr("Assinatura"), reportFont(8), Qt::AlignCenter);
    b.y += 16;
    blocoCredor(b, r.credor);
    b.y += 8;
    b.linha(0, largura);
    return b.fecha(14);
}

Band simples(const ReciboSimples &r, double largura)
{
    Bloco b(largura);
    b.y = 8;
    b.texto(0, largura, 24, u"R E C I B O"_s, reportFont(16, true), Qt::AlignCenter);
    b.y += 30;
    const QList<std::pair<QString, double>> valores = {{u"VALOR ....................."_s, r.valor},
                                                      {u"ACRÉSCIMOS.........."_s, r.acrescimos},
                                                      {u"DESCONTOS..........."_s, r.descontos},
                                                      {u"LÍQUIDO..................."_s, r.liquido}};
    for (const auto &[rotulo, valor] : valores) {
        b.texto(largura - 300, 140, 14, rotulo, reportFont(9, true));
        b.texto(largura - 156, 24, 14, u"R$"_s, reportFont(9));
        b.texto(largura - 130, 120, 14, talix::text::formatFloat(kValor, valor), reportFont(9),
                Qt::AlignRight | Qt::AlignVCenter);
        b.y += 14;
    }
    b.y += 8;
    b.texto(10, largura - 20, 16, r.recebemosDe, reportFont(10, true));
    b.y += 18;
    b.texto(10, 130, 14, RecibosPagamento::tr("A Importância de :"), reportFont(9, true), Qt::AlignLeft | Qt::AlignTop);
    b.y += b.paragrafo(142, largura - 152, u"("_s + r.extenso + u")"_s, reportFont(9));
    b.texto(10, 130, 14, RecibosPagamento::tr("Referente a:"), reportFont(9, true));
    b.texto(142, largura - 152, 14, r.numeroTitulo, reportFont(9));
    b.y += 20;
    b.texto(10, 50, 14, RecibosPagamento::tr("BANCO"), reportFont(8, true));
    b.texto(60, 80, 14, r.credor.banco, reportFont(8));
    b.texto(150, 60, 14, RecibosPagamento::tr("AGENCIA"), reportFont(8, true));
    b.texto(210, 100, 14, r.credor.agencia, reportFont(8));
    b.texto(320, 90, 14, RecibosPagamento::tr("C/ CORRENTE"), reportFont(8, true));
    b.texto(414, 160, 14, r.credor.conta, reportFont(8));
    b.y += 20;
    for (const QString &linha : {r.credor.nome, r.credor.endereco, r.credor.cidade + u" - "_s + r.credor.uf}) {
        b.texto(10, largura - 20, 14, linha, reportFont(9));
        b.y += 14;
    }
    b.texto(10, 70, 14, RecibosPagamento::tr("CNPJ/CPF:"), reportFont(8, true));
    b.texto(80, 200, 14, r.credor.cnpj, reportFont(9));
    b.texto(300, 50, 14, RecibosPagamento::tr("FONE:"), reportFont(8, true));
    b.texto(350, 200, 14, r.credor.fone, reportFont(9));
    b.y += 24;
    b.texto(10, largura - 20, 14, r.localData, reportFont(9));
    b.y += 34;
    b.linha(largura - 310, 300);
    b.y += 10;
    b.moldura(0, 0, largura, b.y);
    return b.fecha(20);
}

talix::report::BandFlow novoDocumento()
{
    return talix::report::BandFlow(QPageSize(QPageSize::A4), QPageLayout::Portrait, 10, RecibosPagamento::tr("Recibo"));
}

} // namespace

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
    return kLayouts[static_cast<int>(layout)];
}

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

talix::report::ReportDocument imprimeSimples(const std::vector<ReciboSimples> &recibos)
{
    talix::report::BandFlow flow = novoDocumento();
    for (const ReciboSimples &r : recibos)
        flow.addGroup({simples(r, flow.bandWidth())});
    return flow.finish();
}

} // namespace recibo
