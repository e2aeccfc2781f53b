#include "framework/C_FiltroGlobal.h"
#include "ui_C_FiltroGlobal.h"

#include "framework/SqlClauses.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/text/CommaText.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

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

QString quoted(const QString &value)
{
    QString v = value;
    return u'\'' + v.replace(u'\'', u"''"_s) + u'\'';
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget *owner) : TFilter(owner), ui(std::make_unique<Ui::TF_FiltroGlobal>())
{
    setObjectName(u"F_FiltroGlobal"_s);
    resize(640, 420);
    SetupForm(*ui);

    Query1 = new talix::db::Query(this, u"Data_Base"_s);
    Query1->SetReadOnlySQL(true);  // it runs the user's condition
    Query1->setObjectName(u"Query1"_s);

    using talix::ui::connectGuarded;
    connectGuarded(ui->B_Limpar, &QToolButton::clicked, this, [this] { ui->MemoWhere->clear(); });
    connectGuarded(ui->B_Restaurar, &QToolButton::clicked, this, [this] { ui->MemoWhere->setPlainText(StrWhere); });
    connectGuarded(ui->B_adiciona, &QToolButton::clicked, this, [this] { adicionaOrdem(); });
    connectGuarded(ui->B_Remove, &QToolButton::clicked, this, [this] { removeOrdem(); });
    connectGuarded(ui->ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { adicionaOrdem(); });
    connectGuarded(ui->ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { removeOrdem(); });
    connectOperatorButtons();
    Retranslate();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::connectOperatorButtons()
{
    const std::pair<QToolButton *, std::function<void()>> operators[] = {
        {ui->B_Igual, [this] { comparacao(Operador::Igual); }},
        {ui->B_Diferente, [this] { comparacao(Operador::Diferente); }},
        {ui->B_Menor, [this] { comparacao(Operador::Menor); }},
        {ui->B_Maior, [this] { comparacao(Operador::Maior); }},
        {ui->B_MenorIgual, [this] { comparacao(Operador::MenorIgual); }},
        {ui->B_MaiorIgual, [this] { comparacao(Operador::MaiorIgual); }},
        {ui->B_AbreParenteses, [this] { append(u" ( "_s); }},
        {ui->B_FechaParenteses, [this] { append(u" ) "_s); }},
        {ui->B_E, [this] { append(u" AND "_s); }},
        {ui->B_OU, [this] { append(u" OR "_s); }},
        {ui->B_IniciadoPor, [this] { semelhanca(Semelhanca::IniciadoPor); }},
        {ui->B_Contendo, [this] { semelhanca(Semelhanca::Contendo); }},
        {ui->B_FinalizadoPor, [this] { semelhanca(Semelhanca::FinalizadoPor); }},
        {ui->B_Periodo, [this] { periodo(); }}};
    for (const auto &[button, handler] : operators)
        talix::ui::connectGuarded(button, &QToolButton::clicked, this, handler);
}

void TF_FiltroGlobal::Retranslate()
{
    TFilter::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Filtro"));
}

QString TF_FiltroGlobal::Filtro(talix::db::Query &MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues = ParametrosDe(*MTable);
    ParametersCount = static_cast<int>(ParametersValues.size());

    const QStringList chosen = itens(*ui->ListFieldOrderSelect);
    ui->ListFieldWhere->clear();
    ui->ListFieldOrder->clear();
    for (int i = 0; i < MTable->FieldCount(); ++i) {
        const QString name = MTable->Fields(i)->FieldName();
        ui->ListFieldWhere->addItem(name);
        if (!chosen.contains(name) && !chosen.contains(name + kDesc))
            ui->ListFieldOrder->addItem(name);
    }
    StrWhere = ui->MemoWhere->toPlainText();

    ResultCommand = MTable->SQL().Text();
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return talix::ui::showModal(*this) == talix::ui::ModalResult::OK ? ResultCommand : MTable->SQL().Text();
}

QString TF_FiltroGlobal::Criterio() const
{
    return ui->MemoWhere->toPlainText();
}

void TF_FiltroGlobal::SetCriterio(const QString &text)
{
    ui->MemoWhere->setPlainText(text);
}

QString TF_FiltroGlobal::OrdemCommaText() const
{
    return talix::text::commaText(itens(*ui->ListFieldOrderSelect));
}

void TF_FiltroGlobal::SetOrdemCommaText(const QString &text)
{
    ui->ListFieldOrderSelect->clear();
    ui->ListFieldOrderSelect->addItems(talix::text::fromCommaText(text));
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    const QListWidgetItem *item = ui->ListFieldWhere->currentItem();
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
    ui->MemoWhere->setPlainText(ui->MemoWhere->toPlainText() + text);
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
    if (type == FieldType::Integer || type == FieldType::Float) {
        // A number, written as the engine reads it: typed text never becomes SQL of its own.
        double number = 0;
        if (!talix::text::tryStrToFloat(value.trimmed(), number)) {
            talix::ui::MessageDlg(tr("Valor Inválido!\n\rInforme um número."), talix::ui::MsgDlgType::Error,
                                  talix::ui::MsgDlgBtn::OK);
            return std::nullopt;
        }
        return QString::number(number, 'g', 15);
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
    QListWidgetItem *item = ui->ListFieldOrder->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    delete ui->ListFieldOrder->takeItem(ui->ListFieldOrder->row(item));
    ui->ListFieldOrderSelect->addItem(ui->ckDesc->isChecked() ? name + kDesc : name);
}

void TF_FiltroGlobal::removeOrdem()
{
    QListWidgetItem *item = ui->ListFieldOrderSelect->currentItem();
    if (!item)
        return;
    const QString name = colunaDe(item->text());
    delete ui->ListFieldOrderSelect->takeItem(ui->ListFieldOrderSelect->row(item));
    ui->ListFieldOrder->addItem(name);
}

QString TF_FiltroGlobal::condicao() const
{
    const QString memo = ui->MemoWhere->toPlainText().trimmed();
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
    for (const QString &item : itens(*ui->ListFieldOrderSelect))
        columns << ColunaEntreAspas(colunaDe(item)) + (item.endsWith(kDesc) ? kDesc : QString());
    return columns.join(u',');
}

bool TF_FiltroGlobal::testa(const QString &sql)
{
    try {
        // The condition is the user's own SQL: it may narrow the list's rows but
        // never reach beyond the WHERE it is put into.
        if (!talix::db::isSelfContainedExpression(ui->MemoWhere->toPlainText()))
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
