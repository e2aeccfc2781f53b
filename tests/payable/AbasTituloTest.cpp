// The read-only tabs of the payable title detail besides the payment history:
// entry notes (and an advance's balance), electronic payments taken back,
// conversions, advances that paid the title and settlements undone.
#include "tests/payable/TitleTabs.h"
#include "tests/support/GridTexts.h"

#include "payable/AbaCancelamentoBaixa.h"
#include "payable/AbaCancelamentoPagFor.h"
#include "payable/AbaConversao.h"
#include "payable/AbaHistoricoPagamento.h"
#include "payable/AbaNotaEntrada.h"
#include "payable/AbaTitulosAdiantamento.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::test::child;
using talix::test::gridTexts;

namespace {

using AbasTitulo = TitleTabs;

// The rows a tab with one grid shows for a title, and whether it says it has any.
TEST_F(AbasTitulo, EachGridTabShowsTheRowsOfItsTitle)
{
    AbaCancelamentoPagFor pagFor;
    AbaTitulosAdiantamento adiantamentos;
    AbaCancelamentoBaixa cancelamentos;
    struct Caso {
        const char *aba;
        AbaTitulo &widget;
        const char *grade;
        int key;
        const char *campo;
        QStringList valores;  // newest first where the tab orders by date
    };
    const Caso casos[] = {
        {"PagFor", pagFor, "grdCancelamentoPagFor", 6, "RETORNO", {u"Rejeitado"_s, u"Enviado"_s}},
        {"PagFor", pagFor, "grdCancelamentoPagFor", 6, "USUARIO", {u"ANA"_s, u"TALIX"_s}},
        {"PagFor", pagFor, "grdCancelamentoPagFor", 6, "DESCRICAO_MODALIDADE",
         {u"Pagamento de Títulos"_s, u"Pagamento de Títulos"_s}},
        {"PagFor", pagFor, "grdCancelamentoPagFor", 3, "RETORNO", {}},
        {"advances", adiantamentos, "grdTitulosAdiantamento", 10, "NUMERO_TITULO", {u"AD-900"_s}},
        {"advances", adiantamentos, "grdTitulosAdiantamento", 10, "TOTAL_PAGO", {u"200,00"_s}},
        {"advances", adiantamentos, "grdTitulosAdiantamento", 9, "NUMERO_TITULO", {}},
        {"undone", cancelamentos, "grdCancelamentoBaixa", 2, "MOTIVO", {u"Cheque devolvido"_s, u"Erro de digitação"_s}},
        {"undone", cancelamentos, "grdCancelamentoBaixa", 2, "VALOR_PAGO", {u"200,00"_s, u"50,00"_s}},
        {"undone", cancelamentos, "grdCancelamentoBaixa", 3, "MOTIVO", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.aba) + " " + std::to_string(c.key) + " " + c.campo);
        c.widget.abre(titulo(c.key));
        EXPECT_EQ(gridTexts(child<talix::ui::DBGrid>(c.widget, QLatin1StringView(c.grade)), QLatin1StringView(c.campo)),
                  c.valores);
        EXPECT_EQ(c.widget.temLinhas(), !c.valores.isEmpty());
    }
}

// The conversion a title took part in, from either side; the title itself
// stands out in bold red among the origin titles.
TEST_F(AbasTitulo, TheConversionShowsBothSidesAndMarksTheTitle)
{
    AbaConversao aba;
    const auto &origem = child<talix::ui::DBGrid>(aba, u"grdConversaoOrigem"_s);
    const auto &destino = child<talix::ui::DBGrid>(aba, u"grdConversaoDestino"_s);
    const auto marcada = [&origem](int linha) {
        const QModelIndex cell = origem.view().model()->index(linha, 2);
        return cell.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red)
            && cell.data(Qt::FontRole).value<QFont>().bold();
    };
    for (int key : {11, 12}) {
        SCOPED_TRACE(key);
        aba.abre(titulo(key));
        EXPECT_EQ(gridTexts(origem, u"NUMERO_TITULO"_s), (QStringList{u"D-1100"_s, u"D-1300"_s}));
        EXPECT_EQ(gridTexts(destino, u"NUMERO_TITULO"_s), QStringList{u"CV-1200"_s});
        EXPECT_TRUE(aba.temLinhas());
        EXPECT_EQ(marcada(0), key == 11);
        EXPECT_FALSE(marcada(1));
    }
    aba.abre(titulo(3));
    EXPECT_EQ(aba.Q_ConversaoOrigem->RecordCount(), 0);
    EXPECT_FALSE(aba.temLinhas());
}

// The entry notes a title pays, from each of the three sources, with what
// their titles paid and what advances compensated; " &Anexos" only with notes.
TEST_F(AbasTitulo, TheEntryNotesComeFromTheTitleItsDueDatesAndCattlePurchases)
{
    AbaNotaEntrada aba;
    const auto &grade = child<talix::ui::DBGrid>(aba, u"grdNotaEntrada"_s);
    auto &anexos = child<QToolButton>(aba, u"B_AnexosNotaEntrada"_s);
    struct Caso {
        int key;
        QStringList notas, pago, adiantamento;
    };
    const Caso casos[] = {
        {3, {u"1001"_s}, {u"300,00"_s}, {u"0,00"_s}},                        // its own note
        {1, {u"1002"_s}, {u"230,00"_s}, {u"200,00"_s}},                      // a due date of the note
        {6, {u"2001"_s, u"2002"_s}, {u"0,00"_s, u"0,00"_s}, {u"0,00"_s, u"0,00"_s}},  // a cattle purchase
        {4, {}, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.key);
        aba.abre(titulo(c.key));
        EXPECT_EQ(gridTexts(grade, u"NOTA_ENTRADA"_s), c.notas);
        EXPECT_EQ(gridTexts(grade, u"VALOR_PAGO"_s), c.pago);
        EXPECT_EQ(gridTexts(grade, u"VALOR_ADIANTAMENTO"_s), c.adiantamento);
        EXPECT_EQ(aba.temLinhas(), !c.notas.isEmpty());
        EXPECT_EQ(anexos.isEnabled(), !c.notas.isEmpty());
    }
    aba.abre(titulo(3));
    EXPECT_EQ(gridTexts(grade, u"ORDEM_COMPRA"_s), QStringList{u"7001, 7003"_s});
}

// An advance shows its balance and what it paid under a short list of notes;
// any other title shows the notes alone.
TEST_F(AbasTitulo, AnAdvanceShowsItsBalanceAndTheTitlesItPaid)
{
    AbaNotaEntrada aba;
    aba.abre(titulo(9));
    EXPECT_TRUE(child<QWidget>(aba, u"p_Total"_s).isVisibleTo(&aba));
    EXPECT_TRUE(child<QWidget>(aba, u"gbTipoBaixa"_s).isVisibleTo(&aba));
    EXPECT_EQ(child<QWidget>(aba, u"gbNotaEntrada"_s).maximumHeight(), 132);
    const std::pair<const char *, const char *> total[] = {
        {"dbtValorAdiantamento", "500,00"}, {"dbtCompensado", "200,00"}, {"dbtRessarcido", "50,00"}, {"dbtSaldo", "250,00"}};
    for (const auto &[rotulo, valor] : total)
        EXPECT_EQ(text(aba, rotulo), QString::fromLatin1(valor)) << rotulo;
    const auto &baixas = child<talix::ui::DBGrid>(aba, u"grdTipoBaixa"_s);
    EXPECT_EQ(gridTexts(baixas, u"TIPO"_s), (QStringList{u"Compensação"_s, u"Ressarcimento"_s}));
    EXPECT_EQ(gridTexts(baixas, u"NUMERO_TITULO"_s), (QStringList{u"D-1000"_s, QString()}));

    aba.abre(titulo(10));
    EXPECT_FALSE(child<QWidget>(aba, u"p_Total"_s).isVisibleTo(&aba));
    EXPECT_FALSE(child<QWidget>(aba, u"gbTipoBaixa"_s).isVisibleTo(&aba));
    EXPECT_GT(child<QWidget>(aba, u"gbNotaEntrada"_s).maximumHeight(), 132);
}

// The detail reads its read-only tabs when it shows; the pages that show only
// with rows follow the title.
TEST_F(AbasTitulo, TheDetailShowsThePagesThatHaveRows)
{
    TF_Titulo_Pagar list;
    list.show();
    struct Caso {
        int key;
        bool pagFor, conversao, historico, notas;
    };
    for (const Caso &c : {Caso{6, true, false, false, true}, Caso{12, false, true, false, false},
                          Caso{1, false, false, true, true}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(list.Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, c.key));
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &w) {
            const auto &paginas = child<QTabWidget>(w, u"PageControl1"_s);
            const auto visivel = [&](const char *pagina) {
                return paginas.isTabVisible(paginas.indexOf(&child<QWidget>(w, QLatin1StringView(pagina))));
            };
            EXPECT_EQ(visivel("TabSheet7"), c.pagFor);
            EXPECT_EQ(visivel("tbs_Conversao"), c.conversao);
            EXPECT_FALSE(visivel("tabTitulosAdiantamento"));
            EXPECT_TRUE(visivel("tbHistoricoCancelamentoBaixa"));
            EXPECT_EQ(list.Detalhe().abaHistoricoPagamento->temHistorico(), c.historico);
            EXPECT_EQ(list.Detalhe().abaNotaEntrada->temLinhas(), c.notas);
            list.Detalhe().B_Sair->click();
        });
        list.B_Altera->click();
    }
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

} // namespace
