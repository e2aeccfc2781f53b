#include "banking/PaginaBanco.h"

#include "ui_PainelBoleto.h"
#include "ui_PainelCodigoGps.h"
#include "ui_PainelContaFornecedor.h"
#include "ui_PainelContasTributos.h"
#include "ui_PainelFavorecido.h"
#include "ui_PainelPix.h"
#include "ui_PainelTributo.h"
#include "ui_PainelFilial.h"
#include "ui_PainelListasBanco.h"
#include "ui_PainelFgts.h"
#include "ui_PainelIpva.h"

#include "banking/FormasLancamento.h"
#include "banking/TelasFormaLancamento.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/Translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

struct Folha {
    char letra;
    const char *nome;  // the sheet's name, before the page's suffix
    const char *legenda;
};
constexpr Folha kFolhas[] = {
    {'C', "TabCreditoCC", QT_TRANSLATE_NOOP("PaginaBanco", "Crédito em Conta Corrente")},
    {'X', "TabDoc", QT_TRANSLATE_NOOP("PaginaBanco", "DOC / TED")},
    {'O', "TabChequeOp", QT_TRANSLATE_NOOP("PaginaBanco", "Cheque / Ordem de Pagamento")},
    {'L', "TabDupBancaria", QT_TRANSLATE_NOOP("PaginaBanco", "Liquidação de Títulos")},
    {'D', "TabDDA", QT_TRANSLATE_NOOP("PaginaBanco", "Rastreamento de Titulos (DDA)")},
    {'U', "TabContasTributosComCodigoBarras", QT_TRANSLATE_NOOP("PaginaBanco", "Contas e Tributos com Código de Barras")},
    {'T', "TabTributo", QT_TRANSLATE_NOOP("PaginaBanco", "Tributos e Impostos")},
    {'I', "TabIpva", QT_TRANSLATE_NOOP("PaginaBanco", "IPVA / Licenciamento / DPVAT")},
    {'P', "TabPix", QT_TRANSLATE_NOOP("PaginaBanco", "PIX")},
};

const Folha &folhaDe(char letra)
{
    for (const Folha &f : kFolhas)
        if (f.letra == letra)
            return f;
    return kFolhas[0];
}

// Supplier-bank edits known by the names of the older pages.
QString nomeEditBanco(const paginas_banco::Pagina &p, char folha)
{
    if (p.banco == 237 && p.cnab240 == 0 && folha == 'C')
        return u"DBEdit19"_s;
    if (p.banco == 399)
        return folha == 'C' ? u"DBEdit6"_s : u"DBEdit13"_s;
    return u"edtBancoFornecedor"_s + QLatin1StringView(p.sufixo) + QLatin1Char(folha);
}

} // namespace

PaginaBanco::PaginaBanco(const paginas_banco::Pagina &p, talix::db::DataSource *modalidade,
                         talix::db::DataSource *grade, const ListasDoBanco &listasDoBanco, QWidget *parent)
    : QWidget(parent), pagina(p)
{
    setObjectName(u"pagina"_s + QLatin1StringView(p.sufixo));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    if (p.listasDoBanco) {
        listaDoBanco = new talix::ui::DBLookupComboBox(this);
        listaDoBanco->setObjectName(QLatin1StringView(p.lista));
        listaDoBanco->SetListSource(listasDoBanco.formas);
        listaDoBanco->SetKeyField(u"MODALIDADE_PAGAMENTO"_s);
        listaDoBanco->SetListField(u"DESCRICAO_MODALIDADE"_s);
        listaDoBanco->setProperty("dataField", u"MODALIDADE_PAGAMENTO"_s);
        listaDoBanco->ImmediatePost = true;
        layout->addWidget(listaDoBanco);
    } else {
        listaFixa = new talix::ui::DBComboBox(this);
        listaFixa->setObjectName(QLatin1StringView(p.lista));
        QStringList itens;
        for (const auto &item : formas_lancamento::itensDoBanco(p.banco, p.cnab240 == 1))
            itens << QString::fromUtf8(item.texto);
        listaFixa->SetItems(itens);
        listaFixa->setProperty("dataField", u"DESCRICAO_MODALIDADE"_s);
        listaFixa->ImmediatePost = true;
        layout->addWidget(listaFixa);
    }
    folhas = new QTabWidget(this);
    folhas->setObjectName(u"pgFormaLanc"_s + QLatin1StringView(p.sufixo));
    layout->addWidget(folhas, 1);
    for (const char *f = p.folhas; *f; ++f)
        folhas->addTab(criaFolha(*f, listasDoBanco), QString());

    talix::ui::bindDataControls(*this, modalidade);
    if (boleto) {
        auto &g = *boleto->ui->grdCampos;
        g.SetDataSource(grade);
        g.addColumns({{"colDescricaoCampo", "DESCRICAO_CAMPO", 220}, {"colValorCampo", "VALOR_CAMPO", 260}});
        g.Column(0).SetReadOnly(true);
    }
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

QWidget *PaginaBanco::criaFolha(char letra, const ListasDoBanco &listasDoBanco)
{
    const Folha &f = folhaDe(letra);
    auto *folha = new QWidget(folhas);
    folha->setObjectName(QLatin1StringView(f.nome) + QLatin1StringView(pagina.sufixo));
    folha->setProperty("folha", QChar::fromLatin1(letra));
    auto *layout = new QVBoxLayout(folha);
    const QString sufixo = QLatin1StringView(pagina.sufixo) + QLatin1Char(letra);
    const auto conta = [&] {
        auto *c = new PainelContaFornecedor(folha);
        c->setObjectName(u"pnlContaFornecedor"_s + sufixo);
        c->ui->edtBanco->setObjectName(nomeEditBanco(pagina, letra));
        c->ui->btnPesquisaBanco->setObjectName(u"psqBanco"_s + sufixo);
        c->ui->btnCadBanco->setObjectName(u"cadBanco"_s + sufixo);
        contas.push_back({letra, c});
        layout->addWidget(c);
    };
    const auto favorecido = [&] {
        auto *fav = new PainelFavorecido(folha);
        fav->setObjectName(u"pnlFavorecido"_s + sufixo);
        fav->ui->rgTipoPessoa->setObjectName(u"rgTipoPessoa"_s + sufixo);
        fav->ui->rgTipoPessoa->SetColumns(2);
        fav->ui->rgTipoPessoa->SetValues({u"F"_s, u"J"_s});
        favorecidos.push_back(fav);
        layout->addWidget(fav);
    };
    const auto gpsAqui = [&] {
        gps = new PainelCodigoGps(folha);
        gps->setObjectName(u"pnlCodigoGps"_s + QLatin1StringView(pagina.sufixo));
        gps->ui->edtCodigo->setObjectName(u"edtCodigoPagInss"_s + QLatin1StringView(pagina.sufixo));
        gps->ui->btnPesquisa->setObjectName(u"psqCodPagInss"_s + QLatin1StringView(pagina.sufixo));
        layout->addWidget(gps);
    };
    const auto pixAqui = [&] {
        pix = new PainelPix(folha);
        pix->setObjectName(u"pnlPix"_s + QLatin1StringView(pagina.sufixo));
        pix->ui->memoChave->setObjectName(QLatin1StringView(pagina.memoChave));
        pix->ui->rgTipoChave->setObjectName(QLatin1StringView(pagina.rgTipoChave));
        pix->ui->memoQrCode->setObjectName(u"memoQrCode"_s + QLatin1StringView(pagina.sufixo));
        pix->ui->rgTipoChave->SetColumns(pagina.pixNaConta ? 5 : 4);
        QStringList valores = {u"01"_s, u"02"_s, u"03"_s, u"04"_s};
        if (pagina.pixNaConta)
            valores << u"05"_s;
        pix->ui->rgTipoChave->SetValues(valores);
        layout->addWidget(pix);
    };
    switch (letra) {
    case 'C':
    case 'X':
        conta();
        if (letra == 'C' && pagina.listasDoBanco) {
            listas = new PainelListasBanco(folha);
            nomeiaComSufixo(*listas, "pnlListas");
            const std::tuple<talix::ui::DBLookupComboBox *, talix::db::DataSource *, const char *, const char *> ligacoes[] = {
                {listas->ui->cmbFinalidadeDoc, listasDoBanco.finalidadesDoc, "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC"},
                {listas->ui->cmbCompTipoServico, listasDoBanco.complementos, "COMP_TIPO_SERVICO",
                 "DESCRICAO_COMP_TIPO_SERVICO"},
                {listas->ui->cmbFinalidadeTed, listasDoBanco.finalidadesTed, "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED"}};
            for (const auto &[lista, fonte, chave, texto] : ligacoes) {
                lista->SetListSource(fonte);
                lista->SetKeyField(QLatin1StringView(chave));
                lista->SetListField(QLatin1StringView(texto));
                lista->setProperty("dataField", QString::fromLatin1(chave));
            }
            layout->addWidget(listas);
        }
        if (letra == 'C' && pagina.gpsNaConta)
            gpsAqui();
        if (letra == 'C' && pagina.filial) {
            filial = new PainelFilial(folha);
            nomeiaComSufixo(*filial, "pnlFilialCC");
            layout->addWidget(filial);
        }
        favorecido();
        if (letra == 'C' && pagina.pixNaConta)
            pixAqui();
        break;
    case 'L':
    case 'D':
        conta();
        if (letra == 'L') {
            boleto = new PainelBoleto(folha);
            boleto->setObjectName(u"pnlBoleto"_s + QLatin1StringView(pagina.sufixo));
            boleto->ui->edtCodBar->setObjectName(QLatin1StringView(pagina.edtCodBar));
            boleto->ui->rgTipoLayout->setObjectName(QLatin1StringView(pagina.rgTipoLayout));
            boleto->ui->rgTipoLayout->SetColumns(2);
            boleto->ui->edtTipoCodBar->setObjectName(u"edtTipoCodBar"_s + QLatin1StringView(pagina.sufixo));
            boleto->ui->lblTipoCodBar->setObjectName(u"lblTipoCodBar"_s + QLatin1StringView(pagina.sufixo));
            boleto->ui->btnTipoCodBar->setObjectName(u"btnTipoCodBar"_s + QLatin1StringView(pagina.sufixo));
            boleto->ui->btnLimpa->setObjectName(u"btnLimpaCodBar"_s + QLatin1StringView(pagina.sufixo));
            boleto->ui->grdCampos->setObjectName(u"grdCamposBoleto"_s + QLatin1StringView(pagina.sufixo));
            layout->addWidget(boleto, 1);
        }
        break;
    case 'U':
        contasTributos = new PainelContasTributos(folha);
        contasTributos->setObjectName(u"pnlContasTributos"_s + QLatin1StringView(pagina.sufixo));
        contasTributos->ui->edtCodBarra->setObjectName(QLatin1StringView(pagina.edtContasTributos));
        contasTributos->ui->rgTipoLayout->setObjectName(QLatin1StringView(pagina.rgTipoLayoutContasTributos));
        contasTributos->ui->rgTipoLayout->SetColumns(2);
        contasTributos->ui->btnLimpa->setObjectName(u"btnLimpaBlocos"_s + QLatin1StringView(pagina.sufixo));
        for (auto *bloco : {contasTributos->ui->edtBloco1, contasTributos->ui->edtBloco2, contasTributos->ui->edtBloco3,
                            contasTributos->ui->edtBloco4})
            bloco->setMaxLength(12);
        layout->addWidget(contasTributos);
        break;
    case 'T':
        gpsAqui();
        tributo = new PainelTributo(folha);
        nomeiaComSufixo(*tributo, "pnlTributo");
        // The GPS lookups by code and document type are one bank's only.
        tributo->ui->pnlTipoDocumento->hide();
        tributo->ui->psqCodPagGPS->hide();
        tributo->ui->rgTipoServicoTributo->SetColumns(2);
        tributo->ui->rgTipoServicoTributo->SetValues(valoresDe(telas_forma_lancamento::servicosTributo()));
        layout->addWidget(tributo);
        favorecido();
        break;
    case 'I':
        layout->addWidget(ipva = new PainelIpva(folha));
        nomeiaComSufixo(*ipva, "pnlIpva");
        favorecido();
        break;
    case 'O':
        favorecido();
        break;
    case 'P':
        pixAqui();
        favorecido();
        break;
    default:
        break;
    }
    if (const auto *comFgts = telas_forma_lancamento::folhaFgts(pagina.banco); comFgts && comFgts->folha == letra) {
        fgts = new PainelFgts(folha);
        nomeiaComSufixo(*fgts, "pnlPagFGTS");
        fgts->ui->ckPagFGTS->SetValueChecked(u"1"_s);
        fgts->ui->ckPagFGTS->SetValueUnchecked(u"0"_s);
        fgts->ui->ckPagFGTS->ImmediatePost = true;  // the sheet follows the box at once
        layout->addWidget(fgts);
    }
    for (const telas_forma_lancamento::Campo &c : telas_forma_lancamento::campos())
        if (paginas_banco::serveBanco(c, pagina.banco, pagina.cnab240 == 1) && c.folha == letra)
            criaCampo(c, *folha);
    for (const telas_forma_lancamento::Grupo &g : telas_forma_lancamento::grupos())
        if (paginas_banco::serveBanco(g, pagina.banco, pagina.cnab240 == 1) && g.folha == letra)
            layout->addWidget(criaGrupo(g, folha));
    layout->addStretch();
    return folha;
}

void PaginaBanco::nomeiaComSufixo(QWidget &painel, const char *nome) const
{
    const QLatin1StringView sufixo(pagina.sufixo);
    painel.setObjectName(QLatin1StringView(nome) + sufixo);
    for (QWidget *w : painel.findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            w->setObjectName(w->objectName() + sufixo);
}

QStringList PaginaBanco::valoresDe(std::span<const telas_forma_lancamento::Opcao> opcoes)
{
    QStringList valores;
    for (const auto &opcao : opcoes)
        valores << QString::fromLatin1(opcao.valor);
    return valores;
}

QStringList PaginaBanco::textosDe(std::span<const telas_forma_lancamento::Opcao> opcoes)
{
    QStringList textos;
    for (const auto &opcao : opcoes)
        textos << tr(opcao.texto);
    return textos;
}

void PaginaBanco::criaCampo(const telas_forma_lancamento::Campo &c, QWidget &folha)
{
    const QString nome = QLatin1StringView(c.painel) + QLatin1StringView(pagina.sufixo);
    auto *painel = folha.findChild<QWidget *>(nome, Qt::FindDirectChildrenOnly);
    if (!painel) {
        painel = new QWidget(&folha);
        painel->setObjectName(nome);
        auto *linha = new QHBoxLayout(painel);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addStretch();
        folha.layout()->addWidget(painel);
    }
    auto *legenda = new QLabel(painel);
    auto *edit = new talix::ui::DBEdit(painel);
    edit->setObjectName(u"edt"_s + QString::fromLatin1(c.coluna) + QLatin1StringView(pagina.sufixo));
    edit->setProperty("dataField", QString::fromLatin1(c.coluna));
    legenda->setBuddy(edit);
    auto *linha = static_cast<QHBoxLayout *>(painel->layout());
    linha->insertWidget(linha->count() - 1, legenda);
    linha->insertWidget(linha->count() - 1, edit);
    campos.push_back({&c, legenda});
}

QWidget *PaginaBanco::criaGrupo(const telas_forma_lancamento::Grupo &g, QWidget *folha)
{
    const QLatin1StringView sufixo(pagina.sufixo);
    QWidget *painel = folha;
    if (g.painel) {
        painel = new QWidget(folha);
        painel->setObjectName(QLatin1StringView(g.painel) + sufixo);
        (new QVBoxLayout(painel))->setContentsMargins(0, 0, 0, 0);
    }
    auto *grupo = new talix::ui::DBRadioGroup(painel);
    grupo->setObjectName(QLatin1StringView(g.nome) + sufixo);
    grupo->setProperty("dataField", QString::fromLatin1(g.coluna));
    grupo->SetColumns(2);
    grupo->SetValues(valoresDe(g.opcoes));
    grupos.push_back({&g, grupo});
    if (!g.painel)
        return grupo;
    painel->layout()->addWidget(grupo);
    return painel;
}

void PaginaBanco::retraduz()
{
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabText(
            i, tr(folhaDe(folhas->widget(i)->property("folha").toChar().toLatin1()).legenda));
    if (boleto) {
        boleto->ui->rgTipoLayout->SetItems({tr("Código de Barra"), tr("Linha Digitável")});
        boleto->ui->grdCampos->SetCaptions({tr("Campo"), tr("Valor")});
    }
    if (contasTributos)
        contasTributos->ui->rgTipoLayout->SetItems({tr("Código de Barra"), tr("Linha Digitável")});
    if (pix) {
        QStringList tipos = {tr("Telefone"), tr("E-mail"), tr("CPF/CNPJ"), tr("Chave Aleatória")};
        if (pagina.pixNaConta)
            tipos << tr("Dados Bancários");
        pix->ui->rgTipoChave->SetItems(tipos);
    }
    for (auto *fav : favorecidos)
        fav->ui->rgTipoPessoa->SetItems({tr("Física"), tr("Jurídica")});
    for (const auto &[definicao, legenda] : campos)
        legenda->setText(tr(definicao->legenda));
    for (const auto &[definicao, grupo] : grupos) {
        grupo->setTitle(tr(definicao->titulo));
        grupo->SetItems(textosDe(definicao->opcoes));
    }
    // The captions that follow the launch type, in the new language.
    if (!m_codigo.isEmpty())
        legendaControles();
    if (tributo)
        tributo->ui->rgTipoServicoTributo->SetItems(textosDe(telas_forma_lancamento::servicosTributo()));
}

QList<QWidget *> PaginaBanco::controles(const char *nomes) const
{
    QList<QWidget *> achados;
    for (const QString &nome : QString::fromLatin1(nomes).split(u' ', Qt::SkipEmptyParts)) {
        QList<QWidget *> comSufixo = findChildren<QWidget *>(nome + QLatin1StringView(pagina.sufixo));
        achados += comSufixo.isEmpty() ? findChildren<QWidget *>(nome) : comSufixo;
    }
    return achados;
}

namespace {

bool temCodigo(const char *codigos, const QString &codigo)
{
    return qstrcmp(codigos, "*") == 0 || paginas_banco::contemCodigo(codigos, codigo);
}

} // namespace

void PaginaBanco::mostraControles(const QString &codigo, const QString &descricao, bool editavel)
{
    using telas_forma_lancamento::Regra;
    const telas_forma_lancamento::Tela &tela = telas_forma_lancamento::telaDoBanco(pagina.banco, pagina.cnab240 == 1);
    const auto contem = [&codigo](const char *codigos) { return temCodigo(codigos, codigo); };
    for (const telas_forma_lancamento::Controle &c : tela.controles) {
        const bool dentro = contem(c.codigos);
        for (QWidget *w : controles(c.nomes)) {
            if (c.regra == Regra::Mostra || c.regra == Regra::Esconde) {
                w->setVisible(dentro == (c.regra == Regra::Mostra));
                continue;
            }
            if (c.regra == Regra::Comprimento) {
                if (auto *edit = qobject_cast<QLineEdit *>(w); edit && dentro)
                    edit->setMaxLength(c.item);
                continue;
            }
            const bool habilitado = editavel && dentro == (c.regra == Regra::Habilita);
            if (c.item < 0)
                w->setEnabled(habilitado);
            else if (auto *grupo = qobject_cast<talix::ui::DBRadioGroup *>(w); grupo && grupo->button(c.item))
                grupo->button(c.item)->setEnabled(habilitado);
        }
    }
    m_codigo = codigo;
    m_descricao = descricao;
    legendaControles();
}

void PaginaBanco::legendaControles()
{
    const telas_forma_lancamento::Tela &tela = telas_forma_lancamento::telaDoBanco(pagina.banco, pagina.cnab240 == 1);
    const QString &codigo = m_codigo;
    const auto contem = [&codigo](const char *codigos) { return temCodigo(codigos, codigo); };
    QStringList legendados;
    for (const telas_forma_lancamento::Legenda &l : tela.legendas) {
        if (legendados.contains(QLatin1StringView(l.nome)) || !contem(l.codigos))
            continue;
        legendados << QLatin1StringView(l.nome);
        if (l.nome[0] == '#') {
            if (const int i = indiceDaFolha(l.nome[1]); i >= 0)
                folhas->setTabText(i, tr(l.texto));
            continue;
        }
        for (QWidget *w : controles(l.nome))
            if (auto *rotulo = qobject_cast<QLabel *>(w))
                rotulo->setText(tr(l.texto));
    }
    if (const int i = indiceDaFolha('T'); tela.legendaFolhaTributo && i >= 0)
        folhas->setTabText(i, folhaDoCodigo(codigo) == 'T' ? tr(tela.legendaFolhaTributo) + m_descricao
                                                           : tr(folhaDe('T').legenda));
}

char PaginaBanco::folhaDoCodigo(const QString &codigo) const
{
    if (pagina.listasDoBanco)
        return paginas_banco::folhaDaFamilia(pagina, codigo);
    for (const auto &item : formas_lancamento::itensDoBanco(pagina.banco, pagina.cnab240 == 1))
        if (codigo == QLatin1StringView(item.codigo))
            return item.folha;
    return 0;
}

void PaginaBanco::mostraFgts(const QString &codigo, bool pagamentoFgts)
{
    if (!fgts)
        return;
    const bool conta = codigo == u"11"_s;
    fgts->ui->ckPagFGTS->setVisible(conta);
    fgts->ui->pnlFGTS->setVisible(conta && pagamentoFgts);
    const auto *comFgts = telas_forma_lancamento::folhaFgts(pagina.banco);
    if (const int folhaTributo = indiceDaFolha('T'); comFgts->mostraTributos && conta && folhaTributo >= 0)
        folhas->setTabVisible(folhaTributo, pagamentoFgts);
}

bool PaginaBanco::valorFixo(const QString &codigo) const
{
    return paginas_banco::contemCodigo(telas_forma_lancamento::telaDoBanco(pagina.banco, pagina.cnab240 == 1).valorFixo,
                                       codigo);
}

int PaginaBanco::indiceDaFolha(char folha) const
{
    for (int i = 0; i < folhas->count(); ++i)
        if (folhas->widget(i)->property("folha").toChar().toLatin1() == folha)
            return i;
    return -1;
}

void PaginaBanco::mostraFolha(char folha)
{
    const int escolhida = indiceDaFolha(folha);
    if (escolhida < 0)
        return;
    // A hidden tab cannot become the current one: show it first.
    folhas->setTabVisible(escolhida, true);
    folhas->setCurrentIndex(escolhida);
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabVisible(i, i == escolhida);
}

int PaginaBanco::tipoLayoutBoleto() const
{
    return boleto ? boleto->ui->rgTipoLayout->ItemIndex() : -1;
}
