// What the demo and scale generators share: a deterministic random source
// and a loader that inserts rows through one prepared statement per table
// and column list.
#pragma once

#include "platform/db/SqliteConnection.h"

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

// Runs the generators' statements, each prepared once and used again.
class Loader {
public:
    explicit Loader(db::SqliteConnection &connection) : m_connection(connection) {}

    void insert(const char *table, const QStringList &columns, const QVariantList &values)
    {
        const QString key = QString::fromLatin1(table) + u'|' + columns.join(u',');
        auto it = m_statements.find(key);
        if (it == m_statements.end()) {
            QStringList marks;
            for (int i = 1; i <= columns.size(); ++i)
                marks << QStringLiteral("?%1").arg(i);
            const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                    .arg(QString::fromLatin1(table), columns.join(QStringLiteral(", ")),
                                         marks.join(QStringLiteral(", ")));
            it = m_statements.insert(key, std::shared_ptr<db::Statement>(m_connection.prepare(sql)));
        }
        run(**it, values);
    }

    // The first column of the first row of engine SQL (?1, ?2, ...); null when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &args = {}) { return run(sql, args); }

    void execute(const QString &sql, const QVariantList &args) { run(sql, args); }

private:
    QVariant run(const QString &sql, const QVariantList &args)
    {
        auto it = m_statements.find(sql);
        if (it == m_statements.end())
            it = m_statements.insert(sql, std::shared_ptr<db::Statement>(m_connection.prepare(sql)));
        return run(**it, args);
    }

    static QVariant run(db::Statement &s, const QVariantList &args)
    {
        s.reset();
        for (int i = 0; i < args.size(); ++i)
            s.bind(i + 1, args[i]);
        const QVariant first = s.step() ? s.value(0, db::FieldType::Unknown) : QVariant();
        s.reset();
        return first;
    }

    db::SqliteConnection &m_connection;
    QHash<QString, std::shared_ptr<db::Statement>> m_statements;
};

} // namespace talix::database::demo
