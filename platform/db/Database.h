// The database component: a named session ("Data_Base") on an engine
// connection that it either adopts from the host (never closing it) or opens
// itself. Transactions are the connection's and so shared by every dataset on
// the database. Queries find their database by name, in any letter case.
#pragma once

#include "platform/db/Driver.h"
#include "platform/db/OracleDialect.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace talix::db {

class DataSet;
class Params;

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override;

    QString DatabaseName() const { return m_name; }
    void SetDatabaseName(const QString &name) { m_name = name; }
    // The live database of that name (any letter case), or nullptr.
    static Database *find(const QString &name);
    // The same, or talix::Error when there is none.
    static Database &byName(const QString &name);

    // ---- connection
    // Works on a connection owned by someone else; nullptr detaches.
    void SetHandle(Connection *handle);
    Connection *Handle() const { return m_connection; }
    // Opens a connection of its own through the factory and runs AfterConnect.
    void Open();
    // Closes every dataset and lets go of the connection (closing only its own).
    void Close();
    bool Connected() const { return m_connection != nullptr; }
    std::function<std::unique_ptr<Connection>()> ConnectionFactory;
    std::function<void(Database &)> AfterConnect;

    // ---- parameter list ("NAME=VALUE" lines)
    QStringList &Params() { return m_params; }
    const QStringList &Params() const { return m_params; }
    QString paramValue(const QString &name) const;

    // ---- transactions
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // ---- datasets
    void CloseDataSets();
    void attach(DataSet *dataSet);
    void detach(DataSet *dataSet);

    // ---- running Oracle SQL
    Connection &connection();  // connects on demand; throws when it cannot
    // Runs every statement of the text (a plain statement or a BEGIN ... END
    // block) with parameter values looked up by name; returns rows affected.
    qint64 execute(const QString &oracleSql, const db::Params *params = nullptr);
    // The statement of a query ready to step, parameters bound. A block cannot be
    // opened as a query. A read-only one may not write, nor may what it calls.
    enum class Access { ReadWrite, ReadOnly };
    std::unique_ptr<Statement> openCursor(const QString &oracleSql, const db::Params *params,
                                          Access access = Access::ReadWrite);

private:
    void bindParameters(Statement &statement, const EngineStatement &engine, const db::Params *params) const;

    QString m_name = QStringLiteral("Data_Base");
    Connection *m_connection = nullptr;
    std::unique_ptr<Connection> m_owned;
    QStringList m_params;
    std::vector<QPointer<DataSet>> m_dataSets;
};

// The transaction of one multi-row write: starts one when none is open (a
// caller's open transaction is joined) and, unless committed, rolls back
// whatever is open when it goes out of scope.
class Transaction final {
public:
    explicit Transaction(Database &database);
    ~Transaction() { rollback(); }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Commits whatever is open. A commit the engine refuses throws and leaves
    // the transaction open for the rollback.
    void commit();
    // Rolls back whatever is open, unless committed. A failure here is dropped:
    // the error that led to the rollback is the one the user needs, and the
    // connection reports this one on its next use.
    void rollback() noexcept;

private:
    Database &m_database;
    bool m_done = false;
};

// Runs the work in a Transaction and commits it (a caller's open transaction is
// committed with it). On an error, a refused commit included, the transaction
// is rolled back, afterRollback runs and the error goes on.
void runInTransaction(Database &database, const std::function<void()> &work,
                      const std::function<void()> &afterRollback = {});

// Runs work that writes holding the write lock: in the caller's open
// transaction, which took it when it began and which stays open, or in one of
// its own, committed when the work succeeds and rolled back when it fails.
void runHoldingWriteLock(Database &database, const std::function<void()> &work);

} // namespace talix::db
