// The lookup dialogs of generations 2 and 5: the dialog wraps the caller's
// SELECT itself ("SELECT * FROM (...)") and builds the condition from the
// panel: a column, an operator, a letter case and the typed value, which is
// always bound as a parameter so that nothing typed becomes SQL.
//
// PesquisaColunaForm holds what both generations (and the report dialog)
// share; the generation decides the order of the operator list, which is why
// a caller's DefaultOperator 1 is "Contendo" here and "Iniciado" in
// generation 5. Its search panel is the form PesquisaColunas.ui, whose texts
// belong to the lookup dialogs' shared translation context, PesquisaGlobal.
#pragma once

#include "framework/C_PesquisaGlobal.h"

class QPushButton;

namespace Ui {
class PesquisaGlobal;
}

// The caller's SQL as the lines of a subquery, followed by the WHERE and ORDER BY
// markers the search fills in (the markers are found line by line).
QStringList SelectEnvolvido(const QString &sql, const QString &abre = QStringLiteral("SELECT * FROM ("),
                            const QString &fecha = QStringLiteral(")"));

enum class OperadorPesquisa { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

template <class Root, int Generation>
class PesquisaColunaForm : public PesquisaForm<Root> {
public:
    explicit PesquisaColunaForm(QWidget *owner = nullptr);
    ~PesquisaColunaForm() override;

    int ResultField = 1;
    bool WordSearch = false;

    // The operator at a 0-based position of ComboBox2.
    static OperadorPesquisa OperadorNaPosicao(int index);

protected:
    void Retranslate() override;
    void DBGrid1TitleClick(talix::ui::GridColumn &column) override;
    bool ColunaOculta(const QString &fieldName) const override;

    // The search button of the generation (shown only with the search panel).
    virtual QWidget *BotaoPesquisa() const = 0;

    // The first half of Open: the panel back to its defaults, the SQL set and
    // opened (an error of the caller's SELECT leaves here), the panel set up
    // for the style with the caller's column and operator.
    void Prepara(const QStringList &sql, int defaultField, int defaultOperator, pgStyle style);
    // The panel reset, upper case chosen, and the query opened on these lines.
    void AbreConsulta(const QStringList &sql);
    // Word search on or off, with the commands that belong to it.
    void LigaPesquisa(bool wordSearch);
    // Fills ComboBox1 and selects the column at a 1-based position (the first
    // one when there is none there).
    void PreencheColunas(const QStringList &colunas, int defaultField);
    // Shows the dialog; the value of column resultField of the chosen row, or null.
    QVariant Executa(int resultField);

    // The condition of the panel's choices ("WHERE Upper("Nome") LIKE :..."),
    // with its value in m_valor; empty when nothing is typed, so the grid shows
    // every row rather than none.
    QString Condicao();
    void LigaValor();
    // Replaces the condition between the markers and opens the query.
    void AplicaCondicao();

    QString m_valor;
    // ComboBox1 (the query's columns), ComboBox2 (the operators, in the
    // generation's order), the search edit and the letter case.
    const std::unique_ptr<Ui::PesquisaGlobal> painel;
};

extern template class PesquisaColunaForm<TF_Global_Form, 2>;
extern template class PesquisaColunaForm<TF_Global_Form5, 5>;

class TF_PesquisaGlobal2 : public PesquisaColunaForm<TF_Global_Form, 2> {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *owner = nullptr);

    QString TableForm;  // kept for callers; no table window is opened from here
    QPushButton *B_Pesquisa = nullptr;

    // Shows the dialog over the caller's SELECT. defaultField is the 1-based
    // column preselected for the search, defaultOperator the 1-based position
    // in the operator list. Returns column resultField of the chosen row, or
    // null when the user cancelled.
    QVariant Open(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style);

    void B_PesquisaClick();

protected:
    void Pesquisar() override { B_PesquisaClick(); }
    QWidget *BotaoPesquisa() const override;
    void Retranslate() override;
};
