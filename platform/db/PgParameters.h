// The values bound to a statement's $1, $2, ... as libpq takes them, and the
// types they give the statement when it is prepared (0: the server infers it).
#pragma once

#include <QByteArray>
#include <QVariant>
#include <vector>

namespace talix::db {

class PgParameters {
public:
    // 1-based; the list grows to the index. A null value, and empty text (Oracle
    // keeps none), bind NULL.
    void bind(int index, const QVariant &value);
    // Every value NULL, its type left to the server.
    void clear();

    int count() const { return static_cast<int>(m_types.size()); }
    const std::vector<unsigned> &types() const { return m_types; }
    // A text parameter that holds a number goes as a number from now on.
    void typeNumberInText(int index);
    const char *const *values() const { return m_values.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

private:
    void set(size_t at, unsigned type, QByteArray data, int format = 0);

    std::vector<unsigned> m_types;
    std::vector<QByteArray> m_data;
    std::vector<const char *> m_values;  // into m_data; null for NULL
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

} // namespace talix::db
