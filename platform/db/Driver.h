// The engine driver interface: what the data layer needs of a database engine.
// Statements given to a driver are already in the engine's own dialect; the
// Oracle SQL of the module is translated before it gets here (see OracleDialect).
#pragma once

#include "platform/db/Cell.h"
#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace talix::db {

class OracleDialect;

class Statement {
public:
    virtual ~Statement() = default;

    virtual int parameterCount() const = 0;
    // 1-based; a null QVariant binds NULL; a date binds as the engine keeps
    // dates (days since 1899-12-30 on SQLite, a timestamp on the server).
    virtual void bind(int index, const QVariant &value) = 0;
    // Runs to the next row; false when there is none (a write statement has then finished).
    virtual bool step() = 0;
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // The column's declared type when the engine knows it, else empty.
    virtual QString declaredType(int column) const = 0;
    // The type the value of the current row is stored as (Unknown for NULL).
    virtual FieldType storedType(int column) const = 0;
    // The current row's value converted to the given field type.
    virtual QVariant value(int column, FieldType as) const = 0;
    // The current row's first `count` columns into cells, each as its field
    // type wants it and written whole (the cells may come unset); text and
    // blob bytes go into the store.
    virtual void readCells(Cell *cells, const FieldType *types, int count, CellStore &store) const = 0;

    virtual qint64 rowsAffected() const = 0;
};

// One session on an engine: the "engine handle" a host hands to the module.
class Connection {
public:
    virtual ~Connection() = default;

    virtual std::unique_ptr<Statement> prepare(const QString &engineSql) = 0;
    // A statement that may only read, for SQL that carries text typed by a user:
    // refused when it would write, and while it runs no routine it calls may
    // write either (a sequence it names does not advance).
    virtual std::unique_ptr<Statement> prepareReadOnly(const QString &engineSql) = 0;
    // Runs engine SQL that takes no parameters and returns no rows.
    virtual void execute(const QString &engineSql) = 0;

    // How long a statement waits by default for another session's lock before
    // it gives up with talix::BusyError.
    static constexpr int kLockWaitMs = 5000;

    virtual bool inTransaction() const = 0;
    // Opens a transaction that holds the write lock from its start, so that what
    // it reads cannot change under it and its first write never meets another's
    // lock; another session's lock is waited for as long as the engine is set to.
    virtual void beginTransaction() = 0;

    // How Oracle SQL is turned into this engine's SQL.
    virtual const OracleDialect &dialect() const = 0;

    // A scalar function callable from SQL. The callback receives the arguments as
    // QVariants (NULL as a null QVariant, dates as days) and returns the result.
    using ScalarFunction = std::function<QVariant(const QVariantList &args)>;
    virtual void registerFunction(const QString &name, int argumentCount, ScalarFunction function,
                                  bool deterministic = false) = 0;
    virtual bool hasFunction(const QString &name) const = 0;
};

} // namespace talix::db
