/*
 * Carries one row change to the database: the kind of change picks the statement, the parameter
 * names found in its text are matched to dataset fields, and the statement runs with the bound
 * values. The free functions build statement text with the same ":NAME" and ":OLD_NAME" parameters
 * that apply knows how to fill.
 */
#include "platform/db/UpdateSQL.h"

#include "platform/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/SqlTokenizer.h"

using namespace Qt::StringLiterals;

namespace talix::db {

SqlLines &UpdateSQL::SQL(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Modify:
        return m_modify;
    case UpdateKind::Insert:
        return m_insert;
    case UpdateKind::Delete:
        break;
    }
    return m_delete;
}

void UpdateSQL::apply(Database &database, UpdateKind kind, const DataSet &dataSet, const std::vector<QVariant> &values,
                      const std::vector<QVariant> &oldValues)
{
    const QString sql = SQL(kind).Text();
    // Only blank text is refused; a statement made of comments passes this test and goes on to
    // execute.
    if (sql.trimmed().isEmpty())
        throw Error(u"Nenhuma instrução SQL para gravar a alteração"_s);
    db::Params params;
    params.rebuild(sqlParameterNames(sql));
    for (int i = 0; i < params.Count(); ++i) {
        Param *p = params.Items(i);
        // The prefix matches in any letter case and is cut off as four characters: ":old_ID" takes
        // field ID from oldValues, ":ID" takes it from values.
        const bool old = p->Name().startsWith(u"OLD_"_s, Qt::CaseInsensitive);
        const QString fieldName = old ? p->Name().mid(4) : p->Name();
        const Field *field = dataSet.FieldByName(fieldName);
        const auto &source = old ? oldValues : values;
        const auto index = static_cast<size_t>(field->Index());
        p->SetDataType(field->DataType());
        // A field whose index lies past the end of the row's values is bound as an invalid
        // QVariant.
        p->SetValue(index < source.size() ? source[index] : QVariant());
    }
    database.execute(sql, &params);
}

namespace {

QString valueOf(const WrittenColumn &c)
{
    return c.value.isEmpty() ? u':' + c.name : c.value;
}

} // namespace

QStringList insertStatement(const QString &head, const std::vector<WrittenColumn> &columns)
{
    QStringList names, values;
    for (const WrittenColumn &c : columns) {
        names << c.name;
        values << valueOf(c);
    }
    return {head, QStringLiteral("  (") + names.join(QStringLiteral(", ")) + u')', QStringLiteral("values"),
            QStringLiteral("  (") + values.join(QStringLiteral(", ")) + u')'};
}

// With key ID, column NOME without a value and column DT with value "sysdate", the lines read: set
// NOME = :NOME, DT = sysdate where ID = :OLD_ID. Comparing with the old value finds the row even
// when the key is itself being changed.
QStringList updateStatement(const QString &head, const std::vector<WrittenColumn> &columns, const QString &key)
{
    QStringList assignments;
    for (const WrittenColumn &c : columns)
        assignments << c.name + QStringLiteral(" = ") + valueOf(c);
    return {head, QStringLiteral("set"), QStringLiteral("  ") + assignments.join(QStringLiteral(",\n  ")),
            QStringLiteral("where"), QStringLiteral("  ") + key + QStringLiteral(" = :OLD_") + key};
}

} // namespace talix::db
