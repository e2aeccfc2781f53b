/*
 * Gives the read-only tabs their common way of working: create a named query, show it in a grid,
 * then close, bind and open it for each title. A one-grid tab calls prepara() once while it is
 * built, and abre() and temLinhas() then work on the query kept in m_linhas.
 */
#include "payable/AbaTitulo.h"

#include "payable/TituloConsultado.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <vector>

AbaTitulo::AbaTitulo(QWidget *parent) : QWidget(parent) {}

talix::db::Query *AbaTitulo::consulta(const char *nome, const QStringList &sql)
{
    return talix::db::namedQuery(this, QLatin1StringView(nome), sql);
}

void AbaTitulo::mostra(talix::ui::DBGrid &grid, talix::db::Query &query,
                       std::span<const talix::ui::DBGrid::ColumnSpec> colunas)
{
    grid.SetReadOnly(true);
    // The data source is a child of the tab and is released with it; calling this twice for a grid
    // would add another.
    grid.SetDataSource(new talix::db::DataSource(this, &query));
    grid.addColumns(colunas);
}

// Parameters are bound between closing and opening, so the rows read belong to the new values.
void AbaTitulo::reabre(talix::db::Query &query, std::initializer_list<std::pair<const char *, QVariant>> parametros)
{
    query.Close();
    for (const auto &[nome, valor] : parametros)
        query.ParamByName(QLatin1StringView(nome))->SetValue(valor);
    query.Open();
}

// Must be called before the query opens. The format is set again after each opening. The hook
// keeps the pointers and not copies of the names, so pass string literals. It takes the query's
// AfterOpen for itself.
void AbaTitulo::valores(talix::db::Query &query, std::initializer_list<const char *> campos)
{
    for (const char *campo : campos)
        query.DeclareField(QLatin1StringView(campo), talix::db::FieldType::Float);
    query.AfterOpen = [nomes = std::vector<const char *>(campos)](talix::db::DataSet &ds) {
        for (const char *nome : nomes)
            talix::db::SetDisplayFormat(ds, {nome}, QStringLiteral("##,###,##0.00"));
    };
}

// Must run before abre() or temLinhas(), which use m_linhas without testing it. The amount columns
// are declared before the grid is attached.
talix::db::Query *AbaGrade::prepara(talix::ui::DBGrid &grid, const char *nome, const QStringList &sql,
                                    std::span<const talix::ui::DBGrid::ColumnSpec> colunas,
                                    std::initializer_list<const char *> valores)
{
    m_linhas = consulta(nome, sql);
    AbaTitulo::valores(*m_linhas, valores);
    mostra(grid, *m_linhas, colunas);
    return m_linhas;
}

void AbaGrade::abre(const TituloConsultado &titulo)
{
    reabre(*m_linhas, {{"SEQUENCIAL_TITULO_PAGAR", titulo.sequencial}});
}

// A query not yet opened counts as having no rows.
bool AbaGrade::temLinhas() const
{
    return m_linhas->Active() && !m_linhas->IsEmpty();
}
