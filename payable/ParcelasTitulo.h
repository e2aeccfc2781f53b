// What the installments of a payable title are called and when they fall due:
// their numbers go on from the title's own, their due dates follow from a start
// date by one of three rules. No database and no window here.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A title number around its first two separators ("-" or "/"): the text before
// the first, the installment between them, the text after the second.
struct PartesNumero {
    QString prefixo;  // empty when there is no separator
    QString parcela;  // "1" when there is none
    QString sufixo;   // empty when there is no second separator

    static PartesNumero de(const QString &numeroTitulo);
};

// The numbers of the installments after a title, which is itself the first:
// 123-1 goes on with 123-2, 123-3; 123/1/5 with 123-2/5; NF-A with NF-1; a
// number without separator, 123, with -124 (it is taken for the installment).
class NumeracaoParcelas {
public:
    explicit NumeracaoParcelas(const QString &numeroTitulo);

    // The number of the i-th new installment, i from 1.
    QString numero(int i) const;

private:
    PartesNumero m_partes;
    qint64 m_anterior = 0;  // the installment the title is, 0 when its part is no whole number
};

enum class ModoVencimento { DataFixa, DiaFixo, ProjecaoDias };

// The due date of each installment from the start date.
struct RegraVencimento {
    ModoVencimento modo = ModoVencimento::ProjecaoDias;
    QDate inicio;
    int dias = 30;           // ProjecaoDias: days between installments
    std::optional<int> dia;  // DiaFixo: the day of the month (the start date's when none)

    // DataFixa: the start date for all; DiaFixo: i months after the start date
    // (Oracle's month arithmetic), on the day asked for or the month's last day;
    // ProjecaoDias: i times the days after the start date.
    QDate vencimento(int i) const;
};
