// What the demo and scale generators share: a deterministic random source
// and a loader that runs their statements on either engine.
#pragma once

#include "database/TalixDatabase.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <memory>

namespace talix::database::demo {

// A small deterministic generator (the standard distributions differ between libraries).
class Rng {
public:
    explicit Rng(quint32 seed) : m_state(seed * 2654435761ULL + 0x9E3779B97F4A7C15ULL) {}
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<quint32>(m_state >> 11);
    }
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<quint32>(hi - lo + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    double amount(double lo, double hi) { return std::round((lo + (hi - lo) * (next() % 100000) / 100000.0) * 100) / 100; }

private:
    quint64 m_state;
};

// Runs the generators' statements, Oracle SQL with parameters :1, :2, ...,
// each prepared once in the engine's terms and used again: the same rows load
// into the file and into a server.
class Loader {
public:
    explicit Loader(db::Connection &connection) : m_connection(connection) {}

    void insert(const char *table, const QStringList &columns, const QVariantList &values);
    // The first column of the first row, as `type` wants it; null when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &args = {}, db::FieldType type = db::FieldType::Unknown);
    void execute(const QString &sql, const QVariantList &args) { scalar(sql, args); }
    // The sequence ("OWNER.NAME") gives keys after `last` from now on, unless it is past it already.
    void continueSequence(const QString &sequence, qint64 last);

private:
    db::Connection &m_connection;
    QHash<QString, std::shared_ptr<OracleStatement>> m_statements;
};

} // namespace talix::database::demo
