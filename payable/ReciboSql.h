// The statements of the payment receipts: the company and the firm that pays,
// one row per supplier of the selected titles (TALIX.CLAUSULA_IN, key 0), what
// was paid to him and how, the payments of one day, and the plain receipt of
// each title.
#pragma once

#include <QStringList>

namespace recibo_sql {

QStringList Empresa();
QStringList Firma();
// soPagosNaData: only the titles with a payment on :data take part.
QStringList Recibo(bool soPagosNaData);
QStringList Pagamento();
QStringList FormaPagamento();
QStringList HistoricoPagamento();
QStringList ReciboLayoutA();
// The latest day the title was paid by bank, cheque or cash, as a title or an invoice payment.
QStringList UltimoPagamento();

} // namespace recibo_sql
