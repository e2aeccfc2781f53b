// The SQL text of a query or update statement, held as lines so that code can
// change it line by line; every change tells the owner (which closes the query
// and re-reads its parameter names).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace talix::db {

class SqlLines {
public:
    explicit SqlLines(std::function<void()> changed = {}) : m_changed(std::move(changed)) {}

    int Count() const { return static_cast<int>(m_lines.size()); }
    const QString &operator[](int index) const { return m_lines.at(index); }
    const QStringList &lines() const { return m_lines; }
    QString Text() const;
    void SetText(const QString &text);
    void SetLines(const QStringList &lines);

    void Clear();
    void Add(const QString &line);
    void Insert(int index, const QString &line);
    void Delete(int index);
    void Set(int index, const QString &line);
    int IndexOf(const QString &line) const { return static_cast<int>(m_lines.indexOf(line)); }

private:
    void changed() { if (m_changed) m_changed(); }

    QStringList m_lines;
    std::function<void()> m_changed;
};

} // namespace talix::db
