// The marked clauses of the framework's queries: a WHERE marker after which a
// condition goes and an ORDER BY marker after which the sort goes, so that
// both can be replaced line by line without parsing the caller's SQL.
#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

#include <vector>
#include <QStringList>

namespace talix::db {
class Query;
}

inline const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The index of the last line that holds the marker; -1 when none does.
int UltimaLinhaCom(const QStringList &linhas, const QString &marca);

// A column name as a quoted identifier (inner double quotes doubled), so any
// alias the caller chose can be named in a condition or a sort.
QString ColunaEntreAspas(const QString &name);

// Sorts a query by a field: the lines from the last ORDER BY marker on (unless
// it is the first line) give way to a new sort clause; the query opens again
// with its parameters. The list windows add the WHERE marker when the text has
// none, the record windows when there was no sort clause.
enum class WhereMarker { WhenMissing, WhenNoSortClause };
void OrdenaPorTitulo(talix::db::Query &query, const QString &fieldName, const QString &direction,
                     WhereMarker whereMarker = WhereMarker::WhenMissing);

// Generation 2 sorts on the whole text: it is cut before its ORDER BY marker,
// or the first time wrapped as a subquery, and the sort goes after the marker.
// Alternating, a column sorted ascending turns descending and any other starts
// ascending; otherwise the sort has no direction. Returns the quoted column.
enum class SortDirection { None, Alternating };
QString OrdenaSubconsulta(talix::db::Query &query, const QString &fieldName, SortDirection direction);

// A parameter of a filtered query as the filters keep it while they rewrite
// its SQL: value, name and data type, in the query's order.
struct ParametroFiltro {
    QVariant value;
    QString name;
    talix::db::FieldType dataType = talix::db::FieldType::Unknown;
};
std::vector<ParametroFiltro> ParametrosDe(const talix::db::Query &query);
// Gives each parameter of the query with one of these names its type and value.
void AplicaParametros(talix::db::Query &query, const std::vector<ParametroFiltro> &parametros);
