/*
 * Builds the search of a lookup dialog over the caller's SELECT, wrapped as a subquery whose
 * marker lines show where a condition goes. Open runs Prepara, which opens the query first because
 * the column list comes from its field names, and then Executa, which shows the dialog and reads
 * the chosen row while the query is still open. A search turns the panel's choices into a WHERE
 * line and a value kept in m_valor, rewrites the query's lines, binds the value and opens the
 * query again.
 */
#include "framework/C_PesquisaGlobal2.h"
#include "ui_PesquisaColunas.h"

#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

using Op = OperadorPesquisa;

// The operator lists, position by position.
constexpr Op kOperadores2[] = {Op::Contendo, Op::Iniciado, Op::Finalizado, Op::Igual, Op::Menor,
                               Op::MenorIgual, Op::Maior, Op::MaiorIgual, Op::Diferente};
constexpr Op kOperadores5[] = {Op::Iniciado, Op::Finalizado, Op::Contendo, Op::Igual, Op::Menor,
                               Op::MenorIgual, Op::Maior, Op::MaiorIgual, Op::Diferente};
// Both lists must have this length: OperadorNaPosicao indexes them up to it, and the constructor
// and Retranslate fill ComboBox2 with this many items.
constexpr int kNumOperadores = 9;

// The predicate of each operator, with the value's wildcards.
struct Predicado {
    Op op;
    const char *sql;
    const char *antes;
    const char *depois;
};
// An operator without an entry here would yield no condition at all. Only the LIKE entries carry
// wildcards: Iniciado turns ANA into ANA%, Finalizado into %ANA.
constexpr Predicado kPredicados[] = {
    {Op::Contendo, "LIKE", "%", "%"}, {Op::Iniciado, "LIKE", "", "%"}, {Op::Finalizado, "LIKE", "%", ""},
    {Op::Igual, "=", "", ""},         {Op::Menor, "<", "", ""},          {Op::MenorIgual, "<=", "", ""},
    {Op::Maior, ">", "", ""},         {Op::MaiorIgual, ">=", "", ""},    {Op::Diferente, "<>", "", ""},
};

const QString kParametro = u"VALOR_PESQUISA"_s;

QString textoOperador(Op op)
{
    switch (op) {
    case Op::Contendo: return QCoreApplication::translate("PesquisaGlobal", "Contendo");
    case Op::Iniciado: return QCoreApplication::translate("PesquisaGlobal", "Iniciado");
    case Op::Finalizado: return QCoreApplication::translate("PesquisaGlobal", "Finalizado");
    case Op::Igual: return u"="_s;
    case Op::Menor: return u"<"_s;
    case Op::MenorIgual: return u"<="_s;
    case Op::Maior: return u">"_s;
    case Op::MaiorIgual: return u">="_s;
    case Op::Diferente: return u"<>"_s;
    }
    return {};
}

} // namespace

// The closing text gets a line of its own, so a -- comment ending the caller's SQL cannot swallow
// it. The two markers come last, which lets a caller append an ORDER BY line after them.
QStringList SelectEnvolvido(const QString &sql, const QString &abre, const QString &fecha)
{
    QString texto = sql;
    texto.replace(u"\r\n"_s, u"\n"_s);
    return QStringList{abre} + texto.split(u'\n') + QStringList{fecha, MarcaWhere, MarcaOrderBy};
}

// ---- PesquisaColunaForm

template <class Root, int Generation>
PesquisaColunaForm<Root, Generation>::PesquisaColunaForm(QWidget *owner)
    : PesquisaForm<Root>(owner), painel(std::make_unique<Ui::PesquisaGlobal>())
{
    painel->setupUi(this->Panel1);
    this->Word_Search = painel->Word_Search;
    // The items start blank because Retranslate only sets the texts of items that already exist;
    // the derived constructor calls it once its own button is there.
    for (int i = 0; i < kNumOperadores; ++i)
        painel->ComboBox2->addItem(QString());
}

template <class Root, int Generation>
PesquisaColunaForm<Root, Generation>::~PesquisaColunaForm() = default;

template <class Root, int Generation>
OperadorPesquisa PesquisaColunaForm<Root, Generation>::OperadorNaPosicao(int index)
{
    const Op *lista = Generation == 2 ? kOperadores2 : kOperadores5;
    return index >= 0 && index < kNumOperadores ? lista[index] : Op::Contendo;
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::Retranslate()
{
    PesquisaForm<Root>::Retranslate();
    painel->retranslateUi(this->Panel1);
    for (int i = 0; i < kNumOperadores; ++i)
        painel->ComboBox2->setItemText(i, textoOperador(OperadorNaPosicao(i)));
}

template <class Root, int Generation>
bool PesquisaColunaForm<Root, Generation>::ColunaOculta(const QString &fieldName) const
{
    // Callers select ROWID to tell rows apart, never to show it.
    return Generation == 5 && fieldName.compare(u"ROWID"_s, Qt::CaseInsensitive) == 0;
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::Prepara(const QStringList &sql, int defaultField, int defaultOperator,
                                                   pgStyle style)
{
    AbreConsulta(sql);
    LigaPesquisa(style == pgWordSearch);
    this->Panel1->setVisible(WordSearch);
    if (!WordSearch)
        return;
    PreencheColunas(this->Query->fieldNames(), defaultField);
    // Callers count from 1: 3 becomes index 2, which is Finalizado in generation 2 and Contendo in
    // generation 5. A 0 becomes -1 and takes the branch that looks Contendo up, since its position
    // differs between the lists.
    const int operador = defaultOperator - 1;
    if (operador >= 0 && operador < kNumOperadores) {
        painel->ComboBox2->setCurrentIndex(operador);
    } else {
        for (int i = 0; i < kNumOperadores; ++i)
            if (OperadorNaPosicao(i) == Op::Contendo)
                painel->ComboBox2->setCurrentIndex(i);
    }
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::AbreConsulta(const QStringList &sql)
{
    // The search text and the letter case stay from the last use.
    this->Query->Close();
    this->Query->SQL().SetLines(sql);
    this->Query->Open();
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::LigaPesquisa(bool wordSearch)
{
    WordSearch = wordSearch;
    BotaoPesquisa()->setVisible(WordSearch);
    this->Pesquisar1->setEnabled(WordSearch);
    this->Localizar1->setEnabled(WordSearch);
    this->m_dialogoPesquisa = WordSearch;
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::PreencheColunas(const QStringList &colunas, int defaultField)
{
    painel->ComboBox1->clear();
    painel->ComboBox1->addItems(colunas);
    // The position counts every column, including those left out of the list below.
    int escolhida = defaultField - 1;
    if (escolhida < 0 || escolhida >= painel->ComboBox1->count())
        escolhida = 0;
    painel->ComboBox1->setCurrentIndex(escolhida);
    // Backwards, so a removal does not shift the positions still to be visited. With ROWID,
    // CODIGO, NOME and defaultField 3, escolhida is 2; removing ROWID at 0 lowers it to 1, which
    // is still NOME.
    for (int i = painel->ComboBox1->count() - 1; i >= 0; --i) {
        if (!ColunaOculta(painel->ComboBox1->itemText(i)))
            continue;
        painel->ComboBox1->removeItem(i);
        if (i < escolhida)
            --escolhida;
    }
    // If the chosen column was itself removed from the end, the last remaining one is taken; an
    // emptied list gives -1, no selection, and Condicao then returns no condition.
    painel->ComboBox1->setCurrentIndex(std::min(escolhida, painel->ComboBox1->count() - 1));
}

template <class Root, int Generation>
QVariant PesquisaColunaForm<Root, Generation>::Executa(int resultField)
{
    if (talix::ui::showModal(*this) != talix::ui::ModalResult::OK)
        return {};
    return this->ValorColuna(resultField);
}

template <class Root, int Generation>
QString PesquisaColunaForm<Root, Generation>::Condicao()
{
    // Cleared first so that the returns without a condition do not leave the value of an earlier
    // search behind.
    m_valor.clear();
    const QString texto = this->Word_Search->text();
    if (texto.trimmed().isEmpty() || painel->ComboBox1->currentIndex() < 0)
        return {};
    const QString coluna = ColunaEntreAspas(painel->ComboBox1->currentText());
    QString expressao = coluna;
    QString valor = texto;
    // The same case is applied to the column and to the typed text, otherwise they could fail to
    // match. With neither button checked both are compared as they are. Typing silva with upper
    // case and Contendo gives Upper on the quoted column LIKE :VALOR_PESQUISA, with %SILVA% in
    // m_valor.
    if (painel->RadioMaiuscula->isChecked()) {
        expressao = u"Upper("_s + coluna + u')';
        valor = texto.toUpper();
    } else if (painel->RadioMinuscula->isChecked()) {
        expressao = u"Lower("_s + coluna + u')';
        valor = texto.toLower();
    }
    const Op op = OperadorNaPosicao(painel->ComboBox2->currentIndex());
    for (const Predicado &p : kPredicados) {
        if (p.op != op)
            continue;
        m_valor = QString::fromLatin1(p.antes) + valor.trimmed() + QString::fromLatin1(p.depois);
        return u"WHERE "_s + expressao + u' ' + QString::fromLatin1(p.sql) + u" :"_s + kParametro;
    }
    return {};
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::LigaValor()
{
    // A text without a condition has no such parameter, so there is nothing to bind after a blank
    // search.
    if (talix::db::Param *p = this->Query->Params().FindParam(kParametro))
        p->SetAsString(m_valor);
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::AplicaCondicao()
{
    const talix::ui::WaitCursor ampulheta;
    const QString condicao = Condicao();
    QStringList linhas = this->Query->SQL().lines();
    int onde = UltimaLinhaCom(linhas, MarcaWhere);
    const int ordem = UltimaLinhaCom(linhas, MarcaOrderBy);
    if (onde >= 0) {
        const int fim = ordem > onde ? ordem : onde + 1;
        linhas.erase(linhas.begin() + onde, linhas.begin() + fim);
    } else {
        onde = ordem >= 0 ? ordem : static_cast<int>(linhas.size());
    }
    linhas.insert(onde, MarcaWhere);
    if (!condicao.isEmpty())
        linhas.insert(onde + 1, condicao);
    this->Query->SQL().SetLines(linhas);
    LigaValor();
    this->Query->Open();
}

template <class Root, int Generation>
void PesquisaColunaForm<Root, Generation>::DBGrid1TitleClick(talix::ui::GridColumn &column)
{
    if (column.FieldName().isEmpty())
        return;
    // The search value stays: the query keeps parameter values by name.
    OrdenaPorTitulo(*this->Query, column.FieldName(), QString());
}

// The template bodies live in this source file and the header declares these two extern, so
// another pair of Root and Generation needs its own line here.
template class PesquisaColunaForm<TF_Global_Form, 2>;
template class PesquisaColunaForm<TF_Global_Form5, 5>;

// ---- TF_PesquisaGlobal2

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *owner) : PesquisaColunaForm<TF_Global_Form, 2>(owner)
{
    setObjectName(u"F_PesquisaGlobal2"_s);
    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(u"B_Pesquisa"_s);
    // A push button in a Qt dialog answers Enter by default; here Enter belongs to the menu
    // actions that choose the row or search.
    B_Pesquisa->setAutoDefault(false);
    painel->LinhaBusca->addWidget(B_Pesquisa);
    talix::ui::connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    Retranslate();
}

void TF_PesquisaGlobal2::Retranslate()
{
    PesquisaColunaForm::Retranslate();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

QWidget *TF_PesquisaGlobal2::BotaoPesquisa() const
{
    return B_Pesquisa;
}

QVariant TF_PesquisaGlobal2::Open(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                  pgStyle style)
{
    // Closes the query on a normal return and on an exception alike; the returned value is read
    // before the guard runs.
    const auto fecha = qScopeGuard([this] { Query->Close(); });
    ResultField = resultField;
    Prepara(SelectEnvolvido(sql), defaultField, defaultOperator, style);
    return Executa(ResultField);
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    AplicaCondicao();
}
