/*
 * Turns the declared lengths of an SQLite schema into triggers. addLengthChecks() lists the
 * tables, reads the sized columns of each, and has checks() write one body shared by an insert and
 * an update trigger. SQLite refuses a second trigger of the same name, so it runs once per
 * database.
 */
#include "database/LengthChecks.h"

#include "platform/db/Driver.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <vector>

using namespace Qt::StringLiterals;

namespace talix::database {
namespace {

struct SizedColumn {
    QString name;
    int length;
};

QString quoted(const QString &name)
{
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

// Oracle names a column OWNER.TABLE.COLUMN; the stand-in's tables are "OWNER.TABLE".
QString oracleColumnName(const QString &table, const QString &column)
{
    // TALIX_FIN.AGENCIA and NOME give "TALIX_FIN"."AGENCIA"."NOME".
    QStringList parts = table.split(u'.');
    parts << column;
    for (QString &part : parts)
        part = quoted(part);
    return parts.join(u'.');
}

// One statement per column, each refusing a value too long for it.
QString checks(const QString &table, const std::vector<SizedColumn> &columns)
{
    QString body;
    for (const SizedColumn &c : columns) {
        const QString message = u"ORA-12899: value too large for column "_s + oracleColumnName(table, c.name)
            + u" (maximum: "_s + QString::number(c.length) + u')';
        // A null passes, because length(NULL) > n is not true. Quotes in the message are doubled,
        // as it stands inside an SQL string literal.
        body += u"SELECT RAISE(ABORT, '"_s + QString(message).replace(u'\'', u"''"_s) + u"') WHERE length(NEW."_s
            + quoted(c.name) + u") > "_s + QString::number(c.length) + u";\n"_s;
    }
    return body;
}

} // namespace

void addLengthChecks(db::Connection &connection)
{
    QStringList tables;
    auto list = connection.prepare(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"_s);
    // The names are collected before a trigger is created, so the schema does not change under the
    // running query.
    while (list->step())
        tables << list->value(0, db::FieldType::String).toString();

    auto info = connection.prepare(u"SELECT name, type FROM pragma_table_info(?1)"_s);
    for (const QString &table : tables) {
        std::vector<SizedColumn> columns;
        info->reset();
        info->bind(1, table);
        while (info->step()) {
            // Columns whose type gives no positive length get no check.
            const int length = db::declaredLength(info->value(1, db::FieldType::String).toString());
            if (length > 0)
                columns.push_back({info->value(0, db::FieldType::String).toString(), length});
        }
        if (columns.empty())
            continue;
        QStringList names;
        for (const SizedColumn &c : columns)
            names << quoted(c.name);
        const QString body = checks(table, columns);
        connection.execute(u"CREATE TRIGGER "_s + quoted(table + u"$LEN_INS"_s) + u" BEFORE INSERT ON "_s + quoted(table)
                           + u" BEGIN\n"_s + body + u"END"_s);
        // Fires when an UPDATE sets a sized column, even to the same text.
        connection.execute(u"CREATE TRIGGER "_s + quoted(table + u"$LEN_UPD"_s) + u" BEFORE UPDATE OF "_s
                           + names.join(u", "_s) + u" ON "_s + quoted(table) + u" BEGIN\n"_s + body + u"END"_s);
    }
}

} // namespace talix::database
