#include "framework/C_FiltroGlobal.h"

#include "framework/SqlClauses.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/text/CommaText.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using talix::db::FieldType;

namespace {

const QString kDesc = QStringLiteral(" desc");

// A sort item's column, without the direction.
QString colunaDe(const QString &item)
{
    return item.endsWith(kDesc) ? item.chopped(kDesc.size()) : item;
}

QStringList itens(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

QToolButton *textButton(QWidget *parent, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(40);
    return button;
}

QString quoted(const QString &value)
{
    QString v = value;
    return u'\'' + v.replace(u'\'', u"''"_s) + u'\'';
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget *owner) : TFilter(owner)
{
    setObjectName(u"F_FiltroGlobal"_s);
    resize(640, 420);
    auto *outer = new QVBoxLayout(ClientArea());
    PageControl1 = new QTabWidget(ClientArea());
    PageControl1->setObjectName(u"PageControl1"_s);
    outer->addWidget(PageControl1);

    // Page 1: the condition.
    m_pageCriterio = new QWidget(PageControl1);
    auto *criterio = new QGridLayout(m_pageCriterio);
    m_labelWhere = new QLabel(m_pageCriterio);
    ListFieldWhere = new QListWidget(m_pageCriterio);
    ListFieldWhere->setObjectName(u"ListFieldWhere"_s);
    m_labelMemo = new QLabel(m_pageCriterio);
    MemoWhere = new QPlainTextEdit(m_pageCriterio);
    MemoWhere->setObjectName(u"MemoWhere"_s);
    B_Limpar = textButton(m_pageCriterio, u"B_Limpar"_s);
    B_Restaurar = textButton(m_pageCriterio, u"B_Restaurar"_s);
    auto *memoButtons = new QHBoxLayout;
    memoButtons->addWidget(B_Limpar);
    memoButtons->addWidget(B_Restaurar);
    memoButtons->addStretch(1);
    GroupBox_Operadores = new QGroupBox(m_pageCriterio);
    GroupBox_Operadores->setObjectName(u"GroupBox_Operadores"_s);
    criterio->addWidget(m_labelWhere, 0, 0);
    criterio->addWidget(ListFieldWhere, 1, 0, 3, 1);
    criterio->addWidget(m_labelMemo, 0, 1);
    criterio->addWidget(MemoWhere, 1, 1);
    criterio->addLayout(memoButtons, 2, 1);
    criterio->addWidget(GroupBox_Operadores, 3, 1);
    criterio->setColumnStretch(0, 1);
    criterio->setColumnStretch(1, 3);
    PageControl1->addTab(m_pageCriterio, QString());
    addOperatorButtons();

    // Page 2: the sort.
    m_pageOrdem = new QWidget(PageControl1);
    auto *ordem = new QGridLayout(m_pageOrdem);
    m_labelOrder = new QLabel(m_pageOrdem);
    ListFieldOrder = new QListWidget(m_pageOrdem);
    ListFieldOrder->setObjectName(u"ListFieldOrder"_s);
    m_labelOrderSelect = new QLabel(m_pageOrdem);
    ListFieldOrderSelect = new QListWidget(m_pageOrdem);
    ListFieldOrderSelect->setObjectName(u"ListFieldOrderSelect"_s);
    B_adiciona = textButton(m_pageOrdem, u"B_adiciona"_s);
    B_Remove = textButton(m_pageOrdem, u"B_Remove"_s);
    ckDesc = new QCheckBox(m_pageOrdem);
    ckDesc->setObjectName(u"ckDesc"_s);
    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(B_adiciona);
    moves->addWidget(B_Remove);
    moves->addWidget(ckDesc);
    moves->addStretch(1);
    ordem->addWidget(m_labelOrder, 0, 0);
    ordem->addWidget(ListFieldOrder, 1, 0);
    ordem->addLayout(moves, 1, 1);
    ordem->addWidget(m_labelOrderSelect, 0, 2);
    ordem->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(m_pageOrdem, QString());

    Query1 = new talix::db::Query(this, u"Data_Base"_s);
    Query1->setObjectName(u"Query1"_s);

    using talix::ui::connectGuarded;
    connectGuarded(B_Limpar, &QToolButton::clicked, this, [this] { MemoWhere->clear(); });
    connectGuarded(B_Restaurar, &QToolButton::clicked, this, [this] { MemoWhere->setPlainText(StrWhere); });
    connectGuarded(B_adiciona, &QToolButton::clicked, this, [this] { adicionaOrdem(); });
    connectGuarded(B_Remove, &QToolButton::clicked, this, [this] { removeOrdem(); });
    connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { adicionaOrdem(); });
    connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { removeOrdem(); });
    Retranslate();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::addOperatorButtons()
{
    // The symbols in one row, the words in another, each button as wide as its text.
    auto *rows = new QVBoxLayout(GroupBox_Operadores);
    auto *symbols = new QHBoxLayout;
    auto *words = new QHBoxLayout;
    rows->addLayout(symbols);
    rows->addLayout(words);
    int at = 0;
    auto add = [&](const QString &name, const char *caption, const char *hint, auto handler) {
        QToolButton *button = textButton(GroupBox_Operadores, name);
        (at++ < 8 ? symbols : words)->addWidget(button);
        m_texts.push_back({button, caption, hint});
        talix::ui::connectGuarded(button, &QToolButton::clicked, this, handler);
    };
    add(u"B_Igual"_s, "=", QT_TR_NOOP("Igual"), [this] { comparacao(Operador::Igual); });
    add(u"B_Diferente"_s, "<>", QT_TR_NOOP("Diferente"), [this] { comparacao(Operador::Diferente); });
    add(u"B_Menor"_s, "<", QT_TR_NOOP("Menor"), [this] { comparacao(Operador::Menor); });
    add(u"B_Maior"_s, ">", QT_TR_NOOP("Maior"), [this] { comparacao(Operador::Maior); });
    add(u"B_MenorIgual"_s, "<=", QT_TR_NOOP("Menor ou Igual"), [this] { comparacao(Operador::MenorIgual); });
    add(u"B_MaiorIgual"_s, ">=", QT_TR_NOOP("Maior ou Igual"), [this] { comparacao(Operador::MaiorIgual); });
    add(u"B_AbreParenteses"_s, "(", QT_TR_NOOP("Abre Parênteses"), [this] { append(u" ( "_s); });
    add(u"B_FechaParenteses"_s, ")", QT_TR_NOOP("Fecha Parênteses"), [this] { append(u" ) "_s); });
    add(u"B_E"_s, QT_TR_NOOP("E"), nullptr, [this] { append(u" AND "_s); });
    add(u"B_OU"_s, QT_TR_NOOP("OU"), nullptr, [this] { append(u" OR "_s); });
    add(u"B_IniciadoPor"_s, QT_TR_NOOP("Iniciado por"), nullptr, [this] { semelhanca(Semelhanca::IniciadoPor); });
    add(u"B_Contendo"_s, QT_TR_NOOP("Contendo"), nullptr, [this] { semelhanca(Semelhanca::Contendo); });
    add(u"B_FinalizadoPor"_s, QT_TR_NOOP("Finalizado por"), nullptr, [this] { semelhanca(Semelhanca::FinalizadoPor); });
    add(u"B_Periodo"_s, QT_TR_NOOP("Período"), nullptr, [this] { periodo(); });
    symbols->addStretch(1);
    words->addStretch(1);
}

void TF_FiltroGlobal::Retranslate()
{
    TFilter::Retranslate();
    setWindowTitle(tr("Filtro"));
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    m_labelWhere->setText(tr("Campos disponíveis"));
    m_labelMemo->setText(tr("Critério"));
    m_labelOrder->setText(tr("Campos disponíveis"));
    m_labelOrderSelect->setText(tr("Classificar por"));
    B_Limpar->setText(tr("&Limpar"));
    B_Restaurar->setText(tr("&Restaurar"));
    GroupBox_Operadores->setTitle(tr("Operadores"));
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
    for (const Texto &t : m_texts) {
        t.button->setText(tr(t.caption));
        t.button->setToolTip(t.hint ? tr(t.hint) : QString());
    }
}

QString TF_FiltroGlobal::Filtro(talix::db::Query &MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues = ParametrosDe(*MTable);
    ParametersCount = static_cast<int>(ParametersValues.size());

    const QStringList chosen = itens(*ListFieldOrderSelect);
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (int i = 0; i < MTable->FieldCount(); ++i) {
        const QString name = MTable->Fields(i)->FieldName();
        ListFieldWhere->addItem(name);
        if (!chosen.contains(name) && !chosen.contains(name + kDesc))
            ListFieldOrder->addItem(name);
    }
    StrWhere = MemoWhere->toPlainText();

    ResultCommand = MTable->SQL().Text();
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return talix::ui::showModal(*this) == talix::ui::ModalResult::OK ? ResultCommand : MTable->SQL().Text();
}

QString TF_FiltroGlobal::OrdemCommaText() const
{
    return talix::text::commaText(itens(*ListFieldOrderSelect));
}

void TF_FiltroGlobal::SetOrdemCommaText(const QString &text)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(talix::text::fromCommaText(text));
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    const QListWidgetItem *item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool TF_FiltroGlobal::campoEscolhido(const QString &campo) const
{
    if (campo.isEmpty())
        talix::ui::MessageDlg(tr("Selecione um campo disponível!"), talix::ui::MsgDlgType::Error,
                              talix::ui::MsgDlgBtn::OK);
    return !campo.isEmpty();
}

void TF_FiltroGlobal::append(const QString &text)
{
    MemoWhere->setPlainText(MemoWhere->toPlainText() + text);
}

std::optional<QString> TF_FiltroGlobal::formatado(const QString &value) const
{
    const talix::db::Field *field = MTable ? MTable->FindField(campoSelecionado()) : nullptr;
    const FieldType type = field ? field->DataType() : FieldType::Unknown;
    if (type == FieldType::String || type == FieldType::Memo)
        return quoted(value);
    if (type == FieldType::DateTime) {
        const QDateTime date = talix::text::strToDateTime(value);
        if (!date.isValid()) {
            talix::ui::MessageDlg(tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), talix::ui::MsgDlgType::Error,
                                  talix::ui::MsgDlgBtn::OK);
            return std::nullopt;
        }
        return u"TO_DATE('"_s + date.date().toString(u"dd/MM/yyyy"_s) + u"', 'DD-MM-YYYY')"_s;
    }
    return value;
}

void TF_FiltroGlobal::comparacao(Operador op)
{
    static const std::pair<const char *, const char *> operators[] = {
        {"=", QT_TR_NOOP("Valor igual a")},       {"<>", QT_TR_NOOP("Diferente de")},
        {"<", QT_TR_NOOP("Menor que")},           {">", QT_TR_NOOP("Maior que")},
        {"<=", QT_TR_NOOP("Menor ou igual a")},   {">=", QT_TR_NOOP("Maior ou igual a")}};
    const auto &[symbol, title] = operators[static_cast<int>(op)];
    QString value;
    if (!talix::ui::InputQuery(tr(title), campoSelecionado(), value))
        return;
    const QString campo = campoSelecionado();
    if (!campoEscolhido(campo))
        return;
    if (value.isEmpty())
        return;
    if (const auto text = formatado(value))
        append(u' ' + ColunaEntreAspas(campo) + u' ' + QLatin1String(symbol) + u' ' + *text);
}

void TF_FiltroGlobal::semelhanca(Semelhanca kind)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw talix::Error(tr("Nenhum campo foi selecionado !"));
    static const char *titles[] = {QT_TR_NOOP("Iniciado por"), QT_TR_NOOP("Contendo"), QT_TR_NOOP("Finalizado por")};
    QString value;
    if (!talix::ui::InputQuery(tr(titles[static_cast<int>(kind)]), campo, value) || value.isEmpty())
        return;
    value = value.trimmed();
    const QString pattern = kind == Semelhanca::IniciadoPor ? value + u'%'
        : kind == Semelhanca::Contendo                     ? u'%' + value + u'%'
                                                           : u'%' + value;
    append(u' ' + ColunaEntreAspas(campo) + u" like "_s + quoted(pattern));
}

void TF_FiltroGlobal::periodo()
{
    const QString campo = campoSelecionado();
    if (!campoEscolhido(campo))
        return;
    QString inicial, final;
    if (!talix::ui::InputQuery(tr("Período"), tr("Valor Inicial"), inicial)
        || !talix::ui::InputQuery(tr("Período"), tr("Valor Final"), final))
        return;
    const auto de = formatado(inicial);
    if (!de)
        return;
    const auto ate = formatado(final);
    if (!ate)
        return;
    append(u' ' + ColunaEntreAspas(campo) + u" BETWEEN "_s + *de + u" AND "_s + *ate);
}

void TF_FiltroGlobal::adicionaOrdem()
{
    QListWidgetItem *item = ListFieldOrder->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? name + kDesc : name);
}

void TF_FiltroGlobal::removeOrdem()
{
    QListWidgetItem *item = ListFieldOrderSelect->currentItem();
    if (!item)
        return;
    const QString name = colunaDe(item->text());
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(name);
}

QString TF_FiltroGlobal::condicao() const
{
    const QString memo = MemoWhere->toPlainText().trimmed();
    const QString extra = CONDICAO_EXTRA.trimmed();
    if (!memo.isEmpty() && !extra.isEmpty())
        return u"("_s + memo + u") AND ("_s + extra + u")"_s;
    if (!memo.isEmpty())
        return u"("_s + memo + u")"_s;
    if (!extra.isEmpty())
        return u"("_s + extra + u")"_s;
    return QString();
}

QString TF_FiltroGlobal::ordem() const
{
    // Every column is quoted, so any name the query gives can be sorted by;
    // the direction stays outside the quotes.
    QStringList columns;
    for (const QString &item : itens(*ListFieldOrderSelect))
        columns << ColunaEntreAspas(colunaDe(item)) + (item.endsWith(kDesc) ? kDesc : QString());
    return columns.join(u',');
}

bool TF_FiltroGlobal::testa(const QString &sql)
{
    try {
        // The condition is the user's own SQL: it may narrow the list's rows but
        // never reach beyond the WHERE it is put into.
        if (!talix::db::isSelfContainedExpression(MemoWhere->toPlainText()))
            throw talix::Error(tr("O critério deve ser uma condição sobre os campos da lista."));
        Query1->Close();
        Query1->SQL().SetText(sql);
        AplicaParametros(*Query1, ParametersValues);
        Query1->Open();
        Query1->Close();
        return true;
    } catch (const talix::Error &e) {
        talix::ui::MessageDlg(tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")
                                  + e.message(),
                              talix::ui::MsgDlgType::Error, talix::ui::MsgDlgBtn::OK);
        return false;
    }
}

void TF_FiltroGlobal::B_OKClick()
{
    const QString where = condicao();
    const QString sort = ordem();
    const QString select = u"SELECT * FROM ( "_s + SQL_MAINTABLE + u") X"_s;
    QString command = select;
    if (!where.isEmpty())
        command += u" where "_s + where;
    if (!sort.isEmpty())
        command += MarcaOrderBy + u" order by "_s + sort;
    const QString test = select + (where.isEmpty() ? u" where 1 = 0"_s : u" where "_s + where + u" and 1 = 0"_s);
    if (!testa(test))
        return;
    ResultCommand = command;
    if (isVisible())
        done(static_cast<int>(talix::ui::ModalResult::OK));
}

void TF_FiltroGlobal::B_CancelaClick()
{
    done(static_cast<int>(talix::ui::ModalResult::Cancel));
}
