/*
 * Runs translated Oracle SQL on one connection and manages the transactions around it. execute,
 * openCursor and StartTransaction reach the engine through connection(), which opens it on demand;
 * for the first two, the dialect then turns the text into engine statements whose parameters are
 * bound by name. m_connection is the pointer in use, and m_owned is set beside it only when the
 * factory made the connection. Transaction and the two run functions build on StartTransaction,
 * Commit and Rollback.
 */
#include "platform/db/Database.h"

#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

std::vector<Database *> &registry()
{
    // Being local to the function, the list is built on first use, before the first Database
    // constructor adds itself to it.
    static std::vector<Database *> databases;
    return databases;
}

} // namespace

Database::Database(QObject *parent) : QObject(parent)
{
    registry().push_back(this);
}

Database::~Database()
{
    Close();
    std::erase(registry(), this);
}

Database *Database::find(const QString &name)
{
    // Names need not be unique, since each Database starts with the same default; the one
    // constructed first wins.
    for (Database *db : registry())
        if (db->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

Database &Database::byName(const QString &name)
{
    if (Database *db = find(name))
        return *db;
    throw Error(u"Banco de dados desconhecido: "_s + name);
}

void Database::SetHandle(Connection *handle)
{
    m_owned.reset();
    m_connection = handle;
}

void Database::Open()
{
    if (Connected())
        return;
    if (!ConnectionFactory)
        throw Error(u"O banco de dados \""_s + m_name + u"\" não está conectado"_s);
    m_owned = ConnectionFactory();
    m_connection = m_owned.get();
    // m_connection is already set, so AfterConnect can run SQL through execute without opening
    // again. If it throws, the connection is dropped and Connected() is false, so a later Open
    // starts afresh.
    try {
        if (AfterConnect)
            AfterConnect(*this);
    } catch (...) {
        m_owned.reset();
        m_connection = nullptr;
        throw;
    }
}

void Database::Close()
{
    // Datasets are closed first, while the connection is still there for them to use.
    CloseDataSets();
    m_connection = nullptr;
    m_owned.reset();
}

QString Database::paramValue(const QString &name) const
{
    // The '=' belongs to the prefix so that asking for USER skips a line USERNAME=x; from USER=ana
    // the result is ana.
    const QString prefix = name + u'=';
    for (const QString &line : m_params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

Connection &Database::connection()
{
    Open();
    return *m_connection;
}

void Database::StartTransaction()
{
    if (InTransaction())
        throw Error(u"Já existe uma transação ativa"_s);
    connection().beginTransaction();
}

void Database::Commit()
{
    if (!InTransaction())
        throw Error(u"Nenhuma transação ativa"_s);
    connection().execute(u"COMMIT"_s);
}

void Database::Rollback()
{
    if (!InTransaction())
        throw Error(u"Nenhuma transação ativa"_s);
    connection().execute(u"ROLLBACK"_s);
}

bool Database::InTransaction() const
{
    return m_connection && m_connection->inTransaction();
}

void Database::CloseDataSets()
{
    const auto dataSets = m_dataSets;  // closing may detach
    for (const QPointer<DataSet> &ds : dataSets)
        if (ds)
            ds->Close();
}

void Database::attach(DataSet *dataSet)
{
    std::erase_if(m_dataSets, [](const QPointer<DataSet> &p) { return p.isNull(); });
    if (std::find(m_dataSets.begin(), m_dataSets.end(), dataSet) == m_dataSets.end())
        m_dataSets.emplace_back(dataSet);
}

void Database::detach(DataSet *dataSet)
{
    std::erase_if(m_dataSets, [dataSet](const QPointer<DataSet> &p) { return p.isNull() || p == dataSet; });
}

void Database::bindParameters(Statement &statement, const EngineStatement &engine, const db::Params *params) const
{
    // Names are listed by position from 0 but bind counts from 1, so parameters[0] goes to
    // position 1. A null params is fine only when the statement names no parameters.
    for (int i = 0; i < engine.parameters.size(); ++i) {
        const QString &name = engine.parameters[i];
        const Param *p = params ? params->FindParam(name) : nullptr;
        if (!p)
            throw Error(u"Parâmetro '"_s + name + u"' não encontrado"_s);
        statement.bind(i + 1, p->boundValue());
    }
}

qint64 Database::execute(const QString &oracleSql, const db::Params *params)
{
    Connection &conn = connection();
    const Translation translation = conn.dialect().translate(oracleSql);
    // A block is undone as a whole when one of its statements fails, unless it
    // commits or rolls back by itself: within a transaction back to where it
    // began, alone as a transaction of its own (a server takes no savepoint
    // outside a transaction).
    const bool block = translation.statements.size() > 1
        && std::none_of(translation.statements.begin(), translation.statements.end(),
                        [](const EngineStatement &s) { return s.kind != EngineStatement::Sql; });
    // A single statement gets neither a transaction nor a savepoint. Three plain statements make
    // block true; with nothing open, ownTransaction is true as well, and this method must issue
    // the COMMIT itself.
    const bool ownTransaction = block && !conn.inTransaction();
    if (ownTransaction)
        conn.beginTransaction();
    else if (block)
        conn.execute(u"SAVEPOINT talix_block"_s);
    qint64 affected = 0;
    try {
        for (const EngineStatement &s : translation.statements) {
            if (s.kind == EngineStatement::Commit) {
                if (conn.inTransaction())
                    conn.execute(u"COMMIT"_s);
                continue;
            }
            if (s.kind == EngineStatement::Rollback) {
                if (conn.inTransaction())
                    conn.execute(u"ROLLBACK"_s);
                continue;
            }
            auto statement = conn.prepare(s.sql);
            bindParameters(*statement, s, params);
            while (statement->step()) {
            }
            // Each plain statement overwrites the count: updates of 3 rows and then 1 row return
            // 1, not 4.
            affected = statement->rowsAffected();
        }
    } catch (...) {
        if (ownTransaction && conn.inTransaction()) {
            conn.execute(u"ROLLBACK"_s);
        } else if (block) {
            conn.execute(u"ROLLBACK TO talix_block"_s);
            // ROLLBACK TO leaves the savepoint itself defined, so it takes a RELEASE to remove it.
            conn.execute(u"RELEASE talix_block"_s);
        }
        throw;
    }
    if (ownTransaction)
        conn.execute(u"COMMIT"_s);
    else if (block)
        conn.execute(u"RELEASE talix_block"_s);
    return affected;
}

std::unique_ptr<Statement> Database::openCursor(const QString &oracleSql, const db::Params *params, Access access)
{
    Connection &conn = connection();
    const Translation translation = conn.dialect().translate(oracleSql);
    if (translation.isBlock || translation.statements.size() != 1)
        throw Error(u"Um bloco PL/SQL não retorna linhas; use ExecSQL"_s);
    const EngineStatement &s = translation.statements.front();
    auto statement = access == Access::ReadOnly ? conn.prepareReadOnly(s.sql) : conn.prepare(s.sql);
    bindParameters(*statement, s, params);
    return statement;
}

Transaction::Transaction(Database &database) : m_database(database)
{
    if (!m_database.InTransaction())
        m_database.StartTransaction();
}

void Transaction::commit()
{
    // The work may have ended the transaction itself (a block that commits).
    if (m_database.InTransaction())
        m_database.Commit();
    // Reached only when Commit did not throw; after a refused commit m_done stays false, so
    // rollback() still acts.
    m_done = true;
}

void Transaction::rollback() noexcept
{
    if (m_done)
        return;
    // Set before the attempt so that the destructor does not try again. Nothing may escape below,
    // because an exception leaving a noexcept function ends the program.
    m_done = true;
    try {
        if (m_database.InTransaction())
            m_database.Rollback();
    } catch (...) {
    }
}

void runHoldingWriteLock(Database &database, const std::function<void()> &work)
{
    if (database.InTransaction()) {
        work();
        return;
    }
    // If work() throws, commit() is not reached and the destructor of own rolls back during
    // unwinding.
    Transaction own(database);
    work();
    own.commit();
}

void runInTransaction(Database &database, const std::function<void()> &work,
                      const std::function<void()> &afterRollback)
{
    Transaction transaction(database);
    try {
        work();
        transaction.commit();
    } catch (...) {
        // The destructor would roll back too, but only after this handler; doing it here lets
        // afterRollback run once the rollback has been attempted.
        transaction.rollback();
        if (afterRollback)
            afterRollback();
        throw;
    }
}

} // namespace talix::db
