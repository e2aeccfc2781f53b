// The digit routines of the FEBRABAN layouts: the check digits of bank-slip
// barcodes and typeable lines and of utility/tax barcodes, the conversion of a
// typeable line into its barcode, and the decoding of a utility barcode.
// Stateless text functions; the windows show their refusals.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// A decoded 44-digit utility or tax barcode (first digit 8).
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;  // positions 1-11 and their check digit
    QString linhaDigitavelBloco2;  // 12-22
    QString linhaDigitavelBloco3;  // 23-33
    QString linhaDigitavelBloco4;  // 34-44
    QDateTime DataVencimento;      // invalid when absent or invalid
    double Valor = 0;
};

// Position 5 of a bank-slip barcode against its general check digit.
// Throws talix::Error on a character that is no digit.
bool ConfereDVCodigoBarra(const QString &codigo);
// The three field check digits (positions 10, 21, 32) of a bank-slip typeable line.
bool ConfereDACsLinhaDigitavel(const QString &linha);
// The modulus-10 or -11 check digit of the digits of a text (others skipped);
// 0 for any other modulus.
int CalculaDigitoModulo(const QString &texto, int modulo);
// The modulus-11 digit with the fixed weights 2, 7, 6, 5, 4, 3, 2 over seven digits.
QString DigitoModulo11Pesos2a7(const QString &texto);
// The text, blanks trimmed, left-padded with zeros to the width.
QString StrZero(const QString &texto, int largura);
// The 44-digit barcode of a 47-digit bank-slip typeable line.
QString LinhaDigitavelParaCodBarra(const QString &linha);

// The due date in a utility barcode's free field; invalid when there is none,
// it is no date, or it is earlier than the title's issue date.
QDateTime VencimentoCodBar(const QString &codigo, const QDate &emissao);
// Decodes a utility barcode; the refusal's text, or empty when decoded.
QString DecompoeCodBarFEBRABAN(const QString &codigo, const QDate &emissao, TCodBarFEBRABAN &codBar);
// Whether a 44-digit utility barcode carries a due date (see VencimentoCodBar).
bool CodBarTemVencimento(const QString &codigo, const QDate &emissao);
