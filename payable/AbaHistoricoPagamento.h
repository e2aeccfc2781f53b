// "Histórico Pagamento": every payment of the title (bank payments, invoice
// payments, those still awaiting approval, reversed payments and their
// reversals in red) with a summary of what it was, is, was paid in each
// currency and is still open; "Im&prime" shows the history as a report.
#pragma once

#include "payable/AbaTitulo.h"
#include "payable/TituloConsultado.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class RelatorioHistoricoPagamento;

namespace Ui {
class AbaHistoricoPagamento;
}

class AbaHistoricoPagamento final : public AbaTitulo {
    Q_OBJECT
public:
    explicit AbaHistoricoPagamento(QWidget *parent = nullptr);
    ~AbaHistoricoPagamento() override;

    void abre(const TituloConsultado &titulo) override;
    bool temLinhas() const override;
    // The title has payments to show (and to print).
    bool temHistorico() const { return temLinhas(); }
    // The rate and foreign-value panels, for a title in a currency other than
    // the national one; the detail calls it again when the tab is selected.
    void ExibePainelMoeda(const TituloConsultado &titulo);
    void b_imprimirClick();
    // What the history adds up to in payments made outside the payment
    // modalities (reversals subtracted); the history is read again as it was.
    double pagoSemModalidade(const QVariant &sequencial);

    talix::db::Query *Q_Baixa = nullptr;
    talix::db::Query *Q_Resumo = nullptr;
    talix::db::Query *Q_ConfigTalix = nullptr;
    QAction *Imprime1 = nullptr;

private:
    void retraduz();
    void mostraResumo();
    // The history of a title, with a condition on its bank payments when one is given.
    void abreBaixa(const QVariant &sequencial, const QString &filtro = {});
    // The summary's lines, caption and value, in order.
    std::vector<std::pair<QLabel *, QLabel *>> linhasResumo() const;

    const std::unique_ptr<Ui::AbaHistoricoPagamento> ui;
    std::unique_ptr<RelatorioHistoricoPagamento> RB_Relatorio;
    QStringList sql_baixa;
    TituloConsultado m_titulo;
    QString m_cifraNacional;
    QString m_cifraInternacional1;
    QString m_cifraInternacional2;
};
