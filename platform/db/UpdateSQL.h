// The update object of a cached-updates query: the statements that write a
// changed, new or deleted row. ":X" takes the row's value of field X,
// ":OLD_X" the value X had when the row was read. Statements that are only
// comments write nothing, which makes the query an in-memory table.
#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/SqlLines.h"

#include <QObject>
#include <QStringList>

#include <vector>

namespace talix::db {

class Database;

class UpdateSQL : public QObject {
    Q_OBJECT
public:
    explicit UpdateSQL(QObject *parent = nullptr) : QObject(parent) {}

    SqlLines &ModifySQL() { return m_modify; }
    SqlLines &InsertSQL() { return m_insert; }
    SqlLines &DeleteSQL() { return m_delete; }
    SqlLines &SQL(UpdateKind kind);

    // Writes one row change through the database.
    void apply(Database &database, UpdateKind kind, const DataSet &dataSet, const std::vector<QVariant> &values,
               const std::vector<QVariant> &oldValues);

private:
    SqlLines m_modify;
    SqlLines m_insert;
    SqlLines m_delete;
};

// One column an update object writes, and the expression it is written as
// (empty: its own parameter, ":NAME").
struct WrittenColumn {
    QString name;
    QString value;
};

// "<head>" then the column list and the values, for an insert; "<head>" then
// "set" with each column and "where" with the key compared to its old value,
// for an update. head is the statement's opening ("insert /*PRG# 1*/ into T").
QStringList insertStatement(const QString &head, const std::vector<WrittenColumn> &columns);
QStringList updateStatement(const QString &head, const std::vector<WrittenColumn> &columns, const QString &key);

} // namespace talix::db
