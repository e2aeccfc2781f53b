#include "database/RoutineContext.h"

#include "platform/Errors.h"
#include "platform/db/SqliteConnection.h"

#include <QScopeGuard>

namespace talix::database {

db::Statement &RoutineContext::statement(const char *sql, std::initializer_list<QVariant> args)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::shared_ptr<db::Statement>(connection.prepare(QString::fromUtf8(sql))));
    db::Statement &s = **it;
    s.reset();
    int index = 1;
    for (const QVariant &arg : args)
        s.bind(index++, arg);
    return s;
}

QVariant RoutineContext::scalar(const char *sql, std::initializer_list<QVariant> args)
{
    db::Statement &s = statement(sql, args);
    const auto ready = qScopeGuard([&s] { s.reset(); });  // the cached statement is used again
    return s.step() ? s.value(0, db::FieldType::Unknown) : QVariant();
}

void RoutineContext::mayChange() const
{
    if (connection.readingOnly())
        throw DatabaseError(QStringLiteral("ORA-14551: cannot perform a DML operation inside a query"));
}

qint64 RoutineContext::exec(const char *sql, std::initializer_list<QVariant> args)
{
    mayChange();
    db::Statement &s = statement(sql, args);
    const auto ready = qScopeGuard([&s] { s.reset(); });  // the cached statement is used again
    while (s.step()) {
    }
    return s.rowsAffected();
}

} // namespace talix::database
