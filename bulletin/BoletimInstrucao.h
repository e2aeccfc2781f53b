// What the instruction window is given of the bulletin it settles: the
// detail's figures when it opens, the side it works on, and the commercial
// agreement of the bulletin's order.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Which discounts an action works on: those whose instruction reverses the
// sales commission ("Valor Devolução") or the GNRE ones.
enum class LadoDesconto { ValorDevolucao, Gnre };

struct BoletimInstrucao {
    QVariant idBoletim;
    double codigoCliente = 0;
    QString cliente;
    QString pedidos;
    QString notas;
    QDateTime data;
    QVariant sequencialPedido;
    double saldo = 0;
    double saldoDevolucao = 0;
    double saldoGnre = 0;
    double valorGnre = 0;
    double valorDebitoFinanceiro = 0;
    QString operacao;
    bool utilizaDescClienteGnre = false;
    LadoDesconto lado = LadoDesconto::ValorDevolucao;
    // The agreement's discount percentage and the instruction that cancels its share.
    double descontoAcordo = 0;
    QVariant instrucaoCancelamentoAcordo;

    // An agreement discount that its own instruction cancels goes with every discount.
    bool temAcordoComercial() const { return descontoAcordo > 0 && !instrucaoCancelamentoAcordo.isNull(); }
};
