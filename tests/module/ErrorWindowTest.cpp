/*
 * Tests how TF_Erro turns an exception into what the user sees, and the list and printed report of
 * accounting inconsistencies. Translate shows its window modally, so a test registers its answer
 * with driver.on first; the handler acts on the open window and closes it, and only then does
 * Translate return for the remaining checks. The wording is looked up in the database, so
 * Translate needs a connected one. An accounting error takes another path: it opens the
 * inconsistency list, or nothing when there are no rows.
 */
#include "module/errors/U_Erro.h"
#include "module/errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "tests/support/PdfText.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "platform/ui/DBGrid.h"

#include "platform/Errors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::test::child;

namespace {

class ErrorWindow : public ::testing::Test {
protected:
    void SetUp() override { TALIX_NEED_ENGINE_UNDER_TEST(); }

    // Declared before the window, so the database is created first and destroyed last, and
    // outlives the window that reads from it.
    talix::test::EngineTalixDatabase db;
    talix::test::ModalDriver driver;
    TF_Erro window;
};

TEST_F(ErrorWindow, ShowsTheDatabaseWordingAndKeepsTheRawText)
{
    QString shown;
    driver.on(u"F_Erro"_s, [&shown](QDialog &w) {
        // The text is read while the window is open; the click after it ends the modal run that
        // Translate is waiting in.
        shown = w.findChild<QPlainTextEdit *>(u"Memo1"_s)->toPlainText();
        w.findChild<QToolButton *>(u"SpeedButton1"_s)->click();
    });
    window.Translate(nullptr, talix::DatabaseError(u"UNIQUE constraint failed: TALIX_FIN.BANCO.CODIGO_BANCO"_s));
    EXPECT_EQ(shown, u"Registro já cadastrado! Já existe um registro com as mesmas informações."_s);
    EXPECT_EQ(window.sMensagemTecnica, u"UNIQUE constraint failed: TALIX_FIN.BANCO.CODIGO_BANCO"_s);
}

TEST_F(ErrorWindow, TechnicalInformationGoesToTheClipboard)
{
    driver.on(u"F_Erro"_s, [this](QDialog &) {
        child<QAction>(window, u"Copiarinformaestcnicas1"_s).trigger();
        child<QToolButton>(window, u"SpeedButton1"_s).click();
    });
    window.Translate(nullptr, talix::Error(u"linha 1\nlinha 2"_s));
    // This error has no friendlier wording, so the shown and the technical part hold the same
    // text, line break included.
    EXPECT_EQ(QApplication::clipboard()->text(),
              u"****** Mensagem Exibida ******\nlinha 1\nlinha 2\n\n****** Mensagem Técnica ******\nlinha 1\nlinha 2\n"_s);
}

TEST_F(ErrorWindow, EnterInTheMemoCloses)
{
    driver.on(u"F_Erro"_s, [this](QDialog &) {
        auto &memo = child<QPlainTextEdit>(window, u"Memo1"_s);
        memo.setFocus();
        // Return in a text edit normally belongs to the edit, so the window has to catch it there;
        // otherwise it would stay open and Translate would not return.
        QTest::keyClick(&memo, Qt::Key_Return);
    });
    window.Translate(nullptr, talix::Error(u"x"_s));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ErrorWindow, AccountingErrorWithoutInconsistenciesShowsNothing)
{
    // A known earlier value shows that this path leaves the member untouched.
    window.sMensagemTecnica = u"anterior"_s;
    window.Translate(nullptr, talix::DatabaseError(u"ORA-20100: CTB_ONLINE falhou"_s));
    EXPECT_TRUE(driver.shown().isEmpty());
    EXPECT_EQ(window.sMensagemTecnica, u"anterior"_s);
}

TEST_F(ErrorWindow, AccountingErrorListsTheInconsistenciesAndCleansUp)
{
    // One registered inconsistency is what separates this case from the one before, where the same
    // kind of error showed nothing.
    db.execute(u"BEGIN talix_fis.pkg_inconsistencia_contabil.registra_inconsistencia(1, sysdate, 'TP-9', 'TP', '42',"
               u" 'Conta contábil não informada'); END;"_s);
    int rows = 0;
    driver.on(u"F_ProcessarContabilizacaoInconsistencia"_s, [&rows](QDialog &w) {
        // The cast rests on the object name the handler was registered for.
        auto &list = static_cast<TF_ProcessarContabilizacaoInconsistencia &>(w);
        // Counted while the list is open, because the rows are deleted by the time Translate
        // returns.
        rows = list.Q_Inconsistencia->RecordCount();
        EXPECT_EQ(list.windowTitle(), u"Inconsistências Contábeis"_s);
        EXPECT_EQ(list.cxGrid1->FooterText(list.cxGrid1->Column(0)), u"Total:1"_s);
        list.B_Sair->click();
    });
    window.Translate(nullptr, talix::DatabaseError(u"ORA-20100: CTB_ONLINE: lançamento sem conta"_s));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(db.scalar(u"select count(*) from talix_fis.inconsistencia_contabilizacao"_s).toInt(), 0);
}

TEST_F(ErrorWindow, WhenTheWordingCannotBeReadThatErrorLeaves)
{
    db.database.SetHandle(nullptr);
    // The failed lookup of the wording reaches the caller as an exception, and no half-filled
    // window opens.
    EXPECT_THROW(window.Translate(nullptr, talix::Error(u"x"_s)), talix::Error);
    EXPECT_TRUE(driver.shown().isEmpty());
}

TEST(InconsistencyReport, PrintsCompanyPeriodAndTheWholeDescription)
{
    TALIX_NEED_ENGINE_UNDER_TEST();
    talix::test::EngineTalixDatabase db;
    db.load(u"INSERT INTO \"TALIX_FIN.INDICE\" (CODIGO_INDICE, DESCRICAO) VALUES (1, 'REAL');"
            u"INSERT INTO \"TALIX_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Empresa Um', 1);"
            u"INSERT INTO \"TALIX_FIS.INCONSISTENCIA_CONTABILIZACAO\" (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
            u" VALUES (1, "_s + db.day(QDate(2026, 12, 15)) + u", 'TP-9', 'TP', '42', 'Conta contábil não informada para o histórico 12')"_s);
    // The server's day equals the day of the only row, so the printed period starts and ends on
    // 15/12/2026.
    db.setServerTime(QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC));
    TF_ProcessarContabilizacaoInconsistencia list;
    list.Q_Inconsistencia->Open();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"inconsistencias.pdf"_s);
    // Sends the print to a file instead of a printer. It has to be set before the click and
    // removed after it, or later prints in this process would go there too.
    qputenv("TALIX_PRINT_TO_PDF", pdf.toUtf8());
    list.B_Imprime->click();
    qunsetenv("TALIX_PRINT_TO_PDF");
    const QString printed = talix::test::pdfText(pdf);
    EXPECT_TRUE(printed.contains(u"Relação Inconsistências Contabilização"_s));
    EXPECT_TRUE(printed.contains(u"EMPRESA UM"_s));
    EXPECT_TRUE(printed.contains(u"15/12/2026 a 15/12/2026"_s));
    // These are the last words of the description, so they would be missing if the column cut the
    // text.
    EXPECT_TRUE(printed.contains(u"histórico 12"_s));
}

} // namespace
