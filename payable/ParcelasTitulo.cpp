/*
 * Splits a title number at its separators and derives from it the numbers and due dates of the
 * installments that follow. NumeracaoParcelas keeps the parts PartesNumero::de finds and counts on
 * from them, while RegraVencimento works from its start date alone. Neither changes between calls,
 * so installments can be asked for in any order.
 */
#include "payable/ParcelasTitulo.h"

#include "platform/db/OracleFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PartesNumero PartesNumero::de(const QString &numeroTitulo)
{
    // Both separators count alike; at most 100 characters are taken after one,
    // as the suite's own reading of the number does.
    QString f = numeroTitulo;
    // Only the copy f is evened out, and one character for one, so positions found in it also fit
    // numeroTitulo, from which prefix and suffix are cut.
    f.replace(u'/', u'-');
    const qsizetype primeiro = f.indexOf(u'-');
    const qsizetype segundo = primeiro < 0 ? -1 : f.indexOf(u'-', primeiro + 1);
    const qsizetype inicio = primeiro + 1;

    PartesNumero partes;
    if (primeiro > 0)
        partes.prefixo = numeroTitulo.left(primeiro);
    if (segundo > 0)
        partes.sufixo = numeroTitulo.mid(segundo + 1, 100);
    // Two separators side by side leave nothing between them: the installment is then what follows.
    partes.parcela = (segundo < 0 || segundo == inicio ? f.mid(inicio, 100) : f.mid(inicio, segundo - inicio)).trimmed();
    if (partes.parcela.isEmpty())
        partes.parcela = u"1"_s;
    return partes;
}

NumeracaoParcelas::NumeracaoParcelas(const QString &numeroTitulo) : m_partes(PartesNumero::de(numeroTitulo))
{
    bool inteira = false;
    const qint64 parcela = m_partes.parcela.toLongLong(&inteira);
    m_anterior = inteira ? parcela : 0;
}

QString NumeracaoParcelas::numero(int i) const
{
    QString numero = m_partes.prefixo + u'-' + QString::number(m_anterior + i);
    if (!m_partes.sufixo.isEmpty())
        numero += u'/' + m_partes.sufixo;
    return numero;
}

QDate RegraVencimento::vencimento(int i) const
{
    switch (modo) {
    case ModoVencimento::DataFixa:
        return inicio;
    case ModoVencimento::ProjecaoDias:
        return inicio.addDays(static_cast<qint64>(dias) * i);
    case ModoVencimento::DiaFixo: {
        const QDate mes = talix::db::oracle::addMonths(inicio, i);
        if (!dia || !mes.isValid())
            return mes;
        // With dia 31 and a start in January, i = 1 gives the last day of February; without the
        // min the QDate would be invalid.
        return QDate(mes.year(), mes.month(), std::min(*dia, mes.daysInMonth()));
    }
    }
    return {};
}
