// The payment history tab of the payable title detail: what it lists for each
// kind of payment, its colours, its summary by currency and its print.
#include "tests/payable/TitleTabs.h"

#include "framework/U_Preview.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/AbaHistoricoPagamento.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Translator.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::test::child;

namespace {

class PaymentHistory : public TitleTabs {
public:
    AbaHistoricoPagamento &aberta(int key)
    {
        aba.abre(titulo(key));
        return aba;
    }
    QString campo(const char *nome) { return aba.Q_Baixa->FieldByName(QLatin1StringView(nome))->AsString(); }
    double valor(const char *nome) { return aba.Q_Baixa->FieldByName(QLatin1StringView(nome))->AsFloat(); }
    QToolButton &imprime() { return child<QToolButton>(aba, u"b_imprimir"_s); }

    AbaHistoricoPagamento aba;
};

// Each kind of payment, in the order of its date: what the rows say, and that
// the approved ones add up to what the title says it paid.
TEST_F(PaymentHistory, ListsEveryKindOfPaymentOfTheTitle)
{
    struct Linha {
        const char *situacao, *documento, *conta;
        double liquido;
        int estorno;
    };
    struct Caso {
        int key;
        std::vector<Linha> linhas;
    };
    const Caso casos[] = {
        {3, {{"Aprovado", "(TED) 001122", "12345", 100, 0}, {"Aprovado", "(PIX) E2E9", "67890", 200, 0}}},
        {1, {{"Aprovado", "(DEV-NF: 4567)", "", 30, 0}, {"Aguardando Aprovação", "(REC) 556", "", 50, 0}}},
        {2, {{"Aprovado", "(CHQ) 850", "12345", 200, 0}, {"Aprovado", "(EST) 850", "12345", -200, 1}}},
        {10, {{"Aprovado", "", "", 200, 0}}},  // compensated by an advance: no movement
        {4, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.key);
        aberta(c.key);
        ASSERT_EQ(aba.Q_Baixa->RecordCount(), static_cast<int>(c.linhas.size()));
        EXPECT_EQ(aba.temHistorico(), !c.linhas.empty());
        EXPECT_EQ(imprime().isEnabled(), !c.linhas.empty());
        aba.Q_Baixa->First();
        for (const Linha &l : c.linhas) {
            EXPECT_EQ(campo("SITUACAO"), QString::fromUtf8(l.situacao));
            EXPECT_EQ(campo("DOCUMENTO"), QString::fromUtf8(l.documento));
            EXPECT_EQ(campo("CONTA"), QString::fromUtf8(l.conta));
            EXPECT_DOUBLE_EQ(valor("LIQUIDO"), l.liquido);
            EXPECT_EQ(valor("ESTORNO"), l.estorno);
            // What the approved rows add up to is what the title says it paid.
            EXPECT_DOUBLE_EQ(valor("VALOR_LIQUIDADO"),
                             db->scalar(u"select valor_pago from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s
                                       + QString::number(c.key)).toDouble());
            aba.Q_Baixa->Next();
        }
    }
    aberta(3);
    EXPECT_EQ(campo("CONCILIADO"), u"*"_s);  // its movement is conciliated
    EXPECT_EQ(campo("BANCO"), u"1"_s);
    EXPECT_DOUBLE_EQ(valor("ACRESCIMOS"), 0);
    aba.Q_Baixa->Next();
    EXPECT_EQ(campo("CONCILIADO"), QString());
    EXPECT_EQ(campo("BANCO"), u"341"_s);
    EXPECT_DOUBLE_EQ(valor("ACRESCIMOS"), 15);
    EXPECT_DOUBLE_EQ(valor("DESCONTOS"), 5);
    EXPECT_EQ(campo("OBSERVACAO"), u"Com juros"_s);
}

// A reversal is drawn in red, every other row in black.
TEST_F(PaymentHistory, AReversalIsDrawnInRed)
{
    aberta(2);
    const QAbstractItemModel &model = *child<talix::ui::DBGrid>(aba, u"DBGrid1"_s).view().model();
    for (int coluna : {1, 7}) {
        EXPECT_EQ(model.index(0, coluna).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        EXPECT_EQ(model.index(1, coluna).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    }
}

// The summary: liquidated by currency, each line named by its symbol, the
// foreign lines only for currencies the title was paid in; the rate and the
// value in the title's currency only for a foreign title.
TEST_F(PaymentHistory, TheSummaryNamesEachCurrencyItWasPaidIn)
{
    aberta(3);
    EXPECT_EQ(text(aba, "lbLiquidado"), u"Liquidado (R$) "_s);
    EXPECT_EQ(text(aba, "lblLiquidado"), u"300,00"_s);
    EXPECT_EQ(text(aba, "lblValorOriginal"), u"300,00"_s);
    EXPECT_EQ(text(aba, "lblEmAberto"), u"0,00"_s);  // the history's open value
    for (const char *oculto : {"lbLiquidado1", "lblLiquidado1", "lbLiquidado2", "pnlCotacao", "pnlMoedaEstrangeira"})
        EXPECT_FALSE(child<QWidget>(aba, QLatin1StringView(oculto)).isVisibleTo(&aba)) << oculto;

    aberta(8);
    EXPECT_EQ(text(aba, "lbLiquidado"), u"Liquidado (R$) "_s);
    EXPECT_EQ(text(aba, "lblLiquidado"), u"0,00"_s);
    EXPECT_EQ(text(aba, "lbLiquidado1"), u"Liquidado (US$) "_s);
    EXPECT_EQ(text(aba, "lblLiquidado1"), u"40,00"_s);
    EXPECT_EQ(text(aba, "lbLiquidado2"), u"Liquidado (€) "_s);
    EXPECT_EQ(text(aba, "lblLiquidado2"), u"10,00"_s);
    EXPECT_EQ(text(aba, "lblValorOriginal"), u"500,00"_s);
    EXPECT_EQ(text(aba, "lbMoedaEstrangeira"), u"US$"_s);
    EXPECT_EQ(text(aba, "lblValorMoedaEstrangeira"), u"100,00"_s);
    EXPECT_EQ(text(aba, "lblCotacao"), u"5,0000"_s);
    for (const char *visivel : {"lbLiquidado1", "lbLiquidado2", "pnlCotacao", "pnlMoedaEstrangeira"})
        EXPECT_TRUE(child<QWidget>(aba, QLatin1StringView(visivel)).isVisibleTo(&aba)) << visivel;
    // Open for a foreign title: what is left in its currency at today's rate.
    const double liquidado = db->scalar(u"select round(talix_fin.pkg_titulo_pagar.valor_liquidado(8, to_date('15/12/2026',"
                                       u" 'dd/mm/yyyy'), 2), 2) from dual"_s).toDouble();
    EXPECT_DOUBLE_EQ(valor("VALOR_ABERTO"), (100 - liquidado) * 5);

    // Without history the open value is the title's updated value; nothing open, no rate.
    TituloConsultado semHistorico = titulo(4);
    semHistorico.valorAtualizado = 412.5;
    aba.abre(semHistorico);
    EXPECT_EQ(text(aba, "lblEmAberto"), u"412,50"_s);
    TituloConsultado quitado = titulo(8);
    quitado.valorAberto = 0;
    aba.ExibePainelMoeda(quitado);
    EXPECT_EQ(text(aba, "lblCotacao"), u"0,0000"_s);
}

// Reopening starts again from the statement as loaded: a condition put at
// the filter marker does not outlive it.
TEST_F(PaymentHistory, ReopeningForgetsAConditionAddedAtTheFilterMarker)
{
    aberta(3);
    SubstituiSQL(*aba.Q_Baixa, u"/*FILTRO*/"_s, u"AND PAGAMENTO_TITULO.VALOR_LIQUIDO > 150"_s);
    aba.Q_Baixa->Open();
    EXPECT_EQ(aba.Q_Baixa->RecordCount(), 1);
    aberta(3);
    EXPECT_EQ(aba.Q_Baixa->RecordCount(), 2);
}

// The print shows the history with the summary as the tab has it: the
// foreign lines only where the tab shows them.
TEST_F(PaymentHistory, ThePrintShowsTheHistoryAndTheSummaryInThePreview)
{
    struct Caso {
        int key;
        std::vector<const char *> mostrados, ocultos;
    };
    const Caso casos[] = {
        {3,
         {"Histórico de Pagamento", "Título: REC-300 - BETA SERVICOS", "(TED) 001122", "(PIX) E2E9", "190,00",
          "Liquidado (R$)", "300,00", "Em Aberto"},
         {"Liquidado (US$)"}},
        {8, {"USD-800", "(SWIFT) FX-1", "Liquidado (US$)", "40,00", "Liquidado (€)"}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.key);
        aberta(c.key);
        QString pagina;
        driver.on(u"F_Preview"_s, [&](QDialog &w) {
            auto &preview = static_cast<TF_Preview &>(w);
            pagina = preview.ppViewer1->document()->pageTexts(0).join(u'|');
            preview.B_Sair->click();
        });
        imprime().click();
        for (const char *mostrado : c.mostrados)
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(mostrado))) << mostrado << "\n" << pagina.toStdString();
        for (const char *oculto : c.ocultos)
            EXPECT_FALSE(pagina.contains(QString::fromUtf8(oculto))) << oculto;
    }
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_FALSE(aba.Q_Baixa->ControlsDisabled());
}

// Without history the button stays off and the menu item says there is nothing to print.
TEST_F(PaymentHistory, WithoutHistoryThereIsNothingToPrint)
{
    aberta(4);
    EXPECT_FALSE(imprime().isEnabled());
    EXPECT_EQ(aba.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    aba.Imprime1->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{u"Não há Dados para Imprimir! "_s});
    EXPECT_TRUE(driver.shown().isEmpty());
}

// The captions speak the active language; the summary's keep their currency.
TEST_F(PaymentHistory, CaptionsSpeakTheActiveLanguage)
{
    talix::ui::Translator translator({u"platform_ui"_s, u"payable"_s});
    aberta(8);
    translator.SetActiveLanguage(talix::ui::Translator::Spanish);
    EXPECT_EQ(text(aba, "lbLiquidado1"), u"Liquidado (US$) "_s);
    EXPECT_EQ(text(aba, "lbEmAberto"), u"Pendiente"_s);
    translator.SetActiveLanguage(talix::ui::Translator::English);
    EXPECT_EQ(text(aba, "lbLiquidado1"), u"Settled (US$) "_s);
    EXPECT_EQ(child<talix::ui::DBGrid>(aba, u"DBGrid1"_s).Column(7).Caption(), u"Net"_s);
    EXPECT_EQ(aba.Imprime1->text(), u"Print"_s);
    translator.SetActiveLanguage(talix::ui::Translator::Portuguese);
    EXPECT_EQ(text(aba, "lbLiquidado"), u"Liquidado (R$) "_s);
}

} // namespace
