// The lookup dialogs: wherever a window has a code field, its search button
// opens one of these over a SELECT whose column aliases are the grid captions;
// the user narrows and picks a row and the caller gets one column of it back.
//
// The module creates one instance of each dialog at start and every caller
// reuses it, so an Open never relies on what the previous caller left behind.
// PesquisaForm is the frame they all share (tool bar, search panel, grid over
// the dialog's query, keys and mouse); TF_PesquisaGlobal is the oldest dialog,
// whose caller writes the SELECT with its own :WordSearch condition.
#pragma once

#include "framework/SqlClauses.h"
#include "framework/C_Global_Form.h"

#include <QVariant>
#include <QVariantList>
#include <QStringList>

#include <memory>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QToolButton;

namespace talix::db {
class DataSource;
class Query;
}
namespace talix::ui {
class DBGrid;
class GridColumn;
class KeyPreview;
}
namespace Ui {
class TF_PesquisaGlobal;
}

// A plain pick list, or a pick list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };


template <class Root>
class PesquisaForm : public Root {
public:
    explicit PesquisaForm(QWidget *owner = nullptr);
    ~PesquisaForm() override;

    talix::db::Query *Query = nullptr;
    talix::db::DataSource *DataSource1 = nullptr;
    talix::ui::DBGrid *DBGrid1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QToolButton *B_Tabela = nullptr;  // never shown: no caller has a table window to open
    QWidget *Panel1 = nullptr;  // the search panel; each dialog builds its form in it
    QLineEdit *Word_Search = nullptr;  // the search edit of that form

    // The dialog's menu: search (F3), OK (Enter), Cancela (Esc); and the search
    // panel's menu: search and go to the grid (Enter).
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    // The dialog's search, run by its button, F3 and Enter in the search panel.
    virtual void Pesquisar() = 0;
    virtual void DBGrid1TitleClick(talix::ui::GridColumn &column) = 0;
    virtual void DBGrid1DblClick();
    // Whether a column of the result is left out of the grid.
    virtual bool ColunaOculta(const QString &fieldName) const;

    void Retranslate() override;
    // The search edit takes the focus in a search dialog, the grid otherwise.
    void FormShow() override;
    // After every opening of the query.
    virtual void QueryAfterOpen() { MostraColunas(); }

    // Binds the grid's columns to the query's fields (captions are the column
    // names); widths are fitted only when the columns differ from the last ones.
    void MostraColunas();
    // Widest caption or text of the first rows, within reason.
    int LarguraIdeal(const talix::ui::GridColumn &column) const;
    // Column `column` (1-based) of the current row; null on an empty result.
    QVariant ValorColuna(int column) const;
    // Searches and moves on to the grid, unless the search already closed the dialog.
    void LocalizaEVaiParaGrade();
    bool NoPainelDePesquisa(const QWidget *widget) const;
    // Whether an Enter on this control searches (rather than choosing the row):
    // anywhere in the search panel, unless a generation says otherwise.
    virtual bool EnterPesquisa(const QWidget *focused) const { return NoPainelDePesquisa(focused); }
    // Whether the dialog's menu (F3, Enter, Esc) answers on this control: the
    // whole dialog, unless a generation gives the menu to the grid alone.
    virtual bool MenuAtende(const QWidget *) const { return true; }

    // Empties the search text for a new Open (the grid shows every row then).
    void ReiniciaPainel();

    // The search edit gets the focus at show (with its text selected).
    bool m_dialogoPesquisa = false;

private:
    bool TeclaPressionada(QKeyEvent &key);

    talix::ui::KeyPreview *m_keys = nullptr;
    QStringList m_colunas;
};

extern template class PesquisaForm<TF_Global_Form>;
extern template class PesquisaForm<TF_Global_Form5>;

class TF_PesquisaGlobal : public PesquisaForm<TF_Global_Form> {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *owner = nullptr);
    ~TF_PesquisaGlobal() override;

    // 1-based column of the value Open returns.
    int ResultField = 1;
    // Show the search panel; the caller's SELECT then compares a column with
    // :WordSearch using LIKE.
    bool WordSearch = false;
    // Every column of the row chosen by the last OK.
    QVariantList Results;

    // Shows the dialog over the SELECT the caller put in Query. Returns column
    // ResultField of the chosen row, or null when the user cancelled. An error
    // of the caller's SELECT leaves Open before the dialog shows.
    QVariant Open();
    // Column `index` (1-based) of the row chosen by the last OK; null beyond the columns.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();

protected:
    void Pesquisar() override { B_PesquisaClick(); }
    void DBGrid1TitleClick(talix::ui::GridColumn &column) override;
    void Retranslate() override;
    // F3, Enter and Esc are the grid's menu here.
    bool MenuAtende(const QWidget *focused) const override;

private:
    void DefineWordSearch();
    void OrdenaPesquisa(const QString &fieldName);

    const std::unique_ptr<Ui::TF_PesquisaGlobal> ui;
};
