/*
 * Runs a dataset's SQL and supplies its rows through the hooks of DataSet. openCursor prepares the
 * statement and makes a field for each column, nextRow and readRow fetch the rows, and rowsRead
 * drops the cursor and types the columns that declared nothing. An open query is attached to its
 * Database until closeCursor or the destructor detaches it. Changes to rows go through the
 * UpdateSQL object, bracketed by beginApply and endApply so that they succeed or fail together.
 */
#include "platform/db/Query.h"

#include "platform/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/UpdateSQL.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace talix::db {

namespace {

// What a write meets in SQL that may only read, in Oracle's words.
DatabaseError readOnlyRefusal()
{
    return DatabaseError(u"ORA-01456: may not perform insert/delete/update operation inside a READ ONLY transaction"_s);
}

} // namespace

// The words are looked for anywhere in the name and the first match wins, so the order of the
// tests counts. LONG has to match whole, which lets "LONG RAW" go on to Blob.
FieldType fieldTypeFromDeclared(const QString &declaredType)
{
    const QString t = declaredType.toUpper();
    if (t.isEmpty())
        return FieldType::Unknown;
    if (t.contains(u"CLOB"_s) || t == u"LONG"_s || t.contains(u"MEMO"_s))
        return FieldType::Memo;
    if (t.contains(u"BLOB"_s) || t.contains(u"RAW"_s))
        return FieldType::Blob;
    if (t.contains(u"CHAR"_s) || t.contains(u"TEXT"_s))
        return FieldType::String;
    if (t.contains(u"DATE"_s) || t.contains(u"TIME"_s))
        return FieldType::DateTime;
    if (t.contains(u"BOOL"_s))
        return FieldType::Boolean;
    if (t.contains(u"INT"_s))
        return FieldType::Integer;
    return FieldType::Float;  // NUMBER, NUMERIC, DECIMAL, REAL, FLOAT, DOUBLE
}

int declaredLength(const QString &declaredType)
{
    // Group 2 is the number: "VARCHAR2(60 CHAR)" gives 60, while "VARCHAR2" and "NUMBER(10)" do
    // not give a length and yield 0.
    static const QRegularExpression sized(u"^\\s*N?(VAR)?CHAR2?\\s*\\(\\s*(\\d+)\\s*(BYTE|CHAR)?\\s*\\)\\s*$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = sized.match(declaredType);
    return match.hasMatch() ? match.captured(2).toInt() : 0;
}

// SqlLines does not call back while it is constructed, so sqlChanged cannot run before m_params,
// which is declared after m_sql, exists.
Query::Query(QObject *parent, const QString &databaseName)
    : DataSet(parent), m_databaseName(databaseName), m_sql([this] { sqlChanged(); })
{
}

// The QPointer is null when the database was destroyed first, and then there is nothing to detach
// from.
Query::~Query()
{
    if (m_attachedTo)
        m_attachedTo->detach(this);
}

// The name is not looked up here but at each use, so an unknown one shows only when the query is
// opened or run.
void Query::SetDatabaseName(const QString &name)
{
    Close();
    m_databaseName = name;
}

Database &Query::database() const
{
    return Database::byName(m_databaseName);
}

// Runs at every single change, so adding lines one by one tokenizes the whole text each time;
// SetLines does it once.
void Query::sqlChanged()
{
    Close();
    m_params.rebuild(sqlParameterNames(m_sql.Text()));
}

void Query::openCursor()
{
    Database &db = database();
    m_cursor = db.openCursor(m_sql.Text(), &m_params,
                             m_readOnlySql ? Database::Access::ReadOnly : Database::Access::ReadWrite);
    const int columns = m_cursor->columnCount();
    if (columns == 0 && m_readOnlySql)
        throw readOnlyRefusal();  // a write, not run
    if (columns == 0)
        throw Error(u"A instrução não retorna linhas; use ExecSQL"_s);
    m_columnTypes.assign(static_cast<size_t>(columns), FieldType::Unknown);
    for (int c = 0; c < columns; ++c) {
        const QString declared = m_cursor->declaredType(c);
        // The type is read back from the field below, so that m_columnTypes, which readRow
        // converts by, agrees with the field.
        Field *field = addField(m_cursor->columnName(c), fieldTypeFromDeclared(declared));
        // Edits take no more than the column holds.
        field->Size = field->DataType() == FieldType::String ? declaredLength(declared) : 0;
        m_columnTypes[static_cast<size_t>(c)] = field->DataType();
    }
    // Attached only after the checks above, so a statement that is refused leaves the database
    // with no query to detach.
    db.attach(this);
    m_attachedTo = &db;
}

bool Query::nextRow()
{
    return m_cursor->step();
}

void Query::readRow(Cell *cells)
{
    m_cursor->readCells(cells, m_columnTypes.data(), static_cast<int>(m_columnTypes.size()), cellStore());
}

void Query::rowsRead()
{
    m_cursor.reset();
    // An expression column the engine cannot type takes the type of its values.
    for (int c = 0; c < static_cast<int>(m_columnTypes.size()); ++c) {
        if (m_columnTypes[static_cast<size_t>(c)] != FieldType::Unknown)
            continue;
        FieldType inferred = FieldType::Unknown;
        // After the first value that is not null, only Integer may still widen to Float: 1 then
        // 2.5 makes the column Float, while 'a' then 1 leaves it String.
        for (int r = 0; r < RecordCount(); ++r) {
            const QVariant v = valueAt(r, c);
            if (v.isNull())
                continue;
            const FieldType t = v.typeId() == QMetaType::LongLong ? FieldType::Integer
                : v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QDateTime ? FieldType::Float
                : v.typeId() == QMetaType::QByteArray             ? FieldType::Blob
                                                                  : FieldType::String;
            if (inferred == FieldType::Integer && t == FieldType::Float)
                inferred = FieldType::Float;
            else if (inferred == FieldType::Unknown)
                inferred = t;
        }
        // A column with no rows, or with nulls alone, becomes String.
        retypeField(c, inferred == FieldType::Unknown ? FieldType::String : inferred);
    }
}

// Copes with a query that never attached and with a cursor that rowsRead has already dropped.
void Query::closeCursor()
{
    m_cursor.reset();
    if (m_attachedTo)
        m_attachedTo->detach(this);
    m_attachedTo = nullptr;
}

void Query::ExecSQL()
{
    // Refused before the database is even looked up, since this SQL may carry conditions typed by
    // a user.
    if (m_readOnlySql)
        throw readOnlyRefusal();
    m_rowsAffected = database().execute(m_sql.Text(), &m_params);
}

void Query::applyChange(UpdateKind kind, const std::vector<QVariant> &values, const std::vector<QVariant> &oldValues)
{
    if (!m_updateObject)
        throw Error(u"Não é possível modificar um conjunto de dados somente leitura"_s);
    m_updateObject->apply(database(), kind, *this, values, oldValues);
}

// The changes are applied all or none: back to a savepoint of the open
// transaction, or as a transaction of their own (a server takes no savepoint
// outside a transaction).
void Query::beginApply()
{
    Connection &conn = database().connection();
    // Remembered for endApply, because by then a transaction is open in both cases and
    // inTransaction could not tell whose it is.
    m_applyOwnsTransaction = !conn.inTransaction();
    if (m_applyOwnsTransaction)
        conn.beginTransaction();
    else
        conn.execute(u"SAVEPOINT talix_apply"_s);
}

void Query::endApply(bool succeeded)
{
    Connection &conn = database().connection();
    if (m_applyOwnsTransaction) {
        conn.execute(succeeded ? u"COMMIT"_s : u"ROLLBACK"_s);
        return;
    }
    if (!succeeded)
        conn.execute(u"ROLLBACK TO talix_apply"_s);
    // Needed after a failure too: ROLLBACK TO undoes the work but leaves the savepoint itself in
    // place.
    conn.execute(u"RELEASE talix_apply"_s);
}

UpdateSQL *CacheUpdates(Query &query, const UpdateStatements &statements)
{
    auto *update = new UpdateSQL(&query);
    update->InsertSQL().SetLines(statements.insert);
    update->ModifySQL().SetLines(statements.modify);
    update->DeleteSQL().SetLines(statements.remove);
    query.SetCachedUpdates(true);
    query.SetUpdateObject(update);
    return update;
}

// Setting the lines already collects the parameter names, so values can be given before the query
// is opened. The database is the constructor's default one.
Query *namedQuery(QObject *parent, const QString &name, const QStringList &sql)
{
    auto *query = new Query(parent);
    query->setObjectName(name);
    query->SQL().SetLines(sql);
    return query;
}

} // namespace talix::db
