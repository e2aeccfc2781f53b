// The files of a payable title, driven as a user does: the tab "Anexos" with
// its attachment window (the file chosen on the workstation, written with the
// row in one save), and the companions of the tab "Nota Entrada": all due
// dates of the current note and the files of the note and of its titles.
#include "tests/payable/TitleTabs.h"
#include "tests/support/GridTexts.h"
#include "tests/support/UiActions.h"

#include "payable/AbaAnexos.h"
#include "payable/U_Titulo_Pagar.h"
#include "payable/AbaNotaEntrada.h"
#include "payable/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::test::child;
using talix::test::DialogRecord;
using talix::test::gridTexts;

namespace {

// The desktop is asked to open files; the tests keep which instead of launching anything.
class ArquivosAbertos {
public:
    // installFileOpener hands back the opener that was in place, which the destructor installs
    // again. The lambda holds this object's address, so the object must stay alive and in place
    // while its opener is installed. It returns true so that the caller takes the file as opened.
    ArquivosAbertos()
        : m_anterior(talix::ui::installFileOpener([this](const QUrl &file) {
              caminhos << file.toLocalFile();
              return true;
          }))
    {
    }
    ~ArquivosAbertos() { talix::ui::installFileOpener(m_anterior); }
    ArquivosAbertos(const ArquivosAbertos &) = delete;
    ArquivosAbertos &operator=(const ArquivosAbertos &) = delete;

    // Local paths in the order they were asked for. It is declared before m_anterior so that the
    // list already exists when the constructor installs the opener that writes to it.
    QStringList caminhos;

private:
    talix::ui::FileOpener m_anterior;
};

// A file that can't be opened marks the test as failed but doesn't stop it; the caller then
// compares an empty array.
QByteArray conteudo(const QString &caminho)
{
    QFile file(caminho);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return file.readAll();
}

// Clicks the button of a grid's cell.
void clicaBotao(talix::ui::DBGrid &grade, int linha, const char *campo)
{
    // The column is looked up by field name, so the order of the columns doesn't matter.
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the view itself.
    QTableView &view = grade.view();
    const QRect celula =
        view.visualRect(view.model()->index(linha, grade.ColumnByFieldName(QLatin1StringView(campo))->Index()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, talix::ui::DBGrid::CellButtonRect(celula).center());
}

// Keeps the message dialogs alone. The recorder also holds the file-open dialogs, which would
// otherwise turn up in the lists the tests compare.
QStringList mensagens(const talix::test::DialogRecorder &dialogs)
{
    QStringList textos;
    for (const DialogRecord &r : dialogs.records())
        if (r.kind == DialogRecord::Kind::MessageDlg)
            textos << r.text;
    return textos;
}

// Title 1 has a file stored already.
constexpr const char *kAnexosRows = R"SQL(
INSERT INTO "TALIX_FIN.TITULO_PAGAR_ANEXOS" (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO)
  VALUES (1, 1, 'Antes', 'antigo.bin', X'0001FF7F');
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 1 WHERE NAME = 'TALIX_FIN.SQ_TITULO_PAGAR_ANEXOS';
)SQL";

// Compared as whole texts, so a change of wording or accent in the window has to be made here too.
const QString kSemArquivo = u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."_s;
const QString kSemDescricao =
    u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."_s;

// The tab in a window of its own, over title 1 as the detail would hold it
// (the title itself is never written here).
class Anexos : public PayableWindows {
public:
    void SetUp() override
    {
        PayableWindows::SetUp();
        // The script sets the sequence to 1 along with row 1, so the next attachment gets id 2,
        // the id the tests below ask for.
        load(kAnexosRows);
        titulo.SQL().SetLines({u"SELECT * FROM TALIX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"_s});
        // Edits are cached and the three statements are bare SQL comments, so titulo can go
        // through Edit and Post without changing a row of the table.
        talix::db::CacheUpdates(titulo, {{u"/* */"_s}, {u"/* */"_s}, {u"/* */"_s}});
        titulo.Open();
        // The tab reaches the title through these callbacks alone. They read titulo at the moment
        // they are called, so a test changes what the tab sees just by changing the state of the
        // data set.
        aba = new AbaAnexos({.sequencial = [this] { return titulo.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value(); },
                             .tituloIncluido = [this] { return titulo.State() == DataSetState::Insert; },
                             .tituloEmEdicao =
                                 [this] {
                                     // A title being inserted counts as being edited as well.
                                     return titulo.State() == DataSetState::Insert || titulo.State() == DataSetState::Edit;
                                 },
                             .gravaTitulo =
                                 [this] {
                                     // Posting ends the edit, so Edit follows at once and
                                     // tituloEmEdicao still answers true after the title was
                                     // saved.
                                     titulo.Post();
                                     titulo.Edit();
                                 },
                             .editaTitulo =
                                 [this] {
                                     // The guard leaves a title in Insert or Edit as it is.
                                     if (titulo.State() == DataSetState::Browse)
                                         titulo.Edit();
                                 }},
                            &janela);
        (new QVBoxLayout(&janela))->addWidget(aba);
        janela.resize(720, 260);
        // The window is shown and active before any test runs, because the clicks are aimed at
        // visible cells and the typed keys need the focus.
        talix::test::showActive(janela);
        // Comes last: the tab reads the attachments of the title, so the rows must be loaded and
        // titulo open by now.
        aba->abre();
    }

    QToolButton &botao(const char *nome) { return child<QToolButton>(*aba, QLatin1StringView(nome)); }
    talix::ui::DBGrid &grade() { return child<talix::ui::DBGrid>(*aba, u"cxGridAnexos"_s); }

    // Clicks the tab's button and does in the attachment window what the test
    // says; a window still open afterwards is left without saving.
    void naJanela(const char *nomeBotao, const std::function<void(TF_Titulo_Pagar_Detalhe_Anexos &)> &acao)
    {
        // The handler is registered before the click, since it has to be there when the click
        // opens the window. It runs while the window is open, so what it captures by reference is
        // still alive.
        driver.on(u"F_Titulo_Pagar_Detalhe_Anexos"_s, [&](QDialog &w) {
            // The cast isn't checked at run time; it relies on the window name given to the driver
            // belonging to this class.
            auto &anexo = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(w);
            acao(anexo);
            if (w.isVisible()) {
                // Drops the pending insert or edit first, so that closing finds nothing left to
                // save.
                anexo.MainTable->CancelUpdates();
                w.close();
            }
        });
        botao(nomeBotao).click();
    }

    // Chooses the file in the open dialog.
    void escolhe(TF_Titulo_Pagar_Detalhe_Anexos &anexo, const QString &caminho)
    {
        // The answer is queued before the click, because the open dialog takes it while the click
        // is being handled.
        dialogs.answerInput(caminho);
        child<QToolButton>(anexo, u"B_Anexo"_s).click();
    }
    static void descreve(TF_Titulo_Pagar_Detalhe_Anexos &anexo, const QString &texto)
    {
        // Selecting everything makes the typed text replace the old one: "Depois" typed over
        // "Antes" leaves "Depois". An empty text sends no key and so leaves the memo as it was,
        // which for a new attachment is empty.
        auto &memo = child<talix::ui::DBMemo>(anexo, u"edtDescricao"_s);
        talix::test::focus(memo);
        memo.selectAll();
        QTest::keyClicks(&memo, texto);
    }
    static void grava(TF_Titulo_Pagar_Detalhe_Anexos &anexo) { anexo.B_Grava->click(); }

    // A file of the test's own folder.
    QString arquivo(const QString &nome, const QByteArray &bytes)
    {
        // Writes over a file of the same name. The QFile is closed when the function returns, so
        // the caller gets the path of a completely written file.
        QFile file(pasta.filePath(nome));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Counts the whole table, not one title; after SetUp the count is 1.
    int anexos() { return db->count(u"select * from talix_fin.titulo_pagar_anexos"_s); }

    // Declared before janela and so destroyed after it: the tab, a child of janela, is deleted
    // while the data set its callbacks read still exists.
    talix::db::Query titulo;
    QDialog janela;
    // Owned by janela, which deletes it.
    AbaAnexos *aba = nullptr;
    // The folder and the files in it are removed when the fixture goes.
    QTemporaryDir pasta;
    ArquivosAbertos abertos;
};

TEST_F(Anexos, AFileWithEveryByteValueGoesIntoTheDatabaseAndOutToThePrivateFolder)
{
    QByteArray bytes;
    // All values from 0 to 255, so a copy that stopped at a zero byte, changed line ends or passed
    // through a text encoding would not compare equal.
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    // Without this the click would just put the title in edit and open no window, as
    // AddingToATitleOnlyLookedAtPutsItInEditFirst shows.
    titulo.Edit();
    naJanela("B_AdicionaAnexos", [&](TF_Titulo_Pagar_Detalhe_Anexos &anexo) {
        escolhe(anexo, arquivo(u"todos os bytes.bin"_s, bytes));
        // The field shows the file name without its folder.
        EXPECT_EQ(child<talix::ui::DBEdit>(anexo, u"edtArquivo"_s).text(), u"todos os bytes.bin"_s);
        descreve(anexo, u"Planilha de custos"_s);
        grava(anexo);
    });
    EXPECT_EQ(mensagens(dialogs), QStringList());
    EXPECT_EQ(collected.errors, QStringList());
    // The first dialog recorded is the one that chose the file.
    EXPECT_EQ(dialogs.records().at(0).kind, DialogRecord::Kind::OpenFile);
    EXPECT_EQ(db->scalar(u"select arquivo from talix_fin.titulo_pagar_anexos where id_titulo_pagar_anexos = 2"_s)
                  .toByteArray(),
              bytes);
    EXPECT_EQ(db->scalar(u"select descricao || '|' || nome_arquivo || '|' || sequencial_titulo_pagar"
                        u" from talix_fin.titulo_pagar_anexos where id_titulo_pagar_anexos = 2"_s)
                  .toString(),
              u"Planilha de custos|todos os bytes.bin|1"_s);

    // Stops the test if the new row is missing, because the next step clicks on it: row 1 is the
    // second attachment.
    ASSERT_EQ(gridTexts(grade(), u"NOME_ARQUIVO"_s), (QStringList{u"antigo.bin"_s, u"todos os bytes.bin"_s}));
    clicaBotao(grade(), 1, "NOME_ARQUIVO");
    ASSERT_EQ(abertos.caminhos.size(), 1);
    const QFileInfo aberto(abertos.caminhos.at(0));
    EXPECT_EQ(aberto.fileName(), u"todos os bytes.bin"_s);
    // Just the start of the folder's name is fixed; the test makes no demand on the rest.
    EXPECT_TRUE(aberto.dir().dirName().startsWith(u"talix-anexos-"_s));
    EXPECT_EQ(conteudo(aberto.filePath()), bytes);
}

TEST_F(Anexos, ChangingOnlyTheDescriptionKeepsTheStoredFile)
{
    // The title is not put in edit beforehand, unlike when adding. Had the window not opened, the
    // description would still be "Antes" and the first check would fail.
    naJanela("B_ModificaAnexos", [&](TF_Titulo_Pagar_Detalhe_Anexos &anexo) {
        descreve(anexo, u"Depois"_s);
        grava(anexo);
    });
    // The queries need no filter, since a change must not add a second row.
    EXPECT_EQ(db->scalar(u"select descricao || '|' || nome_arquivo from talix_fin.titulo_pagar_anexos"_s).toString(),
              u"Depois|antigo.bin"_s);
    EXPECT_EQ(db->scalar(u"select arquivo from talix_fin.titulo_pagar_anexos"_s).toByteArray(),
              QByteArray::fromHex("0001FF7F"));
}

// What is wrong with the new attachment, and what the user is told.
struct Recusa {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char *nome;
    // Nenhum chooses no file, Pequeno one of 8 bytes, Grande one a single byte over the limit, and
    // Sumido one that is deleted between being chosen and being saved.
    enum { Nenhum, Pequeno, Grande, Sumido } arquivo;
    const char *descricao;
    // The whole texts in the order they appear. Empty when the failure goes to the error window
    // instead.
    QStringList mensagens;
    QString erro;  // the start of what reaches the error window
};

// Takes the window, the title and the helpers from Anexos and adds just the parameter.
class RecusaAnexo : public Anexos, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaAnexo, RefusesAndWritesNothing)
{
    const Recusa &c = GetParam();
    titulo.Edit();
    naJanela("B_AdicionaAnexos", [&](TF_Titulo_Pagar_Detalhe_Anexos &anexo) {
        if (c.arquivo != Recusa::Nenhum) {
            const QString caminho = arquivo(u"nota.pdf"_s, "%PDF-1.4");
            // Grows the 8-byte file to the first size that is refused, without the test having to
            // build that content in memory.
            if (c.arquivo == Recusa::Grande)
                QFile::resize(caminho, TF_Titulo_Pagar_Detalhe_Anexos::kTamanhoMaximoArquivo + 1);
            escolhe(anexo, caminho);
            // Deleted after the choice was accepted, so it is the reading during the save that
            // fails.
            if (c.arquivo == Recusa::Sumido)
                QFile::remove(caminho);
        }
        descreve(anexo, QString::fromUtf8(c.descricao));
        grava(anexo);
        // Checked inside the handler, before naJanela cancels the edit and closes the window. The
        // row is still being inserted, so the user can correct it and save again.
        EXPECT_TRUE(anexo.isVisible()) << "the window closed";
        EXPECT_NE(anexo.MainTable->State(), DataSetState::Browse);
    });
    EXPECT_EQ(mensagens(dialogs), c.mensagens);
    for (const DialogRecord &r : dialogs.records()) {
        // The recorder holds the file-open dialog too, and only the messages have to be errors.
        if (r.kind == DialogRecord::Kind::MessageDlg) {
            EXPECT_EQ(r.type, talix::ui::MsgDlgType::Error) << r.text.toStdString();
        }
    }
    // An assertion, because the first error is read next. Just its start is compared, as the text
    // goes on with the path of a temporary folder.
    ASSERT_EQ(collected.errors.size(), c.erro.isEmpty() ? 0 : 1);
    if (!c.erro.isEmpty()) {
        EXPECT_TRUE(collected.errors.at(0).startsWith(c.erro)) << collected.errors.at(0).toStdString();
    }
    // The one row is that of SetUp.
    EXPECT_EQ(anexos(), 1);
}

// SoEspacos shows that blanks don't count as a description. Grande gets two messages: the file is
// refused when chosen, and the save then finds none attached. The last argument names the tests,
// for example Casos/RecusaAnexo.RefusesAndWritesNothing/SemArquivo.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaAnexo,
    ::testing::Values(Recusa{"SemArquivo", Recusa::Nenhum, "Boleto", {kSemArquivo}, {}},
                      Recusa{"SemDescricao", Recusa::Pequeno, "", {kSemDescricao}, {}},
                      Recusa{"SoEspacos", Recusa::Pequeno, "   ", {kSemDescricao}, {}},
                      Recusa{"Grande",
                             Recusa::Grande,
                             "Boleto",
                             {u"OPERAÇÃO NÃO PERMITIDA! O arquivo \"nota.pdf\" tem mais de 100 MB, o tamanho máximo de "
                              u"um anexo. Por favor verifique."_s,
                              kSemArquivo},
                             {}},
                      Recusa{"Sumido", Recusa::Sumido, "Boleto", {}, u"Não foi possível ler o arquivo \""_s}),
    [](const auto &test) { return std::string(test.param.nome); });

TEST_F(Anexos, AddingToATitleOnlyLookedAtPutsItInEditFirst)
{
    ASSERT_EQ(titulo.State(), DataSetState::Browse);
    // The first click opens no window and only changes the state of the title; the second one,
    // below, opens it.
    botao("B_AdicionaAnexos").click();
    EXPECT_TRUE(driver.shown().isEmpty());
    EXPECT_EQ(titulo.State(), DataSetState::Edit);

    naJanela("B_AdicionaAnexos", [](TF_Titulo_Pagar_Detalhe_Anexos &anexo) {
        EXPECT_EQ(anexo.MainTable->State(), DataSetState::Insert);
        // The key is drawn from the sequence as the window opens: it stood at 1, so the new row
        // has 2 before anything is saved.
        EXPECT_EQ(anexo.MainTable->FieldByName(u"ID_TITULO_PAGAR_ANEXOS"_s)->AsInteger(), 2);
        EXPECT_EQ(anexo.MainTable->FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->AsInteger(), 1);
    });
    EXPECT_EQ(driver.shown(), QStringList{u"F_Titulo_Pagar_Detalhe_Anexos"_s});
}

TEST_F(Anexos, ModifyAndDeleteNeedAFileAndDeletingAsksFirst)
{
    EXPECT_TRUE(botao("B_ModificaAnexos").isEnabled());
    // Queued before the click, which asks the question and deletes only after the answer.
    dialogs.answer(talix::ui::ModalResult::Yes);
    botao("B_ExcluiAnexos").click();
    EXPECT_EQ(mensagens(dialogs), QStringList{u"Deseja excluir registro?"_s});
    EXPECT_EQ(anexos(), 0);
    // With no row left there is nothing to modify or delete, and adding remains.
    EXPECT_FALSE(botao("B_ModificaAnexos").isEnabled());
    EXPECT_FALSE(botao("B_ExcluiAnexos").isEnabled());
    EXPECT_TRUE(botao("B_AdicionaAnexos").isEnabled());
}

// The entry notes of the title tabs' rows, with files: note 1001 has two of
// its own and title 3 (which names it) has one; advance 9 names it too but
// also pays the cattle purchase, whose notes 2001 and 2002 show its file and
// that of title 6. Of note 1002 (due dates 1, 2 and 10) title 1 has a file;
// title 11 names the note without being one of its due dates, and title 10
// does both. Note 3001, a due date of title 8, has no file anywhere.
constexpr const char *kNotaRows = R"SQL(
UPDATE "TALIX_FIN.TITULO_PAGAR" SET SEQUENCIAL_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 9;
INSERT INTO "TALIX_PEC.ACERTO_FORMA_PAGAMENTO" (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR, VALOR)
  VALUES (2, 1, 9, 100);
UPDATE "TALIX_FIN.TITULO_PAGAR" SET SEQUENCIAL_NOTA_ENTRADA = 2 WHERE SEQUENCIAL_TITULO_PAGAR IN (10, 11);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
    DATA_EMISSAO, DATA_ENTRADA, SITUACAO, ESPECIE, SERIE, CATEGORIA, VALOR_TOTAL)
  VALUES (5, 3001, 1, 10, TODAY - 12, TODAY - 11, 'F', 'NFE', '1', 'REVENDA', 100);
INSERT INTO "TALIX_MAT.VENCIMENTOS_NOTA" (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (5, 8);
INSERT INTO "TALIX_MAT.NOTA_ENTRADA_ANEXOS" (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO, ARQUIVO)
  VALUES (1, 1, 'DANFE', 'danfe_1001.pdf', X'25504446'), (2, 1, 'XML da NF-e', 'nfe_1001.xml', X'3C3F786D6C');
INSERT INTO "TALIX_FIN.TITULO_PAGAR_ANEXOS" (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO)
  VALUES (1, 3, 'Comprovante', 'comprovante.pdf', X'01'), (2, 1, 'Boleto', 'boleto.pdf', X'02'),
         (3, 11, 'Recibo', 'recibo.pdf', X'03'), (4, 6, 'Contrato de compra', 'contrato.pdf', X'04'),
         (5, 9, 'Adiantamento', 'adiantamento.pdf', X'05');
)SQL";

class NotaEntrada : public TitleTabs {
public:
    void SetUp() override
    {
        // The base goes first, because kNotaRows updates titles that must already be there.
        TitleTabs::SetUp();
        load(kNotaRows);
    }

    // What the note window lists for the note the title's tab shows first.
    QStringList anexosDaNota(int chave)
    {
        // The first note is the current one after opening. For title 6, which has the notes 2001
        // and 2002, the window therefore lists the files of 2001.
        aba.abre(titulo(chave));
        QStringList linhas;
        driver.on(u"F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"_s, [&](QDialog &w) {
            const auto &g = child<talix::ui::DBGrid>(w, u"cxGrid1"_s);
            // The three columns are read separately and joined by row number, so they must have
            // the same length.
            const QStringList origens = gridTexts(g, u"ORIGEM"_s), descricoes = gridTexts(g, u"DESCRICAO"_s),
                              nomes = gridTexts(g, u"NOME_ARQUIVO"_s);
            for (qsizetype i = 0; i < origens.size(); ++i)
                linhas << origens.at(i) + u" | "_s + descricoes.at(i) + u" | "_s + nomes.at(i);
            // The lines are gathered while the click below is being handled, and closing the
            // window lets that click return.
            w.close();
        });
        child<QToolButton>(aba, u"B_AnexosNotaEntrada"_s).click();
        return linhas;
    }

    AbaNotaEntrada aba;
    ArquivosAbertos abertos;
};

TEST_F(NotaEntrada, TheFilesOfANoteAreItsOwnAndThoseOfTheTitlesThatPayIt)
{
    struct Caso {
        int titulo;
        QStringList linhas;
    };
    // A note's own files come before those of its titles. For title 1 recibo.pdf must be absent:
    // it belongs to title 11, which names note 1002 but is not one of its due dates. For title 3
    // adiantamento.pdf must be absent, as advance 9 is listed under the cattle purchase instead.
    const Caso casos[] = {
        {3, {u"Nota Entrada | DANFE | danfe_1001.pdf"_s, u"Nota Entrada | XML da NF-e | nfe_1001.xml"_s,
             u"Título - REC-300 | Comprovante | comprovante.pdf"_s}},
        {1, {u"Título - NF-100/1 | Boleto | boleto.pdf"_s}},
        {6, {u"Título - AD-900 | Adiantamento | adiantamento.pdf"_s, u"Título - BOL-600 | Contrato de compra | contrato.pdf"_s}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(anexosDaNota(c.titulo), c.linhas);
    }
    EXPECT_EQ(mensagens(dialogs), QStringList());
}

TEST_F(NotaEntrada, TheButtonOfACellOpensTheNotesFileOrTheTitlesOfTheSameKey)
{
    aba.abre(titulo(3));
    driver.on(u"F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"_s, [&](QDialog &w) {
        EXPECT_EQ(w.windowTitle(), u"Titulo Pagar Detalhe Anexos Nota Entrada"_s);
        auto &g = child<talix::ui::DBGrid>(w, u"cxGrid1"_s);
        // Rows 0 and 2 both have the key 1, one in the attachments of the note and the other in
        // those of the title. The key alone can't tell them apart, so opening the right file
        // depends on the origin of the row.
        clicaBotao(g, 0, "NOME_ARQUIVO");
        clicaBotao(g, 2, "NOME_ARQUIVO");
        w.close();
    });
    child<QToolButton>(aba, u"B_AnexosNotaEntrada"_s).click();
    // Both paths are read below, so the test stops here if a click opened nothing.
    ASSERT_EQ(abertos.caminhos.size(), 2);
    EXPECT_EQ(QFileInfo(abertos.caminhos.at(0)).fileName(), u"danfe_1001.pdf"_s);
    // The stored bytes 25 50 44 46 are the characters %PDF.
    EXPECT_EQ(conteudo(abertos.caminhos.at(0)), QByteArray("%PDF"));
    EXPECT_EQ(QFileInfo(abertos.caminhos.at(1)).fileName(), u"comprovante.pdf"_s);
    EXPECT_EQ(conteudo(abertos.caminhos.at(1)), QByteArray("\x01"));
}

TEST_F(NotaEntrada, ANoteWithoutFilesIsSaidSoAndNoWindowOpens)
{
    // Title 8 has a note, so the button is enabled although the note has no files.
    aba.abre(titulo(8));
    child<QToolButton>(aba, u"B_AnexosNotaEntrada"_s).click();
    EXPECT_TRUE(driver.shown().isEmpty());
    // No handler is registered for the window, as none may open; the warning must be the one
    // dialog, and last() needs it to exist.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Warning);
    EXPECT_EQ(dialogs.last().text, u"ATENÇÃO! A Nota Fiscal selecionada não possue anexos."_s);
}

TEST_F(NotaEntrada, TheDueDatesOfANoteListEachTitleOnce)
{
    aba.abre(titulo(1));
    driver.on(u"F_Titulo_Pagar_Vencimentos_Notas_Entrada"_s, [&](QDialog &w) {
        EXPECT_EQ(w.windowTitle(), u"Vencimentos da Nota de Entrada"_s);
        const auto &g = child<talix::ui::DBGrid>(w, u"cxGrid1"_s);
        // The highest key comes first. Title 10 is a due date of the note and also names it, so it
        // would be there twice if the two sources were simply put together; title 11 is there just
        // because it names the note.
        EXPECT_EQ(gridTexts(g, u"SEQUENCIAL_TITULO_PAGAR"_s), (QStringList{u"11"_s, u"10"_s, u"2"_s, u"1"_s}));
        EXPECT_EQ(gridTexts(g, u"ORIGEM"_s),
                  (QStringList{u"Outras Despesas"_s, u"Notas de Entradas"_s, u"Outras Despesas"_s, u"Outras Despesas"_s}));
        EXPECT_EQ(gridTexts(g, u"CODIGO_ESPECIE"_s), (QStringList{u"DUP"_s, u"DUP"_s, u"DUP"_s, u"DUP"_s}));
        // Row 0 is title 11. value() gives an empty text for a missing row, so a short list fails
        // the comparison instead of ending the program. The date is counted from kToday, as the
        // test data moves with the current day.
        EXPECT_EQ(gridTexts(g, u"DATA_EMISSAO"_s).value(0), kToday.addDays(-40).toString(u"dd/MM/yyyy"_s));
        EXPECT_EQ(gridTexts(g, u"VALOR"_s), (QStringList{u"120,00"_s, u"200,00"_s, u"200,00"_s, u"100,00"_s}));
        // Row 1 is title 10: of its 200,00 all is settled, which leaves 0,00 open.
        EXPECT_EQ(gridTexts(g, u"VALOR_LIQUIDADO"_s).value(1), u"200,00"_s);
        EXPECT_EQ(gridTexts(g, u"VALOR_ABERTO"_s).value(1), u"0,00"_s);
        w.close();
    });
    // Alt+V while the notes have the focus, as the pop-up item's key.
    auto &notas = child<talix::ui::DBGrid>(aba, u"grdNotaEntrada"_s);
    talix::test::showActive(aba);
    talix::test::focus(notas.view());
    // The handler registered above runs during this key press, so its checks are made only if the
    // shortcut opens the window.
    QTest::keyClick(&notas.view(), Qt::Key_V, Qt::AltModifier);
    // A list of one name also shows that the window opened just once.
    EXPECT_EQ(driver.shown(), QStringList{u"F_Titulo_Pagar_Vencimentos_Notas_Entrada"_s});
}

// From the payable list: the title's tab "Anexos" stores a chosen file with the title.
class AnexosDoDetalhe : public PayableWindows {};

TEST_F(AnexosDoDetalhe, AFileChosenOnTheTitlesTabIsStoredWithIt)
{
    QTemporaryDir pasta;
    QFile file(pasta.filePath(u"nota.pdf"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("%PDF-1.4 nota\n"));
    // The content must be on disk before the attachment window reads it.
    file.close();
    TF_Titulo_Pagar list;
    list.show();
    // The button pressed below opens the current row, so the test can't go on without finding
    // title 1.
    ASSERT_TRUE(list.Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    driver.on(u"F_Titulo_Pagar_Detalhe"_s, [&](QDialog &d) {
        auto &abas = child<QTabWidget>(d, u"PageControl1"_s);
        // Brings the page to the front, as a user would before pressing its button.
        abas.setCurrentWidget(&child<QWidget>(d, u"tabAnexos"_s));
        // Registered inside the outer handler, because the attachment window opens while the
        // detail is still open.
        driver.on(u"F_Titulo_Pagar_Detalhe_Anexos"_s, [&](QDialog &w) {
            auto &anexo = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(w);
            dialogs.answerInput(file.fileName());
            child<QToolButton>(anexo, u"B_Anexo"_s).click();
            auto &memo = child<talix::ui::DBMemo>(anexo, u"edtDescricao"_s);
            talix::test::focus(memo);
            QTest::keyClicks(&memo, u"Nota fiscal"_s);
            anexo.B_Grava->click();
        });
        // One click is enough here: opened through B_Altera, the title is already in edit.
        child<QToolButton>(d, u"B_AdicionaAnexos"_s).click();
        // The grid lists the new file as soon as the attachment window has closed, before the
        // detail does.
        EXPECT_EQ(gridTexts(child<talix::ui::DBGrid>(d, u"cxGridAnexos"_s), u"NOME_ARQUIVO"_s), QStringList{u"nota.pdf"_s});
        d.close();
    });
    list.B_Altera->click();
    EXPECT_TRUE(mensagens(dialogs).isEmpty()) << mensagens(dialogs).join(u'\n').toStdString();
    // This fixture doesn't load kAnexosRows, so the query needs no filter to find the new
    // attachment.
    EXPECT_EQ(db->scalar(u"select descricao || ' ' || nome_arquivo from talix_fin.titulo_pagar_anexos"_s).toString(),
              u"Nota fiscal nota.pdf"_s);
    EXPECT_EQ(db->scalar(u"select arquivo from talix_fin.titulo_pagar_anexos"_s).toByteArray(), QByteArray("%PDF-1.4 nota\n"));
}

} // namespace
