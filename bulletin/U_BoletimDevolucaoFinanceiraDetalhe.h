// "Devolução Financeira Detalhe": one bulletin's figures and the discounts
// already made on the customer's receivable titles; unsent discounts can be
// removed, new ones added through the instruction window.
#pragma once

#include "framework/C_DetailGrid5.h"

class QLabel;
class QTabWidget;

namespace talix::db {
class DataSource;
class Query;
}
namespace talix::ui {
class DBGrid;
class DBText;
}

class TF_BoletimDevolucaoFinanceira;

class TF_BoletimDevolucaoFinanceiraDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_BoletimDevolucaoFinanceiraDetalhe(TF_BoletimDevolucaoFinanceira &list, QWidget *owner = nullptr);

    // Rounds to `casas` places, ties to even.
    static double Arredonda(int casas, double valor);

    talix::db::Query *Q_BO = nullptr;
    talix::db::Query *Q_TituloReceber = nullptr;
    talix::db::Query *Q_TituloReceberGNRE = nullptr;
    talix::db::Query *Q_AcordoComercial = nullptr;
    talix::db::DataSource *DS_BO = nullptr;
    QLabel *lblPedido = nullptr;
    QLabel *lblNota = nullptr;
    QLabel *lblSaldoDevolucao = nullptr;
    talix::ui::DBText *DBText3 = nullptr;  // currency symbol of "Valor Devolução"
    talix::ui::DBText *DBText4 = nullptr;  // "Valor Devolução"
    talix::ui::DBText *DBText6 = nullptr;  // currency symbol of "Saldo Geral"
    talix::ui::DBText *DBText7 = nullptr;  // "Saldo Geral"
    talix::ui::DBText *dbtSaldoDevolucao = nullptr;
    QWidget *pnlGnre = nullptr;
    QTabWidget *pgcTitulos = nullptr;
    QWidget *tbsValorDevolucao = nullptr;
    QWidget *tbsGNRE = nullptr;
    QToolButton *b_add = nullptr;
    QToolButton *b_del_TituloReceber = nullptr;
    QToolButton *b_addGNRE = nullptr;
    QToolButton *b_del_TituloReceberGNRE = nullptr;
    talix::ui::DBGrid *cxGrid1DBTableView1 = nullptr;
    talix::ui::DBGrid *cxgGnreDBTableView = nullptr;

    bool utilizaDescClienteGnre = false;
    int vGeraEstornoComissao = 1;
    // The user's rights, read at every show (1 = allowed).
    static inline int vVisualizarTituloPagar = 0;
    static inline int vVisualizarTituloReceber = 0;

    void b_addClick();
    void b_addGNREClick();
    void b_del_TituloReceberClick();
    void b_del_TituloReceberGNREClick();
    void CarregaPedidoNota();

protected:
    void FormShow() override;
    void Retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class TF_BoletimDevolucaoFinanceiraDetalheInstrucao;
    void AbreInstrucaoFinanceira(talix::db::Query &dataset, double saldo);
    void ExcluiInstrucaoTitulo(QToolButton &button, talix::db::Query &dataset);
    void Q_BOAfterOpen();
    void reopen(talix::db::Query &query);

    TF_BoletimDevolucaoFinanceira &m_list;
};
