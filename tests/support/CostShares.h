// The stored cost shares of a payable title, as a test compares them.
#pragma once

#include "platform/db/Query.h"

#include <QStringList>

namespace talix::test {

// "item/object=value" in item, object and value order (object 0 when none),
// followed by the share's origin when it has one.
inline QStringList costShares(int title)
{
    db::Query q(nullptr);
    q.SQL().Add(QStringLiteral("select codigo_empenho, nvl(codigo_objeto_custo, 0), valor, origem"
                               "  from talix_fin.custo_titulo_pagar where sequencial_titulo_pagar = :t"
                               " order by codigo_empenho, codigo_objeto_custo, valor"));
    q.ParamByName(QStringLiteral("t"))->SetValue(title);
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next())
        out << QStringLiteral("%1/%2=%3%4").arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(),
                                                QString::number(q.Fields(2)->AsFloat(), 'f', 2), q.Fields(3)->AsString());
    return out;
}

} // namespace talix::test
