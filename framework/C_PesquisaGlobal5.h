// The generation-5 lookup dialog: the search button sits in the tool bar
// ("&Localizar", enabled only with something typed), ROWID columns are neither
// shown nor offered, the caller may give the sort, and a search that finds a
// single row picks it at once.
#pragma once

#include "framework/C_PesquisaGlobal2.h"

class TNumEdit;

class TF_PesquisaGlobal5 : public PesquisaColunaForm<TF_Global_Form5, 5> {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *owner = nullptr);

    QToolButton *B_Localiza = nullptr;

    // Shows the dialog over the caller's SELECT, sorted by the column named
    // orderField when one is given. defaultField is the 1-based column
    // preselected for the search (ROWID columns count), defaultOperator the
    // 1-based position in the operator list. Returns column resultField of the
    // chosen row, or null when the user cancelled.
    QVariant Open(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                  const QString &orderField = QString());

    // The same for a code edit's search button: the edit takes the focus, and
    // the chosen code goes into it. True when a code was chosen.
    bool OpenInto(TNumEdit &edit, const QString &sql, int resultField, int defaultField, int defaultOperator);

    virtual void B_LocalizaClick();

protected:
    void Pesquisar() override { B_LocalizaClick(); }
    QWidget *BotaoPesquisa() const override;
    void Retranslate() override;
    // One row found: OK at once; more: the first one; none: stay.
    void DepoisDaPesquisa();
    // Only the search edit searches on Enter; elsewhere Enter chooses the row.
    bool EnterPesquisa(const QWidget *focused) const override;
};
