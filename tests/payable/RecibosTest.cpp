// Payment receipts from the payable list: the layout the installation chose,
// the paid-sum check, the date of the receipts of one payment day, and what
// each layout prints (read from the preview's pages and from the saved PDF).
#include "tests/payable/PayableWindows.h"

#include "framework/U_Preview.h"
#include "module/session/Globals.h"
#include "payable/U_Titulo_Pagar_DataPagamento.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "tests/support/PdfText.h"
#include "tests/support/UiActions.h"

#include <QBuffer>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::test::child;

namespace {

// Company 1 and both suppliers with their addresses; payments of the titles:
//   2 NF-100/2 (ALFA, 200)  TODAY-3 transfer TED-77 100 "primeira parcela";
//                           TODAY-1 cheque CH-501 100 + 5 interest; settled TODAY-1
//   8 NF-800   (ALFA, 80)   TODAY-1 transfer TED-80 80; settled TODAY-1
//   9 NF-900   (ALFA, 60)   six cash payments of 10 on TODAY-2; settled TODAY-2
//   6 BOL-600  (BETA, 600)  TODAY-4 transfer TED-90 250, reversed TODAY-3 (EST-90);
//                           an abatement of 50 on TODAY-2; open
//   1 NF-100/1 (ALFA, 100)  nothing paid
constexpr const char *kReceiptRows = R"SQL(
UPDATE "TALIX_FIS.EMPRESA" SET TIPO_PESSOA = 'J', CGC = '12345678000195', INSCRICAO_ESTADUAL = '110042490114',
       ENDERECO = 'RUA DAS FLORES', NUMERO = '100', CIDADE = 'SAO PAULO', UF = 'SP', CEP = '01000-000',
       FONE = '(11) 3333-4444'
 WHERE CODIGO_EMPRESA = 1;
UPDATE "TALIX_MAT.FORNECEDOR" SET TIPO_PESSOA = 'J', CGC = '11222333000181', ENDERECO = 'AV BRASIL', NUMERO = '50',
       CIDADE = 'CAMPINAS', UF = 'SP', FONE = '(19) 2222-1111', CODIGO_BANCO = 341, CODIGO_AGENCIA = '1234',
       DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = '99887', DIGITO_CONTA_CORRENTE = '0'
 WHERE CODIGO_FORNECEDOR = 10;
UPDATE "TALIX_MAT.FORNECEDOR" SET TIPO_PESSOA = 'F', CGC = '12345678909', ENDERECO = 'RUA DO PORTO',
       CIDADE = 'SANTOS', UF = 'SP'
 WHERE CODIGO_FORNECEDOR = 11;
INSERT INTO "TALIX_FIN.TIPO_BAIXA" (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR, RECEBER)
  VALUES (1, 'TRANSFERENCIA', 'B', 1, 0), (2, 'CHEQUE', 'C', 1, 0), (29, 'DINHEIRO', 'D', 1, 0),
         (5, 'COMPENSACAO', 'O', 1, 0);
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME) VALUES (341, 'ITAU');
INSERT INTO "TALIX_FIN.AGENCIA" (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (1, 341, '0001');
INSERT INTO "TALIX_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA)
  VALUES (1, 1, 1, '12345');
INSERT INTO "TALIX_FIN.MOVIMENTO_BANCARIO" (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO,
    TIPO, VALOR, DOCUMENTO)
  VALUES (1, 1, TODAY - 3, 'D', 100, 'TED-77'), (2, 1, TODAY - 1, 'D', 105, 'CH-501'), (3, 1, TODAY - 4, 'D', 250, 'TED-90'),
         (4, 1, TODAY - 3, 'C', 250, 'EST-90'), (5, 1, TODAY - 1, 'D', 80, 'TED-80');
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,
    CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO,
    CODIGO_INDICE, ORIGEM, USUARIO_CRIACAO, OBSERVACAO)
  VALUES (8, 1, 1, 1, 10, 'NF-800', TODAY - 9, TODAY - 1, TODAY - 1, TODAY - 1, 80, 80, 1, 'D', 'TALIX', 'frete de novembro'),
         (9, 1, 1, 1, 10, 'NF-900', TODAY - 9, TODAY - 2, TODAY - 2, TODAY - 2, 60, 60, 1, 'D', 'TALIX', NULL);
UPDATE "TALIX_FIN.TITULO_PAGAR" SET DATA_BAIXA = TODAY - 1, VALOR_PAGO = 205 WHERE SEQUENCIAL_TITULO_PAGAR = 2;
INSERT INTO "TALIX_FIN.PAGAMENTO_TITULO" (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO,
    CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO, ACRESCIMO1, VALOR_LIQUIDO, CODIGO_INDICE, OBSERVACAO)
  VALUES (1, 2, 1, 1, TODAY - 3, 100, 0, 100, 1, 'primeira parcela'),
         (2, 2, 2, 2, TODAY - 1, 100, 5, 105, 1, NULL),
         (3, 8, 5, 1, TODAY - 1, 80, 0, 80, 1, NULL),
         (11, 9, NULL, 29, TODAY - 2, 10, 0, 10, 1, NULL), (12, 9, NULL, 29, TODAY - 2, 10, 0, 10, 1, NULL),
         (13, 9, NULL, 29, TODAY - 2, 10, 0, 10, 1, NULL), (14, 9, NULL, 29, TODAY - 2, 10, 0, 10, 1, NULL),
         (15, 9, NULL, 29, TODAY - 2, 10, 0, 10, 1, NULL), (16, 9, NULL, 29, TODAY - 2, 10, 0, 10, 1, NULL);
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_MOVIMENTO_ESTORNO,
    DATA_ESTORNO, USUARIO)
  VALUES (1, 3, 4, TODAY - 3, 'TALIX');
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO_TITULO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE)
  VALUES (1, 50, 6, 1, TODAY - 4, 250, 250, 1);
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,
    TIPO_COMPLEMENTO, COMPLEMENTO, ATUALIZA_TITULO)
  VALUES (1, 'ABATIMENTO', 'A', 'A', 'N', 1, 1);
INSERT INTO "TALIX_FIN.HISTORICO_OCORRENCIA" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA,
    USUARIO, COMPLEMENTO, DATA_CRIACAO)
  VALUES (1, 1, 6, TODAY - 2, 'TALIX', '50', TODAY - 2);
)SQL";

class Recibos : public PayableWindows {
protected:
    void SetUp() override
    {
        PayableWindows::SetUp();
        load(kReceiptRows);
        list = std::make_unique<TF_Titulo_Pagar>();
        list->show();
        // Every status, so that paid and overdue titles are listed too.
        for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox3"})
            child<QCheckBox>(*list, QLatin1StringView(box)).setChecked(true);
        child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    }

    void layout(const char *valor)
    {
        db->execute(u"UPDATE TALIX.CONFIG_TALIX SET IMPRIME_RECIBO_PAGAR = '"_s + QLatin1StringView(valor) + u"'"_s);
    }

    // Selects the titles in the grid; the list stands on the last one.
    void seleciona(std::initializer_list<int> chaves)
    {
        QTableView &view = child<talix::ui::DBGrid>(*list, u"DBGrid1"_s).view();
        QList<int> linhas;
        for (int chave : chaves) {
            ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, chave)) << chave;
            linhas << list->Q_TituloPagar->currentRow();
        }
        view.selectionModel()->clearSelection();
        for (int linha : linhas)
            view.selectionModel()->select(view.model()->index(linha, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Presses "Recibo" and reads every page the preview shows; saves the PDF when asked.
    QStringList recibo(const QString &pdf = {})
    {
        QStringList paginas;
        driver.on(u"F_Preview"_s, [&](QDialog &w) {
            auto &preview = static_cast<TF_Preview &>(w);
            for (int p = 0; p < preview.ppViewer1->pageCount(); ++p)
                paginas << preview.ppViewer1->document()->pageTexts(p).join(u'|');
            pdfPermitido = preview.B_PDF->isEnabled();
            imagens = preview.ppViewer1->document()->pages[0].images.size();
            if (!pdf.isEmpty()) {
                dialogs.answerInput(pdf);
                preview.B_PDF->click();
            }
            preview.B_Sair->click();
        });
        list->B_Recibo->click();
        return paginas;
    }

    // The date window of the receipts of one day: what it proposed, then OK on the date given (or the proposal).
    void respondeData(QDate &proposta, QDate outra = {})
    {
        driver.on(u"F_Titulo_Pagar_DataPagamento"_s, [&proposta, outra](QDialog &w) {
            auto &janela = static_cast<TF_Titulo_Pagar_DataPagamento &>(w);
            proposta = janela.data_pagamento->Date();
            if (outra.isValid())
                janela.data_pagamento->SetDate(outra);
            janela.B_OK->click();
        });
    }

    static void contem(const QString &texto, const QStringList &partes)
    {
        for (const QString &parte : partes)
            EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
    }

    std::unique_ptr<TF_Titulo_Pagar> list;
    bool pdfPermitido = false;
    size_t imagens = 0;
};

TEST_F(Recibos, TheButtonShowsWhereTheInstallationPrintsReceipts)
{
    EXPECT_TRUE(list->B_Recibo->isVisible());
    EXPECT_EQ(list->B_Recibo->text(), u"&Recibo"_s);
    db->execute(u"UPDATE TALIX.CONFIG_TALIX SET RECIBO_TITULO_PAGAR = 0"_s);
    TF_Titulo_Pagar outra;
    outra.show();
    EXPECT_FALSE(outra.B_Recibo->isVisible());
}

// "LAYOUT_B": two copies on one page with what was paid (interest included),
// the same amount in words, the titles, the company and the supplier; saved as PDF.
TEST_F(Recibos, LayoutBPrintsTwoCopiesOfWhatWasPaid)
{
    layout("LAYOUT_B");
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    logo.save(&buffer, "PNG");
    db->load(u"UPDATE \"TALIX_FIS.EMPRESA\" SET LOGOTIPO = X'"_s + QString::fromLatin1(png.toHex()) + u"'"_s);
    seleciona({2});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"recibo.pdf"_s);
    const QStringList paginas = recibo(pdf);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    ASSERT_EQ(dialogs.count(), 1) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(dialogs.last().kind, talix::test::DialogRecord::Kind::SaveFile);
    ASSERT_EQ(paginas.size(), 1);
    const QString &pagina = paginas[0];
    contem(pagina, {u"  Recibo"_s, u"1ª Via"_s, u"2ª Via"_s, u"Valor Recebido"_s, u"205,00"_s,
                    u"(duzentos e cinco reais)"_s, u"EMPRESA UM"_s, u"RUA DAS FLORES, 100"_s, u"SAO PAULO - 01000-000"_s,
                    u"110042490114"_s, u"12345678000195"_s, u"(11) 3333-4444"_s,
                    u"DECLARO, para os devidos fins de direito, ter recebido da firma"_s,
                    u"a importância líquida de R$"_s, u"referente ao pagamento do(s):"_s, u"NF-100/2"_s,
                    u"25/11/2026"_s, recibo::textoQuitacao().trimmed(), u"SAO PAULO, 15 de dezembro de 2026"_s,
                    u"Assinatura"_s, u"ALFA COMERCIO"_s, u"AV BRASIL, 50"_s, u"CAMPINAS - SP"_s,
                    u"11.222.333/0001-81"_s});
    EXPECT_EQ(pagina.count(u"(duzentos e cinco reais)"_s), 2);
    EXPECT_EQ(imagens, 2u) << "the company's logo in each copy";
    EXPECT_FALSE(pagina.contains(u"Vencimento(s):"_s));
    EXPECT_TRUE(pdfPermitido);
    const QString texto = talix::test::pdfText(pdf);
    contem(texto, {u"1ª Via"_s, u"2ª Via"_s, u"205,00"_s, u"duzentos e cinco reais"_s, u"NF-100/2"_s, u"ALFA COMERCIO"_s});
    // The key list 0 holds what was selected.
    EXPECT_EQ(db->count(u"select 1 from talix.clausula_in where chave = 0 and numero = 2"_s), 1);
}

// "LAYOUT_E" adds the due dates; "LAYOUT_F" the formatted CNPJ and registration,
// the titles' remarks, every payment with reversals and abatements, a page
// per supplier and the shorter closing for what is not settled.
TEST_F(Recibos, LayoutEPrintsTheDueDates)
{
    layout("LAYOUT_E");
    seleciona({8});
    const QStringList paginas = recibo();
    ASSERT_EQ(paginas.size(), 1);
    contem(paginas[0], {u"Vencimento(s):"_s, u"14/12/2026"_s, u"80,00"_s, u"(oitenta reais)"_s, u"NF-800"_s});
}

TEST_F(Recibos, LayoutFListsEveryPaymentAndStartsAPagePerSupplier)
{
    layout("LAYOUT_F");
    seleciona({2, 8, 6});
    const QStringList paginas = recibo();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    ASSERT_EQ(paginas.size(), 2);
    const QString &alfa = paginas[0];
    contem(alfa, {u"ter recebido da empresa"_s, u"Inscrição Estadual"_s, u"110.042.490.114"_s, u"12.345.678/0001-95"_s,
                  u"Data de Emissão:"_s, u"NF-100/2, NF-800"_s, u"frete de novembro"_s, u"Através das formas de Pagamento:"_s,
                  u"Tipo: TRANSFERENCIA"_s, u"Documento: TED-77"_s, u"Data: 12/12/2026"_s, u"Valor : 100,00"_s,
                  u"Tipo: CHEQUE"_s, u"Documento: CH-501"_s, u"Valor : 105,00"_s, u"Documento: TED-80"_s, u"285,00"_s,
                  u"(duzentos e oitenta e cinco reais)"_s, recibo::textoQuitacao().trimmed()});
    const QString &beta = paginas[1];
    contem(beta, {u"BETA SERVICOS"_s, u"123.456.789-09"_s, u"BOL-600"_s, u"Tipo: TRANSFERENCIA"_s, u"Documento: TED-90"_s,
                  u"Valor : 250,00"_s, u"Tipo: Estorno - TRANSFERENCIA"_s, u"Documento: EST-90"_s, u"Valor : -250,00"_s,
                  u"Tipo: ABATIMENTO"_s, u"Valor : 50,00"_s, u"(cinquenta reais)"_s,
                  recibo::textoSimples().trimmed()});
    EXPECT_FALSE(beta.contains(u"dando ampla"_s));
}

// "LAYOUT_C" proposes the title's last payment day; the receipt shows that
// day's payments and says whether they paid the titles in part, in full or finally.
struct DiaCase {
    int titulo;
    int diasAtras;  // the date typed; 0 keeps the proposal
    int propostaDiasAtras;
    const char *frase;
    const char *valor;
    const char *extenso;
    std::vector<const char *> descricoes;
};

class RecibosDoDia : public Recibos, public ::testing::WithParamInterface<DiaCase> {};

TEST_P(RecibosDoDia, TellHowTheDayPaidTheTitles)
{
    const DiaCase &c = GetParam();
    layout("LAYOUT_C");
    seleciona({c.titulo});
    QDate proposta;
    respondeData(proposta, c.diasAtras ? kToday.addDays(-c.diasAtras) : QDate());
    const QStringList paginas = recibo();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(proposta, kToday.addDays(-c.propostaDiasAtras));
    ASSERT_EQ(paginas.size(), 1);
    contem(paginas[0], {QString::fromUtf8(c.frase), QString::fromUtf8(c.valor), QString::fromUtf8(c.extenso),
                        u"Através das formas de pagamento:"_s});
    for (const char *descricao : c.descricoes)
        EXPECT_EQ(paginas[0].count(QString::fromUtf8(descricao)), 2) << descricao << "\n" << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains(u"referente ao pagamento do(s):"_s));
}

INSTANTIATE_TEST_SUITE_P(
    Layout, RecibosDoDia,
    ::testing::Values(DiaCase{8, 0, 1, "referente ao pagamento total do(s):", "80,00", "(oitenta reais)",
                              {"TRANSFERENCIA Nº TED-80 do Banco 341 - ITAU"}},
                      DiaCase{2, 0, 1, "referente ao pagamento final do(s):", "105,00", "(cento e cinco reais)",
                              {"CHEQUE Nº CH-501 do Banco 341 - ITAU no valor de R$ 105,00"}},
                      DiaCase{2, 3, 1, "referente ao pagamento parcial do(s):", "100,00", "(cem reais)",
                              {"TRANSFERENCIA Nº TED-77 do Banco 341 - ITAU no valor de R$ 100,00",
                               "Título No. NF-100/2: ", "primeira parcela"}}),
    [](const ::testing::TestParamInfo<DiaCase> &caso) {
        return "Titulo" + std::to_string(caso.param.titulo) + "_" + std::to_string(caso.param.diasAtras) + "DiasAtras";
    });

// Six payments on the day: "LAYOUT_C" lists the first four in each copy, "LAYOUT_D" all six in its one copy.
TEST_F(Recibos, LayoutCListsFourPaymentsAndLayoutDAllInOneCopy)
{
    const QString cash = u"DINHEIRO no valor de R$ 10,00"_s;
    for (const auto &[valor, vias, descricoes] : {std::tuple{"LAYOUT_C", 2, 4}, std::tuple{"LAYOUT_D", 1, 6}}) {
        layout(valor);
        seleciona({9});
        QDate proposta;
        respondeData(proposta);
        const QStringList paginas = recibo();
        ASSERT_EQ(paginas.size(), 1) << valor << "\n" << collected.errors.join(u'\n').toStdString();
        EXPECT_EQ(proposta, kToday.addDays(-2));
        EXPECT_EQ(paginas[0].count(cash), vias * descricoes) << valor << "\n" << paginas[0].toStdString();
        EXPECT_EQ(paginas[0].contains(u"2ª Via"_s), vias == 2) << valor;
        contem(paginas[0], {u"60,00"_s, u"(sessenta reais)"_s, u"referente ao pagamento final do(s):"_s});
        EXPECT_FALSE(paginas[0].contains(u"Nº"_s)) << "cash carries no document number";
    }
}

// Any other layout: the plain receipt of each title, asking no date, and not to be saved to a file.
TEST_F(Recibos, AnotherLayoutPrintsThePlainReceiptOfEachTitle)
{
    layout("LAYOUT_A");
    seleciona({2, 8});
    const QStringList paginas = recibo();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    ASSERT_EQ(paginas.size(), 1);
    const QString &pagina = paginas[0];
    EXPECT_EQ(pagina.count(u"R E C I B O"_s), 2);
    contem(pagina, {u"VALOR ....................."_s, u"ACRÉSCIMOS.........."_s, u"DESCONTOS..........."_s,
                    u"LÍQUIDO..................."_s, u"Recebemos de EMPRESA UM"_s, u"A Importância de :"_s,
                    u"(duzentos reais)"_s, u"(oitenta reais)"_s, u"Referente a:"_s, u"NF-100/2"_s, u"NF-800"_s,
                    u"BANCO"_s, u"341"_s, u"AGENCIA"_s, u"1234-5"_s, u"C/ CORRENTE"_s, u"99887-0"_s, u"CNPJ/CPF:"_s,
                    u"11.222.333/0001-81"_s, u"FONE:"_s, u"(19) 2222-1111"_s, u"SAO PAULO, 12 de DEZEMBRO  de 2026"_s,
                    u"SAO PAULO, 14 de DEZEMBRO  de 2026"_s});
    EXPECT_FALSE(pdfPermitido);
}

// Not from the button: to the printer (a PDF file where the installation says so).
TEST_F(Recibos, FromElsewhereTheReceiptGoesToThePrinter)
{
    layout("LAYOUT_B");
    db->execute(u"INSERT INTO TALIX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 8)"_s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"impresso.pdf"_s);
    qputenv("TALIX_PRINT_TO_PDF", pdf.toUtf8());
    modulo::F_Titulo_Pagar_DataPagamento->ImprimeRecibo({1, 8, u"NF-800"_s},
                                                        TF_Titulo_Pagar_DataPagamento::Destino::Impressora);
    qunsetenv("TALIX_PRINT_TO_PDF");
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    contem(talix::test::pdfText(pdf), {u"2ª Via"_s, u"80,00"_s, u"oitenta reais"_s, u"NF-800"_s});
}

// Every stop shows its message and prints nothing; the key list stays as written.
TEST_F(Recibos, StopsWithTheirMessages)
{
    layout("LAYOUT_B");
    seleciona({1});
    list->B_Recibo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u"Não existe pagamento para o título NF-100/1!"_s});
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Warning);
    EXPECT_EQ(db->count(u"select 1 from talix.clausula_in where chave = 0 and numero = 1"_s), 1);

    // Two suppliers: only the first one's payments are looked at (ALFA, unpaid, before BETA).
    dialogs.clear();
    seleciona({6, 1});
    list->B_Recibo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u"Não existe pagamento para o título NF-100/1!"_s});

    dialogs.clear();
    layout("LAYOUT_C");
    seleciona({1});
    list->B_Recibo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u"Não existe Pagamento nesta data!"_s});

    // A date out of 1970 .. today + 3650 days is no date to the statements: no payment on it.
    dialogs.clear();
    seleciona({2});
    QDate proposta;
    respondeData(proposta, QDate(1960, 1, 1));
    list->B_Recibo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u"Não existe pagamento para o título NF-100/2!"_s});

    // The date emptied: the window says so and stays; cancelled, nothing prints.
    dialogs.clear();
    seleciona({2});
    bool ficou = false;
    driver.on(u"F_Titulo_Pagar_DataPagamento"_s, [&](QDialog &w) {
        auto &janela = static_cast<TF_Titulo_Pagar_DataPagamento &>(w);
        janela.data_pagamento->SetDate({});
        janela.B_OK->click();
        ficou = janela.isVisible();
        janela.B_Cancela->click();
    });
    list->B_Recibo->click();
    EXPECT_TRUE(ficou);
    EXPECT_EQ(dialogs.texts(), QStringList{u"Informe uma data válida !"_s});
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Error);

    dialogs.clear();
    child<talix::ui::DBGrid>(*list, u"DBGrid1"_s).view().selectionModel()->clearSelection();
    list->B_Recibo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u"ATENÇÃO: É necessário selecionar o(s) Título(s) !"_s});
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Information);
}

} // namespace
