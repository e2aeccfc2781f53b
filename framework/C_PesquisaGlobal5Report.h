// The generation-5 lookup dialog for report filters: the caller fills
// parametrosPesquisa and gets back a list of values. It can let the user tick
// several rows (the caller's SELECT then starts with a SEL column of 1 or 0)
// and, when the rows have an active column, narrow them to active or inactive
// ones (inactive rows are drawn red). The ticks live only in the fetched rows.
//
// The parameters go back to their defaults after every Open, so each caller
// fills the record anew; an error inside Open is swallowed (no list, no message).
#pragma once

#include "framework/C_PesquisaGlobal5.h"

#include <array>
#include <memory>
#include <optional>

namespace talix::db {
class UpdateSQL;
}
namespace Ui {
class TF_PesquisaGlobal5Report;
}

struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;      // 1-based; with multiple selection it counts the columns after SEL
    int DefaultField = 2;     // 1-based position in the list of searchable columns
    int DefaultOperator = 3;  // 1-based position in the generation-5 operator list ("Contendo")
    QString nomeCampoAtivo;   // the column that says whether a row is active (1) or not
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    static constexpr int kColunasDados = 9;

    explicit TF_PesquisaGlobal5Report(QWidget *owner = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    talix::db::UpdateSQL *UpdateSQL1 = nullptr;  // no statements: ticks never reach the database

    talix::ui::GridColumn *grdColunSelecionado = nullptr;
    std::array<talix::ui::GridColumn *, kColunasDados> grdColunas{};
    talix::ui::GridColumn *grdAtivo = nullptr;

    // Shows the dialog over parametrosPesquisa.Sql. Returns the values (as
    // text) of column ResultField of the chosen rows: the ticked rows in the
    // query's order with multiple selection (or the only row, when there is
    // one), the current row without. Nothing when the user cancelled or
    // anything failed. A search that finds exactly one row returns it without
    // showing the dialog.
    std::optional<QStringList> Open();

    void B_LocalizaClick() override;
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();

protected:
    void Retranslate() override;
    void FormShow() override;
    void QueryAfterOpen() override {}  // the columns are bound once per Open
    void DBGrid1DblClick() override;
    // A new read would drop the ticks, so the titles do not sort here.
    void DBGrid1TitleClick(talix::ui::GridColumn &) override {}

private:
    // Runs the search; false when the user must first tick a situation.
    bool Localiza();
    QStringList SqlDoRelatorio() const;
    void LigaColunas();
    QStringList Escolhidos() const;
    void MarcaLinhas(int (*novo)(int sel));
    bool Inativo(const QVariant &valor) const;
    void ReiniciaParametros();

    QString m_sql;
    QString m_campoAtivo;  // as the caller wrote it, for the SQL
    QString m_nomeAtivo;   // as the field is named
    bool m_multipla = false;
    bool m_larguraDividida = false;
    // The situation and multiple-selection panels, beside the letter case of the search panel.
    QWidget *m_paineis = nullptr;
    const std::unique_ptr<Ui::TF_PesquisaGlobal5Report> ui;
};
