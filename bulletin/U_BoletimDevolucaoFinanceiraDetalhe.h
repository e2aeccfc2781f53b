// "Devolução Financeira Detalhe": one bulletin's figures and the discounts
// already made on the customer's receivable titles; unsent discounts can be
// removed, new ones added through the instruction window.
#pragma once

#include "bulletin/BoletimInstrucao.h"
#include "framework/C_DetailGrid5.h"

#include <memory>

namespace talix::db {
class DataSource;
class Query;
}

namespace Ui {
class TF_BoletimDevolucaoFinanceiraDetalhe;
}

// The bulletin the list opens: its id and whether it is settled on its GNRE side too.
struct BoletimDetalhe {
    QVariant idBoletim;
    bool utilizaDescClienteGnre = false;
};

class TF_BoletimDevolucaoFinanceiraDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_BoletimDevolucaoFinanceiraDetalhe(const BoletimDetalhe &boletim, QWidget *owner);
    ~TF_BoletimDevolucaoFinanceiraDetalhe() override;

    // Rounds to `casas` places, ties to even.
    static double Arredonda(int casas, double valor);

    talix::db::Query *Q_BO = nullptr;
    talix::db::Query *Q_TituloReceber = nullptr;
    talix::db::Query *Q_TituloReceberGNRE = nullptr;
    talix::db::Query *Q_AcordoComercial = nullptr;
    talix::db::DataSource *DS_BO = nullptr;

    bool utilizaDescClienteGnre = false;
    LadoDesconto vGeraEstornoComissao = LadoDesconto::ValorDevolucao;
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

private:
    void AbreInstrucaoFinanceira(talix::db::Query &dataset, double saldo);
    BoletimInstrucao boletimParaInstrucao() const;
    void ExcluiInstrucaoTitulo(QToolButton &button, talix::db::Query &dataset);
    void Q_BOAfterOpen();
    void reopen(talix::db::Query &query);

    const BoletimDetalhe m_boletim;
    const std::unique_ptr<Ui::TF_BoletimDevolucaoFinanceiraDetalhe> ui;
};
