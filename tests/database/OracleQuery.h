// Runs the module's Oracle SQL as it stands on the database named
// "Data_Base", binding the parameters given by name (those the SQL does not
// name are left out), for the schema tests that check a window's statements.
#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace talix::test {

inline std::unique_ptr<db::Query> oracleQuery(const QString &sql, const QVariantMap &params)
{
    auto q = std::make_unique<db::Query>(nullptr);
    q->SQL().SetText(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        if (db::Param *p = q->Params().FindParam(it.key()))
            p->SetValue(it.value());
    return q;
}

// The open query.
inline std::unique_ptr<db::Query> openOracle(const QString &sql, const QVariantMap &params = {})
{
    auto q = oracleQuery(sql, params);
    q->Open();
    return q;
}

// A statement or block that returns no rows.
inline void execOracle(const QString &sql, const QVariantMap &params = {})
{
    oracleQuery(sql, params)->ExecSQL();
}

} // namespace talix::test
