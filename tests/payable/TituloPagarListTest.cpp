/*
 * Drives the payable titles window through its widgets and compares what it lists, colours and
 * prints with the keys and texts expected from the fixture's data. PayableList shows a new window
 * for each of its tests; helpers fill in the status boxes and the search fields, B_Pesquisa
 * reopens Q_TituloPagar with them, and the outcome is read back through keys() or the grid's
 * model. Error texts gather in collected, and a preview is handled by a callback given to driver
 * before the click that opens it. The last test keeps the window hidden and sets the query's
 * parameters itself.
 */
#include "tests/payable/PayableWindows.h"

#include "framework/U_Preview.h"
#include "payable/RegistroTituloPagar.h"
#include "platform/report/ReportViewer.h"
#include "tests/support/PdfText.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/GridColumn.h"
#include "tests/support/UiActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::test::child;

namespace {

// Showing the window is part of the set-up, because a shown window opens its list by itself and
// has v_origem at T. A test of the hidden window has to start from PayableWindows instead.
class PayableList : public PayableWindows {
protected:
    void SetUp() override
    {
        PayableWindows::SetUp();
        list = std::make_unique<TF_Titulo_Pagar>();
        list->show();
    }
    QCheckBox &box(const char *name) { return child<QCheckBox>(*list, QLatin1StringView(name)); }
    // setChecked() does not emit clicked(), so a handler tied to the user's click stays out of
    // play here; tests that want it call click() on the box.
    void statuses(bool abertos, bool liquidados, bool vencidos)
    {
        box("CheckBox1").setChecked(abertos);
        box("CheckBox2").setChecked(liquidados);
        box("CheckBox3").setChecked(vencidos);
    }
    // The field has to be chosen before the operator: a change of field puts the operators back on
    // the first entry, so one chosen earlier would be lost.
    void search(int field, const QString &operador, const QString &text, const char *letterCase = "RadioMaiuscula")
    {
        child<QComboBox>(*list, u"ComboBox1"_s).setCurrentIndex(field);
        auto &operators = child<QComboBox>(*list, u"ComboBox2"_s);
        operators.setCurrentIndex(operators.findText(operador));
        // findText() gives -1 for an operator that the field does not offer. The ASSERT then
        // leaves search(), but not the test that called it, whose later expectations still run.
        ASSERT_GE(operators.currentIndex(), 0) << operador.toStdString();
        child<QLineEdit>(*list, u"Word_Search"_s).setText(text);
        child<QRadioButton>(*list, QLatin1StringView(letterCase)).setChecked(true);
        child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    }

    std::unique_ptr<TF_Titulo_Pagar> list;
};

// Shown, the list has "Abertos" alone: the open titles due today or later,
// of the permitted companies and the user's species.
TEST_F(PayableList, OpensOnTheOpenTitlesDueFromToday)
{
    // Title 7 is due today and still counts. Title 2 is overdue and 3 is settled, so they wait for
    // their own boxes; 4 and 5 stay out in every combination below.
    EXPECT_EQ(keys(*list), (QList<int>{1, 6, 7}));
    EXPECT_EQ(list->v_origem, u"T"_s);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

struct StatusCase {
    bool abertos, liquidados, vencidos;
    QList<int> shown;
};

class StatusBoxes : public PayableList, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusBoxes, ChooseTheCriteria)
{
    const StatusCase &c = GetParam();
    statuses(c.abertos, c.liquidados, c.vencidos);
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    EXPECT_EQ(keys(*list), c.shown);
}

// The boxes add up: open gives 1, 6 and 7, settled gives 3 and overdue gives 2, so settled with
// overdue gives 2 and 3. With no box checked there is no restriction, and the last case lists the
// same five titles as the three boxes together.
INSTANTIATE_TEST_SUITE_P(Combinations, StatusBoxes,
                         ::testing::Values(StatusCase{true, false, false, {1, 6, 7}},
                                           StatusCase{true, true, false, {1, 3, 6, 7}},
                                           StatusCase{true, false, true, {1, 2, 6, 7}},
                                           StatusCase{false, true, false, {3}},
                                           StatusCase{false, true, true, {2, 3}},
                                           StatusCase{false, false, true, {2}},
                                           StatusCase{true, true, true, {1, 2, 3, 6, 7}},
                                           StatusCase{false, false, false, {1, 2, 3, 6, 7}}));

// field is an index into ComboBox1, and letterCase is the object name of a radio button. operador
// and text are UTF-8 and go through fromUtf8() before use.
struct SearchCase {
    int field;
    const char *operador;
    const char *text;
    const char *letterCase;
    QList<int> shown;
};

class Search : public PayableList, public ::testing::WithParamInterface<SearchCase> {};

// Every status checked, so that only the search narrows.
TEST_P(Search, NarrowsByOneFieldAndOperator)
{
    const SearchCase &c = GetParam();
    statuses(true, true, true);
    search(c.field, QString::fromUtf8(c.operador), QString::fromUtf8(c.text), c.letterCase);
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(keys(*list), c.shown);
}

// Letter case shows on NF-100/1, NF-100/2 and nf-700: NF turned to lower case finds title 7, while
// nf turned to upper case finds 1 and 2. Among the amounts in field 9, "<> 150" drops title 7, and
// ">= 200" drops 1 and 7. Dates are typed as day, month and year.
INSTANTIATE_TEST_SUITE_P(
    Fields, Search,
    ::testing::Values(SearchCase{0, "Contendo", "100", "RadioMaiuscula", {1, 2}},
                      SearchCase{0, "Iniciado", "NF", "RadioMinuscula", {7}},     // lower-cased, and LIKE tells case apart
                      SearchCase{0, "Iniciado", "nf", "RadioMaiuscula", {1, 2}},
                      SearchCase{0, "Finalizado", "/2", "RadioIdentico", {2}},
                      SearchCase{0, "=", "REC-300", "RadioMaiuscula", {3}},
                      SearchCase{1, "=", "3", "RadioMaiuscula", {3}},
                      SearchCase{1, ">", "5", "RadioMaiuscula", {6, 7}},
                      SearchCase{2, "=", "tit", "RadioMaiuscula", {3, 7}},
                      SearchCase{4, "Contendo", "alfa", "RadioMaiuscula", {1, 2}},
                      SearchCase{5, "Iniciado", "Be", "RadioIdentico", {3, 6, 7}},
                      SearchCase{6, "=", "14/12/2026", "RadioMaiuscula", {7}},
                      SearchCase{7, "<", "15/12/2026", "RadioMaiuscula", {2, 3}},
                      SearchCase{8, "=", "13/12/2026", "RadioMaiuscula", {3}},
                      SearchCase{9, ">=", "200", "RadioMaiuscula", {2, 3, 6}},
                      SearchCase{9, "<>", "150", "RadioMaiuscula", {1, 2, 3, 6}},
                      SearchCase{10, "=", "11", "RadioMaiuscula", {3, 6, 7}}));

TEST_F(PayableList, NumberAndDateFieldsOfferNoPatternOperators)
{
    auto &fields = child<QComboBox>(*list, u"ComboBox1"_s);
    auto &operators = child<QComboBox>(*list, u"ComboBox2"_s);
    for (int field = 0; field < fields.count(); ++field) {
        fields.setCurrentIndex(field);
        // Field 1 and fields 6 to 9 compare numbers or dates, where a pattern such as Contendo has
        // no place. Field 10 is searched with 11 above, yet it keeps the pattern operators.
        const bool value = field == 1 || (field >= 6 && field <= 9);
        EXPECT_EQ(operators.findText(u"Contendo"_s) < 0, value) << field;
        EXPECT_EQ(operators.currentIndex(), 0);
    }
}

// A text that is no number or date for the field reaches the error window and
// the list is not reopened.
TEST_F(PayableList, ATextThatIsNoDateGoesToTheErrorWindow)
{
    // The default letter case is applied before the text is converted, hence AMANHÃ in the message
    // and not the word as typed.
    search(7, u"="_s, u"amanhã"_s);
    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_TRUE(collected.errors.first().contains(u"AMANHÃ"_s)) << collected.errors.first().toStdString();
    // The query was open after SetUp(), so a refused text closes the list rather than leaving the
    // former rows in view.
    EXPECT_FALSE(list->Q_TituloPagar->Active());
}

// Another company keeps the search as it stands, operator included.
TEST_F(PayableList, TheCompanyChoiceNarrowsAndKeepsTheSearch)
{
    statuses(true, true, true);
    // The limit of 300 keeps out title 6, which would otherwise turn up under one of the two
    // companies. Its absence further down shows that the search has survived the change.
    search(9, u"<="_s, u"300"_s);
    EXPECT_EQ(keys(*list), (QList<int>{1, 2, 3, 7}));
    auto &companies = child<talix::ui::DBLookupComboBox>(*list, u"Combo_Empresa"_s);
    QStringList offered;
    for (int i = 0; i < companies.count(); ++i)
        offered << companies.itemText(i);
    EXPECT_EQ(offered, (QStringList{u"( 01) EMPRESA UM"_s, u"( 02) EMPRESA DOIS"_s, u"<Todas>"_s}));
    companies.SetKeyValue(2);
    // The close-up handler is called directly, as the test opens no popup. It runs the search
    // again without a click on B_Pesquisa.
    list->Combo_EmpresaCloseUp();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    EXPECT_EQ(keys(*list), (QList<int>{3, 7}));
    companies.SetKeyValue(1);
    list->Combo_EmpresaCloseUp();
    EXPECT_EQ(keys(*list), (QList<int>{1, 2}));
}

TEST_F(PayableList, PagForShowsTheTitlesWaitingForTheBanksReturn)
{
    // A title waits for the bank while its payment item has no RETORNO: title 6 has NULL there,
    // title 1 already has 'O'. Bank, remittance and item are inserted in that order because the
    // later rows refer to the earlier ones.
    load("INSERT INTO \"TALIX_FIN.BANCO\" (CODIGO_BANCO, NOME) VALUES (237, 'BRADESCO');"
         "INSERT INTO \"TALIX_FIN.PAGAMENTO_ELETRONICO\" (ID_PAGAMENTO_ELETRONICO, CODIGO_EMPRESA, CODIGO_BANCO,"
         " NUMERO_REMESSA, DATA_GERACAO) VALUES (1, 1, 237, 1, TODAY);"
         "INSERT INTO \"TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO\" (ID_ITEM_PAGAMENTO_ELETRONICO, ID_PAGAMENTO_ELETRONICO,"
         " SEQUENCIAL_TITULO_PAGAR, VALOR, RETORNO) VALUES (1, 1, 6, 600, NULL), (2, 1, 1, 100, 'O');");
    // Settled is checked first so that the click on the PagFor box has something to undo: it must
    // turn settled off as well as turn open and overdue on.
    box("CheckBox2").setChecked(true);
    box("CheckBox4").click();
    EXPECT_TRUE(box("CheckBox1").isChecked());
    EXPECT_TRUE(box("CheckBox3").isChecked());
    EXPECT_FALSE(box("CheckBox2").isChecked());
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    EXPECT_EQ(keys(*list), (QList<int>{6}));
    box("CheckBox2").click();
    EXPECT_FALSE(box("CheckBox4").isChecked());

    // The PagFor column draws a picture instead of the flag, one for each state.
    statuses(true, true, true);
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    QAbstractItemModel &model = *child<talix::ui::DBGrid>(*list, u"DBGrid1"_s).view().model();
    // Locate() moves the query's cursor, so the index of one title has to be taken before the next
    // title is looked up.
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 6));
    const QModelIndex waiting = model.index(list->Q_TituloPagar->currentRow(), 10);
    ASSERT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 1));
    const QModelIndex answered = model.index(list->Q_TituloPagar->currentRow(), 10);
    EXPECT_TRUE(waiting.data(Qt::DisplayRole).toString().isEmpty());
    const QPixmap a = waiting.data(Qt::DecorationRole).value<QPixmap>();
    const QPixmap b = answered.data(Qt::DecorationRole).value<QPixmap>();
    // Without these two checks, a state with no picture at all would still differ from the other
    // one and pass the comparison.
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    EXPECT_NE(a.toImage(), b.toImage());
}

// Overdue and open in red, open in blue, settled in the grid's own colour.
TEST_F(PayableList, TitlesAreColouredByDueDateAndSettlement)
{
    statuses(true, true, true);
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    QAbstractItemModel &model = *child<talix::ui::DBGrid>(*list, u"DBGrid1"_s).view().model();
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // lambda that returns a colour.
    const auto colour = [&](int key) {
        EXPECT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, key));
        return model.index(list->Q_TituloPagar->currentRow(), 3).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(2), QColor(Qt::red));
    EXPECT_EQ(colour(1), QColor(Qt::blue));
    EXPECT_EQ(colour(7), QColor(Qt::blue));  // due today is not overdue
    EXPECT_FALSE(colour(3).isValid());
}

// A user without the right to see every title sees only those he created;
// so does one without an employee row.
TEST_F(PayableList, AUserWithoutTheRightSeesOnlyHisOwnTitles)
{
    EXPECT_FALSE(TF_Titulo_Pagar::RestringeTitulosUsuario());
    // The session user changes while the window is open. The right is looked up at the call, and
    // the next search applies it without a new window.
    db->setSessionUser(u"ANA"_s);
    EXPECT_TRUE(TF_Titulo_Pagar::RestringeTitulosUsuario());
    statuses(true, true, true);
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    EXPECT_EQ(keys(*list), (QList<int>{7}));

    db->load(u"DELETE FROM \"TALIX_RH.FUNCIONARIO\" WHERE USERNAME = 'ANA'"_s);
    EXPECT_TRUE(TF_Titulo_Pagar::RestringeTitulosUsuario());
}

// Enter walks the grid's columns and wraps; the PagFor column goes back to its width.
TEST_F(PayableList, TheGridWalksItsColumnsAndKeepsThePagForWidth)
{
    talix::ui::DBGrid &grid = child<talix::ui::DBGrid>(*list, u"DBGrid1"_s);
    QTableView &view = grid.view();
    // focusWidget() reports the view further down only if its window is the active one, so show()
    // from the set-up is not enough.
    talix::test::showActive(*list);
    view.setFocus();
    const int last = grid.ColumnCount() - 1;
    view.setCurrentIndex(view.model()->index(0, last));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex().column(), 0);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex().column(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &view);

    grid.Column(10).SetWidth(120);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(grid.Column(10).Width(), 40);
}

// The listing shows what the list was chosen by and totals the amounts.
TEST_F(PayableList, TheListingTotalsTheAmountsOfTheTitlesShown)
{
    statuses(true, false, true);
    child<QToolButton>(*list, u"B_Pesquisa"_s).click();
    QStringList page;
    // This must be registered before B_Print is clicked, because the preview is handled during
    // that click. B_Sair closes it and lets the click return, with page already filled through the
    // reference.
    driver.on(u"F_Preview"_s, [&](QDialog &w) {
        auto &preview = static_cast<TF_Preview &>(w);
        page = preview.ppViewer1->document()->pageTexts(0);
        preview.B_Sair->click();
    });
    list->B_Print->click();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    const QString text = page.join(u'|');
    // The total 1.050,00 is made up of 700 for titles 1 and 6, 200 for 2 and 150 for 7.
    for (const QString &shown : {u"Listagem de Títulos a Pagar"_s, u"[X] Abertos"_s, u"[  ] Liquidados"_s,
                                 u"[X] Vencidos"_s, u"[  ] PagFor"_s, u"Empresa:"_s, u"<Todas>"_s, u"NF-100/2"_s,
                                 u"BOL-600"_s, u"Total"_s, u"1.050,00"_s, u"Usuário: TALIX"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"REC-300"_s));
    EXPECT_FALSE(list->Q_TituloPagar->ControlsDisabled());
}

// The cheque request prints the selected titles (to PDF here) and marks them as asked.
TEST_F(PayableList, AChequeRequestPrintsTheSelectedTitlesAndMarksThem)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cheques.pdf"_s);
    QTableView &view = child<talix::ui::DBGrid>(*list, u"DBGrid1"_s).view();
    const auto linha = [&](int key) {
        EXPECT_TRUE(list->Q_TituloPagar->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, key));
        return list->Q_TituloPagar->currentRow();
    };
    // The two calls run from left to right, so the cursor ends on 6. Title 1 must print all the
    // same, which shows that the selection decides and not the current record.
    const int primeira = linha(1), segunda = linha(6);  // the list stands on 6 then
    view.selectionModel()->select(view.model()->index(primeira, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.selectionModel()->select(view.model()->index(segunda, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QString text;
    driver.on(u"F_Preview"_s, [&](QDialog &w) {
        auto &preview = static_cast<TF_Preview &>(w);
        text = preview.ppViewer1->document()->pageTexts(0).join(u'|');
        // The file name has to be queued before the click on B_PDF, which asks for it.
        dialogs.answerInput(pdf);
        preview.B_PDF->click();
        preview.B_Sair->click();
    });
    list->b_solicitacaoClick();
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
    for (const QString &shown : {u"Solicitação de Cheque"_s, u"NF-100/1"_s, u"BOL-600"_s, u"700,00"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"nf-700"_s));
    EXPECT_TRUE(talix::test::pdfText(pdf).contains(u"BOL-600"_s));
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where pedido_cheque = 1"_s), 2);
    EXPECT_EQ(db->scalar(u"select pedido_cheque from talix_fin.titulo_pagar where sequencial_titulo_pagar = 6"_s).toInt(), 1);
}

// The bulletin uses the list without showing it: it sets the parameters and
// opens the query; the criteria follow them all the same.
TEST_F(PayableWindows, TheHiddenHostSetsTheParametersAndTheCriteriaFollow)
{
    TF_Titulo_Pagar list;
    EXPECT_EQ(list.v_origem, u"O"_s);
    talix::db::Query &q = *list.Q_TituloPagar;
    // EMPRESA 0 means no choice of company. The first pair fixes the element type that the braces
    // after it are converted to.
    for (const auto &[name, value] : {std::pair{"EMPRESA", QVariant(0)}, {"CHAVE", QVariant(3)},
                                       {"ABERTO", QVariant(u"S"_s)}, {"LIQUIDADO", QVariant(u"N"_s)},
                                       {"VENCIDO", QVariant(u"N"_s)}, {"RETORNO_PAGFOR", QVariant(0)}})
        q.ParamByName(QLatin1StringView(name))->SetValue(value);
    q.Open();
    // Title 3 is settled while LIQUIDADO is N, so it is here by its key alone.
    EXPECT_EQ(keys(list), (QList<int>{3}));  // a key ignores the status boxes
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.v_origem, u"O"_s);
}

} // namespace
