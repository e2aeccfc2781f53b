// The filter dialog of the generation-2 lists: the user composes a condition
// from the query's fields and operator buttons (or types it), picks the sort
// columns, and gets back the list's first SELECT wrapped with both. The
// condition is tried on a query that returns no rows before it is accepted.
#pragma once

#include "framework/C_Filter.h"
#include "framework/SqlClauses.h"
#include "platform/db/FieldType.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace talix::db {
class Query;
}
namespace Ui {
class TF_FiltroGlobal;
}

class TF_FiltroGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget *owner = nullptr);
    ~TF_FiltroGlobal() override;

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString ResultCommand;
    QString StrWhere;
    talix::db::Query *MTable = nullptr;
    int ParametersCount = 0;
    std::vector<ParametroFiltro> ParametersValues;

    talix::db::Query *Query1 = nullptr;

    // Oculto: no dialog, the result is built from what the caller set.
    QString Filtro(talix::db::Query &MainTable, bool Oculto);

    // The condition in MemoWhere, as the lists keep it, and back.
    QString Criterio() const;
    void SetCriterio(const QString &text);
    // The chosen sort as the lists keep it (comma text), and back.
    QString OrdemCommaText() const;
    void SetOrdemCommaText(const QString &text);

    void B_OKClick() override;
    void B_CancelaClick() override;

private:
    enum class Operador { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };
    enum class Semelhanca { IniciadoPor, Contendo, FinalizadoPor };
    void connectOperatorButtons();
    void comparacao(Operador op);
    void semelhanca(Semelhanca kind);
    void periodo();
    void append(const QString &text);
    // The typed value as the selected field's class writes it; empty when it
    // is no value (the user was told).
    std::optional<QString> formatado(const QString &value) const;
    QString campoSelecionado() const;
    // False, with the user told, when no field is chosen.
    bool campoEscolhido(const QString &campo) const;
    void adicionaOrdem();
    void removeOrdem();
    QString condicao() const;
    QString ordem() const;
    bool testa(const QString &sql);
    void Retranslate() override;

    const std::unique_ptr<Ui::TF_FiltroGlobal> ui;
};
