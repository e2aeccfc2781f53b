// The filter dialog of the generation-5 lists: up to eight visible criteria
// rows (column, operator, values, connector) that become the WHERE lines of
// the list's query, between its "/* Clausula WHERE */" and its sort part.
// Every value is a bound parameter, so nothing typed becomes SQL; the new
// SQL is tried on a separate query before the list's query takes it.
//
// The criteria live in an in-memory table that the list keeps between two
// filters; CriaTabelaCriterios builds it for both, CopiaCriterios carries
// the rows across.
#pragma once

#include "framework/C_Filter.h"
#include "framework/SqlClauses.h"

#include <QStringList>
#include <QVariantList>
#include <memory>
#include <utility>
#include <vector>

namespace talix::db {
class DataSet;
class DataSource;
class Query;
class UpdateSQL;
enum class FieldType;
}
namespace Ui {
class TF_FiltroGlobal2;
}

// The criteria table (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2): a query that
// never returns rows, with an update object of comments only, so rows can be
// added and changed but never reach the database.
std::pair<talix::db::Query *, talix::db::UpdateSQL *> CriaTabelaCriterios(QObject *owner);
// Empties destino (closing and opening it) and appends a copy of every row of
// origem, column by column.
void CopiaCriterios(talix::db::DataSet &origem, talix::db::DataSet &destino);

class TF_FiltroGlobal2 : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *owner = nullptr);
    ~TF_FiltroGlobal2() override;

    std::vector<ParametroFiltro> ParametersValues;  // of the filtered query, by position, while Filtro runs
    QString CampoDefault;           // the filtered query's first column
    bool OK = false;                // the filter was applied

    talix::db::Query *Q_Criterio = nullptr;
    talix::db::UpdateSQL *Upd_Criterio = nullptr;
    talix::db::DataSource *DS_Criterio = nullptr;
    talix::db::Query *QryTeste = nullptr;

    // Lets the user edit the criteria and, on OK, applies them to MTable
    // itself; OK tells whether it did.
    void Filtro(talix::db::Query &MTable);

protected:
    void FormCreate() override;
    void Retranslate() override;

private:
    void Q_CriterioNewRecord();
    void OPERADORChange();

    const std::unique_ptr<Ui::TF_FiltroGlobal2> ui;
};
