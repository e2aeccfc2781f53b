// Writes the installments of a stored payable title: each one a copy of the
// title's row with its own key, number, due date, value and origin, and a copy
// of the title's cost shares whose last share takes the difference to the
// installment's value. It works inside the caller's transaction and never commits.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class GravacaoParcelas {
public:
    // Reads the title as stored.
    explicit GravacaoParcelas(const QVariant &sequencial);

    QString numeroTitulo() const { return m_numero; }
    QString origem() const { return m_origem; }
    QDate emissao() const { return m_emissao; }
    QVariant empresaLocal() const { return m_empresaLocal; }

    // The supplier already has a title of this number, species and company.
    bool numeroEmUso(const QString &numero) const;
    // What of the title's entry note no title of the note covers yet (the
    // installments written so far included); none without a note or when nothing is left.
    std::optional<double> restoDaNota() const;

    struct Parcela {
        QString numero;
        QDate vencimento;
        double valor = 0;
        QString origem;
        // What a forecast ("P") takes for issue date and paying company; other
        // origins keep the title's.
        QDate emissao;
        QVariant empresaLocal;
    };
    // Writes one installment and its shares; returns its key.
    double grava(const Parcela &parcela) const;

private:
    QVariant m_sequencial;
    QString m_numero;
    QString m_origem;
    QVariant m_empresa;
    QVariant m_especie;
    QVariant m_fornecedor;
    QDate m_emissao;
    QVariant m_empresaLocal;
};
