// The payment modality window, driven from the payable title detail's tab
// "Modalidade Pagamento" as a user does: the bank page, the supplier's account,
// the bank-slip barcode split by its configured layout, the checks of every
// barcode edit, the PIX key, the supplier update and the barcode reader.
#include "tests/payable/PayableWindows.h"
#include "tests/support/OtherStation.h"
#include "tests/support/TalixDatabaseFixture.h"

#include "banking/LeitorCodBar.h"
#include "framework/C_PesquisaGlobal.h"
#include "module/session/Globals.h"
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payable/AbaModalidade.h"
#include "payable/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Translator.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/support/UiActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::test::child;

namespace {

// Banks that pay by file (a launch package) and one that does not; supplier 10
// banks with Itaú; a slip type of Itaú whose barcode layout reaches position 44
// and puts two pieces into the "nosso número".
constexpr const char *kModalidadeRows = R"SQL(
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES
  (1, 'BANCO DO BRASIL', 'pkg_bb', 'CNAB 240'), (33, 'SANTANDER', 'pkg_santander', 'CNAB 240'),
  (41, 'BANRISUL', 'pkg_banrisul', 'CNAB 240'), (237, 'BRADESCO', 'pkg_bradesco', 'CNAB 500'),
  (399, 'HSBC', 'pkg_hsbc', 'CNAB 240'), (409, 'UNIBANCO', 'pkg_unibanco', 'CNAB 240'),
  (341, 'ITAU', 'pkg_itau', 'CNAB 240'), (104, 'CAIXA', NULL, 'CNAB 240'),
  (356, 'BANCO REAL', 'pkg_real', 'CNAB 240'), (745, 'CITIBANK', 'pkg_citibank', 'CNAB 240');
UPDATE "TALIX_MAT.FORNECEDOR" SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '0123', DIGITO_AGENCIA = '4',
  CONTA_CORRENTE_FORNECEDOR = '55555', DIGITO_CONTA_CORRENTE = '6', TIPO_CONTA = '2'
  WHERE CODIGO_FORNECEDOR = 10;
INSERT INTO "TALIX_FIN.TIPO_CODBAR" (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
  VALUES (5, 341, 'BOLETO ITAU', 1);
INSERT INTO "TALIX_FIN.CONFIG_BOLETO" (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, TIPO, ORDEM, DESCRICAO,
    NOME_CAMPO, POSICAO, TAMANHO) VALUES
  (1, 341, 5, 0, 1, 'Banco', 'CODIGO_BANCO', 1, 3), (2, 341, 5, 0, 2, 'Moeda', 'MOEDA', 4, 1),
  (3, 341, 5, 0, 3, 'Fator', 'FATOR_VENCIMENTO', 6, 4), (4, 341, 5, 0, 4, 'Valor', 'VALOR_DOCUMENTO', 10, 10),
  (5, 341, 5, 0, 5, 'Nosso Número', 'NOSSO_NUMERO', 20, 10), (6, 341, 5, 0, 6, 'Nosso Número', 'NOSSO_NUMERO', 35, 10),
  (7, 341, 5, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3);
)SQL";

// Compared letter by letter, with its carriage return and quotes; it is the first thing the
// modality window says when no reader answers.
const QString kSemLeitor = u"Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                           u"cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"_s;

// A Banco do Brasil slip of R$ 1,00: its barcode and its typeable line; and
// the same slip of R$ 100,00, the value of the title the tests pay.
const QString kBoleto = u"00193373700000001000500940144816060680935031"_s;
// 47 digits against the barcode's 44. Its last fourteen repeat the barcode's due factor 3737 and
// value 0000000100, and the single digit before them is the barcode's check digit, 3.
const QString kLinha = u"00190500954014481606906809350314337370000000100"_s;
// The other value changes the check digit at position 5 from 3 to 1; bank, currency, factor and
// the last 25 digits are those of kBoleto.
const QString kBoletoDoTitulo = u"00191373700000100000500940144816060680935031"_s;

// Fixture that walks from the title list to the detail and on to the modality window. adiciona()
// nests the two modal windows and calls the test's function in the inner one; there control()
// reaches the widgets, campo() the row being edited, and the choosing helpers act as the user.
// After adiciona() returns, gravado() or db tell what was stored.
class Modalidade : public PayableWindows {
public:
    // The path can be replaced so that a second connection may open the same data; see
    // TwoStationsPaying.
    explicit Modalidade(const QString &path = u":memory:"_s) : PayableWindows(path) {}

    void SetUp() override
    {
        // Base first, then the rows, then the list, so the list already finds them. The cursor is
        // put on title 1 because the list's buttons act on the current row.
        PayableWindows::SetUp();
        load(kModalidadeRows);
        list = std::make_unique<TF_Titulo_Pagar>();
        list->show();
        ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    }

    // Opens title 1, adds a modality and runs what the user does in the modality window.
    void adiciona(const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade &)> &naJanela)
    {
        // Each handler is registered before the click that opens its window, since the click
        // returns only when that window has closed. The detail's handler selects the modality tab,
        // registers the inner handler and presses the add button.
        driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
            auto &abas = child<QTabWidget>(detalhe, u"PageControl1"_s);
            abas.setCurrentWidget(&child<QWidget>(detalhe, u"TabSheet4"_s));
            driver.on(u"F_Titulo_Pagar_Detalhe_Modalidade"_s, [&](QDialog &w) {
                // Needed before control() is called; it refers to the window only while this
                // handler runs.
                janela = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade *>(&w);
                // No reader on this workstation's port: said once, and the window goes on.
                if (semLeitor) {
                    // The message is checked once here and then cleared, so tests can compare
                    // dialogs.texts() with their own messages alone.
                    EXPECT_EQ(dialogs.texts().value(0), kSemLeitor);
                    dialogs.clear();
                }
                naJanela(*janela);
                // A successful save closes the window by itself. Otherwise the pending row is
                // cancelled first, so no half-filled modality remains when the window closes; a
                // test that wants a row stored has to press B_Grava itself.
                if (w.isVisible()) {
                    if (janela->MainTable->State() != DataSetState::Browse)
                        janela->MainTable->Cancel();
                    w.close();
                }
            });
            child<QToolButton>(detalhe, u"SpeedButton1"_s).click();
            detalhe.close();
        });
        // Returns after both windows have closed, so the caller can read the database on the next
        // line.
        list->B_Altera->click();
    }

    template <class T = talix::ui::DBEdit>
    T &control(const QString &name)
    {
        // Searches the modality window, so it may be used only from inside the handlers that set
        // janela.
        return child<T>(*janela, name);
    }
    // The dataset belongs to the detail's tab and the window edits its current row. That is why a
    // test can read or set columns that show on no visible page.
    talix::db::Query &modalidades() { return *list->Detalhe().abaModalidade->Q_Titulo_Modalidade; }
    talix::db::Field &campo(const char *nome) { return *modalidades().FieldByName(QLatin1StringView(nome)); }

    // Empties an edit as a user does.
    static void apaga(QLineEdit &edit)
    {
        // Uses a key press so that the edit's own handling runs; moving the focus away, and with
        // it the exit check, is left to the caller.
        talix::test::focus(edit);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
    }
    // Types the modality bank and leaves its edit.
    void escolheBanco(const QString &banco)
    {
        // The bank is looked up when its edit is left. DBEdit1, the value, serves throughout as
        // the place to go to because it lies outside the banks' pages.
        talix::test::typeOver(control(u"DBEdit2"_s), banco);
        talix::test::focus(control(u"DBEdit1"_s));
    }
    // The page of the modality bank that shows, by name.
    QStringList paginasVisiveis()
    {
        // Pages of other banks are hidden, not removed, so the tab count says nothing and each one
        // has to be asked.
        QStringList visiveis;
        auto &paginas = control<QTabWidget>(u"PageControl1"_s);
        for (int i = 0; i < paginas.count(); ++i)
            if (paginas.isTabVisible(i))
                visiveis << paginas.widget(i)->objectName();
        return visiveis;
    }
    // Picks a launch type of a bank's list by its text.
    void escolheForma(const QString &lista, const QString &texto)
    {
        // Setting the index by program does not emit activated() in Qt, while a key press does. So
        // the neighbour is selected first and one arrow key reaches the item: from above with
        // Down, or for item 0 from item 1 with Up. The list needs at least two entries for that.
        auto &combo = control<QComboBox>(lista);
        const int indice = combo.findText(texto);
        // An ASSERT leaves this helper but not the test that called it, so later failures may only
        // follow from a text not found here.
        ASSERT_GE(indice, 0) << texto.toStdString();
        // The user's choice: the item reached with the arrow keys.
        talix::test::focus(combo);
        combo.setCurrentIndex(indice == 0 ? 1 : indice - 1);
        QTest::keyClick(&combo, indice == 0 ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(combo.currentIndex(), indice);
        // Leaves the list, so that what depends on its exit has run before the caller looks.
        talix::test::focus(control(u"DBEdit1"_s));
    }
    // A Banco do Brasil modality of another bank's slip, the supplier banking with Itaú.
    void boletoBB()
    {
        // The order matters: the bank shows the page, the launch type opens the slip sheet, and
        // only there is the slip type asked. Type 5 belongs to bank 341, the supplier's, and names
        // the layout by which the barcode is split.
        escolheBanco(u"1"_s);
        escolheForma(u"dbFormaLancamento"_s, u"Pagamento de Títulos de outros Bancos"_s);
        talix::test::typeOver(control(u"edtTipoCodBarBB"_s), u"5"_s);
        talix::test::focus(control(u"DBEdit1"_s));
    }
    QVariant gravado(const QString &coluna)
    {
        // Gives a single value, so it suits tests that leave one modality on title 1.
        return db->scalar(u"select "_s + coluna + u" from talix_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 1"_s);
    }

    std::unique_ptr<TF_Titulo_Pagar> list;
    TF_Titulo_Pagar_Detalhe_Modalidade *janela = nullptr;
    // LeitorNaPorta sets it to false, as its workstation has a reader and the message must not
    // come.
    bool semLeitor = true;
};

// A person adds a modality, picks a bank, types a slip's barcode, sees it split
// into the grid and saves: the row holds the pieces where the layout puts them.
TEST_F(Modalidade, ASlipBarcodeIsSplitIntoTheGridAndSaved)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        EXPECT_EQ(modalidades().State(), DataSetState::Insert);
        // The supplier's account comes from his record.
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341);
        EXPECT_EQ(campo("CODIGO_AGENCIA_FORNECEDOR").AsString(), u"0123"_s);
        // From here on the row has bank 1, launch code 31 and slip type 5; without the type there
        // would be no layout to split by.
        boletoBB();
        EXPECT_EQ(paginasVisiveis(), QStringList{u"TabBrasil"_s});
        EXPECT_EQ(campo("BANCO_MODALIDADE").AsString(), u"BANCO DO BRASIL"_s);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), u"31"_s);
        EXPECT_EQ(control<QTabWidget>(u"pgFormaLancBB"_s).currentWidget()->objectName(), u"TabDupBancariaBB"_s);
        EXPECT_EQ(control<QLabel>(u"lblTipoCodBarBB"_s).text(), u"BOLETO ITAU"_s);

        auto &edit = control(u"edtCodBarBB"_s);
        // This slip and not kBoleto, because saving compares the slip's value with what the title
        // has open, 100,00.
        talix::test::typeOver(edit, kBoletoDoTitulo);
        // Enter in the edit is what splits the barcode into the columns.
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        EXPECT_EQ(campo("CODIGO_BANCO").AsInteger(), 1);
        EXPECT_EQ(campo("MOEDA").AsString(), u"9"_s);
        EXPECT_EQ(campo("FATOR_VENCIMENTO").AsString(), u"3737"_s);
        // Positions 10 to 19 hold 0000010000, the last two digits being cents.
        EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").AsFloat(), 100.0);
        // Two layout rows name this column and are joined in their order: positions 20 to 29 give
        // 0500940144, 35 to 44 give 0680935031, and the five digits between are left out.
        EXPECT_EQ(campo("NOSSO_NUMERO").AsString(), u"05009401440680935031"_s);
        // The grid shows every configured field with the row's value.
        talix::db::Query &grade = *w.Q_Grid;
        ASSERT_TRUE(grade.Active());
        QMap<QString, QString> mostrado;
        // Keyed by column name, so a column made of two pieces counts once.
        for (grade.First(); !grade.Eof(); grade.Next())
            mostrado[grade.FieldByName(u"NOME_CAMPO"_s)->AsString()] = grade.FieldByName(u"VALOR_CAMPO"_s)->AsString();
        EXPECT_EQ(mostrado.value(u"NOSSO_NUMERO"_s), u"05009401440680935031"_s);
        EXPECT_EQ(mostrado.value(u"VALOR_DOCUMENTO"_s), u"100"_s);
        // The layout has six rows for the barcode, two of them for the same column, which leaves
        // five names.
        EXPECT_EQ(mostrado.size(), 5);
        // A value corrected in the grid goes into the row's column.
        ASSERT_TRUE(grade.Locate(u"NOME_CAMPO"_s, u"NOSSO_NUMERO"_s));
        grade.Edit();
        grade.FieldByName(u"VALOR_CAMPO"_s)->SetAsString(u"12345"_s);
        // The grid has its own dataset; posting there is what carries the corrected value to the
        // modality's column.
        grade.Post();
        EXPECT_EQ(campo("NOSSO_NUMERO").AsString(), u"12345"_s);
        w.B_Grava->click();
    });
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(gravado(u"codigo_banco_modalidade"_s).toInt(), 1);
    EXPECT_EQ(gravado(u"modalidade_pagamento"_s).toString(), u"31"_s);
    // The corrected number is stored, not the one split from the barcode.
    EXPECT_EQ(gravado(u"nosso_numero"_s).toString(), u"12345"_s);
    EXPECT_EQ(gravado(u"codigo_agencia_fornecedor"_s).toString(), u"0123"_s);
    EXPECT_DOUBLE_EQ(gravado(u"valor_documento"_s).toDouble(), 100.0);
}

// One text typed into the slip edit, with the layout it is checked by and the message expected.
struct BarcodeCase {
    const char *name;
    int layout;  // 0 barcode, 1 typeable line
    QString text;
    QString message;  // empty: accepted
};

class SlipBarcodeExit : public Modalidade, public ::testing::WithParamInterface<BarcodeCase> {};

// Leaving the slip edit checks the digits by the layout chosen; a refusal keeps
// the text and the focus, and the row stays in insert.
TEST_P(SlipBarcodeExit, ChecksTheDigitsOfTheLayout)
{
    const BarcodeCase &c = GetParam();
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        boletoBB();
        // The layout is chosen before typing, because it decides which checks run when the edit is
        // left.
        control<talix::ui::DBRadioGroup>(u"rgTipoLayoutBB"_s).SetItemIndex(c.layout);
        auto &edit = control(u"edtCodBarBB"_s);
        talix::test::typeOver(edit, c.text);
        dialogs.clear();
        talix::test::focus(control(u"DBEdit1"_s));
        // Pending events run first, so a focus given back through the event queue is seen by the
        // check below.
        QCoreApplication::processEvents();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(dialogs.texts(), QStringList{c.message});
            EXPECT_TRUE(edit.hasFocus());
        }
        // Refused or accepted, the text is left as typed, so the user can correct a digit without
        // starting over.
        EXPECT_EQ(edit.text(), c.text);
        EXPECT_EQ(modalidades().State(), DataSetState::Insert);
    });
}

// Counts positions from 1, as the layout does, and returns a changed copy.
QString trocaDigito(QString texto, int posicao)
{
    // Adds one and wraps at ten, so the result is always another digit. Position 5 of kBoleto goes
    // from 3 to 4, position 21 of kLinha from 9 to 0; both hold check digits, so the rest of the
    // text stays right.
    texto[posicao - 1] = QChar(u'0' + (texto.at(posicao - 1).digitValue() + 1) % 10);
    return texto;
}

// The good and the spoiled texts share one slip, so each refusal has a single cause: a check digit
// changed, or one digit too many, 45 for the barcode and 48 for the line. A wrong length has its
// own message and is not reported as a wrong check digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipBarcodeExit,
    ::testing::Values(
        BarcodeCase{"GoodBarcode", 0, kBoleto, {}},
        BarcodeCase{"GoodLine", 1, kLinha, {}},
        BarcodeCase{"BarcodeCheckDigit", 0, trocaDigito(kBoleto, 5),
                    u"Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"_s},
        BarcodeCase{"BarcodeTooLong", 0, kBoleto + u"1"_s,
                    u"Atenção! Quantidade de dígitos do Código de Barra Incorreta!"_s},
        BarcodeCase{"LineFieldDigit", 1, trocaDigito(kLinha, 21),
                    u"Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"_s},
        BarcodeCase{"LineTooLong", 1, kLinha + u"0"_s,
                    u"Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"_s}),
    [](const ::testing::TestParamInfo<BarcodeCase> &p) { return std::string(p.param.name); });

// A layout that reaches position 44 refuses a 40-digit barcode, names both
// lengths, and leaves the split columns as they were.
TEST_F(Modalidade, ABarcodeShorterThanTheLayoutIsRefused)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        boletoBB();
        auto &edit = control(u"edtCodBarBB"_s);
        // The last piece of the layout starts at 35 and is 10 long, so it ends at 35 + 10 - 1 =
        // 44, four positions past this text.
        talix::test::typeOver(edit, kBoleto.left(40));
        dialogs.clear();
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(dialogs.texts(),
                  QStringList{u"Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                              u"desse banco!\rExistem campos parametrizados que vão até a posição 44 e o código de barras "
                              u"informado possui apenas 40 posições."_s});
        // The split is all or nothing: even the pieces that would fit in 40 positions are not put
        // into the row.
        EXPECT_TRUE(campo("NOSSO_NUMERO").IsNull());
        // "!" and Enter do nothing.
        talix::test::typeOver(edit, u"!"_s);
        dialogs.clear();
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_TRUE(campo("NOSSO_NUMERO").IsNull());
    });
}

// A utility bill's barcode gives its line's blocks, amount and due date; typed
// as a line, each block is checked by its own digit before the barcode is made.
TEST_F(Modalidade, AUtilityBarcodeAndItsLineBlocks)
{
    // 44 digits, read as four blocks of 11. The amount is in positions 5 to 15, 00000012345, and
    // the due date in 20 to 27, 20261220.
    const QString codigo = u"83630000001234500012026122000000000000000000"_s;
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"33"_s);
        escolheForma(u"dbFormaLancamentoSantander"_s, u"Pagamento de Contas e Tributos com Código de Barras"_s);
        EXPECT_EQ(control<QTabWidget>(u"pgFormaLancSantander"_s).currentWidget()->objectName(),
                  u"TabContasTributosComCodigoBarrasSantander"_s);
        auto &edit = control(u"edtCodBarraSantanderCtaTriComCodigoBarra"_s);
        talix::test::typeOver(edit, codigo);
        // On this sheet leaving the edit is enough; no Enter is needed for the columns to be
        // filled.
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        // Each block of 11 gets its own check digit: 83630000001 becomes 836300000012, 23450001202
        // becomes 234500012021, and the last two both end in 0. That makes 48 digits.
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").AsString(), u"836300000012234500012021612200000000000000000000"_s);
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO2").AsString(), u"234500012021"_s);
        // The digits 00000012345 with two decimals. The modality's own value is overwritten, not
        // just the slip's.
        EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 123.45);
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").AsDateTime().date(), QDate(2026, 12, 20));
        // The due date the barcode carries is not typed over.
        auto *vencimento = child<QWidget>(*janela, u"pnlContasTributosSantander"_s).findChild<talix::ui::DBDateEdit *>(u"dtVencimento"_s);
        ASSERT_NE(vencimento, nullptr);
        EXPECT_TRUE(vencimento->ReadOnly());

        // As a line: the barcode edit gives way to the blocks.
        control<talix::ui::DBRadioGroup>(u"rgTipoLayoutSantanderCtaTriComCodigoBarra"_s).SetItemIndex(1);
        // The handler is called directly, as a click by the user would run it; it disables the
        // barcode edit in favour of the blocks.
        control<talix::ui::DBRadioGroup>(u"rgTipoLayoutSantanderCtaTriComCodigoBarra"_s).OnClick(nullptr);
        EXPECT_FALSE(edit.isEnabled());
        auto *painel = &child<QWidget>(*janela, u"pnlContasTributosSantander"_s);
        auto &bloco1 = *painel->findChild<talix::ui::DBEdit *>(u"edtBloco1"_s);
        auto &bloco3 = *painel->findChild<talix::ui::DBEdit *>(u"edtBloco3"_s);
        // The blocks still hold the line made from the barcode. The first is emptied so that the
        // rule of filling it before the others can be met.
        apaga(bloco1);
        const QString doze = u"Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."_s;
        // Each step types into a block and leaves it; a refused block is typed again.
        const struct {
            talix::ui::DBEdit *bloco;
            QString texto;
            QString mensagem;
        } passos[] = {
            {&bloco3, u"61220000000"_s, doze},
            {&bloco3, u"612200000000"_s,
             u"Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."_s},
            {&bloco3, QString(), {}},
            {&bloco1, u"83630000001"_s, doze},
            {&bloco1, u"836300000012"_s, {}},
            {&bloco3, u"612200000001"_s, u"Atenção! Dígito Verificardo não confere!"_s},
            {&bloco3, u"612200000000"_s, {}},  // the four blocks again: the barcode follows them
        };
        // The steps build on each other and their order counts. Block 3 is tried with 11 digits,
        // then complete while block 1 is empty, then emptied, which is accepted. Block 1 follows
        // with 11 and then 12 digits, and after that block 3 with a wrong check digit, 1 for 0,
        // and at last the right one.
        for (const auto &p : passos) {
            // Typing an empty text would leave the block as it was, so an empty step deletes
            // instead.
            if (p.texto.isEmpty())
                apaga(*p.bloco);
            else
                talix::test::typeOver(*p.bloco, p.texto);
            dialogs.clear();
            talix::test::focus(control(u"DBEdit1"_s));
            EXPECT_EQ(dialogs.texts(), p.mensagem.isEmpty() ? QStringList{} : QStringList{p.mensagem})
                << p.texto.toStdString();
            // A refused block keeps its text, as the slip edit does.
            EXPECT_EQ(p.bloco->text(), p.texto);
        }
        // The barcode is the four blocks without their check digits, so it comes back to the text
        // the test began with.
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), codigo);
    });
}

// On the newer pages a slip needs the supplier's bank first; an unknown
// supplier bank is refused on their account sheet.
TEST_F(Modalidade, TheNewerPagesNeedAKnownSupplierBank)
{
    // This page takes its launch types from the table, under list M, so they must exist before the
    // window opens; the older pages' lists are not seeded by any test here.
    load(R"SQL(
INSERT INTO "TALIX_FIN.LISTA_PAGAMENTO_BANCO" (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES
  (41, 'M', '01', 'Crédito em Conta Corrente'), (41, 'M', '31', 'Pagamento de Títulos de Outros Bancos');
)SQL");
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"41"_s);
        EXPECT_EQ(paginasVisiveis(), QStringList{u"tabBanrisul"_s});
        auto &lista = control<talix::ui::DBLookupComboBox>(u"cmbBanrisulModalidade"_s);
        // The two rows of bank 41, and nothing of other banks.
        EXPECT_EQ(lista.count(), 2);
        EXPECT_EQ(control<QTabWidget>(u"pgFormaLancBanrisul"_s).currentWidget()->objectName(), u"TabCreditoCCBanrisul"_s);
        auto &banco = control(u"edtBancoFornecedorBanrisulC"_s);
        talix::test::typeOver(banco, u"999"_s);
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_EQ(dialogs.texts(), QStringList{u"Banco do Fornecedor não Localizado! Por favor, verifique!"_s});
        // The name of the bank is not filled for a code that was not found.
        EXPECT_TRUE(campo("BANCO_CREDITO").IsNull());
        // Leaves the supplier's bank empty, which the slip check at the end of the test depends
        // on.
        apaga(banco);
        talix::test::focus(control(u"DBEdit1"_s));

        // The code goes straight into the row, so the page does not notice;
        // ConfiguraTelaModalidade() makes it follow the row and show the slip sheet.
        campo("MODALIDADE_PAGAMENTO").SetAsString(u"31"_s);
        janela->ConfiguraTelaModalidade();
        EXPECT_EQ(control<QTabWidget>(u"pgFormaLancBanrisul"_s).currentWidget()->objectName(), u"TabDupBancariaBanrisul"_s);
        dialogs.clear();
        // The barcode itself is good, so the message can only be about the missing supplier bank.
        talix::test::typeOver(control(u"edtBanrisulCodBarraTT"_s), kBoleto);
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_EQ(dialogs.texts(), QStringList{u"Informe o banco do fornecedor/pagamento para continuar!"_s});
        EXPECT_EQ(dialogs.records().last().caption, u".:: Advertência ::."_s);
    });
}

// "Cadastrar Bancos" opens the bank registry; a slip type is searched only
// among the supplier's bank's types, so that bank comes first; a GPS code
// must exist.
TEST_F(Modalidade, TheLookupsOfThePage)
{
    load(R"SQL(
INSERT INTO "TALIX_RH.PARAMETRO_PAGAMENTO_INSS" (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)
  VALUES (3, '2100', 'Empresas em Geral CNPJ');
)SQL");
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        // Set by the handler; without it the test could not tell a registry that opened and closed
        // from one that never opened.
        bool registro = false;
        driver.on(u"F_Banco"_s, [&](QDialog &banco) {
            registro = true;
            banco.close();
        });
        control<QToolButton>(u"SpeedButton7"_s).click();
        EXPECT_TRUE(registro);
        talix::test::showActive(*janela);  // back from the registry, as the window manager does

        escolheBanco(u"1"_s);
        escolheForma(u"dbFormaLancamento"_s, u"Pagamento de Títulos de outros Bancos"_s);
        // Cleared after the launch type was chosen, because choosing one can fill the supplier's
        // bank again.
        campo("CODIGO_BANCO_FORNECEDOR").Clear();
        dialogs.clear();
        control<QToolButton>(u"btnTipoCodBarBB"_s).click();
        // No search window is opened: without the supplier's bank there is nothing to restrict the
        // slip types by.
        ASSERT_EQ(dialogs.texts(), QStringList{u"Informe o banco do fornecedor/pagamento para continuar!"_s});
        EXPECT_EQ(dialogs.records().last().caption, u".:: Advertência ::."_s);

        escolheForma(u"dbFormaLancamento"_s, u"Tributo - GPS (Guia da Previdência Social)"_s);
        auto &gps = control(u"edtCodigoPagInssBB"_s);
        // No such code in the table, so leaving the edit refuses it; 2100, loaded above, is
        // accepted next.
        talix::test::typeOver(gps, u"9999"_s);
        dialogs.clear();
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_EQ(dialogs.texts(), QStringList{u"Atenção! \rCódigo de Pagamento não localizado!"_s});
        talix::test::typeOver(gps, u"2100"_s);
        dialogs.clear();
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_TRUE(dialogs.texts().isEmpty());
        // The user types the code 2100, while the row keeps the key 3 of the record found.
        EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), 3);
        EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), u"Empresas em Geral CNPJ"_s);
    });
}

// The modality bank: a bank without electronic payment is not found, and the
// Bradesco page follows the bank's file layout.
TEST_F(Modalidade, TheBankChoosesItsPage)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        // Bank 104 exists but has no launch package, and that alone makes it unknown here.
        escolheBanco(u"104"_s);
        EXPECT_EQ(dialogs.texts(), QStringList{u"Banco não Localizado! Por favor, verifique!"_s});
        EXPECT_TRUE(paginasVisiveis().isEmpty());
        // The focus returns to the bank, so no page has to be shown for a bank that was refused.
        EXPECT_TRUE(control(u"DBEdit2"_s).hasFocus());
        escolheBanco(u"237"_s);
        EXPECT_EQ(paginasVisiveis(), QStringList{u"TabBradesco"_s});
        EXPECT_EQ(w.leiaute(), u"CNAB 500"_s);
        // Changed while the window is open: typing the same bank again must read its layout afresh
        // and not keep the one found before.
        db->execute(u"UPDATE TALIX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237"_s);
        escolheBanco(u"237"_s);
        EXPECT_EQ(paginasVisiveis(), QStringList{u"TabBradescoCNAB240"_s});
        escolheBanco(u"341"_s);
        EXPECT_EQ(paginasVisiveis(), QStringList{u"TabItau"_s});
        // The name of the supplier's bank, which is 341 here as well.
        EXPECT_EQ(campo("BANCO_CREDITO").AsString(), u"ITAU"_s);
    });
}

// A key, the type it is entered under and the message expected; tipo is the button's index in the
// group, 1 for an e-mail and 2 for a CPF or CNPJ.
struct PixCase {
    const char *name;
    int tipo;
    QString chave;
    QString message;
};

class PixKeyExit : public Modalidade, public ::testing::WithParamInterface<PixCase> {};

TEST_P(PixKeyExit, FollowsTheKeyType)
{
    const PixCase &c = GetParam();
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"341"_s);
        // The key's memo belongs to this launch type, so it is chosen before the key type.
        escolheForma(u"dbFormaLancamentoItau"_s, u"PIX TRANSFERÊNCIA"_s);
        control<talix::ui::DBRadioGroup>(u"rgTipoChaveItau"_s).SetItemIndex(c.tipo);
        auto &memo = control<talix::ui::DBMemo>(u"memoChave"_s);
        talix::test::focus(memo);
        // Puts the whole key in at once, past the filter for single keys, so it is the exit check
        // that judges it. The telephone test types key by key for the opposite reason.
        memo.setPlainText(c.chave);
        dialogs.clear();
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_EQ(dialogs.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (c.message.isEmpty()) {
            // An accepted key is stored in upper case, whatever was typed.
            EXPECT_EQ(campo("CHAVE_PIX").AsString(), c.chave.toUpper());
        }
    });
}

// Type 2 looks at the length: 11 and 14 digits pass, 12 do not. An empty key is let through when
// the memo is left; some of the checks made on saving ask for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixKeyExit,
    ::testing::Values(PixCase{"Email", 1, u"pagar@alfa.com.br"_s, {}},
                      PixCase{"EmailWithoutAt", 1, u"pagar.alfa.com.br"_s,
                              u"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."_s},
                      PixCase{"Cpf", 2, u"12345678901"_s, {}},
                      PixCase{"Cnpj", 2, u"12345678000199"_s, {}},
                      PixCase{"TwelveDigits", 2, u"123456789012"_s,
                              u"Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."_s},
                      PixCase{"EmptyKey", 2, QString(), {}}),
    [](const ::testing::TestParamInfo<PixCase> &p) { return std::string(p.param.name); });

// What the title detail refuses before a modality is written; the row stays
// in the window, unwritten.
struct SaveCase {
    const char *name;
    // Writes into the row directly, past the page and its exit checks, so the checks made on
    // saving are tested by themselves.
    std::function<void(talix::db::Query &)> fill;
    QString message;  // empty: written
};

class ModalitySave : public Modalidade, public ::testing::WithParamInterface<SaveCase> {};

// A good row with bank 1 is spoiled or completed by the case and then saved. Three results have to
// agree: the message, the dataset's state and the number of rows stored.
TEST_P(ModalitySave, ChecksTheRowBeforeWritingIt)
{
    const SaveCase &c = GetParam();
    // Switches on the check of CPF and CNPJ; done before the detail opens.
    db->execute(u"UPDATE TALIX.CONFIG_TALIX SET VALIDAR_CNPJ_CPF = 1"_s);
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        escolheBanco(u"1"_s);
        // Runs after the bank was chosen, so a case may replace bank 1 by another without that
        // bank's page being opened.
        c.fill(modalidades());
        dialogs.clear();
        w.B_Grava->click();
        EXPECT_EQ(dialogs.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // A written row goes back to browse. A refused one stays in insert with what was typed,
        // and adiciona() cancels it later.
        EXPECT_EQ(modalidades().State(), c.message.isEmpty() ? DataSetState::Browse : DataSetState::Insert);
    });
    EXPECT_EQ(db->scalar(u"select count(*) from talix_fin.titulo_pagar_modalidade"_s).toInt(), c.message.isEmpty() ? 1 : 0);
}

// Two stations pay title 1 (100,00) at once: while this one saves a modality
// of 60,00, the other is writing one of 60,00. This one waits for it, counts
// it, and refuses to pay more than the title is worth.
class TwoStationsPaying : public Modalidade {
protected:
    // A file instead of memory, so that the second station can open the same database with its own
    // connection.
    TwoStationsPaying() : Modalidade(talix::test::EngineTalixDatabase::fileForTwoStations()) {}
};

TEST_F(TwoStationsPaying, AModalitySavedWhileTheOtherWritesOneWaitsAndCountsIt)
{
    // Taken before the other station is made from it, and kept to the end of the test.
    const auto session = db->station();
    std::unique_ptr<talix::test::OtherStation> other;
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        escolheBanco(u"1"_s);
        campo("VALOR").SetAsFloat(60);
        // The other station locks the title's row first and then inserts its 60,00. This window
        // must take the same lock before it adds up the modalities, or it would not see the row
        // the other is still writing.
        other = std::make_unique<talix::test::OtherStation>(*session, [](talix::db::Connection &station) {
            using talix::test::runOracle;
            runOracle(station, u"SELECT SEQUENCIAL_TITULO_PAGAR FROM TALIX_FIN.TITULO_PAGAR"
                               u" WHERE SEQUENCIAL_TITULO_PAGAR = 1 FOR UPDATE"_s);
            runOracle(station, u"INSERT INTO TALIX_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
                               u" SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR)"
                               u" VALUES (900, 1, 1, '01', 60)"_s);
        });
        dialogs.clear();
        // Comes before the save: click() returns only when the save is over, so a release after it
        // could never reach a save that is waiting.
        other->release();
        w.B_Grava->click();
        // 60 + 60 = 120, more than the 100,00 of the title. Had the other's row not been counted,
        // 60 would have passed.
        EXPECT_EQ(dialogs.texts(), QStringList{u"O valor a pagar não pode ser maior que o valor do título!"_s});
        EXPECT_EQ(modalidades().State(), DataSetState::Insert);
    });
    ASSERT_TRUE(other);
    // Waits until the other station has ended and gives its error text, so a failure there is not
    // mistaken for a right refusal here.
    const QString stationError = other->finish();
    EXPECT_TRUE(stationError.isEmpty()) << stationError.toStdString();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    // The single row is the other station's.
    EXPECT_EQ(db->texts(u"select valor from talix_fin.titulo_pagar_modalidade"_s), QStringList{u"60"_s});
}

// Sets several columns of the current row in the order given; the row is neither put into edit nor
// posted here.
void set(talix::db::Query &m, std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    for (const auto &[nome, valor] : valores)
        m.FieldByName(QLatin1StringView(nome))->SetValue(valor);
}

// The cases go in pairs around a limit: 100,00 passes and 100,01 does not; a CPF with punctuation
// passes and one with its last digit changed does not. Launch code 17, a tax, passes with a name
// and no document. The supplier's bank is 341 throughout, which is why code 01 at bank 399 and 03
// at bank 409 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModalitySave,
    ::testing::Values(
        SaveCase{"TheTitlesValue", [](auto &m) { set(m, {{"VALOR", 100.0}}); }, {}},
        SaveCase{"OneCentMore", [](auto &m) { set(m, {{"VALOR", 100.01}}); },
                 u"O valor a pagar não pode ser maior que o valor do título!"_s},
        SaveCase{"AValidCpf", [](auto &m) { set(m, {{"RAZAO_SOCIAL_FAVORECIDO", u"ANA"_s}, {"TIPO_PESSOA_FAVORECIDO", u"F"_s},
                                                   {"CNPJ_CPF_FAVORECIDO", u"529.982.247-25"_s}}); }, {}},
        SaveCase{"AWrongCpf", [](auto &m) { set(m, {{"RAZAO_SOCIAL_FAVORECIDO", u"ANA"_s}, {"TIPO_PESSOA_FAVORECIDO", u"F"_s},
                                                   {"CNPJ_CPF_FAVORECIDO", u"52998224724"_s}}); },
                 u"CPF do Favorecido inválido !"_s},
        SaveCase{"ANameWithoutCnpj", [](auto &m) { set(m, {{"RAZAO_SOCIAL_FAVORECIDO", u"ALFA"_s}, {"TIPO_PESSOA_FAVORECIDO", u"J"_s}}); },
                 u"CNPJ do Favorecido inválido !"_s},
        SaveCase{"TaxesNeedNoFavoured", [](auto &m) { set(m, {{"MODALIDADE_PAGAMENTO", u"17"_s}, {"RAZAO_SOCIAL_FAVORECIDO", u"ALFA"_s}}); }, {}},
        SaveCase{"ASlipOfAnotherValue", [](auto &m) { set(m, {{"VALOR_DOCUMENTO", 99.0}}); },
                 u"Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"_s},
        SaveCase{"HsbcBetweenItsOwnAccounts", [](auto &m) { set(m, {{"CODIGO_BANCO_MODALIDADE", 399}, {"MODALIDADE_PAGAMENTO", u"01"_s}}); },
                 u"Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"_s},
        SaveCase{"UnibancoToItsOwnAccounts", [](auto &m) { set(m, {{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", u"03"_s}}); },
                 u"Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."_s},
        SaveCase{"BradescoPixNeedsItsFields",
                 [](auto &m) { set(m, {{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", u"45"_s}, {"TIPO_CHAVE", u"04"_s},
                                       {"CHAVE_PIX", u"ABC"_s}}); },
                 u"Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"_s},
        SaveCase{"ItauPixEmail",
                 [](auto &m) { set(m, {{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", u"45"_s}, {"TIPO_CHAVE", u"02"_s},
                                       {"CHAVE_PIX", u"ALFA.COM"_s}}); },
                 u"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."_s},
        SaveCase{"ItauPixComplete",
                 [](auto &m) { set(m, {{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", u"45"_s}, {"TIPO_CHAVE", u"02"_s},
                                       {"CHAVE_PIX", u"A@ALFA.COM"_s}, {"FINALIDADE_DOC", u"10"_s}}); }, {}}),
    [](const ::testing::TestParamInfo<SaveCase> &p) { return std::string(p.param.name); });

// The grid's keys: Insert adds a modality, Enter opens the current one.
TEST_F(Modalidade, TheGridKeysAddAndModify)
{
    // Notes the dataset's state at each opening; that tells adding from modifying better than the
    // window itself.
    QStringList estados;
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
        auto &abas = child<QTabWidget>(detalhe, u"PageControl1"_s);
        abas.setCurrentWidget(&child<QWidget>(detalhe, u"TabSheet4"_s));
        QTableView &grade = child<talix::ui::DBGrid>(detalhe, u"DBGrid3"_s).view();
        // Serves both openings. It gives a new row its bank, leaves an existing one alone, and
        // saves, which closes the window.
        const auto guarda = [&](QDialog &w) {
            estados << (modalidades().State() == DataSetState::Insert ? u"insert"_s : u"edit"_s);
            dialogs.clear();
            auto &m = modalidades();
            if (m.State() == DataSetState::Insert)
                m.FieldByName(u"CODIGO_BANCO_MODALIDADE"_s)->SetAsInteger(341);
            static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(w).B_Grava->click();
        };
        // Registered once before each key, so each opening of the modality window has a handler
        // waiting.
        driver.on(u"F_Titulo_Pagar_Detalhe_Modalidade"_s, guarda);
        talix::test::showActive(detalhe);
        talix::test::focus(grade);
        QTest::keyClick(&grade, Qt::Key_Insert);
        driver.on(u"F_Titulo_Pagar_Detalhe_Modalidade"_s, guarda);
        talix::test::showActive(detalhe);  // back from the modality window, as the window manager does
        talix::test::focus(grade);
        // Enter acts on the current row of the grid, the one Insert has just stored.
        QTest::keyClick(&grade, Qt::Key_Return);
        detalhe.close();
    });
    list->B_Altera->click();
    EXPECT_EQ(estados, (QStringList{u"insert"_s, u"edit"_s}));
    // The bank given on insert is still there after the second save, which set nothing.
    EXPECT_EQ(gravado(u"codigo_banco_modalidade"_s).toInt(), 341);
}

// A telephone key takes digits only and starts with the country code.
TEST_F(Modalidade, ATelephoneKeyTakesDigitsAfterTheCountryCode)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"341"_s);
        escolheForma(u"dbFormaLancamentoItau"_s, u"PIX TRANSFERÊNCIA"_s);
        // Button 0 is the telephone.
        control<talix::ui::DBRadioGroup>(u"rgTipoChaveItau"_s).SetItemIndex(0);
        auto &memo = control<talix::ui::DBMemo>(u"memoChave"_s);
        talix::test::focus(memo);
        // Typed key by key, because the filter works on single keys: the letter, the dash and the
        // blank are dropped, and +55 is put before the digits 1199.
        QTest::keyClicks(&memo, u"1a1-9 9"_s);
        EXPECT_EQ(memo.toPlainText(), u"+551199"_s);
    });
}

// The Banrisul page asks for the PIX key type and key before saving.
TEST_F(Modalidade, ABanrisulPixNeedsItsKey)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        escolheBanco(u"41"_s);
        campo("MODALIDADE_PAGAMENTO").SetAsString(u"01"_s);
        // 009 is the clearing of PIX, and the launch type is still 01, so the first save is
        // refused for the contradiction. The two that follow have type 45 but lack first the key
        // type and then the key.
        campo("CODIGO_COMPENSACAO").SetAsString(u"009"_s);
        dialogs.clear();
        w.B_Grava->click();
        campo("MODALIDADE_PAGAMENTO").SetAsString(u"45"_s);
        campo("TIPO_CHAVE").Clear();
        w.B_Grava->click();
        campo("TIPO_CHAVE").SetAsString(u"02"_s);
        w.B_Grava->click();
        EXPECT_EQ(dialogs.texts(),
                  (QStringList{u"Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""_s,
                               u"Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                               u"\"Tipo PIX\" prenchido! Por favor verifique"_s,
                               u"Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                               u"\"CHAVE PIX\" prenchido! Por favor verifique"_s}));
        // Three refusals in a row have left the same row open, so one can go on correcting it.
        EXPECT_EQ(modalidades().State(), DataSetState::Insert);
        // Bank data as the key type needs no key.
        campo("TIPO_CHAVE").SetAsString(u"05"_s);
        // The fourth save succeeds with key type 05 and no key.
        w.B_Grava->click();
    });
    EXPECT_EQ(gravado(u"tipo_chave"_s).toString(), u"05"_s);
}

// "Atualizar Fornecedor" writes the modality's account into the supplier's record.
TEST_F(Modalidade, TheSupplierTakesTheModalityAccount)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        escolheBanco(u"341"_s);
        campo("CODIGO_AGENCIA_FORNECEDOR").SetAsString(u"0777"_s);
        campo("CONTA_CORRENTE_FORNECEDOR").SetAsString(u"98765"_s);
        // Queued before the click, because the button asks before it touches the supplier's
        // record.
        dialogs.answer(talix::ui::ModalResult::Yes);
        // Writes the supplier at once. The modality itself is never saved in this test; adiciona()
        // cancels it, and the supplier keeps the account all the same.
        w.B_AtualizaCadForn->click();
        EXPECT_EQ(dialogs.texts().last(), u"Dados atualizados!"_s);
    });
    EXPECT_EQ(db->scalar(u"select codigo_agencia from talix_mat.fornecedor where codigo_fornecedor = 10"_s).toString(),
              u"0777"_s);
    EXPECT_EQ(db->scalar(u"select conta_corrente_fornecedor from talix_mat.fornecedor where codigo_fornecedor = 10"_s)
                  .toString(),
              u"98765"_s);
}

// A title of a closed incoming invoice is only shown; a fixed favoured supplier's account cannot be changed.
TEST_F(Modalidade, ClosedInvoiceAndFavouredSupplierLockTheAccount)
{
    // Fixes another supplier, 11, as the favoured party of the title.
    db->execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 11 WHERE SEQUENCIAL_TITULO_PAGAR = 1"_s);
    // The list was read in SetUp(), before the change, so it is searched again and the cursor put
    // back on title 1.
    list->B_PesquisaClick();
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        escolheBanco(u"1"_s);
        EXPECT_FALSE(w.B_AtualizaCadForn->isEnabled());
        // Goes by the bound column and not by name, because several pages have an edit for the
        // same column and all of them must be locked.
        for (auto *edit : w.findChildren<talix::ui::DBEdit *>()) {
            if (edit->DataField() == u"CODIGO_AGENCIA_FORNECEDOR"_s || edit->DataField() == u"CNPJ_CPF_FAVORECIDO"_s) {
                EXPECT_TRUE(edit->ReadOnly()) << edit->objectName().toStdString();
            }
        }
        // The lookup button would be another way to change the account, so it is locked too.
        EXPECT_FALSE(control<QToolButton>(u"psqBancoBBC"_s).isEnabled());
    });
}

// The reader's settings as the workstation's parameters word them.
TEST(LeitorCodBar, TheParametersGiveThePortSettings)
{
    talix::test::TalixDatabaseFixture db;
    // Three stations. A has every setting, B lacks the port and has a rate and data bits that are
    // not known, C has an unknown parity.
    db.load("INSERT INTO \"TALIX_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM');"
            "INSERT INTO \"TALIX_PCP.PARAMETRO_BALANCA\" VALUES (1, 'A', NULL, '/dev/ttyS1', 19200, 7, 1.5, 'Ímpar', 'Hardware'),"
            " (1, 'B', NULL, NULL, 12345, 9, 2, 'Espaço', 'Nenhum'), (1, 'C', NULL, 'COM1', 4800, 5, 1, 'Qualquer', 'Software');");
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"SELECT * FROM talix_pcp.parametro_balanca ORDER BY estacao"_s});
    q.Open();
    talix::serial::PortSettings porta;
    // Takes the settings so far and returns them with what the row gives, so a value missing or
    // unknown in the row leaves the earlier one. The test feeds each result into the next call to
    // show that.
    porta = configuracaoDoLeitor(q, porta);
    EXPECT_EQ(porta.portName, u"/dev/ttyS1"_s);
    EXPECT_EQ(porta.baudRate, 19200);
    EXPECT_EQ(porta.dataBits, QSerialPort::Data7);
    EXPECT_EQ(porta.stopBits, QSerialPort::OneAndHalfStop);
    EXPECT_EQ(porta.parity, QSerialPort::OddParity);
    EXPECT_EQ(porta.flowControl, QSerialPort::HardwareControl);
    q.Next();
    porta = configuracaoDoLeitor(q, porta);  // unknown rate and data bits leave them
    // B has no port name, so that of A remains.
    EXPECT_EQ(porta.portName, u"/dev/ttyS1"_s);
    EXPECT_EQ(porta.baudRate, 19200);
    EXPECT_EQ(porta.dataBits, QSerialPort::Data7);
    // The valid values of the same row are still taken: a bad one does not discard the rest.
    EXPECT_EQ(porta.stopBits, QSerialPort::TwoStop);
    EXPECT_EQ(porta.parity, QSerialPort::SpaceParity);
    EXPECT_EQ(porta.flowControl, QSerialPort::NoFlowControl);
    q.Next();
    porta = configuracaoDoLeitor(q, porta);
    EXPECT_EQ(porta.baudRate, 4800);
    EXPECT_EQ(porta.dataBits, QSerialPort::Data5);
    EXPECT_EQ(porta.stopBits, QSerialPort::OneStop);
    // The parity of C is not a known word, so the one left by B stays while everything else
    // changes.
    EXPECT_EQ(porta.parity, QSerialPort::SpaceParity);
    EXPECT_EQ(porta.flowControl, QSerialPort::SoftwareControl);
}

// A pseudo-terminal stands for the reader on this workstation's port.
class LeitorNaPorta : public Modalidade {
public:
    void SetUp() override
    {
        // Gives two connected ends: the test writes to mestre as the reader would, and the window
        // opens the device name of escravo as its port.
        ASSERT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
        // Names this workstation; it must equal ESTACAO in the row loaded below, by which the
        // window finds its port.
        qputenv("ClientName", "CAIXA01");
        // Set before a window is opened, since adiciona() would otherwise expect the message about
        // the missing reader.
        semLeitor = false;
        Modalidade::SetUp();
        // The name of the port is known only at run time, so the row is put together here. It is
        // loaded before the modality window opens, which is when the port is read.
        load((u"INSERT INTO \"TALIX_PCP.PARAMETRO_BALANCA\" (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR) "
              u"VALUES (1, 'CAIXA01', '"_s + QString::fromLocal8Bit(ttyname(escravo)) + u"', 9600);"_s)
                 .toUtf8()
                 .constData());
    }
    void TearDown() override
    {
        // The base fixture goes first and the two ends are closed last. The variable is removed so
        // that tests after this one run as a workstation without a name.
        Modalidade::TearDown();
        qunsetenv("ClientName");
        ::close(mestre);
        ::close(escravo);
    }
    // Fails when not every byte was taken, because a packet cut short would later look like a
    // fault of the reading side.
    void envia(const QByteArray &bytes) { ASSERT_EQ(::write(mestre, bytes.constData(), bytes.size()), bytes.size()); }

    // Not open until SetUp() has run.
    int mestre = -1, escravo = -1;
};

// A packet fills the barcode edit of the modality bank's page; without a page it only says so.
TEST_F(LeitorNaPorta, APacketFillsTheBarcodeEditOfThePage)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        // With a reader at the port, opening the window says nothing.
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        ASSERT_TRUE(w.ComDataPacketLeitor->isOpen());
        // Made before anything is sent, so no packet can slip by unseen.
        QSignalSpy pacotes(w.ComDataPacketLeitor, &talix::serial::PacketReader::packet);
        // No bank has been chosen, so no page has an edit to fill; the packet is read and only the
        // message comes.
        envia("  0019337370000\r\n");
        // Runs the event loop until a packet arrives, at most five seconds; the port is not read
        // without it.
        ASSERT_TRUE(pacotes.wait(5000));
        EXPECT_EQ(dialogs.texts(), QStringList{u"Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"_s});
        boletoBB();
        // The barcode arrives in two writes, as a serial line may deliver it. The first 20 digits
        // have no line end and must be held back until the rest brings it; one packet then gives
        // all 44 digits.
        envia(kBoleto.left(20).toLatin1());
        envia(kBoleto.mid(20).toLatin1() + "\r\n");
        ASSERT_TRUE(pacotes.wait(5000));
        EXPECT_EQ(control(u"edtCodBarBB"_s).text(), kBoleto);
    });
}

// Without a reader configured, "Leitor" sets the port and opens it.
TEST_F(Modalidade, TheReaderPortIsSetInItsDialog)
{
    int mestre = -1, escravo = -1;
    // Opened by the test itself: no parameter names this port, and the path is typed into the
    // dialog.
    ASSERT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
    const QString porta = QString::fromLocal8Bit(ttyname(escravo));
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &w) {
        EXPECT_FALSE(w.ComDataPacketLeitor->isOpen());
        EXPECT_EQ(control<QLabel>(u"lblLeitor"_s).text(), u"Leitor CodBar desativado"_s);
        // Registered before B_Leitor is clicked, since the dialog is modal and the click waits for
        // it.
        driver.on(u"TF_Configura_Leitor"_s, [&](QDialog &d) {
            // The path is not in the list of ports, so it is entered as edit text and not
            // selected.
            child<QComboBox>(d, u"cbPorta"_s).setEditText(porta);
            child<QComboBox>(d, u"cbVelocidade"_s).setCurrentText(u"19200"_s);
            child<QDialogButtonBox>(d, u"buttonBox"_s).button(QDialogButtonBox::Ok)->click();
        });
        w.B_Leitor->click();
        // OK opens the port right away, without the modality window being opened again.
        EXPECT_TRUE(w.ComDataPacketLeitor->isOpen());
        EXPECT_EQ(control<QLabel>(u"lblLeitor"_s).text(), u"Leitor CodBar ativado"_s);
    });
    ::close(mestre);
    ::close(escravo);
}

} // namespace

// Two modalities that together pay the title: the second proposes what the
// first left, "Ad&iciona" closes once nothing is left, the favoured party is
// fixed, and the title's "Valor Carteira" follows each step in the database.
TEST_F(Modalidade, TwoModalitiesCoverTheTitle)
{
    // Reads the database and not the window, so each step is known to have been stored.
    const auto carteira = [this] {
        return db->scalar(u"select valor_carteira from talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s).toDouble();
    };
    // The value each new modality proposes, and the title's open value before the first and after
    // each one.
    QList<double> propostos, carteiras;
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
        auto &abas = child<QTabWidget>(detalhe, u"PageControl1"_s);
        abas.setCurrentWidget(&child<QWidget>(detalhe, u"TabSheet4"_s));
        auto &adiciona = child<QToolButton>(detalhe, u"SpeedButton1"_s);
        carteiras << carteira();
        EXPECT_EQ(child<QLineEdit>(detalhe, u"DBEditValorCarteira"_s).text(), u"100,00"_s);
        EXPECT_TRUE(child<QLineEdit>(detalhe, u"edtFavorecido"_s).isEnabled());
        // adiciona() is not used, as it closes the detail after one modality and here the detail
        // has to stay open between the two. Inside this handler the name means the button.
        for (const QString &valor : {u"60"_s, u"40"_s}) {
            driver.on(u"F_Titulo_Pagar_Detalhe_Modalidade"_s, [&](QDialog &w) {
                janela = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade *>(&w);
                // Drops the message about the missing reader, so that the check after the loop
                // sees the messages of saving alone.
                dialogs.clear();
                // Read before the bank or anything else is entered, so it is the window's own
                // proposal.
                propostos << campo("VALOR").AsFloat();
                escolheBanco(u"341"_s);
                talix::test::typeOver(control(u"DBEdit1"_s), valor);
                // Leaving the edit puts the typed value into the row; saving straight after typing
                // would not show that step.
                talix::test::focus(control(u"DBEdit2"_s));
                janela->B_Grava->click();
            });
            adiciona.click();
            talix::test::showActive(detalhe);
            // Taken while the detail is still open and unsaved: the open value is stored with each
            // modality, not with the title.
            carteiras << carteira();
        }
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        // 60 + 40 cover the 100,00, so nothing can be added. The favoured party, free before the
        // first modality, is locked now that modalities exist.
        EXPECT_FALSE(adiciona.isEnabled());
        EXPECT_FALSE(child<QLineEdit>(detalhe, u"edtFavorecido"_s).isEnabled());
        child<QToolButton>(detalhe, u"B_Grava"_s).click();
    });
    list->B_Altera->click();
    // The second proposal is 100 - 60 = 40, and the stored open value goes 100, 40, 0.
    EXPECT_EQ(propostos, (QList<double>{100, 40}));
    EXPECT_EQ(carteiras, (QList<double>{100, 40, 0}));
    EXPECT_EQ(db->scalar(u"select count(*) || ':' || sum(valor) || ':' || min(valor) from talix_fin.titulo_pagar_modalidade"
                        u" where sequencial_titulo_pagar = 1"_s)
                  .toString(),
              u"2:100:40"_s);
    EXPECT_EQ(carteira(), 0);
}

// What counts against the title: a rejected modality does not; a payment made
// outside the modalities does, one made through a modality does not twice.
TEST_F(Modalidade, RejectedModalitiesAndPaymentsOutsideThemLeaveTheTitleOpen)
{
    // Modality 81 of 100,00 came back rejected. The payment of 30,00 names no modality; the one of
    // 20,00 belongs to modality 82, also of 20,00. Counting everything once would give 170,00 on a
    // title of 100,00.
    load(R"SQL(
INSERT INTO "TALIX_FIN.TITULO_PAGAR_MODALIDADE" (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR) VALUES (81, 1, 341, '01', 100), (82, 1, 341, '01', 20);
INSERT INTO "TALIX_FIN.PAGAMENTO_ELETRONICO" (ID_PAGAMENTO_ELETRONICO, CODIGO_EMPRESA, CODIGO_BANCO, NUMERO_REMESSA,
    DATA_GERACAO) VALUES (1, 1, 341, 1, TODAY - 2);
INSERT INTO "TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO" (ID_ITEM_PAGAMENTO_ELETRONICO, ID_PAGAMENTO_ELETRONICO,
    SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR, RETORNO) VALUES (1, 1, 1, 81, 100, 'R');
INSERT INTO "TALIX_FIN.PAGAMENTO_TITULO" (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE,
    DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE) VALUES (1, 1, NULL, TODAY - 1, 30, 30, 1),
    (2, 1, 82, TODAY - 1, 20, 20, 1);
)SQL");
    bool adicionaHabilitado = false;
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
        // Only looks at the button. The detail is closed without saving, so the value checked
        // below does not depend on a save by the user.
        adicionaHabilitado = child<QToolButton>(detalhe, u"SpeedButton1"_s).isEnabled();
        detalhe.close();
    });
    list->B_Altera->click();
    EXPECT_TRUE(adicionaHabilitado);
    // 100 less 30 paid outside the modalities, less the 20 the accepted modality covers.
    EXPECT_EQ(db->scalar(u"select valor_carteira from talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s).toDouble(),
              50);
}

// Choosing a launch type on an older bank's list: the code stored, the inner
// sheet shown, and the columns the bank's common steps and the item set or clear.
struct LaunchCase {
    // One choice from a bank's list. The columns in antes are put into the row beforehand, so that
    // depois can show which of them the choice clears, sets or keeps.
    const char *name;
    const char *banco;
    const char *lista;
    QString item;
    QString codigo;
    QString folha;  // the sheet then current; empty: the one before stays
    std::vector<std::pair<const char *, QString>> antes, depois;  // columns before the choice, and after ("": nothing)
    // For what has to differ before the window opens, such as a bank's file layout or the
    // supplier's PIX key.
    const char *sql = nullptr;  // rows of the case
};

class LaunchType : public Modalidade, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchType, StoresItsCodeShowsItsSheetAndSetsItsColumns)
{
    const LaunchCase &c = GetParam();
    // Loaded first, because the window reads the bank and the supplier as it goes.
    if (c.sql)
        db->load(QString::fromUtf8(c.sql));
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(QString::fromLatin1(c.banco));
        // Set after the bank, so that choosing it cannot overwrite them, and before the launch
        // type under test.
        for (const auto &[coluna, valor] : c.antes)
            campo(coluna).SetAsString(valor);
        auto &lista = control<QComboBox>(QString::fromLatin1(c.lista));
        // The sheets are found from the list's own page, so the case need not name the bank's tab
        // widget.
        auto *folhas = lista.parentWidget()->findChild<QTabWidget *>();
        // Kept for the launch types that have no sheet of their own and leave the current one in
        // place.
        const QString folhaAntes = folhas->currentWidget()->objectName();
        dialogs.clear();
        escolheForma(lista.objectName(), c.item);
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        // The list shows a text; the row must hold the bank's code for it.
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), c.codigo);
        EXPECT_EQ(folhas->currentWidget()->objectName(), c.folha.isEmpty() ? folhaAntes : c.folha);
        for (const auto &[coluna, valor] : c.depois)
            EXPECT_EQ(campo(coluna).AsString(), valor) << coluna;
    });
}

// The supplier banks with 341, branch 0123, and the cases show when that account survives. A
// credit at bank 1 turns his bank into 1; an order at disposal clears the account; a transfer at
// bank 33 keeps 341. Cases come in pairs where two types differ in one column: at bank 341 code 16
// keeps the GPS code and 17 drops it, and at bank 745 the cheque keeps the branch while the DOC
// drops it.
INSTANTIATE_TEST_SUITE_P(
    Banks, LaunchType,
    ::testing::Values(
        LaunchCase{"BrasilOrderAtDisposalHasNoAccount", "1", "dbFormaLancamento", u"OP à disposição"_s, u"10"_s,
                   u"TabCreditoCCBB"_s, {},
                   {{"CODIGO_BANCO_FORNECEDOR", {}}, {"BANCO_CREDITO", {}}, {"CODIGO_AGENCIA_FORNECEDOR", {}},
                    {"CONTA_CORRENTE_FORNECEDOR", {}}, {"TIPO_PESSOA_FAVORECIDO", u"F"_s}, {"FINALIDADE_DOC", u"20"_s}}},
        LaunchCase{"BrasilCreditPaysIntoItsOwnAccounts", "1", "dbFormaLancamento", u"Crédito em Conta Corrente"_s,
                   u"01"_s, u"TabCreditoCCBB"_s, {{"TIPO_CONTRIBUINTE", u"2"_s}, {"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}},
                   {{"CODIGO_BANCO_FORNECEDOR", u"1"_s}, {"BANCO_CREDITO", u"BANCO DO BRASIL"_s},
                    {"TIPO_CONTRIBUINTE", {}}, {"CODIGO_PARAMETRO_PAG_INSS", {}}}},
        LaunchCase{"BrasilSimplesTax", "1", "dbFormaLancamento", u"Tributo - DARF Simples"_s, u"18"_s,
                   u"TabTributoBB"_s, {},
                   {{"FINALIDADE_DOC", u"98"_s}, {"CODIGO_RECEITA_TRIBUTO", u"6106"_s},
                    {"VALOR_RECEITA_BRUTA_ACUMULADA", u"0"_s}}},
        LaunchCase{"RealVehicleInsuranceHasNoFavoured", "356", "dbFormaLancamentoReal", u"Tributo - DPVAT SP"_s,
                   u"27"_s, u"TabIpvaReal"_s, {{"RAZAO_SOCIAL_FAVORECIDO", u"ALFA"_s}},
                   {{"FINALIDADE_DOC", u"22"_s}, {"NUMERO_PARCELA_NOTIFICACAO", u"5"_s},
                    {"RAZAO_SOCIAL_FAVORECIDO", {}}, {"TIPO_PESSOA_FAVORECIDO", {}}, {"TIPO_CONTRIBUINTE", u"2"_s}}},
        LaunchCase{"RealReceiptKeepsTheBranch", "356", "dbFormaLancamentoReal", u"Recibo (OP à Disposição)"_s,
                   u"10"_s, u"TabCreditoCCReal"_s, {},
                   {{"CODIGO_BANCO_FORNECEDOR", u"356"_s}, {"BANCO_CREDITO", u"BANCO REAL"_s},
                    {"CODIGO_AGENCIA_FORNECEDOR", u"0123"_s}, {"CONTA_CORRENTE_FORNECEDOR", {}},
                    {"DIGITO_CONTA_FORNECEDOR", {}}}},
        LaunchCase{"ItauChequeHasNoAccount", "341", "dbFormaLancamentoItau", u"CHEQUE PAGAMENTO/ADMINISTRATIVO"_s,
                   u"02"_s, u"TabCreditoCCItau"_s, {},
                   {{"CODIGO_BANCO_FORNECEDOR", u"341"_s}, {"CODIGO_AGENCIA_FORNECEDOR", {}},
                    {"CONTA_CORRENTE_FORNECEDOR", {}}}},
        LaunchCase{"ItauFederalTaxKeepsTheGpsCode", "341", "dbFormaLancamentoItau", u"DARF NORMAL"_s, u"16"_s,
                   u"TabTributoItau"_s, {{"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}},
                   {{"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}}},
        LaunchCase{"ItauGpsDropsTheCode", "341", "dbFormaLancamentoItau", u"GPS - GUIA DA PREVIDÊNCIA SOCIAL"_s,
                   u"17"_s, u"TabTributoItau"_s, {{"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}},
                   {{"CODIGO_PARAMETRO_PAG_INSS", {}}}},
        LaunchCase{"ItauPixTakesTheSuppliersKey", "341", "dbFormaLancamentoItau", u"PIX TRANSFERÊNCIA"_s, u"45"_s,
                   u"TabPixItau"_s, {{"PIX_QRCODE", u"000201"_s}},
                   {{"CODIGO_BANCO_FORNECEDOR", {}}, {"CODIGO_AGENCIA_FORNECEDOR", {}}, {"CONTA_CORRENTE_FORNECEDOR", {}},
                    {"PIX_QRCODE", {}}, {"TIPO_CHAVE", u"02"_s}, {"CHAVE_PIX", u"pagar@alfa.com.br"_s}},
                   R"(UPDATE "TALIX_MAT.FORNECEDOR" SET TIPO_CHAVE = '02', CHAVE_PIX = 'pagar@alfa.com.br'
                      WHERE CODIGO_FORNECEDOR = 10)"},
        LaunchCase{"ItauQrCodeHasNoKey", "341", "dbFormaLancamentoItau", u"PIX QR-CODE"_s, u"47"_s, u"TabPixItau"_s,
                   {{"TIPO_CHAVE", u"02"_s}, {"CHAVE_PIX", u"a@b.c"_s}},
                   {{"TIPO_CHAVE", {}}, {"CHAVE_PIX", {}}, {"CODIGO_BANCO_FORNECEDOR", {}}}},
        LaunchCase{"SantanderTransferClearsByDoc", "33", "dbFormaLancamentoSantander",
                   u"Transferências para outros bancos (DOC, TED CIP e TED STR)"_s, u"03"_s,
                   u"TabCreditoCCSantander"_s, {}, {{"CODIGO_COMPENSACAO", u"700"_s}, {"CODIGO_BANCO_FORNECEDOR", u"341"_s}}},
        LaunchCase{"BradescoCnab240Ipva", "237", "DBCBFormaLancamentoBradesco", u"Tributo - IPVA"_s, u"25"_s,
                   u"TabIpvaBradesco"_s, {}, {{"FINALIDADE_DOC", u"01"_s}},
                   R"(UPDATE "TALIX_FIN.BANCO" SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237)"},
        LaunchCase{"BradescoCnab240LicensingKeepsTheSheet", "237", "DBCBFormaLancamentoBradesco",
                   u"Tributo - Licenciamento"_s, u"26"_s, {}, {}, {},
                   R"(UPDATE "TALIX_FIN.BANCO" SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237)"},
        LaunchCase{"BradescoCnab240FavouredRegistry", "237", "DBCBFormaLancamentoBradesco",
                   u"Cadastro de favorecidos"_s, u"99"_s, {}, {}, {},
                   R"(UPDATE "TALIX_FIN.BANCO" SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237)"},
        LaunchCase{"HsbcSavingsKeepsAnotherBank", "399", "DBComboBox2", u"Crédito em Conta Poupança"_s, u"05"_s,
                   u"TabCreditoCCHSBC"_s, {{"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}},
                   {{"TIPO_CONTA", u"2"_s}, {"CODIGO_BANCO_FORNECEDOR", u"341"_s}, {"CODIGO_PARAMETRO_PAG_INSS", {}}}},
        LaunchCase{"HsbcOtherBanksSlipDropsItsOwnBank", "399", "DBComboBox2",
                   u"Liquidação de Títulos em Carteira em outros Bancos"_s, u"31"_s, u"TabDupBancariaHSBC"_s,
                   {{"CODIGO_BANCO_FORNECEDOR", u"399"_s}},
                   {{"CODIGO_BANCO_FORNECEDOR", {}}, {"TIPO_CONTA", u"1"_s}, {"FINALIDADE_DOC", u"1"_s}}},
        LaunchCase{"HsbcFederalTaxKeepsTheGpsCode", "399", "DBComboBox2", u"Arrecadação de Tributos Federais"_s,
                   u"34"_s, u"TabCreditoCCHSBC"_s, {{"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}},
                   {{"FINALIDADE_DOC", u"95"_s}, {"CODIGO_PARAMETRO_PAG_INSS", u"2100"_s}}},
        LaunchCase{"UnibancoSimplesTax", "409", "dbFormaLancamentoUnb", u"Tributo - DARF Simples"_s, u"05"_s,
                   u"TabTributoUnb"_s, {},
                   {{"TIPO_CONTRIBUINTE", u"1"_s}, {"FINALIDADE_DOC", u"6"_s}, {"CODIGO_RECEITA_TRIBUTO", u"6106"_s},
                    {"CODIGO_COMPENSACAO", u"5"_s}, {"TIPO_PESSOA_FAVORECIDO", u"F"_s}}},
        LaunchCase{"CitibankDocHasNoBranch", "745", "dbFormaLancamentoCtb", u"DOC COMPE"_s, u"071"_s,
                   u"TabCreditoCCCtb"_s, {{"CODIGO_FILIAL", u"001"_s}, {"FINALIDADE_DOC", u"20"_s}},
                   {{"CODIGO_FILIAL", {}}, {"FINALIDADE_DOC", {}}, {"TIPO_CONTRIBUINTE", {}}}},
        LaunchCase{"CitibankChequeKeepsTheBranch", "745", "dbFormaLancamentoCtb", u"Cheque administrativo"_s,
                   u"073"_s, u"TabCreditoCCCtb"_s, {{"CODIGO_FILIAL", u"001"_s}}, {{"CODIGO_FILIAL", u"001"_s}}}),
    [](const ::testing::TestParamInfo<LaunchCase> &p) { return std::string(p.param.name); });

// Santander pays a checking-account credit only into a Santander account, and
// warns where the chosen type cannot carry the title's note to the bank.
TEST_F(Modalidade, SantanderCreditNeedsASantanderAccount)
{
    // The list is searched again afterwards, so that the detail gets the note and can compare it
    // with the launch type.
    db->execute(u"UPDATE TALIX_FIN.TITULO_PAGAR SET OBSERVACAO_PAGFOR = 'PAGAR ATE 10H' WHERE SEQUENCIAL_TITULO_PAGAR = 1"_s);
    list->B_PesquisaClick();
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"33"_s);
        dialogs.clear();
        escolheForma(u"dbFormaLancamentoSantander"_s, u"Crédito em Conta Corrente"_s);
        EXPECT_EQ(dialogs.texts(), QStringList{u"Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no "
                                               u"Banco Santander para efetuar o pagamento!!"_s});
        // The supplier's 341 is replaced by 33 together with the warning; the warning does not
        // undo the choice.
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
        EXPECT_EQ(campo("BANCO_CREDITO").AsString(), u"SANTANDER"_s);
        EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), u"000"_s);
        dialogs.clear();
        // This type has no place for the note, so it warns for another reason. The supplier's
        // account no longer matters to it.
        escolheForma(u"dbFormaLancamentoSantander"_s, u"Tributo - DARF Normal"_s);
        EXPECT_EQ(dialogs.texts(), QStringList{u"Atenção! O Título possui observação Pagamento Eletrônico e a "
                                               u"Modalidade selecionada não permite o envio.\r\nPor Favor verificar."_s});
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), u"16"_s);  // the choice stands
        // Read again from the supplier: the choice of another item brings his own bank back.
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341);
    });
}

// The tax sheet shows the panels the bank's file asks for that tax, with the
// exercise's format in its caption.
struct TaxScreenCase {
    // A tax of one bank, with the panels that must show and the wording of the exercise.
    const char *name;
    const char *banco;
    const char *lista;
    QString item;
    // In the order in which the test asks for the panels, since the two lists are compared as
    // wholes.
    QStringList visiveis;  // of the tax panels, without the page's suffix
    QString exercicio;
    QString legendaFolha;  // the tax sheet's caption; empty: not checked
};

class TaxScreen : public Modalidade, public ::testing::WithParamInterface<TaxScreenCase> {};

TEST_P(TaxScreen, ShowsThePanelsOfTheTax)
{
    const TaxScreenCase &c = GetParam();
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(QString::fromLatin1(c.banco));
        escolheForma(QString::fromLatin1(c.lista), c.item);
        auto &lista = control<QComboBox>(QString::fromLatin1(c.lista));
        // The page is named "pagina" followed by a suffix that its controls also carry, so the
        // suffix is taken from the page and one list of panel names serves all banks.
        const QString sufixo = lista.parentWidget()->objectName().mid(u"pagina"_s.size());
        QStringList mostrados;
        // The complete set is asked, not just the expected ones, so a panel that should have been
        // hidden fails the test too. isHidden() tells what the panel itself was set to, even if
        // its sheet is not in front.
        for (const char *painel : {"pnlCodigoPagamento", "pnlTipoDocumento", "pnlDataExercicio", "pnlParcelaTributo",
                                   "pnlReceitaTributo", "pnlValorOutrasEntidades", "pnlIeTributo",
                                   "pnlDividaAtivaTributo", "pnlHonorarioTributo", "pnlReferenciaTributo",
                                   "rgTipoServicoTributo"})
            if (!control<QWidget>(QLatin1StringView(painel) + sufixo).isHidden())
                mostrados << QLatin1StringView(painel);
        EXPECT_EQ(mostrados, c.visiveis);
        EXPECT_EQ(control<QLabel>(u"lblExercicio"_s + sufixo).text(), c.exercicio);
        if (!c.legendaFolha.isEmpty()) {
            auto &folhas = control<QTabWidget>(u"pgFormaLanc"_s + sufixo);
            // This caption holds the chosen tax after the sheet's own title, so it changes with
            // each tax.
            EXPECT_EQ(folhas.tabText(folhas.currentIndex()), c.legendaFolha);
        }
    });
}

// The same tax differs by bank: the GPS shows the panel for other entities at bank 33 and the
// document type at bank 409, and its exercise is month and year at the first but year and month at
// the second. The caption must follow, because that is how the user knows what to type.
INSTANTIATE_TEST_SUITE_P(
    Banks, TaxScreen,
    ::testing::Values(
        TaxScreenCase{"BrasilDarj", "1", "dbFormaLancamento", u"Tributo - DARJ"_s,
                      {u"pnlCodigoPagamento"_s, u"pnlDataExercicio"_s, u"pnlIeTributo"_s},
                      u"Exercício (MMAAAA) / N° Parcela"_s},
        TaxScreenCase{"ItauSimples", "341", "dbFormaLancamentoItau", u"DARF SIMPLES"_s,
                      {u"pnlDataExercicio"_s, u"pnlReceitaTributo"_s, u"pnlValorOutrasEntidades"_s,
                       u"rgTipoServicoTributo"_s},
                      u"Exercício (DDMMAAAA)"_s},
        TaxScreenCase{"ItauStateTax", "341", "dbFormaLancamentoItau", u"GARE - SP ICMS"_s,
                      {u"pnlDataExercicio"_s, u"pnlParcelaTributo"_s, u"pnlIeTributo"_s, u"pnlDividaAtivaTributo"_s,
                       u"pnlHonorarioTributo"_s, u"rgTipoServicoTributo"_s},
                      u"Exercício (MMAAAA)"_s},
        TaxScreenCase{"SantanderGps", "33", "dbFormaLancamentoSantander",
                      u"Tributo - GPS (Guia da Previdência Social)"_s,
                      {u"pnlCodigoPagamento"_s, u"pnlDataExercicio"_s, u"pnlValorOutrasEntidades"_s,
                       u"rgTipoServicoTributo"_s},
                      u"Exercício (\"MMAAAA\")"_s,
                      u"Tributos e Impostos SEM código de barras - Tributo - GPS (Guia da Previdência Social)"_s},
        TaxScreenCase{"UnibancoGps", "409", "dbFormaLancamentoUnb", u"Tributo - GPS (Guia da Previdência Social)"_s,
                      {u"pnlCodigoPagamento"_s, u"pnlTipoDocumento"_s, u"pnlDataExercicio"_s},
                      u"Exercício (AAAAMM)"_s}),
    [](const ::testing::TestParamInfo<TaxScreenCase> &p) { return std::string(p.param.name); });

// A cheque or an order at disposal is paid to no account: its edits close and
// open again for a credit; a PIX key is typed for a transfer, a QR code otherwise.
TEST_F(Modalidade, LaunchTypesOpenAndCloseTheirEdits)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"1"_s);
        escolheForma(u"dbFormaLancamento"_s, u"OP à disposição"_s);
        // Looked up within its sheet, as it has no page suffix in its name.
        auto &agencia = *control<QWidget>(u"TabCreditoCCBB"_s).findChild<QLineEdit *>(u"edtAgencia"_s);
        // The edit is closed and also emptied, so no branch of an earlier choice goes along with
        // the order.
        EXPECT_FALSE(agencia.isEnabled());
        EXPECT_TRUE(agencia.text().isEmpty());
        EXPECT_FALSE(control(u"edtBancoFornecedorBBC"_s).isEnabled());
        // A transfer needs an account; the edits must open again without the window being
        // reopened.
        escolheForma(u"dbFormaLancamento"_s, u"DOC/TED - Documento de Crédito"_s);
        EXPECT_TRUE(agencia.isEnabled());
        EXPECT_TRUE(control(u"edtBancoFornecedorBBC"_s).isEnabled());

        escolheBanco(u"341"_s);
        // The two memos exclude each other: a QR code locks the key, a transfer locks the QR code.
        escolheForma(u"dbFormaLancamentoItau"_s, u"PIX QR-CODE"_s);
        EXPECT_FALSE(control<QWidget>(u"memoChave"_s).isEnabled());
        EXPECT_TRUE(control<QWidget>(u"memoQrCodeItau"_s).isEnabled());
        escolheForma(u"dbFormaLancamentoItau"_s, u"PIX TRANSFERÊNCIA"_s);
        EXPECT_TRUE(control<QWidget>(u"memoChave"_s).isEnabled());
        EXPECT_FALSE(control<QWidget>(u"memoQrCodeItau"_s).isEnabled());
    });
}

// Citibank's administrative cheque names the issuing branch, found in the
// bank's branch list; Unibanco's GPS is found in the GPS payment codes, by
// code or by the payer's document type (F3 in either edit).
TEST_F(Modalidade, CitibankBranchesAndUnibancoGpsCodesAreLookedUp)
{
    TF_PesquisaGlobal pesquisa;
    modulo::F_PesquisaGlobal = &pesquisa;
    // Clears the global pointer before pesquisa, declared earlier, is destroyed.
    const auto semPesquisa = qScopeGuard([] { modulo::F_PesquisaGlobal = nullptr; });
    // Registers the choice for the next lookup; the lookup itself opens later, by a button or F3.
    // The column, the value and the counter's address are therefore copied into the handler, as
    // the parameters are gone by then.
    const auto escolhe = [&](const char *coluna, const QVariant &valor, int *linhas) {
        driver.on(u"F_PesquisaGlobal"_s, [&, coluna, valor, linhas](QDialog &) {
            *linhas = pesquisa.Query->RecordCount();
            EXPECT_TRUE(pesquisa.Query->Locate(QString::fromUtf8(coluna), valor));
            pesquisa.B_OK->click();
        });
    };
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"745"_s);
        escolheForma(u"dbFormaLancamentoCtb"_s, u"Cheque administrativo"_s);
        EXPECT_FALSE(control<QWidget>(u"pnlFilialCCCtb"_s).isHidden());
        talix::test::typeOver(control(u"edtFilialCtb"_s), u"010"_s);
        // A typed code is looked up when the edit is left, and its name appears beside it.
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_EQ(control<QLabel>(u"lblNomeFilialCtb"_s).text(), u"CURITUBA"_s);
        int filiais = 0;
        escolhe("Código", u"016"_s, &filiais);
        control<QToolButton>(u"btnPesquisaFilialCtb"_s).click();
        talix::test::showActive(*janela);
        // The whole branch list is offered, not just the branch already typed.
        EXPECT_EQ(filiais, 11);
        EXPECT_EQ(campo("CODIGO_FILIAL").AsString(), u"016"_s);
        EXPECT_EQ(control<QLabel>(u"lblNomeFilialCtb"_s).text(), u"RIBEIRÃO PRETO"_s);
        // The DOC has no branch: the panel goes and the code with it, so a hidden value is not
        // stored.
        escolheForma(u"dbFormaLancamentoCtb"_s, u"DOC COMPE"_s);
        EXPECT_TRUE(control<QWidget>(u"pnlFilialCCCtb"_s).isHidden());
        EXPECT_TRUE(campo("CODIGO_FILIAL").IsNull());

        escolheBanco(u"409"_s);
        escolheForma(u"dbFormaLancamentoUnb"_s, u"Tributo - GPS (Guia da Previdência Social)"_s);
        int codigos = 0;
        escolhe("Código", 2100, &codigos);
        auto &receita = control(u"edtCodigoReceitaUnb"_s);
        talix::test::focus(receita);
        // F3 opens the same lookup as the button does; both ways must put the chosen row's code
        // into the edit.
        QTest::keyClick(&receita, Qt::Key_F3);
        talix::test::showActive(*janela);
        EXPECT_EQ(codigos, 76);
        EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO").AsString(), u"2100"_s);
        // The lookup is asked from the document type this time. Row 1007 gives the type 7, so one
        // list serves both edits but fills each with its own column.
        escolhe("Código", 1007, &codigos);
        control<QToolButton>(u"psqTipoDocUnb"_s).click();
        talix::test::showActive(*janela);
        EXPECT_EQ(campo("TIPO_DOCUMENTO").AsString(), u"7"_s);
    });
}

// The kind of payment (FINALIDADE_DOC) is chosen in the sheet's group, whose
// options open and close with the launch type.
TEST_F(Modalidade, TheServiceGroupsFollowTheLaunchType)
{
    const auto itens = [this](const QString &nome) {
        QList<bool> habilitados;
        auto &grupo = control<talix::ui::DBRadioGroup>(nome);
        // The group does not tell how many buttons it has here, so they are counted until one is
        // missing.
        for (int i = 0; grupo.button(i); ++i)
            habilitados << grupo.button(i)->isEnabled();
        return habilitados;
    };
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"1"_s);
        escolheForma(u"dbFormaLancamento"_s, u"Cartão Salário"_s);
        // A salary card has one purpose, so the whole group is hidden instead of its options being
        // locked.
        EXPECT_TRUE(control<QWidget>(u"pnlTipoServPagBB"_s).isHidden());
        escolheForma(u"dbFormaLancamento"_s, u"Crédito em Conta Poupança"_s);
        EXPECT_FALSE(control<QWidget>(u"pnlTipoServPagBB"_s).isHidden());
        // Only the first two options are compared; the first is closed for a savings credit.
        EXPECT_EQ(itens(u"rgTipoServicoBB"_s).mid(0, 2), (QList<bool>{false, true}));
        auto &servico = control<talix::ui::DBRadioGroup>(u"rgTipoServicoBB"_s);
        // The closed option is still the selected one: the launch type does not change the purpose
        // by itself, and the user has to choose.
        EXPECT_EQ(servico.ItemIndex(), 0);  // "20", the new row's
        talix::test::focus(servico);
        servico.button(1)->click();
        // The choice reaches the column when the group is left.
        talix::test::focus(control(u"DBEdit1"_s));
        EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), u"30"_s);
        escolheForma(u"dbFormaLancamento"_s, u"Liquidação de Títulos do próprio Banco"_s);
        EXPECT_FALSE(control<QWidget>(u"rgTipoServicoDupBB"_s).isEnabled());

        escolheBanco(u"341"_s);
        escolheForma(u"dbFormaLancamentoItau"_s, u"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS"_s);
        // Slips and the property tax share this group; the first two options belong to slips and
        // the third to the tax, and they are never open together.
        EXPECT_EQ(itens(u"rgTipoServicoDupItau"_s), (QList<bool>{true, true, false}));
        escolheForma(u"dbFormaLancamentoItau"_s, u"IPTU"_s);
        EXPECT_EQ(itens(u"rgTipoServicoDupItau"_s), (QList<bool>{false, false, true}));
    });
}

// The older Bradesco layout and HSBC caption their sheet by the launch type and
// ask there what a transfer is for.
TEST_F(Modalidade, TheOlderPagesCaptionTheirSheetsByTheLaunchType)
{
    // Reads the caption of the sheet in front, whichever that is after the choice.
    const auto legenda = [this](const char *folhas) {
        auto &abas = control<QTabWidget>(QLatin1StringView(folhas));
        return abas.tabText(abas.currentIndex());
    };
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"237"_s);
        escolheForma(u"DBComboBox1"_s, u"TED CIP"_s);
        EXPECT_EQ(legenda("pgFormaLancBrd"), u"TED CIP"_s);
        // The kind of transfer is kept in this column, and the group below shows it as its first
        // button.
        EXPECT_EQ(campo("CAMPO_LIVRE").AsString(), u"C"_s);
        EXPECT_EQ(control<talix::ui::DBRadioGroup>(u"rgTipoDocTedBrd"_s).ItemIndex(), 0);
        escolheForma(u"DBComboBox1"_s, u"Crédito Conta Corrente Real Time"_s);
        EXPECT_EQ(legenda("pgFormaLancBrd"), u"Crédito em Conta Corrente Real Time"_s);

        escolheBanco(u"399"_s);
        escolheForma(u"DBComboBox2"_s, u"Arrecadação de Tributos Federais"_s);
        EXPECT_EQ(legenda("pgFormaLancHSBC"), u"Arrecadação de Tributos Federeais"_s);
        auto &finalidade = control<talix::ui::DBRadioGroup>(u"rgFinalidadeHSBC"_s);
        // A federal tax has a fixed purpose, so the group shows 95 and is locked.
        EXPECT_EQ(finalidade.Value(), u"95"_s);
        EXPECT_FALSE(finalidade.isEnabled());
        EXPECT_FALSE(control<QWidget>(u"pnlCodigoGpsHSBC"_s).isHidden());
        escolheForma(u"DBComboBox2"_s, u"Crédito Administrativo"_s);
        // The panel of the GPS code goes again with the next type, though the sheet is the same
        // group of controls.
        EXPECT_TRUE(control<QWidget>(u"pnlCodigoGpsHSBC"_s).isHidden());
        escolheForma(u"DBComboBox2"_s, u"Liquidação de Títulos em Carteira em outros Bancos"_s);
        EXPECT_EQ(legenda("pgFormaLancHSBC"), u"Liquidação de Títulos em Carteira de Cobrança em outros Bancos"_s);
        // Another language keeps the launch type's caption, in that language.
        talix::ui::Translator tradutor({u"platform_ui"_s, u"banking"_s});
        tradutor.SetActiveLanguage(talix::ui::Translator::English);
        // A plain translation of the sheet would bring back its general caption. This one has to
        // be built again from the launch type.
        EXPECT_EQ(legenda("pgFormaLancHSBC"), u"Settlement of Titles in Other Banks' Collection Portfolio"_s);
        tradutor.SetActiveLanguage(talix::ui::Translator::Portuguese);
    });
}

// Fields a launch type asks for appear with it: the balance-check time of a
// real-time credit, the account type and clearing of a Santander transfer,
// the vehicle of an IPVA (a DPVAT has no instalment), the payer of an Itaú
// slip; a cheque's value is the bank's, not typed.
TEST_F(Modalidade, FieldsFollowTheLaunchType)
{
    // Asks whether the control itself was hidden; being on a sheet that is not in front does not
    // count.
    const auto mostrado = [this](const QString &nome) { return !control<QWidget>(nome).isHidden(); };
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"237"_s);
        escolheForma(u"DBComboBox1"_s, u"Crédito Conta Corrente"_s);
        EXPECT_TRUE(mostrado(u"pnlTipoDocumentoBrd"_s));
        EXPECT_FALSE(mostrado(u"pnlHoraConsultaBrd"_s));
        // The type fills the document type by itself, and the edit shows it at once.
        EXPECT_EQ(control(u"edtTIPO_DOCUMENTOBrd"_s).text(), u"05"_s);
        // The two panels change places: the real-time credit asks for the time of the balance
        // check instead of a document type.
        escolheForma(u"DBComboBox1"_s, u"Crédito Conta Corrente Real Time"_s);
        EXPECT_FALSE(mostrado(u"pnlTipoDocumentoBrd"_s));
        EXPECT_TRUE(mostrado(u"pnlHoraConsultaBrd"_s));
        EXPECT_FALSE(control(u"DBEdit1"_s).ReadOnly());
        escolheForma(u"DBComboBox1"_s, u"Cheque OP - Ordem Pagamento"_s);
        // DBEdit1 is the value, outside the pages and shared by all banks, so the lock must be
        // lifted again later.
        EXPECT_TRUE(control(u"DBEdit1"_s).ReadOnly());

        escolheBanco(u"33"_s);
        // Choosing another bank is enough to lift it, before any launch type is chosen.
        EXPECT_FALSE(control(u"DBEdit1"_s).ReadOnly());
        escolheForma(u"dbFormaLancamentoSantander"_s, u"Crédito em Conta Poupança"_s);
        EXPECT_FALSE(mostrado(u"pnlTipoContaCompensacaoSantander"_s));
        escolheForma(u"dbFormaLancamentoSantander"_s, u"Transferências para outros bancos (DOC, TED CIP e TED STR)"_s);
        EXPECT_TRUE(mostrado(u"pnlTipoContaCompensacaoSantander"_s));
        // The clearing is filled with the transfer and its panel is shown, so the user can see and
        // change it.
        EXPECT_EQ(control(u"edtCODIGO_COMPENSACAOSantander"_s).text(), u"700"_s);

        escolheBanco(u"356"_s);
        escolheForma(u"dbFormaLancamentoReal"_s, u"Tributo - IPVA SP"_s);
        EXPECT_TRUE(mostrado(u"pnlParcelaIpvaReal"_s));
        EXPECT_TRUE(mostrado(u"pnlVeiculoReal"_s));
        escolheForma(u"dbFormaLancamentoReal"_s, u"Tributo - DPVAT SP"_s);
        EXPECT_FALSE(mostrado(u"pnlParcelaIpvaReal"_s));
        // The panel of the instalment is hidden, yet the column is not empty: the launch type puts
        // a fixed 5 there.
        EXPECT_EQ(campo("NUMERO_PARCELA_NOTIFICACAO").AsString(), u"5"_s);

        escolheBanco(u"341"_s);
        // The payer is asked for slips only; the tax shares the list but not the panel.
        escolheForma(u"dbFormaLancamentoItau"_s, u"IPTU"_s);
        EXPECT_FALSE(mostrado(u"pnlPagadorItau"_s));
        escolheForma(u"dbFormaLancamentoItau"_s, u"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"_s);
        EXPECT_TRUE(mostrado(u"pnlPagadorItau"_s));
    });
}

// The newer pages keep a new row to what its launch type uses, take a
// transfer's clearing from it, and leave a stored row's data alone.
class NewerPages : public Modalidade {
public:
    // Adds the banks and lists of these pages to the rows of the base fixture.
    void SetUp() override
    {
        Modalidade::SetUp();
        // List M holds the launch types of a bank and list T the purposes of a transfer. The
        // supplier also gets a PIX key of type 03, by which the tests tell a key taken from his
        // record from one typed in the window.
        load(R"SQL(
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES
  (422, 'SAFRA', 'pkg_safra', 'CNAB 240'), (637, 'SOFISA', 'pkg_sofisa', 'CNAB 240'),
  (756, 'SICOOB', 'pkg_sicoob', 'CNAB 240');
INSERT INTO "TALIX_FIN.LISTA_PAGAMENTO_BANCO" (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES
  (41, 'M', '01', 'Crédito em Conta Corrente'), (41, 'M', '03', 'DOC'), (41, 'M', '45', 'PIX Transferência'),
  (41, 'M', '31', 'Pagamento de Títulos de Outros Bancos'), (41, 'M', '17', 'Tributo - GPS'),
  (422, 'M', 'DOC', 'DOC'), (422, 'M', 'CHQ', 'Cheque Administrativo'), (422, 'M', 'COB', 'Cobrança'),
  (756, 'M', '03', 'DOC'), (756, 'M', '41', 'TED Outra Titularidade'), (756, 'M', '01', 'Crédito em Conta Corrente'),
  (756, 'T', '5', 'Crédito em Conta'), (756, 'T', '7', 'Pagamento de Fornecedores');
UPDATE "TALIX_MAT.FORNECEDOR" SET TIPO_CHAVE = '03', CHAVE_PIX = '11222333000181' WHERE CODIGO_FORNECEDOR = 10;
)SQL");
    }
};

TEST_F(NewerPages, ABanrisulPixKeepsTheAccountOnlyForBankData)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"41"_s);
        // Set before PIX is chosen, because the choice looks at it: with type 05 the payment goes
        // by bank data, so the account is needed and stays.
        campo("TIPO_CHAVE").SetAsString(u"05"_s);
        escolheForma(u"cmbBanrisulModalidade"_s, u"PIX Transferência"_s);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), u"45"_s);
        // The clearing that belongs to PIX, filled in by the choice.
        EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), u"009"_s);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341);
        EXPECT_EQ(campo("CODIGO_AGENCIA_FORNECEDOR").AsString(), u"0123"_s);
        EXPECT_TRUE(control<QWidget>(u"pnlPixBanrisul"_s).isEnabled());

        // Needed in between: the same entry must be chosen anew for its steps to run a second
        // time. The PIX panel is locked meanwhile.
        escolheForma(u"cmbBanrisulModalidade"_s, u"Crédito em Conta Corrente"_s);
        EXPECT_FALSE(control<QWidget>(u"pnlPixBanrisul"_s).isEnabled());
        // Any type but bank data is paid by key: the account is dropped, and the 02 set here gives
        // way to the supplier's own type 03 and key.
        campo("TIPO_CHAVE").SetAsString(u"02"_s);
        escolheForma(u"cmbBanrisulModalidade"_s, u"PIX Transferência"_s);
        EXPECT_TRUE(campo("CODIGO_BANCO_FORNECEDOR").IsNull());
        EXPECT_TRUE(campo("CODIGO_AGENCIA_FORNECEDOR").IsNull());
        EXPECT_EQ(campo("TIPO_CHAVE").AsString(), u"03"_s);
        EXPECT_EQ(campo("CHAVE_PIX").AsString(), u"11222333000181"_s);
        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO").AsString(), u"F"_s);

        // A slip sheds the transfer's clearing and asks for the slip purpose; a tax sheds the slip.
        escolheForma(u"cmbBanrisulModalidade"_s, u"Pagamento de Títulos de Outros Bancos"_s);
        EXPECT_TRUE(campo("CODIGO_COMPENSACAO").IsNull());
        EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), u"3"_s);
        // Filled by hand to see the tax clear them: the slip's barcode has no place in a tax, and
        // the GPS code has to be looked up anew.
        campo("CODIGO_BARRA_BOLETO").SetAsString(kBoleto);
        campo("CODIGO_PARAMETRO_PAG_INSS").SetAsString(u"2100"_s);
        escolheForma(u"cmbBanrisulModalidade"_s, u"Tributo - GPS"_s);
        EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").IsNull());
        EXPECT_TRUE(campo("CODIGO_PARAMETRO_PAG_INSS").IsNull());
        EXPECT_EQ(control<QLabel>(u"lblExercicioBanrisul"_s).text(), u"Exercício (MMAAAA)"_s);
        // Six characters, as many as the caption's MMAAAA; the length follows the format of the
        // tax.
        EXPECT_EQ(control(u"edtExercicioBanrisul"_s).maxLength(), 6);
        EXPECT_TRUE(control<QWidget>(u"pnlReferenciaTributoBanrisul"_s).isHidden());
    });
}

TEST_F(NewerPages, AStoredRowKeepsItsDataAndTakesTheTransfersClearing)
{
    // The row exists before the detail opens, so the window finds it in edit and not in insert. It
    // holds a tax code that its launch type does not use, to see whether a change of type clears
    // it.
    load(R"SQL(
INSERT INTO "TALIX_FIN.TITULO_PAGAR_MODALIDADE" (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_BANCO_FORNECEDOR,
    CODIGO_RECEITA_TRIBUTO, FINALIDADE_TED)
  VALUES (90, 1, 756, '01', 'Crédito em Conta Corrente', 50, 341, '2100', '7');
)SQL");
    // adiciona() always adds, so the way to the window is written out here with the button that
    // modifies.
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &detalhe) {
        child<QTabWidget>(detalhe, u"PageControl1"_s).setCurrentWidget(&child<QWidget>(detalhe, u"TabSheet4"_s));
        driver.on(u"F_Titulo_Pagar_Detalhe_Modalidade"_s, [&](QDialog &w) {
            janela = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade *>(&w);
            dialogs.clear();
            EXPECT_EQ(modalidades().State(), DataSetState::Edit);
            // The bank's lists show what the row holds.
            EXPECT_EQ(control<QComboBox>(u"DBLkC_ModalidadeSicoob"_s).currentText(), u"Crédito em Conta Corrente"_s);
            auto &finalidadeTed = control<QComboBox>(u"cmbFinalidadeTedSicoob"_s);
            // The row holds code 7; the list shows its text from list T.
            EXPECT_EQ(finalidadeTed.currentText(), u"Pagamento de Fornecedores"_s);
            escolheForma(finalidadeTed.objectName(), u"Crédito em Conta"_s);
            EXPECT_EQ(campo("FINALIDADE_TED").AsString(), u"5"_s);
            // Put back, so that the check below compares with a value known to be there before the
            // launch type changes.
            campo("FINALIDADE_TED").SetAsString(u"7"_s);
            escolheForma(u"DBLkC_ModalidadeSicoob"_s, u"TED Outra Titularidade"_s);
            // The clearing is one column that is rewritten even in a stored row: 018 for this TED
            // and 700 for the DOC, with the group locked because the type decides.
            EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), u"018"_s);
            EXPECT_FALSE(control<QWidget>(u"rgpCamaraCompensacaoSicoob"_s).isEnabled());
            escolheForma(u"DBLkC_ModalidadeSicoob"_s, u"DOC"_s);
            EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), u"700"_s);
            // Nothing else of the stored row is cleared.
            EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO").AsString(), u"2100"_s);
            EXPECT_EQ(campo("FINALIDADE_TED").AsString(), u"7"_s);
            escolheForma(u"DBLkC_ModalidadeSicoob"_s, u"Crédito em Conta Corrente"_s);
            // A credit to an account does not fix the clearing, so the group is free again.
            EXPECT_TRUE(control<QWidget>(u"rgpCamaraCompensacaoSicoob"_s).isEnabled());
            // Cancelled before closing, as the row was changed several times and none of it is
            // meant to be stored.
            modalidades().Cancel();
            w.close();
        });
        child<QToolButton>(detalhe, u"SpeedButton2"_s).click();
        detalhe.close();
    });
    list->B_Altera->click();
}

TEST_F(NewerPages, SafraTakesTheClearingOfItsLaunchType)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"422"_s);
        escolheForma(u"cmbSafraModalidade"_s, u"DOC"_s);
        auto &folhas = control<QTabWidget>(u"pgFormaLancSafra"_s);
        // One sheet serves several launch types, so its caption names them together.
        EXPECT_EQ(folhas.tabText(folhas.currentIndex()), u"DOC / TED / Crédito em Conta"_s);
        // This bank's code for a DOC, not the 700 that bank 756 uses.
        EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), u"01"_s);
        EXPECT_EQ(campo("TIPO_DOCUMENTO").AsString(), u"OUT"_s);
        EXPECT_EQ(campo("INDICATIVO_FORMA_PAGAMENTO").AsString(), u"01"_s);
        EXPECT_FALSE(control<QWidget>(u"rgpCamaraCompensacaoSafra"_s).isEnabled());
        escolheForma(u"cmbSafraModalidade"_s, u"Cheque Administrativo"_s);
        EXPECT_EQ(folhas.tabText(folhas.currentIndex()), u"Cheque Administrativo"_s);
        // A cheque passes through no clearing, so here the whole panel is hidden and not just
        // locked.
        EXPECT_TRUE(control<QWidget>(u"pnlCamaraCompensacaoSafra"_s).isHidden());
        escolheForma(u"cmbSafraModalidade"_s, u"Cobrança"_s);
        EXPECT_EQ(folhas.tabText(folhas.currentIndex()), u"Liquidação de cobrança"_s);
    });
}

// A bill with barcode may be an FGTS payment: the box shows with the bill, the
// FGTS data with the box ticked; on Banco do Brasil the tax sheet comes along.
TEST_F(Modalidade, ABillMayBeAnFgtsPayment)
{
    adiciona([&](TF_Titulo_Pagar_Detalhe_Modalidade &) {
        escolheBanco(u"1"_s);
        auto &caixa = control<QCheckBox>(u"ckPagFGTSBB"_s);
        // Hidden until a launch type is chosen, as not every type can carry such a payment.
        EXPECT_TRUE(caixa.isHidden());
        escolheForma(u"dbFormaLancamento"_s, u"Pagamento de Contas e Tributos com Código de Barras"_s);
        auto &folhas = control<QTabWidget>(u"pgFormaLancBB"_s);
        // The index is asked from the sheet, because the sheet is hidden and later shown in its
        // tab widget.
        const int tributos = folhas.indexOf(&control<QWidget>(u"TabTributoBB"_s));
        EXPECT_FALSE(caixa.isHidden());
        EXPECT_TRUE(control<QWidget>(u"pnlFGTSBB"_s).isHidden());
        EXPECT_FALSE(folhas.isTabVisible(tributos));
        // The purpose 98 is set by the bill itself, before the box is ticked.
        EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), u"98"_s);
        // The focus goes first, as with a user's click, so that the bound column takes the change.
        talix::test::focus(caixa);
        caixa.click();
        EXPECT_EQ(campo("PAGAMENTO_FGTS").AsInteger(), 1);
        EXPECT_FALSE(control<QWidget>(u"pnlFGTSBB"_s).isHidden());
        // The tax sheet becomes available but is not brought to the front: the user was on the
        // slip's sheet and stays there.
        EXPECT_TRUE(folhas.isTabVisible(tributos));
        EXPECT_EQ(folhas.currentWidget()->objectName(), u"TabDupBancariaBB"_s);

        escolheBanco(u"33"_s);
        escolheForma(u"dbFormaLancamentoSantander"_s, u"Pagamento de Contas e Tributos com Código de Barras"_s);
        EXPECT_FALSE(control<QWidget>(u"ckPagFGTSSantander"_s).isHidden());
        // Shown without a new click: the row is the same and still holds the tick made on the page
        // of bank 1, so the other bank's page has to start from the row and not from an empty box.
        EXPECT_FALSE(control<QWidget>(u"pnlFGTSSantander"_s).isHidden());
    });
}
