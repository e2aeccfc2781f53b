/*
 * Rewrites a query's sort clause by cutting its SQL at a marker comment, appending a new clause
 * and opening the query again. One sort works on lines, the other on the whole text. The parameter
 * functions copy values out and put them back by name, so they can outlast a change of the SQL.
 */
#include "framework/SqlClauses.h"

#include "platform/db/Query.h"
#include "platform/ui/Application.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int UltimaLinhaCom(const QStringList &linhas, const QString &marca)
{
    for (int i = static_cast<int>(linhas.size()) - 1; i >= 0; --i)
        if (linhas.at(i).contains(marca))
            return i;
    return -1;
}

QString ColunaEntreAspas(const QString &name)
{
    QString n = name;
    return u'"' + n.replace(u'"', u"\"\""_s) + u'"';
}

void OrdenaPorTitulo(talix::db::Query &query, const QString &fieldName, const QString &direction,
                     WhereMarker whereMarker)
{
    talix::ui::WaitCursor wait;
    QStringList lines = query.SQL().lines();
    const int marker = UltimaLinhaCom(lines, MarcaOrderBy);
    if (marker > 0)
        lines = lines.mid(0, marker);
    // The first rule asks whether a sort marker was found before the cut; the second searches the
    // lines that remain after it.
    const bool addWhere = whereMarker == WhereMarker::WhenNoSortClause
        ? marker <= 0
        : std::none_of(lines.begin(), lines.end(), [](const QString &l) { return l.contains(MarcaWhere); });
    if (addWhere)
        lines << MarcaWhere;
    lines << MarcaOrderBy << u"ORDER BY "_s + ColunaEntreAspas(fieldName) + (direction.isEmpty() ? QString() : u' ' + direction);
    query.SQL().SetLines(lines);
    query.Open();
}

QString OrdenaSubconsulta(talix::db::Query &query, const QString &fieldName, SortDirection direction)
{
    talix::ui::WaitCursor wait;
    const QString column = ColunaEntreAspas(fieldName);
    QString text = query.SQL().Text();
    QString order;
    // The current direction must be read before the text is cut, since the old clause is its only
    // record.
    if (direction == SortDirection::Alternating)
        order = text.contains(u"ORDER BY "_s + column + u" ASC /* ORDER ASC */"_s) ? u" DESC /* ORDER DESC */"_s
                                                                                     : u" ASC /* ORDER ASC */"_s;
    // Only text without a marker is wrapped. The marker added below makes the next sort cut
    // instead, so subqueries do not nest.
    if (const qsizetype marker = text.indexOf(MarcaOrderBy); marker >= 0)
        text.truncate(marker);
    else
        text = u"SELECT * FROM ("_s + text + u") X"_s;
    query.SQL().SetText(text);
    query.SQL().Add(MarcaOrderBy);
    query.SQL().Add(u"ORDER BY "_s + column + order);
    query.Open();
    return column;
}

std::vector<ParametroFiltro> ParametrosDe(const talix::db::Query &query)
{
    std::vector<ParametroFiltro> parametros;
    for (int i = 0; i < query.Params().Count(); ++i) {
        const talix::db::Param *p = query.Params()[i];
        parametros.push_back({p->Value(), p->Name(), p->DataType()});
    }
    return parametros;
}

void AplicaParametros(talix::db::Query &query, const std::vector<ParametroFiltro> &parametros)
{
    for (const ParametroFiltro &p : parametros) {
        // Names the query no longer has are skipped, and parameters not in the list keep what they
        // hold.
        if (talix::db::Param *param = query.Params().FindParam(p.name)) {
            param->SetDataType(p.dataType);
            param->SetValue(p.value);
        }
    }
}
