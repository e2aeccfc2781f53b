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

size_t qHash(const RoutineContext::Read &read, size_t seed)
{
    seed = ::qHash(reinterpret_cast<quintptr>(read.sql), seed);
    for (const QVariant &arg : read.args)
        seed = ::qHash(arg.toString(), seed) ^ static_cast<size_t>(arg.typeId());
    return seed;
}

QVariant RoutineContext::scalar(const char *sql, std::initializer_list<QVariant> args)
{
    const auto run = [&] {
        db::Statement &s = statement(sql, args);
        const auto ready = qScopeGuard([&s] { s.reset(); });  // the cached statement is used again
        return s.step() ? s.value(0, db::FieldType::Unknown) : QVariant();
    };
    if (!connection.readingOnly())
        return run();
    // The reads of one row lie close together: a few hundred remembered are enough,
    // and a sorted statement, that runs every row in its first step, stays small.
    constexpr qsizetype kRemembered = 512;
    if (m_readsStep != connection.readingStep() || m_reads.size() >= kRemembered) {
        m_reads.clear();
        m_readsStep = connection.readingStep();
    }
    Read read{sql, QVariantList(args)};
    if (const auto it = m_reads.constFind(read); it != m_reads.constEnd())
        return *it;
    const QVariant value = run();
    m_reads.insert(std::move(read), value);
    return value;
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
