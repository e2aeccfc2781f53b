// A read-only tab of the payable title detail: rows of other tables about the
// title, read again each time the detail opens it. The detail decides by
// temLinhas() whether some of these tabs show at all.
#pragma once

#include "platform/ui/DBGrid.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <utility>

struct TituloConsultado;

namespace talix::db {
class Query;
}

class AbaTitulo : public QWidget {
    Q_OBJECT
public:
    // Reads the tab's rows for the title.
    virtual void abre(const TituloConsultado &titulo) = 0;
    virtual bool temLinhas() const = 0;

protected:
    explicit AbaTitulo(QWidget *parent);

    // A query of the tab over the shared database, named and with its statement as given.
    talix::db::Query *consulta(const char *nome, const QStringList &sql);
    // The grid shows the query, read-only, with its columns.
    void mostra(talix::ui::DBGrid &grid, talix::db::Query &query,
                std::span<const talix::ui::DBGrid::ColumnSpec> colunas);
    // Closes the query, binds its parameters and opens it again.
    static void reabre(talix::db::Query &query, std::initializer_list<std::pair<const char *, QVariant>> parametros);
    // Amount columns: numbers whatever the engine tells, shown as the tabs show amounts.
    static void valores(talix::db::Query &query, std::initializer_list<const char *> campos);
};

// A tab that is one grid over one query of the title's rows, whose statement
// takes the title's key as :SEQUENCIAL_TITULO_PAGAR.
class AbaGrade : public AbaTitulo {
    Q_OBJECT
public:
    void abre(const TituloConsultado &titulo) override;
    bool temLinhas() const override;

protected:
    using AbaTitulo::AbaTitulo;

    // The tab's query, with its amount columns; the grid shows it.
    talix::db::Query *prepara(talix::ui::DBGrid &grid, const char *nome, const QStringList &sql,
                              std::span<const talix::ui::DBGrid::ColumnSpec> colunas,
                              std::initializer_list<const char *> valores);

private:
    talix::db::Query *m_linhas = nullptr;
};
