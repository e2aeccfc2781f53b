// "Devolução Financeira Detalhe": one bulletin's figures and the discounts
// already made on the customer's receivable titles; unsent discounts can be
// removed, new ones added through the instruction window. On its GNRE side the
// balance can also be paid back by payable titles to the customer.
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
class TF_Titulo_Pagar;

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
    // The bulletin's reimbursement titles (payable titles to the customer as supplier).
    talix::db::Query *Q_TituloPagar = nullptr;
    // The supplier that shares the customer's entity.
    talix::db::Query *Q_Fornecedor = nullptr;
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
    void b_add_TituloPagarClick();
    void b_mod_TituloPagarClick();
    void b_del_TituloPagarClick();
    // Tells the database how much of the sales commission goes back when a
    // reimbursement changes: the new value, never above the bulletin's balance, and the old one.
    void DevolucaoComissaoBO(const QVariant &idBoletim, double valorNew, double valorOld);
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
    // The payable list, hidden, on the title `chave` (0: none, for a new one).
    std::unique_ptr<TF_Titulo_Pagar> listaTitulosPagar(const QVariant &chave);
    // The reimbursement grid and the bulletin's figures, read again.
    void reabreTitulosPagar();
    // A reimbursement title's occurrence history goes when its value changes or it is deleted.
    void apagaHistoricoOcorrencia(const QVariant &titulo);
    // A reimbursement's new value: its history goes, and with a commercial
    // agreement the agreement's share of the value is recorded as the
    // commission's cancellation occurrence.
    void registraOcorrenciaAcordo(const QVariant &chave, double valor);
    // The user may change payable titles; otherwise says so, the message ending in `semPermissao`.
    bool podeMexerNoTitulo(const QString &semPermissao);

    const BoletimDetalhe m_boletim;
    const std::unique_ptr<Ui::TF_BoletimDevolucaoFinanceiraDetalhe> ui;
};
