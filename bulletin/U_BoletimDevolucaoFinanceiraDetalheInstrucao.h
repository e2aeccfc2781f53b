// "Instrução Financeira": the discounts a bulletin gives back on the customer's
// open receivable titles, composed in memory one title at a time and written
// as bank instructions in one transaction.
#pragma once

#include "framework/C_DetailGrid5.h"

class QLabel;
class QLineEdit;
class TNumEdit;

namespace talix::db {
class DataSource;
class Query;
}
namespace talix::ui {
class DBDateEdit;
class DBGrid;
}

class TF_BoletimDevolucaoFinanceira;
class TF_BoletimDevolucaoFinanceiraDetalhe;
class TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe;

class TF_BoletimDevolucaoFinanceiraDetalheInstrucao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_BoletimDevolucaoFinanceiraDetalheInstrucao(TF_BoletimDevolucaoFinanceiraDetalhe &detail,
                                                  TF_BoletimDevolucaoFinanceira &list);

    // Header, filled by the detail.
    QLineEdit *edt_Cliente = nullptr;
    QLineEdit *edt_bo = nullptr;
    QLineEdit *edt_data = nullptr;
    QLineEdit *edt_Pedido = nullptr;
    QLineEdit *edt_Nota = nullptr;
    QLineEdit *edt_saldo = nullptr;
    QLabel *lblValorFinanceiro = nullptr;
    QLabel *lblSaldoDevolucao = nullptr;
    QLabel *lblValorSaldoDevolucao = nullptr;
    QLabel *lblInstrucaoFinanceira = nullptr;
    QWidget *pnlGnre = nullptr;
    QLabel *lblValorGnre = nullptr;
    QLabel *lblSaldoGnre = nullptr;
    // The instruction line.
    TNumEdit *Edit_Instrucao = nullptr;
    QToolButton *b_instrucao = nullptr;
    QLabel *Lb_Instrucao = nullptr;
    talix::ui::DBDateEdit *cxDataInstrucao = nullptr;
    QToolButton *b_adiciona = nullptr;
    QToolButton *b_remove = nullptr;
    QLabel *Label10 = nullptr;  // the total
    talix::ui::DBGrid *cxGrid1DBTableView1 = nullptr;  // candidate titles
    talix::ui::DBGrid *cxGrid2DBTableView1 = nullptr;  // pending instructions

    talix::db::Query *Q_TituloReceber = nullptr;
    talix::db::Query *Q_Instrucao = nullptr;

    bool utilizaDescClienteGnre = false;
    double valor_total = 0;
    double v_codigo_cliente = 0;

    static const QStringList &SqlTitulos();

    void b_instrucaoClick();
    void Edit_InstrucaoExit();
    void b_adicionaClick();
    void b_removeClick();
    void B_GravaClick() override;
    void Atualiza_Dados();

protected:
    void FormCreate() override;
    void FormShow() override;
    void Retranslate() override;

private:
    double saldoDisponivel() const;
    bool acordoComercial() const;
    double valorDaLinha() const;
    void atualizaValores();
    void insereInstrucao(talix::db::Query &insert, const QVariant &codigo, const QString &complemento,
                         const QString &observacao);

    TF_BoletimDevolucaoFinanceiraDetalhe &m_detail;
    TF_BoletimDevolucaoFinanceira &m_list;
};
