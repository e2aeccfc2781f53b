// "Instrução Financeira": the discounts a bulletin gives back on the customer's
// open receivable titles, composed in memory one title at a time and written
// as bank instructions in one transaction.
#pragma once

#include "bulletin/BoletimInstrucao.h"
#include "framework/C_DetailGrid5.h"

#include <memory>

namespace talix::db {
class Query;
}

namespace Ui {
class TF_BoletimDevolucaoFinanceiraDetalheInstrucao;
}

class TF_BoletimDevolucaoFinanceiraDetalheInstrucao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_BoletimDevolucaoFinanceiraDetalheInstrucao(const BoletimInstrucao &boletim, QWidget *owner);
    ~TF_BoletimDevolucaoFinanceiraDetalheInstrucao() override;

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
    void mostraBoletim();
    double saldoDisponivel() const;
    // The bulletin's balance as the database gives it now.
    double saldoAtual() const;
    double valorDaLinha() const;
    void atualizaValores();
    void insereInstrucao(talix::db::Query &insert, const QVariant &codigo, const QString &complemento,
                         const QString &observacao);

    const BoletimInstrucao m_boletim;
    const std::unique_ptr<Ui::TF_BoletimDevolucaoFinanceiraDetalheInstrucao> ui;
};
