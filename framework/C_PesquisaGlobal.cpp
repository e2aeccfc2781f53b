/*
 * Runs a modal search dialog: a query fills a read-only grid, the user picks a row, and its field
 * values go back to the caller. PesquisaForm holds the controls, the key handling and the fitting
 * of grid columns to the query, for both window roots. TF_PesquisaGlobal adds the search panel,
 * turns the typed word into a query parameter and sorts by rewriting the SQL text. Open binds that
 * parameter before it opens the query, shows the dialog and copies the values out before the query
 * is closed again.
 */
#include "framework/C_PesquisaGlobal.h"
#include "ui_C_PesquisaGlobal.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// Accepts the main and the keypad Enter. The keypad modifier is left out of the test on purpose of
// use: the keypad key carries it and would otherwise be refused.
bool isEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

// ---- the sort of TF_PesquisaGlobal, on the caller's whole SQL text

struct PartesSql {
    // Character offsets into the SQL text, with -1 for a clause that is not there. The Fim offset
    // lies just past the keyword, so a WHERE at 20 has whereFim 25.
    qsizetype where = -1, whereFim = -1;      // the first WHERE of the outer statement
    qsizetype orderBy = -1, orderByFim = -1;  // its last ORDER BY
};

PartesSql partesDe(const QString &sql)
{
    // Keywords of the outer statement only: not inside parentheses, strings,
    // quoted names or comments, which the tokenizer keeps whole.
    PartesSql partes;
    const std::vector<talix::db::SqlToken> tokens = talix::db::tokenizeSql(sql);
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const talix::db::SqlToken &t = tokens[i];
        if (t.isSymbol(u"("))
            ++depth;
        else if (t.isSymbol(u")"))
            --depth;
        // Tokens inside parentheses are passed over. In "select a from (select b from t where b >
        // 0) order by a" the inner WHERE does not count, so where stays -1, orderBy is 44 and
        // orderByFim 52.
        if (depth != 0)
            continue;
        // A later WHERE, as in the second half of a UNION, is not recorded and stays inside the
        // condition text. Since none is taken after an ORDER BY, orderBy lies behind whereFim
        // whenever both are set.
        if (t.isName(u"where") && partes.where < 0 && partes.orderBy < 0) {
            partes.where = t.offset;
            partes.whereFim = t.offset + t.text.size();
        } else if (t.isName(u"order")) {
            // ORDER and BY may stand apart by blank tokens, such as a line break. An ORDER without
            // BY is ignored, and a later pair overwrites an earlier one, which leaves the last.
            size_t next = i + 1;
            while (next < tokens.size() && tokens[next].isBlank())
                ++next;
            if (next < tokens.size() && tokens[next].isName(u"by")) {
                partes.orderBy = t.offset;
                partes.orderByFim = tokens[next].offset + tokens[next].text.size();
            }
        }
    }
    return partes;
}

} // namespace

// ---- PesquisaForm

template <class Root>
PesquisaForm<Root>::PesquisaForm(QWidget *owner) : Root(owner)
{
    this->resize(620, 420);
    this->setMinimumSize(420, 260);

    Query = new talix::db::Query(this);
    Query->setObjectName(u"Query"_s);
    Query->AfterOpen = [this](talix::db::DataSet &) { QueryAfterOpen(); };
    DataSource1 = new talix::db::DataSource(this, Query);
    DataSource1->setObjectName(u"DataSource1"_s);

    B_OK = this->AddToolButton(u"B_OK"_s, QString(), QString());
    B_Cancela = this->AddToolButton(u"B_Cancela"_s, QString(), QString());
    B_Tabela = this->AddToolButton(u"B_Tabela"_s, QString(), QString());
    B_Tabela->hide();

    auto *client = new QVBoxLayout(this->ClientArea());
    client->setContentsMargins(4, 4, 4, 4);
    client->setSpacing(4);
    Panel1 = new QWidget(this->ClientArea());
    Panel1->setObjectName(u"Panel1"_s);
    DBGrid1 = new talix::ui::DBGrid(this->ClientArea());
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DataSource1);
    client->addWidget(Panel1);
    client->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(u"Pesquisar1"_s);
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(u"OK1"_s);
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(u"Cancela1"_s);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(u"Localizar1"_s);
    // The keys are shown in the menus and handled by the key preview, which
    // knows which of the two menus an Enter belongs to.
    Pesquisar1->setShortcut(Qt::Key_F3);
    OK1->setShortcut(Qt::Key_Return);
    Cancela1->setShortcut(Qt::Key_Escape);
    Localizar1->setShortcut(Qt::Key_Return);
    talix::ui::attachPopupMenu(*this, *PopupMenu1);
    talix::ui::attachPopupMenu(*Panel1, *PopupMenu2);

    m_keys = new talix::ui::KeyPreview(*this, talix::ui::EnterRule{});
    m_keys->OnKeyDown = [this](QKeyEvent &key) { return TeclaPressionada(key); };

    using talix::ui::connectGuarded;
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar(); });
    // The menu entries click the buttons instead of calling the handlers, so a disabled button
    // also blocks its entry.
    connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    connectGuarded(Localizar1, &QAction::triggered, this, [this] { LocalizaEVaiParaGrade(); });
    connectGuarded(DBGrid1, &talix::ui::DBGrid::recordDoubleClicked, this, [this] { DBGrid1DblClick(); });
    connectGuarded(DBGrid1, &talix::ui::DBGrid::titleClicked, this,
                   [this](talix::ui::GridColumn *column) { DBGrid1TitleClick(*column); });
}

template <class Root>
PesquisaForm<Root>::~PesquisaForm()
{
    // Query is a child of the window and is destroyed after this part of the object. Its hook
    // holds this, so it is detached here before it could call into a window half gone.
    Query->AfterOpen = nullptr;
}

template <class Root>
void PesquisaForm<Root>::Retranslate()
{
    Root::Retranslate();
    // The explicit context lets both roots share one set of translations; tr() would look the
    // texts up under the root's class.
    this->setWindowTitle(QCoreApplication::translate("PesquisaGlobal", "Pesquisa "));
    B_OK->setText(QCoreApplication::translate("PesquisaGlobal", "&OK"));
    B_Cancela->setText(QCoreApplication::translate("PesquisaGlobal", "&Cancela"));
    B_Tabela->setText(QCoreApplication::translate("PesquisaGlobal", "&Tabela"));
    OK1->setText(QCoreApplication::translate("PesquisaGlobal", "OK"));
    Cancela1->setText(QCoreApplication::translate("PesquisaGlobal", "Cancela"));
}

template <class Root>
void PesquisaForm<Root>::FormShow()
{
    Root::FormShow();
    // Controls shown or hidden by Open while the dialog was hidden left the layouts unaware.
    for (QWidget *w : {Panel1, this->ClientArea()}) {
        if (QLayout *layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
    // Without a usable word field the focus goes to the grid, where an Enter can accept the
    // current row at once.
    if (m_dialogoPesquisa && Word_Search->isVisible() && Word_Search->isEnabled()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

template <class Root>
void PesquisaForm<Root>::B_OKClick()
{
    talix::ui::setModalResult(*this, ModalResult::OK);
}

template <class Root>
void PesquisaForm<Root>::B_CancelaClick()
{
    talix::ui::setModalResult(*this, ModalResult::Cancel);
}

template <class Root>
void PesquisaForm<Root>::DBGrid1DblClick()
{
    B_OK->click();
}

template <class Root>
bool PesquisaForm<Root>::ColunaOculta(const QString &) const
{
    return false;
}

template <class Root>
void PesquisaForm<Root>::ReiniciaPainel()
{
    Word_Search->clear();
}

template <class Root>
bool PesquisaForm<Root>::NoPainelDePesquisa(const QWidget *widget) const
{
    // isAncestorOf does not count the widget itself, so the panel is compared separately; a null
    // widget gives false.
    return widget && (widget == Panel1 || Panel1->isAncestorOf(widget));
}

template <class Root>
void PesquisaForm<Root>::LocalizaEVaiParaGrade()
{
    Pesquisar();
    // The focus moves only if the dialog is still on screen after the search.
    if (this->isVisible())
        DBGrid1->setFocus();
}

// Returns true when the key has been used up. The order of the tests decides: the menu's F3 and
// Esc come first, then a plain Enter goes to a focused button, next to the search panel, and last
// to OK. Were the panel tested before the buttons, an Enter on a button inside it could start
// Localizar1 instead of clicking that button.
template <class Root>
bool PesquisaForm<Root>::TeclaPressionada(QKeyEvent &key)
{
    QWidget *focused = QApplication::focusWidget();
    const bool menu = MenuAtende(focused);
    if (menu && key.key() == Qt::Key_F3 && key.modifiers() == Qt::NoModifier) {
        // F3 counts as used even while searching is disabled, so it does not travel on to another
        // handler.
        if (Pesquisar1->isEnabled())
            Pesquisar1->trigger();
        return true;
    }
    if (menu && key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        Cancela1->trigger();
        return true;
    }
    if (!isEnter(key))
        return false;
    if (auto *button = qobject_cast<QPushButton *>(focused)) {
        button->click();
        return true;
    }
    if (auto *button = qobject_cast<QToolButton *>(focused)) {
        button->click();
        return true;
    }
    if (EnterPesquisa(focused)) {
        if (Localizar1->isEnabled())
            Localizar1->trigger();
        return true;
    }
    if (!menu)
        return false;
    OK1->trigger();
    return true;
}

template <class Root>
void PesquisaForm<Root>::MostraColunas()
{
    const QStringList nomes = Query->fieldNames();
    if (nomes == m_colunas)
        return;  // a new search or sort of the same SELECT keeps the user's widths
    m_colunas = nomes;
    // Columns are added but not removed. When a query with three fields follows one with five,
    // columns four and five get an empty name below and are hidden.
    while (DBGrid1->ColumnCount() < nomes.size())
        DBGrid1->addColumn(u"Coluna%1"_s.arg(DBGrid1->ColumnCount() + 1), QString(), QString());
    for (int c = 0; c < DBGrid1->ColumnCount(); ++c) {
        talix::ui::GridColumn &coluna = DBGrid1->Column(c);
        const QString nome = c < nomes.size() ? nomes.at(c) : QString();
        coluna.SetFieldName(nome);
        coluna.SetCaption(nome);
        coluna.SetVisible(!nome.isEmpty() && !ColunaOculta(nome));
        // Measured after the field name and caption are set, because LarguraIdeal reads both from
        // the column.
        if (coluna.Visible())
            coluna.SetWidth(LarguraIdeal(coluna));
    }
}

// Takes the widest of the caption and the texts of at most the first 100 rows, so a large result
// does not slow the opening. With 16 pixels added and the limits applied, a widest text of 150
// gives 166, one of 10 gives 40 and one of 400 gives 320. A column without a field is measured by
// its caption alone.
template <class Root>
int PesquisaForm<Root>::LarguraIdeal(const talix::ui::GridColumn &column) const
{
    const QFontMetrics metrics(DBGrid1->view().font());
    int largura = DBGrid1->view().horizontalHeader()->fontMetrics().horizontalAdvance(column.Caption());
    if (const talix::db::Field *field = column.field()) {
        const int linhas = std::min(Query->RecordCount(), 100);
        for (int r = 0; r < linhas; ++r)
            largura = std::max(largura,
                               metrics.horizontalAdvance(field->displayTextOf(Query->valueAt(r, field->Index()))));
    }
    return std::clamp(largura + 16, 40, 320);
}

// Columns count from 1, so column 1 is Fields(0), and the number has to match an existing field. A
// closed or empty query gives an invalid QVariant.
template <class Root>
QVariant PesquisaForm<Root>::ValorColuna(int column) const
{
    if (!Query->Active() || Query->IsEmpty())
        return {};
    return Query->Fields(column - 1)->Value();
}

// The template's bodies are in this file, so a further root needs its own instantiation here.
template class PesquisaForm<TF_Global_Form>;
template class PesquisaForm<TF_Global_Form5>;

// ---- TF_PesquisaGlobal

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *owner)
    : PesquisaForm<TF_Global_Form>(owner), ui(std::make_unique<Ui::TF_PesquisaGlobal>())
{
    setObjectName(u"F_PesquisaGlobal"_s);
    ui->setupUi(Panel1);
    // The base class works on the word field through this pointer, in FormShow and ReiniciaPainel,
    // so it has to be set before the dialog is used.
    Word_Search = ui->Word_Search;

    // Here the dialog's menu is the grid's, and the search panel's menu is the panel's.
    talix::ui::attachPopupMenu(DBGrid1->view(), *PopupMenu1);
    setContextMenuPolicy(Qt::NoContextMenu);
    talix::ui::connectGuarded(ui->B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    Retranslate();
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::Retranslate()
{
    PesquisaForm::Retranslate();
    ui->retranslateUi(Panel1);
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

// The dialog's menu keys belong to the grid and the widgets inside it. With the focus in the
// search panel, or nowhere, TeclaPressionada does not treat F3 and Esc as menu keys.
bool TF_PesquisaGlobal::MenuAtende(const QWidget *focused) const
{
    return focused && (focused == DBGrid1 || DBGrid1->isAncestorOf(focused));
}

QVariant TF_PesquisaGlobal::Open()
{
    Results.clear();
    // Closes the query on each way out, exceptions included. The return value is built before the
    // guard runs, so it is read while the rows are still there.
    const auto fecha = qScopeGuard([this] { Query->Close(); });
    ReiniciaPainel();  // the search mode stays as the user left it
    Panel1->setVisible(WordSearch);
    Pesquisar1->setEnabled(WordSearch);
    Localizar1->setEnabled(WordSearch);
    m_dialogoPesquisa = WordSearch;
    // The parameter has to be bound before the query opens below. An empty word gives "%%" or "%",
    // patterns that match any text.
    if (WordSearch)
        DefineWordSearch();
    Query->Close();
    Query->Open();
    // Cancelling and accepting an empty list end alike: an invalid QVariant, with Results left
    // empty by the clear at the start.
    if (talix::ui::showModal(*this) != ModalResult::OK || Query->IsEmpty())
        return {};
    for (int c = 0; c < Query->FieldCount(); ++c)
        Results << Query->Fields(c)->Value();
    return ValorColuna(ResultField);
}

// Counts from 1 like ResultField. After a row of three fields, 1 to 3 give values, while 0 and 4
// give an invalid QVariant.
QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

// Builds the pattern from the trimmed, upper-cased word, so the SQL has to compare in upper case
// and have a parameter called WordSearch. Typing " ana " gives %ANA% by default, ANA% with
// RadioButton2 and %ANA with RadioButton3.
void TF_PesquisaGlobal::DefineWordSearch()
{
    const QString texto = Word_Search->text().toUpper().trimmed();
    QString padrao = u'%' + texto + u'%';
    if (ui->RadioButton2->isChecked())
        padrao = texto + u'%';
    else if (ui->RadioButton3->isChecked())
        padrao = u'%' + texto;
    Query->ParamByName(u"WordSearch"_s)->SetAsString(padrao);
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    const talix::ui::WaitCursor ampulheta;
    DefineWordSearch();
    // Closed and opened again so that the rows are fetched with the pattern just bound.
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(talix::ui::GridColumn &column)
{
    // Columns left over from a wider query have no field name and cannot be sorted on.
    if (!column.FieldName().isEmpty())
        OrdenaPesquisa(column.FieldName());
}

void TF_PesquisaGlobal::OrdenaPesquisa(const QString &fieldName)
{
    const talix::ui::WaitCursor ampulheta;
    // Parameter values survive the new text: the query keeps them by name.
    const QString antigo = Query->SQL().Text();
    const PartesSql partes = partesDe(antigo);
    // The part to keep ends at the WHERE, or else at the ORDER BY, or else at the end of the text.
    // A GROUP BY without a WHERE therefore stays in this part; after a WHERE it travels with the
    // condition.
    const qsizetype fimAntes = partes.where >= 0 ? partes.where : partes.orderBy >= 0 ? partes.orderBy : antigo.size();
    QString novo = antigo.left(fimAntes).trimmed();
    if (partes.where >= 0) {
        const qsizetype fim = partes.orderBy >= 0 ? partes.orderBy : antigo.size();
        const QString condicao = antigo.mid(partes.whereFim, fim - partes.whereFim).trimmed();
        if (!condicao.isEmpty())
            novo += u" where "_s + condicao;
    }
    // Everything behind the old ORDER BY, trimmed for the comparison below. It is not carried into
    // the new text, so a sort on several columns is replaced by the one clicked.
    const QString ordemAntiga = partes.orderBy >= 0 ? antigo.mid(partes.orderByFim).trimmed() : QString();
    const QString coluna = ColunaEntreAspas(fieldName);
    // Sorted ascending on this column already (by an earlier click or by the
    // caller's own ORDER BY): the click turns it round.
    const bool ascendente = ordemAntiga == coluna || ordemAntiga == coluna + u" ASC /* ORDER ASC */"_s;
    // The comment is part of what the next click compares, so the ASC text here and in the test
    // above must stay identical. On an unsorted query the first click gives ASC; the second finds
    // that text and gives DESC; the third finds no match and gives ASC again.
    novo += u" order by "_s + coluna + (ascendente ? u" DESC /* ORDER DESC */"_s : u" ASC /* ORDER ASC */"_s);
    // If the sorted text cannot be opened, the user gets a message and the former SQL is put back
    // and opened, so the grid shows its rows again. A failure of that second opening leaves this
    // method as an exception.
    try {
        Query->SQL().SetText(novo);
        Query->Open();
    } catch (const std::exception &) {
        talix::ui::MessageDlg(tr("Erro no filtro!"), talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        Query->SQL().SetText(antigo);
        Query->Close();
        Query->Open();
    }
}
