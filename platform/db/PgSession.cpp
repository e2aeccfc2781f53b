/*
 * Wraps one libpq connection and turns its C results into owned objects or exceptions. Commands
 * whose outcome matters pass through checked(), which takes ownership of the result and throws a
 * busy error or a database error worded with an Oracle code. Prepared statements are created,
 * described, run and dropped by name; names that cannot be dropped in a failed transaction wait in
 * m_stale until a later prepare. readingOnly() puts a piece of work inside a read-only transaction
 * or savepoint and rolls it back afterwards.
 */
#include "platform/db/PgSession.h"

#include "platform/Errors.h"
#include "platform/db/LibPq.h"
#include "platform/db/EngineErrors.h"

#include <QByteArrayView>
#include <QHash>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

// prepare() passes its vector of unsigned straight to PQprepare, which expects Oid pointers.
static_assert(std::is_same_v<Oid, unsigned>);

constexpr char kReadOnlySavepoint[] = "talix_read_only";

// An empty command string counts as success; statuses not listed, such as those of COPY, count as
// failure.
bool succeeded(const PGresult *result)
{
    switch (libpq().PQresultStatus(result)) {
    case PGRES_COMMAND_OK:
    case PGRES_TUPLES_OK:
    case PGRES_EMPTY_QUERY:
        return true;
    default:
        return false;
    }
}

bool isBusy(QByteArrayView sqlState)
{
    // lock_not_available (lock_timeout ran out), deadlock_detected, serialization_failure
    return sqlState == "55P03" || sqlState == "40P01" || sqlState == "40001";
}

// The Oracle code of a server refusal: messages are worded for the user by
// Oracle's codes, which the server's own refusals lack.
QString oracleCode(QByteArrayView sqlState, const QString &statement, const QString &detail)
{
    static const QHash<QByteArray, QString> codes = {
        {"23505", u"ORA-00001"_s}, {"23502", u"ORA-01400"_s}, {"23514", u"ORA-02290"_s},
        {"22001", u"ORA-12899"_s}, {"22003", u"ORA-01438"_s}, {"22012", u"ORA-01476"_s},
        {"42P01", u"ORA-00942"_s}, {"42703", u"ORA-00904"_s}, {"42501", u"ORA-01031"_s},
        {"57014", u"ORA-01013"_s},
        // A write from inside a query, which runs read-only.
        {"25006", u"ORA-14551"_s}};
    // One server state covers two Oracle codes. A refused INSERT gives ORA-02291 and a refused
    // DELETE ORA-02292; an UPDATE of a key still in use is recognised by the detail text.
    if (sqlState == "23503") {
        // A row names a key that is missing, or a key still named by rows goes.
        const bool keyGoes = statement.trimmed().startsWith(u"DELETE"_s, Qt::CaseInsensitive)
            || detail.contains(u"still referenced"_s);
        return keyGoes ? u"ORA-02292"_s : u"ORA-02291"_s;
    }
    // A state not in the table gives an empty string, and checked() then adds no code.
    return codes.value(sqlState.toByteArray());
}

} // namespace

void PgResultFree::operator()(pg_result *result) const
{
    libpq().PQclear(result);
}

// Packs the five characters into 30 bits, six each, the first lowest, so the code fits a positive
// int. "42P08" gives 4 + (2 << 6) + (32 << 12) + 0 + (8 << 24) = 134348932.
int pgSqlStateCode(const char *sqlState)
{
    int code = 0;
    for (int i = 0; i < 5 && sqlState[i]; ++i)
        code |= ((sqlState[i] - '0') & 0x3f) << (6 * i);
    return code;
}

std::unique_ptr<PgSession> PgSession::connect(const QString &connection, const QString &database)
{
    const QByteArray conninfo = connection.toUtf8();
    // libpq's complaint about an address it cannot read quotes the address, password and all.
    char *parseError = nullptr;
    // Parsed here to reject a malformed address and to find its password; the connection itself is
    // made from the original text.
    PQconninfoOption *options = libpq().PQconninfoParse(conninfo.constData(), &parseError);
    if (!options) {
        libpq().PQfreemem(parseError);
        throw DatabaseError(u"Endereço de conexão ao PostgreSQL inválido"_s);
    }
    QByteArray password;
    for (const PQconninfoOption *o = options; o->keyword; ++o) {
        // Options the address does not set have a null val.
        if (qstrcmp(o->keyword, "password") == 0 && o->val)
            password = o->val;
    }
    libpq().PQconninfoFree(options);

    // Kept in a variable because values holds a bare pointer to its bytes until the connection is
    // made.
    const QByteArray dbname = database.toUtf8();
    std::vector<const char *> keywords{"dbname", "fallback_application_name", "client_encoding"};
    // Later entries override what the address says, so the encoding is UTF-8 whatever it asks for,
    // as the conversions in this class need. The fallback name applies when the address gives
    // none.
    std::vector<const char *> values{conninfo.constData(), "talix", "UTF8"};
    if (!database.isEmpty()) {
        // Only the first dbname is read as an address; a later one names the database.
        keywords.push_back("dbname");
        values.push_back(dbname.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // The final 1 lets libpq expand the first dbname as a full address.
    PGconn *pg = libpq().PQconnectdbParams(keywords.data(), values.data(), 1);
    if (libpq().PQstatus(pg) != CONNECTION_OK) {
        // The message is copied before PQfinish frees it; a connection that failed still has to be
        // finished. A null pointer means libpq could not allocate one.
        QByteArray message = pg ? QByteArray(libpq().PQerrorMessage(pg)).trimmed() : QByteArray("out of memory");
        libpq().PQfinish(pg);
        if (!password.isEmpty())
            message.replace(password, "***");
        throw DatabaseError(u"Não foi possível conectar ao PostgreSQL: "_s + QString::fromUtf8(message));
    }
    // Notices (a table dropped in cascade, ...) are for a console, not a desktop program's stderr.
    libpq().PQsetNoticeProcessor(pg, [](void *, const char *) {}, nullptr);
    return std::unique_ptr<PgSession>(new PgSession(pg));
}

PgSession::~PgSession()
{
    // Closing the session also discards its prepared statements on the server.
    libpq().PQfinish(m_connection);
}

// A non-empty statement is appended to the error message; ran only helps to choose the Oracle
// code.
PgResult PgSession::checked(pg_result *result, const QString &statement, const QString &ran) const
{
    // Owned from the start, so the throws below free the result too.
    PgResult owned(result);
    if (result && succeeded(result))
        return owned;
    // Without a result there is no state: the code is 0 and the text comes from the connection.
    const char *sqlState = result ? libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const int code = sqlState ? pgSqlStateCode(sqlState) : 0;
    if (sqlState && isBusy(sqlState))
        throw busyError(code);
    const char *primary = result ? libpq().PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString message = QString::fromUtf8(primary ? QByteArray(primary) : QByteArray(libpq().PQerrorMessage(m_connection)).trimmed());
    const char *detailField = result ? libpq().PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    const QString detail = QString::fromUtf8(detailField);
    // Messages that already begin with an Oracle code keep it.
    if (sqlState && !message.startsWith(u"ORA-"_s))
        if (const QString oracle = oracleCode(sqlState, statement.isEmpty() ? ran : statement, detail); !oracle.isEmpty())
            message = oracle + u": "_s + message;
    if (detailField)
        message += u'\n' + detail;
    if (!statement.isEmpty())
        message += u'\n' + statement;
    throw DatabaseError(message, code);
}

void PgSession::execute(const QByteArray &sql) const
{
    // PQexec accepts several commands separated by semicolons, which the session setup and
    // readingOnly() rely on.
    checked(libpq().PQexec(m_connection, sql.constData()), {}, QString::fromUtf8(sql));
}

PgResult PgSession::query(const QByteArray &sql, const std::vector<QByteArray> &parameters) const
{
    std::vector<const char *> values;
    values.reserve(parameters.size());
    // A null array goes as NULL, an empty one as empty text.
    for (const QByteArray &p : parameters)
        values.push_back(p.isNull() ? nullptr : p.constData());
    return checked(libpq().PQexecParams(m_connection, sql.constData(), static_cast<int>(values.size()), nullptr,
                                values.data(), nullptr, nullptr, 0));
}

void PgSession::prepare(const QByteArray &name, const QByteArray &sql, const std::vector<unsigned> &types,
                        const QString &statement)
{
    // Names left over from a failed transaction are dropped here, once the server accepts commands
    // again.
    dropStale();
    checked(libpq().PQprepare(m_connection, name.constData(), sql.constData(), static_cast<int>(types.size()), types.data()),
            statement);
}

PgResult PgSession::describe(const QByteArray &name) const
{
    return checked(libpq().PQdescribePrepared(m_connection, name.constData()));
}

PgResult PgSession::run(const QByteArray &name, int count, const char *const *values, const int *lengths,
                        const int *formats, const QString &statement) const
{
    // The final 0 asks for the result columns as text.
    return checked(libpq().PQexecPrepared(m_connection, name.constData(), count, values, lengths, formats, 0), {},
                   statement);
}

void PgSession::deallocate(const QByteArray &name)
{
    // A failed transaction refuses DEALLOCATE, so the name is kept for dropStale().
    if (libpq().PQtransactionStatus(m_connection) == PQTRANS_INERROR) {
        m_stale.push_back(name);
        return;
    }
    // The outcome is ignored, since statement destructors call this and must not throw.
    libpq().PQclear(libpq().PQexec(m_connection, ("DEALLOCATE " + name).constData()));
}

void PgSession::dropStale()
{
    if (m_stale.empty() || libpq().PQtransactionStatus(m_connection) == PQTRANS_INERROR)
        return;
    for (const QByteArray &name : std::exchange(m_stale, {}))
        libpq().PQclear(libpq().PQexec(m_connection, ("DEALLOCATE " + name).constData()));
}

bool PgSession::inTransaction() const
{
    const PGTransactionStatusType status = libpq().PQtransactionStatus(m_connection);
    // A failed transaction still counts as open, because it needs a rollback to end. A lost
    // connection counts as none.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

PgResult PgSession::readingOnly(const std::function<PgResult()> &work) const
{
    // An open transaction belongs to the caller, so only a savepoint inside it may be rolled back.
    const bool own = !inTransaction();
    const QByteArray savepoint(kReadOnlySavepoint);
    execute(own ? QByteArray("BEGIN READ ONLY") : "SAVEPOINT " + savepoint + "; SET TRANSACTION READ ONLY");
    // Rolling the savepoint back gives the open transaction its access mode back.
    const QByteArray end =
        own ? QByteArray("ROLLBACK") : "ROLLBACK TO SAVEPOINT " + savepoint + "; RELEASE SAVEPOINT " + savepoint;
    PgResult result;
    try {
        // The rows are held in client memory, so they outlive the rollback.
        result = work();
    } catch (...) {
        // Sent without checked(), so a second failure cannot replace the exception being passed
        // on.
        libpq().PQclear(libpq().PQexec(m_connection, end.constData()));  // the work's refusal is the one to tell
        throw;
    }
    // ROLLBACK TO leaves the savepoint in place; the RELEASE keeps repeated reads in one
    // transaction from piling them up.
    execute(end);
    return result;
}

} // namespace talix::db
