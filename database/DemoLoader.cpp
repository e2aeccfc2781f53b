/*
 * Runs the generators' inserts and queries through prepared statements cached by their SQL text.
 * insert() builds that text from the table and the column order, then hands over to scalar(),
 * which keeps the OracleStatement for later calls with other values.
 */
#include "database/DemoLoader.h"

#include "platform/db/OracleDialect.h"

using namespace Qt::StringLiterals;

namespace talix::database::demo {

void Loader::insert(const char *table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i)
        marks << u':' + QString::number(i);
    scalar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(QString::fromLatin1(table), columns.join(u", "_s), marks.join(u", "_s)),
           values);
}

QVariant Loader::scalar(const QString &sql, const QVariantList &args, db::FieldType type)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::make_shared<OracleStatement>(m_connection, sql));
    OracleStatement &s = **it;
    // The value is read before reset(), which readies the cached statement for its next run.
    const QVariant first = s.run(args) ? s.statement().value(0, type) : QVariant();
    s.statement().reset();
    return first;
}

void Loader::continueSequence(const QString &sequence, qint64 last)
{
    // The file keeps its counters in a table; the server has sequences.
    const bool file = m_connection.dialect().target() == db::OracleDialect::Target::Sqlite;
    // Neither branch lowers a counter: one takes the larger value, the other skips setval,
    // counting a sequence never used as 0.
    database::execute(m_connection,
            file ? u"UPDATE TALIX_SEQUENCE SET LAST_VALUE = max(LAST_VALUE, ?2) WHERE NAME = ?1"_s
                 : u"SELECT setval(s.oid, $2) FROM pg_catalog.pg_class s JOIN pg_catalog.pg_sequences q"
                   u"    ON q.schemaname = s.relnamespace::regnamespace::text AND q.sequencename = s.relname"
                   u" WHERE s.oid = $1::text::regclass AND $2 > coalesce(q.last_value, 0)"_s,
            {sequence, last});
}

} // namespace talix::database::demo
