// "Informe a data": the payment receipts of the selected payable titles
// (TALIX.CLAUSULA_IN, key 0). It holds the receipt statements, prints the
// layout the installation chose (IMPRIME_RECIBO_PAGAR) and, for the receipts
// of one payment date, asks for that date.
#pragma once

#include "framework/C_Filter.h"
#include "payable/RecibosPagamento.h"
#include "platform/text/AmountInWords.h"

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_DataPagamento;
}
namespace talix::db {
class Query;
}
namespace talix::ui {
class DBDateEdit;
}

class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    // The list's current title.
    struct Titulo {
        QVariant codigoEmpresa;
        QVariant sequencial;
        QString numero;
    };
    enum class Destino { Tela, Impressora };

    // Prints the receipt of the selected titles in the configured layout.
    void ImprimeRecibo(const Titulo &atual, Destino destino);
    // The receipt of a layout as it would print now, the datasets open.
    talix::report::ReportDocument Relatorio(recibo::Layout layout);

    std::unique_ptr<talix::db::Query> Q_Empresa_Report, Q_Firma, Q_Recibo, Q_Pagamento, Q_FormaPagamento,
        Q_HistoricoPagamento, Q_Recibo_layoutA;
    talix::ui::DBDateEdit *data_pagamento = nullptr;
    talix::text::CurrencyWords Extenso1;
    double v_valor_titulo = 0;
    QString v_lista_valor_liquidado = QStringLiteral("N");

    void B_OKClick() override;

protected:
    void Retranslate() override;

private:
    void abreRecibo(bool soPagosNaData);
    bool temPagamento(const Titulo &atual);
    bool propoeData(const Titulo &atual);
    void Q_ReciboBeforeOpen();
    void Q_FormaPagamentoBeforeOpen();
    void abrePagamento(const QVariant &fornecedor);
    recibo::Recibo reciboDaLinha(const recibo::Particularidades &p);
    void historicoDoDia(recibo::Recibo &r, const recibo::Particularidades &p);
    recibo::Empresa empresa(bool formatada) const;

    const std::unique_ptr<Ui::TF_Titulo_Pagar_DataPagamento> ui;
};
