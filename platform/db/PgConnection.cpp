/*
 * Runs SQL on one PostgreSQL session behind the program's general connection and statement
 * interfaces. A statement collects bound values, prepares itself on the server when it is first
 * run or asked about its columns or parameters, then holds the whole result while step() moves a
 * row index over it. The prepared form depends on the types bound, so a bind that changes a type
 * makes the next use prepare again. The connection configures the session when constructed and
 * keeps the user, id and clock values in server settings. Statements refer to the session without
 * owning it and have to be destroyed before their connection.
 */
#include "platform/db/PgConnection.h"

#include "platform/Errors.h"
#include "platform/db/LibPq.h"
#include "platform/db/DateConv.h"
#include "platform/db/PgOracleCompat.h"
#include "platform/db/PgParameters.h"
#include "platform/db/PgSession.h"
#include "platform/db/PgValues.h"
#include "platform/db/StoredValue.h"


using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

// Pending until step() runs it, then on a row while m_row lies inside m_result. Const queries may
// still have to prepare it on the server, hence the mutable state.
class PgStatement final : public Statement {
public:
    PgStatement(PgSession &session, const QString &engineSql, bool readOnly)
        : m_session(session), m_text(engineSql), m_sql(engineSql.toUtf8()), m_readOnly(readOnly)
    {
    }
    ~PgStatement() override
    {
        if (!m_name.isEmpty())
            m_session.deallocate(m_name);
    }

    // Asks the server, so it may prepare the statement and throws when the SQL is refused.
    int parameterCount() const override { return libpq().PQnparams(description()); }

    void bind(int index, const QVariant &value) override
    {
        m_params.bind(index, value);
        // A fresh bind gives text type 0 again; without this the types would differ from the
        // prepared ones and force another prepare.
        if (m_numbersInText)
            m_params.typeNumberInText(index);
        m_pending = true;
    }

    bool step() override
    {
        // If run() throws, m_pending stays true and the next step tries again.
        if (m_pending) {
            run();
            m_pending = false;
            m_row = -1;
        }
        // With two rows m_row goes 0, 1 and then 2, where the step returns false.
        if (++m_row < libpq().PQntuples(m_result.get()))
            return true;
        m_pending = true;  // as on SQLite, a step after the last runs the statement again
        return false;
    }

    // Drops the bound values too: each parameter is NULL until bound again.
    void reset() override
    {
        m_params.clear();
        m_result.reset();
        m_pending = true;
    }

    int columnCount() const override { return libpq().PQnfields(shape()); }
    // The server folds unquoted names to lower case, Oracle to upper case: a
    // name all in lower case comes back as Oracle gives it.
    QString columnName(int column) const override
    {
        const QString name = QString::fromUtf8(libpq().PQfname(shape(), column));
        return name == name.toLower() ? name.toUpper() : name;
    }
    QString declaredType(int column) const override
    {
        // A nonzero table oid means the column comes straight from a table, not from an
        // expression.
        const PGresult *s = shape();
        return pgDeclaredType(libpq().PQftype(s, column), libpq().PQfmod(s, column), libpq().PQftable(s, column) != 0);
    }
    FieldType storedType(int column) const override
    {
        return onRow() ? storedFieldType(stored(column).storage) : FieldType::Unknown;
    }

    QVariant value(int column, FieldType as) const override
    {
        if (!onRow())
            return {};
        CellStore scratch;
        return cellValue(cellAs(stored(column), as, scratch), as);
    }

    void readCells(Cell *cells, const FieldType *types, int count, CellStore &store) const override
    {
        // Off a row the cells are blanked, so a reused array keeps nothing of an earlier row.
        if (!onRow()) {
            std::fill(cells, cells + count, Cell());
            return;
        }
        // Each value is converted before the next stored() call, which may overwrite m_scratch.
        for (int c = 0; c < count; ++c)
            cells[c] = cellAs(stored(c), types[c], store);
    }

    qint64 rowsAffected() const override { return m_changes; }

private:
    // A bind sets m_pending while the old result is still held, so having a result does not prove
    // that a row is current.
    bool onRow() const { return m_result && !m_pending && m_row >= 0 && m_row < libpq().PQntuples(m_result.get()); }

    StoredValue stored(int column) const
    {
        const PGresult *r = m_result.get();
        // PQgetvalue gives an empty string for NULL, so NULL has to be told apart first.
        if (libpq().PQgetisnull(r, m_row, column))
            return {};
        return pgStoredValue(m_kinds[static_cast<size_t>(column)], libpq().PQgetvalue(r, m_row, column),
                             libpq().PQgetlength(r, m_row, column), m_scratch);
    }

    // Prepared for the types bound now: a value of another type than the one
    // the statement was prepared for would be read as that type by the server.
    void prepareForBoundTypes() const
    {
        // The name is tested too: without parameters the type list is empty both before and after
        // the first prepare.
        if (!m_name.isEmpty() && m_preparedTypes == m_params.types())
            return;
        // Emptied before the new prepare, so if that fails the destructor does not drop the old
        // name a second time.
        if (!m_name.isEmpty())
            m_session.deallocate(std::exchange(m_name, {}));
        const QByteArray name = m_session.newStatementName();
        try {
            m_session.prepare(name, m_sql, m_params.types(), m_text);
        } catch (const DatabaseError &e) {
            // A text parameter compared with a number and also used as text
            // ("WHERE T.CODIGO = :P ... :P COLUNA"): Oracle converts the text
            // to a number, so a number in text is bound as a number.
            if (e.engineCode() != pgSqlStateCode("42P08") || m_numbersInText)
                throw;
            m_numbersInText = true;
            for (int i = 1; i <= static_cast<int>(m_params.types().size()); ++i)
                m_params.typeNumberInText(i);
            m_session.prepare(name, m_sql, m_params.types(), m_text);
        }
        // Recorded once the server has accepted the statement; a throw above leaves m_name empty.
        m_name = name;
        m_preparedTypes = m_params.types();
        m_description.reset();
    }

    const PGresult *description() const
    {
        prepareForBoundTypes();
        if (!m_description)
            m_description = m_session.describe(m_name);
        return m_description.get();
    }

    // The columns: of the rows read, else of the statement as prepared.
    const PGresult *shape() const
    {
        // Rows in hand answer without asking the server; when the bound types no longer match the
        // prepared ones, the statement is prepared and described anew.
        if (m_result && m_preparedTypes == m_params.types())
            return m_result.get();
        return description();
    }

    void run()
    {
        // The old rows go first, so a failed run leaves none to read.
        m_result.reset();
        // The work below runs the statement by m_name, so the prepare comes first and stays
        // outside the read-only block.
        prepareForBoundTypes();
        const auto work = [this] {
            return m_session.run(m_name, m_params.count(), m_params.values(), m_params.lengths(),
                                 m_params.formats(), m_text);
        };
        m_result = m_readOnly ? m_session.readingOnly(work) : work();
        const int columns = libpq().PQnfields(m_result.get());
        // Worked out once per run, so stored() needs no type lookup for each cell.
        m_kinds.resize(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
            m_kinds[static_cast<size_t>(c)] = pgColumnKind(libpq().PQftype(m_result.get(), c));
        // The count comes as text, "3" after an update of three rows; commands without a count
        // give an empty string, which becomes 0.
        m_changes = QByteArray(libpq().PQcmdTuples(m_result.get())).toLongLong();
    }

    PgSession &m_session;
    QString m_text;
    QByteArray m_sql;
    bool m_readOnly;
    mutable PgParameters m_params;
    mutable bool m_numbersInText = false;
    mutable QByteArray m_name;  // on the server; empty until prepared
    mutable std::vector<unsigned> m_preparedTypes;
    mutable PgResult m_description;
    PgResult m_result;
    std::vector<PgColumnKind> m_kinds;
    bool m_pending = true;  // the next step runs the statement
    int m_row = -1;
    qint64 m_changes = 0;
    mutable QByteArray m_scratch;  // the bytes of the bytea being read
};

constexpr char kFunctionLookup[] =
    "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
    " WHERE p.proname = $1 OR (n.nspname = $2 AND p.proname = $3))";

} // namespace

// Results arrive as text, so the settings below fix how dates, binary data and floats are written.
// pg_catalog is listed after talix_oracle because the server would otherwise search it first.
PgConnection::PgConnection(std::unique_ptr<PgSession> session) : m_session(std::move(session))
{
    // The lambda keeps this pointer, so the connection has to stay at one address.
    m_dialect.setRoutineLookup([this](const QString &name) { return hasFunction(name); });
    // Oracle's functions and operators (talix_oracle, then orafce's) hide the server's own.
    m_session->execute("SET DateStyle = ISO; SET bytea_output = hex; SET extra_float_digits = 1;"
                       " SET search_path = talix_oracle, oracle, pg_catalog, public;"
                       " SET talix.\"user\" = 'TALIX'; SET talix.user_id = '0'; SET talix.clock = ''");
    setLockTimeout(kLockTimeoutMs);
}

// Defined here because destroying the unique_ptr needs the full PgSession type, which the header
// only declares.
PgConnection::~PgConnection() = default;

std::unique_ptr<PgConnection> PgConnection::open(const QString &connection, const QString &database)
{
    return std::unique_ptr<PgConnection>(new PgConnection(PgSession::connect(connection, database)));
}

std::unique_ptr<Statement> PgConnection::prepare(const QString &engineSql)
{
    return std::make_unique<PgStatement>(*m_session, engineSql, false);
}

std::unique_ptr<Statement> PgConnection::prepareReadOnly(const QString &engineSql)
{
    return std::make_unique<PgStatement>(*m_session, engineSql, true);
}

void PgConnection::execute(const QString &engineSql)
{
    m_session->execute(engineSql.toUtf8());
}

bool PgConnection::inTransaction() const
{
    return m_session->inTransaction();
}

void PgConnection::beginTransaction()
{
    m_session->execute("BEGIN");
}

void PgConnection::registerFunction(const QString &name, int, ScalarFunction, bool)
{
    throw Error(u"O servidor PostgreSQL não chama funções do programa; a função %1 tem de ser criada no banco"_s.arg(name));
}

bool PgConnection::hasFunction(const QString &name) const
{
    // "PKG.F" is looked up whole and as F in schema PKG. Without a dot, schema and rest are null
    // arrays, which query() sends as NULL, so only the whole name can match.
    const qsizetype dot = name.indexOf(u'.');
    const QByteArray schema = dot < 0 ? QByteArray() : name.left(dot).toUtf8();
    const QByteArray rest = dot < 0 ? QByteArray() : name.mid(dot + 1).toUtf8();
    const PgResult found = m_session->query(kFunctionLookup, {name.toUtf8(), schema, rest});
    return libpq().PQgetvalue(found.get(), 0, 0)[0] == 't';
}

void PgConnection::setLockTimeout(int milliseconds)
{
    // The server reads a bare number as milliseconds, and 0 turns the limit off.
    m_session->execute("SET lock_timeout = " + QByteArray::number(milliseconds));
}

void PgConnection::installOracleCompat()
{
    m_session->execute(pgOracleCompatScript());
    // Answers cached before the script ran may predate the functions it creates.
    m_dialect.clearCache();
}

QByteArray PgConnection::setting(const char *name) const
{
    // The true argument makes an unknown setting come back as NULL instead of an error; it is read
    // here as empty.
    const PgResult value = m_session->query("SELECT current_setting($1, true)", {name});
    return QByteArray(libpq().PQgetvalue(value.get(), 0, 0));
}

void PgConnection::setSessionUser(const QString &name, qint64 id)
{
    // The false argument makes the values last for the session, not just the transaction, though
    // rolling back the transaction that set them undoes them.
    m_session->query("SELECT set_config('talix.user', $1, false), set_config('talix.user_id', $2, false)",
                     {name.toUpper().toUtf8(), QByteArray::number(id)});
}

QString PgConnection::sessionUser() const
{
    return QString::fromUtf8(setting("talix.user"));
}

qint64 PgConnection::sessionUserId() const
{
    return setting("talix.user_id").toLongLong();
}

void PgConnection::setServerTime(const QDateTime &now)
{
    const QDateTime local = naive(now);
    // Stores an offset, not a time: 12:00 given at 09:00 on the server keeps three hours. The
    // operator is named with its schema so that the search path cannot pick another minus.
    m_session->query("SELECT set_config('talix.clock', ($1::timestamp OPERATOR(pg_catalog.-) localtimestamp)::text, false)",
                     {local.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s).toUtf8()});
}

void PgConnection::resetServerTime()
{
    m_session->execute("SET talix.clock = ''");
}

QDateTime PgConnection::serverTime() const
{
    // Needs the talix_oracle schema installed. The text format matches the one parsed below, so
    // the result has whole seconds.
    const PgResult now = m_session->query("SELECT pg_catalog.to_char(talix_oracle.sysdate(), 'YYYY-MM-DD HH24:MI:SS')", {});
    const QDateTime read = QDateTime::fromString(QString::fromLatin1(libpq().PQgetvalue(now.get(), 0, 0)),
                                                 u"yyyy-MM-dd HH:mm:ss"_s);
    return naiveDateTime(read.date(), read.time());
}

} // namespace talix::db
