// A dataset over Oracle SQL on a named database: SQL held as lines, named
// parameters, rows read at Open, and writes through an UpdateSQL object.
#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/SqlLines.h"
#include "platform/db/UpdateSQL.h"

#include <QPointer>

namespace talix::db {

// The field type a declared column type stands for ("" when it says nothing).
FieldType fieldTypeFromDeclared(const QString &declaredType);
// The length a text column is declared with ("VARCHAR2(60)", "CHAR(1 BYTE)"), or 0.
int declaredLength(const QString &declaredType);

class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr, const QString &databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    QString DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString &name);
    Database &database() const;  // throws when no database has that name

    SqlLines &SQL() { return m_sql; }
    const SqlLines &SQL() const { return m_sql; }
    db::Params &Params() { return m_params; }
    const db::Params &Params() const { return m_params; }
    Param *ParamByName(const QString &name) { return m_params.ParamByName(name); }
    const Param *ParamByName(const QString &name) const { return m_params.ParamByName(name); }

    // SQL that carries conditions typed by a user opens read-only: it can narrow
    // what the query shows but never change data (see Connection::prepareReadOnly).
    bool ReadOnlySQL() const { return m_readOnlySql; }
    void SetReadOnlySQL(bool readOnly) { m_readOnlySql = readOnly; }

    void ExecSQL();
    qint64 RowsAffected() const { return m_rowsAffected; }

    UpdateSQL *UpdateObject() const { return m_updateObject; }
    void SetUpdateObject(UpdateSQL *updateObject) { m_updateObject = updateObject; }

protected:
    void openCursor() override;
    bool nextRow() override;
    void readRow(Cell *cells) override;
    void rowsRead() override;
    void closeCursor() override;
    void applyChange(UpdateKind kind, const std::vector<QVariant> &values,
                     const std::vector<QVariant> &oldValues) override;
    void beginApply() override;
    void endApply(bool succeeded) override;
    bool canWrite() const override { return m_updateObject != nullptr; }

private:
    void sqlChanged();

    QString m_databaseName;
    bool m_readOnlySql = false;
    bool m_applyOwnsTransaction = false;  // the changes being applied began the transaction
    SqlLines m_sql;
    db::Params m_params;
    QPointer<UpdateSQL> m_updateObject;
    QPointer<Database> m_attachedTo;
    std::unique_ptr<Statement> m_cursor;  // while the rows are read
    std::vector<FieldType> m_columnTypes;
    qint64 m_rowsAffected = 0;
};

// What an update object writes for each kind of change of a cached row.
struct UpdateStatements {
    QStringList insert;
    QStringList modify;
    QStringList remove;
};

// Puts the query in cached updates written by a new update object of its own
// with these statements (comments only: rows that never reach the database),
// and returns that object.
UpdateSQL *CacheUpdates(Query &query, const UpdateStatements &statements);

// A window's query, known by its name, on its statement; the parent (when
// given) owns it.
Query *namedQuery(QObject *parent, const QString &name, const QStringList &sql);

} // namespace talix::db
