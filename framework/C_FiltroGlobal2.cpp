#include "framework/C_FiltroGlobal2.h"
#include "ui_C_FiltroGlobal2.h"

#include "platform/Errors.h"
#include "framework/SqlClauses.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/UpdateSQL.h"
#include "platform/text/Format.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTableView>

using namespace Qt::StringLiterals;
using talix::db::FieldType;

namespace {

enum class Valores { Nenhum, Um, Dois, Lista };

struct Operador {
    const char *nome;
    const char *sql;
    const char *antes;   // wildcard before the value
    const char *depois;  // and after it
    Valores valores;
};

// The OPERADOR list, in its order, and what each one becomes.
constexpr Operador kOperadores[] = {
    {"CONTENDO", "LIKE", "%", "%", Valores::Um},   {"DENTRO", "IN", "", "", Valores::Lista},
    {"DIFERENTE", "<>", "", "", Valores::Um},      {"ENTRE", "BETWEEN", "", "", Valores::Dois},
    {"FINALIZADO", "LIKE", "%", "", Valores::Um},  {"IGUAL", "=", "", "", Valores::Um},
    {"INICIADO", "LIKE", "", "%", Valores::Um},    {"MAIOR", ">", "", "", Valores::Um},
    {"MAIOR IGUAL", ">=", "", "", Valores::Um},    {"MENOR", "<", "", "", Valores::Um},
    {"MENOR IGUAL", "<=", "", "", Valores::Um},    {"NULO", "IS NULL", "", "", Valores::Nenhum},
};

const QString kNulo = u"NULO"_s;
const QString kEntre = u"ENTRE"_s;
const QString kCampo = u"CAMPO"_s;
const QString kOperador = u"OPERADOR"_s;
const QString kValor1 = u"VALOR1"_s;
const QString kValor2 = u"VALOR2"_s;
const QString kConector = u"CONECTOR"_s;

const Operador *operadorDe(const QString &nome)
{
    for (const Operador &op : kOperadores)
        if (nome.trimmed() == QLatin1StringView(op.nome))
            return &op;
    return nullptr;
}

// A criterion the query cannot take (no such column or operator, a number
// that is none): like an engine error, it fails the test.
struct CriterioInvalido {};
// A date value that cannot be read.
struct DataInvalida {};

// The WHERE lines of the criteria rows, with their values as parameters
// named from a prefix that the query's own parameters do not use.
class Condicao {
public:
    Condicao(const talix::db::DataSet &tabela, const QStringList &parametrosProprios)
        : m_tabela(tabela), m_prefixo(u"FILTRO_"_s)
    {
        const auto usado = [this](const QString &nome) { return nome.startsWith(m_prefixo, Qt::CaseInsensitive); };
        while (std::any_of(parametrosProprios.begin(), parametrosProprios.end(), usado))
            m_prefixo.prepend(u'X');
    }

    void adiciona(const QString &conector, const QString &campo, const QString &operador, const QString &valor1,
                  const QString &valor2)
    {
        const Operador *op = operadorDe(operador);
        const talix::db::Field *coluna = m_tabela.FindField(campo.trimmed());
        if (!op || !coluna)
            throw CriterioInvalido{};
        if (linhas.isEmpty())
            linhas << MarcaWhere << u"WHERE "_s;
        QString ligacao;
        if (linhas.size() > 2)
            ligacao = conector.trimmed() == u"OU"_s ? u"OR"_s : u"AND"_s;
        QString valor;
        const FieldType tipo = coluna->DataType();
        switch (op->valores) {
        case Valores::Nenhum:
            break;
        case Valores::Um:
            valor = liga(tipo, QLatin1StringView(op->antes) + valor1.trimmed() + QLatin1StringView(op->depois));
            break;
        case Valores::Dois:
            valor = liga(tipo, valor1.trimmed()) + u" AND "_s + liga(tipo, valor2.trimmed());
            break;
        case Valores::Lista: {
            QStringList itens;
            for (const QString &item : valor1.split(u','))
                itens << liga(tipo, item.trimmed());
            valor = u'(' + itens.join(u", "_s) + u')';
            break;
        }
        }
        linhas << ligacao + u"  "_s + ColunaEntreAspas(coluna->FieldName()) + u' ' + QLatin1StringView(op->sql) + u' '
                      + valor;
    }

    bool vazia() const { return linhas.isEmpty(); }

    QStringList linhas;
    std::vector<ParametroFiltro> valores;

private:
    // A new parameter for the text, typed by the column's class; its reference.
    QString liga(FieldType tipo, const QString &texto)
    {
        ParametroFiltro v{QVariant(), m_prefixo + QString::number(valores.size() + 1), tipo};
        switch (tipo) {
        case FieldType::String:
        case FieldType::Memo:
            v.dataType = FieldType::String;
            v.value = texto;
            break;
        case FieldType::DateTime: {
            const QDateTime data = talix::text::strToDateTime(texto);
            if (!data.isValid())
                throw DataInvalida{};
            v.value = data;
            break;
        }
        default: {
            double numero = 0;
            if (!talix::text::tryStrToFloat(texto, numero))
                throw CriterioInvalido{};
            v.dataType = FieldType::Float;
            v.value = numero;
            break;
        }
        }
        valores.push_back(v);
        return u':' + v.name;
    }

    const talix::db::DataSet &m_tabela;
    QString m_prefixo;
};

} // namespace

std::pair<talix::db::Query *, talix::db::UpdateSQL *> CriaTabelaCriterios(QObject *owner)
{
    auto *query = new talix::db::Query(owner, u"Data_base"_s);
    query->SQL().SetLines({u"select  rpad(' ',2) conector, "_s, u"           rpad(' ',30) campo,"_s,
                           u"           rpad(' ',15) operador,"_s, u"           rpad(' ',40) valor1,"_s,
                           u"           rpad(' ',40) valor2"_s, u"    from dual"_s, u"where 1 = 0"_s});
    for (const QString &column : {kConector, kCampo, kOperador, kValor1, kValor2})
        query->DeclareField(column, FieldType::String);
    auto *update = talix::db::CacheUpdates(*query, {{u"/* inserido para permitir inserir */"_s},
                                                    {u"/* inserido para permitir alterar */"_s},
                                                    {u"/* inserido para permitir excluir */"_s}});
    return {query, update};
}

void CopiaCriterios(talix::db::DataSet &origem, talix::db::DataSet &destino)
{
    destino.Close();
    destino.Open();
    if (!origem.Active())
        return;
    const int colunas = std::min(origem.FieldCount(), destino.FieldCount());
    for (int linha = 0; linha < origem.RecordCount(); ++linha) {
        destino.Append();
        for (int c = 0; c < colunas; ++c)
            destino.Fields(c)->SetValue(origem.valueAt(linha, c));
        destino.Post();
    }
}

// ---- TF_FiltroGlobal2

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner) : TFilter5(owner), ui(std::make_unique<Ui::TF_FiltroGlobal2>())
{
    setObjectName(u"F_FiltroGlobal2"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    std::tie(Q_Criterio, Upd_Criterio) = CriaTabelaCriterios(this);
    Q_Criterio->setObjectName(u"Q_Criterio"_s);
    Q_Criterio->OnNewRecord = [this](talix::db::DataSet &) { Q_CriterioNewRecord(); };
    Q_Criterio->AfterOpen = [this](talix::db::DataSet &ds) {
        ds.FieldByName(kOperador)->OnChange = [this](talix::db::Field &) { OPERADORChange(); };
    };
    DS_Criterio = new talix::db::DataSource(this, Q_Criterio);
    QryTeste = new talix::db::Query(this);
    QryTeste->SetReadOnlySQL(true);  // it runs the user's condition
    QryTeste->setObjectName(u"QryTeste"_s);

    SetupForm(*ui);
    talix::ui::DBGrid &grid = *ui->DBCtrlGrid1;
    grid.SetReadOnly(false);
    grid.addColumn(u"CAMPO"_s, QString(), kCampo, 160);
    grid.addColumn(u"OPERADOR"_s, QString(), kOperador, 110).SetPickList([] {
        QStringList nomes;
        for (const Operador &op : kOperadores)
            nomes << QString::fromLatin1(op.nome);
        return nomes;
    }());
    grid.addColumn(u"VALOR1"_s, QString(), kValor1, 140);
    grid.addColumn(u"VALOR2"_s, QString(), kValor2, 140);
    grid.addColumn(u"CONECTOR"_s, QString(), kConector, 50).SetPickList({u"E"_s, u"OU"_s});
    grid.OnCellReadOnly = [](const talix::ui::GridCell &cell) {
        const QString operador = cell.value(kOperador).toString().trimmed();
        if (cell.column().FieldName() == kValor1)
            return operador == kNulo;
        return cell.column().FieldName() == kValor2 && operador != kEntre;
    };
    // Only an unused first value says so with the cursor.
    grid.OnCellForbidden = [](const talix::ui::GridCell &cell) {
        return cell.column().FieldName() == kValor1 && cell.value(kOperador).toString().trimmed() == kNulo;
    };
    grid.SetDataSource(DS_Criterio);
    // Eight criteria rows in view.
    const QTableView &view = grid.view();
    grid.setFixedHeight(view.horizontalHeader()->sizeHint().height()
                        + 8 * view.verticalHeader()->defaultSectionSize() + 2 * view.frameWidth());
    // Every column in view, so the fixed-size dialog needs no scrolling sideways.
    int largura = view.verticalHeader()->sizeHint().width() + view.verticalScrollBar()->sizeHint().width()
        + 2 * view.frameWidth();
    for (int i = 0; i < grid.ColumnCount(); ++i)
        largura += grid.Column(i).Width();
    grid.setMinimumWidth(largura);

    ui->DBNavigator1->SetDataSource(DS_Criterio);
    Retranslate();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::Retranslate()
{
    TFilter5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Filtro"));
    ui->DBCtrlGrid1->ColumnByName(u"CAMPO"_s)->SetCaption(tr("Campo"));
    ui->DBCtrlGrid1->ColumnByName(u"OPERADOR"_s)->SetCaption(tr("Operador"));
    ui->DBCtrlGrid1->ColumnByName(u"VALOR1"_s)->SetCaption(tr("Valor"));
}

void TF_FiltroGlobal2::FormCreate()
{
    TFilter5::FormCreate();
    setFixedSize(sizeHint());  // a single border: not resizable
}

void TF_FiltroGlobal2::Q_CriterioNewRecord()
{
    Q_Criterio->FieldByName(kConector)->SetAsString(u"E"_s);
    Q_Criterio->FieldByName(kOperador)->SetAsString(u"IGUAL"_s);
    if (talix::db::Field *campo = Q_Criterio->FieldByName(kCampo); campo->AsString().trimmed().isEmpty())
        campo->SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::OPERADORChange()
{
    const QString operador = Q_Criterio->FieldByName(kOperador)->AsString().trimmed();
    if (operador == kNulo)
        Q_Criterio->FieldByName(kValor1)->Clear();
    if (operador != kEntre)
        Q_Criterio->FieldByName(kValor2)->Clear();
}

void TF_FiltroGlobal2::Filtro(talix::db::Query &MTable)
{
    const QStringList colunas = MTable.fieldNames();
    ui->DBCtrlGrid1->ColumnByName(u"CAMPO"_s)->SetPickList(colunas);
    CampoDefault = colunas.value(0);
    ParametersValues = ParametrosDe(MTable);
    const auto esquece = qScopeGuard([this] { ParametersValues.clear(); });

    QStringList linhas = MTable.SQL().lines();
    if (!Q_Criterio->Active())
        Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (talix::ui::showModal(*this) != talix::ui::ModalResult::OK)
        return;
    Q_Criterio->CheckBrowseMode();

    // The old criteria go, the sort part stays at the end.
    const int onde = UltimaLinhaCom(linhas, MarcaWhere);
    const int ordem = UltimaLinhaCom(linhas, MarcaOrderBy);
    QStringList ordenacao;
    if (ordem > 0) {
        ordenacao = linhas.mid(ordem);
        linhas = linhas.mid(0, ordem);
    }
    if (onde > 0 && onde < linhas.size())
        linhas = linhas.mid(0, onde);

    Condicao condicao(MTable, talix::db::sqlParameterNames((linhas + ordenacao).join(u'\n')));
    const auto valor = [this](int linha, const QString &coluna) {
        return Q_Criterio->valueAt(linha, Q_Criterio->FieldByName(coluna)->Index()).toString();
    };
    bool valido = true;
    try {
        for (int linha = 0; linha < Q_Criterio->RecordCount(); ++linha)
            condicao.adiciona(valor(linha, kConector), valor(linha, kCampo), valor(linha, kOperador),
                              valor(linha, kValor1), valor(linha, kValor2));
    } catch (const DataInvalida &) {
        talix::ui::MessageDlg(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), talix::ui::MsgDlgType::Error,
                              talix::ui::MsgDlgBtn::OK);
        return;
    } catch (const CriterioInvalido &) {
        valido = false;
    }

    // Tried first on a query of its own, with a condition that finds nothing.
    if (valido) {
        QryTeste->Close();
        QryTeste->SetDatabaseName(MTable.DatabaseName());
        QryTeste->SQL().SetLines(linhas + condicao.linhas
                                 + QStringList{condicao.vazia() ? u"WHERE 1 = 0"_s : u"AND 1 = 0"_s});
        try {
            AplicaParametros(*QryTeste, ParametersValues);
            AplicaParametros(*QryTeste, condicao.valores);
            QryTeste->Open();
            QryTeste->Close();
        } catch (const talix::Error &) {
            valido = false;
        }
    }
    if (!valido) {
        talix::ui::MessageDlg(tr("Erro no Critério de Seleção!"), talix::ui::MsgDlgType::Error,
                              talix::ui::MsgDlgBtn::OK);
        return;
    }

    const QStringList anteriores = MTable.SQL().lines();
    MTable.Close();
    MTable.SetReadOnlySQL(true);  // from now on it carries the user's condition
    MTable.SQL().SetLines(linhas + condicao.linhas + ordenacao);
    AplicaParametros(MTable, ParametersValues);
    AplicaParametros(MTable, condicao.valores);
    try {
        MTable.Open();
    } catch (const talix::Error &) {
        // The test finds no row, so what only rows bring out (a pattern too
        // long to match) fails here: the list goes back to what it showed.
        MTable.Close();
        MTable.SQL().SetLines(anteriores);
        AplicaParametros(MTable, ParametersValues);
        MTable.Open();
        talix::ui::MessageDlg(tr("Erro no Critério de Seleção!"), talix::ui::MsgDlgType::Error,
                              talix::ui::MsgDlgBtn::OK);
        return;
    }
    OK = true;
}
