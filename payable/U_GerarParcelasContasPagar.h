// "Gerar Parcelas Contas Pagar": splits a payable title into further titles
// that continue its numbering, with due dates by a fixed date, a fixed day of
// the month or a number of days, keeping the title's origin or as forecasts.
// The title itself stays and counts as the first installment. The whole series
// is one transaction: either every installment is written, with its shares, or none.
#pragma once

#include "framework/C_Global_Form.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <memory>

namespace Ui {
class TF_GerarParcelasContasPagar;
}
class QToolButton;
struct RegraVencimento;

class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    // The source title as the detail shows it when the button is pressed.
    struct Titulo {
        QVariant sequencial;       // the title's key (already saved by the detail)
        double valor = 0;          // VALOR
        QDate vencimentoOriginal;  // the detail's original due date
        QDate emissao;             // the detail's issue date
        QVariant empresaLocal;     // CODIGO_EMPRESA_LOCAL
        QString nomeEmpresaLocal;  // its name
    };
    // What the window asks of the detail.
    struct Detalhe {
        // Shows its message and throws talix::Abort when the distribution does not match.
        std::function<void()> verificaRateio;
        // Saves the title when the detail says it may (it decides).
        std::function<void()> grava;
    };

    explicit TF_GerarParcelasContasPagar(QWidget *owner = nullptr);
    ~TF_GerarParcelasContasPagar() override;

    // Sets the window up for a title: one installment, its value, its original
    // due date as the start date, due dates by days.
    void Prepara(const Titulo &titulo, Detalhe detalhe);

    // The key of the last installment written; 0 when none.
    double v_new_sequencial = 0;

    QToolButton *B_OK = nullptr;

    void B_OKClick();

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    void Edit1Exit();
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
    void B_LocalClick();
    void EditEmpresaLocalExit();

    bool previsao() const;
    // The due-date rule of the window's controls; refuses a day that no month has.
    RegraVencimento regraVencimento() const;
    // The number of installments; refuses an empty one.
    int quantidade() const;
    // The forecast needs its paying company and issue date.
    void verificaPrevisao() const;
    // Writes the series in one transaction; the key of the last one.
    double gravaParcelas(int quantidade, const RegraVencimento &regra);

    const std::unique_ptr<Ui::TF_GerarParcelasContasPagar> ui;
    Titulo m_titulo;
    Detalhe m_detalhe;
};
