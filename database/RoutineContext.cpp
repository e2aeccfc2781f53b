/*
 * Runs the SQL of the stored routines on one connection, preparing each statement once and keeping
 * it for later calls. Reads go through row, and scalar takes the first column of its answer. Under
 * a read-only statement, row also remembers answers until the connection's reading epoch changes.
 * Writes go through exec, which refuses to run in that state.
 */
#include "database/RoutineContext.h"

#include "platform/Errors.h"
#include "platform/db/SqliteConnection.h"

#include <QScopeGuard>

#include <algorithm>

namespace talix::database {

// The cache key is the address of the SQL, not its text, so a caller must pass a pointer whose
// text never changes. The statement returned is shared: its user must reset it before the next
// call binds it again.
db::Statement &RoutineContext::statement(const char *sql, std::initializer_list<QVariant> args)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::shared_ptr<db::Statement>(connection.prepare(QString::fromUtf8(sql))));
    db::Statement &s = **it;  // reset by its last user
    int index = 1;
    for (const QVariant &arg : args)
        s.bind(index++, arg);
    return s;
}

size_t qHash(const RoutineContext::Read &read, size_t seed)
{
    seed = ::qHash(reinterpret_cast<quintptr>(read.sql), seed);
    for (const QVariant &arg : read.args) {
        // Keys and dates arrive as numbers: hashed as numbers, without a text made of them.
        switch (arg.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double:
            seed = ::qHash(arg.toDouble(), seed);
            break;
        default:
            seed = ::qHash(arg.toString(), seed);
        }
    }
    return seed;
}

bool RoutineContext::remembersReads() const
{
    return connection.readingOnly();
}

QVariantList RoutineContext::row(const char *sql, std::initializer_list<QVariant> args)
{
    const auto run = [&] {
        db::Statement &s = statement(sql, args);
        // Resets on every way out, also when step throws.
        const auto ready = qScopeGuard([&s] { s.reset(); });  // the cached statement is used again
        QVariantList values;
        if (s.step()) {
            values.reserve(s.columnCount());
            for (int c = 0; c < s.columnCount(); ++c)
                values.append(s.value(c, db::FieldType::Unknown));
        }
        return values;
    };
    if (!remembersReads())
        return run();
    // The reads of one row lie close together: a few hundred remembered are
    // enough, and a long list's memory stays small.
    constexpr qsizetype kRemembered = 512;
    // The check comes before any lookup, so with 512 reads held the next call empties the memory
    // even if its answer was there.
    if (const quint64 epoch = connection.readingEpoch(); m_readsEpoch != epoch || m_reads.size() >= kRemembered) {
        m_reads.clear();
        // Without this the shortcut below could answer with values of an earlier epoch.
        m_lastRead.sql = nullptr;
        m_readsEpoch = epoch;
    }
    if (m_lastRead.sql == sql && std::equal(args.begin(), args.end(), m_lastRead.args.cbegin(), m_lastRead.args.cend()))
        return m_lastValues;
    Read read{sql, QVariantList(args)};
    auto it = m_reads.constFind(read);
    // An empty result is remembered too, so a missing row is not searched for again.
    if (it == m_reads.constEnd())
        it = m_reads.insert(read, run());
    m_lastRead = std::move(read);
    m_lastValues = *it;
    return m_lastValues;
}

// A missing row and a NULL column both give a null variant; callers cannot tell them apart here.
QVariant RoutineContext::scalar(const char *sql, std::initializer_list<QVariant> args)
{
    const QVariantList values = row(sql, args);
    return values.isEmpty() ? QVariant() : values.front();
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
    // The count is taken before the guard resets the statement.
    return s.rowsAffected();
}

} // namespace talix::database
