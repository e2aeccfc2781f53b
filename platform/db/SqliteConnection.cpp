/*
 * Runs SQL on a SQLite database, either a file opened here or a handle that someone else owns.
 * prepare and prepareReadOnly both compile through prepareOne, which accepts a single statement,
 * and wrap the result in a SqliteStatement that binds, steps and reads cells. Routines given as
 * std::function are kept in a FunctionBox that SQLite owns and reached through callBoxed, which
 * turns their exceptions into SQL errors. The connection and its read-only statements share a
 * reading epoch, which moves on with a new outermost read, a data change, or another user or
 * clock.
 */
#include "platform/db/SqliteConnection.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/StoredValue.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace talix::db {
namespace {

// The engine's refusal in the exception family: a lock that another session
// held past the busy timeout is said in the user's words, whatever was running.
[[noreturn]] void throwEngineError(const QString &message, int code)
{
    // The low byte of an extended code is the primary one, so SQLITE_BUSY_SNAPSHOT (517 = 2 * 256
    // + 5) counts as SQLITE_BUSY (5) too.
    if ((code & 0xff) == SQLITE_BUSY)
        throw busyError(code);
    throw DatabaseError(message, code);
}

// Text and blob pointers belong to the engine and hold only until the statement moves on, so the
// result has to be turned into cells before the next step or reset. NULL gives an empty
// StoredValue.
StoredValue storedValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return StoredValue::integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return StoredValue::real(sqlite3_value_double(value));
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
        return StoredValue::blob(data, sqlite3_value_bytes(value));
    }
    case SQLITE_TEXT: {
        // The pointer first, then the size, as the engine asks.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return StoredValue::text(text, sqlite3_value_bytes(value));
    }
    default:
        return {};
    }
}

// Owns one prepared statement and finalizes it. m_stmt is null when the SQL held only blanks or
// comments: such a statement has no parameters and no columns, and its first step reports the end.
// A read-only statement also points into the connection's ReadingState, so the connection has to
// outlive its stepping.
class SqliteStatement final : public Statement {
public:
    // reading, when given, counts this statement's steps as read-only work; a
    // run of it that is not nested in another starts a reading epoch.
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt, ReadingState *reading = nullptr)
        : m_db(db), m_stmt(stmt), m_reading(reading)
    {
    }
    ~SqliteStatement() override { sqlite3_finalize(m_stmt); }

    int parameterCount() const override { return m_stmt ? sqlite3_bind_parameter_count(m_stmt) : 0; }

    // index counts from 1, as the engine's does. The storage class follows the type of the value,
    // not that of the column it is meant for. A statement that has been stepped must be reset
    // first, or the engine refuses the binding.
    void bind(int index, const QVariant &value) override
    {
        if (!m_stmt)
            return;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
                break;
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(m_stmt, index, value.toBool() ? 1 : 0);
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
                break;
            case QMetaType::QDateTime:
                // Dates are bound as days, with the time as the fraction: noon on 2024-02-29 is
                // 45351.5. A DATE column has numeric affinity, so SQLite stores a whole 45351.0
                // there as the integer 45351.
                rc = sqlite3_bind_double(m_stmt, index, dateTimeToDays(value.toDateTime()));
                break;
            case QMetaType::QDate:
                rc = sqlite3_bind_double(m_stmt, index, dateToDays(value.toDate()));
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes the engine copy the bytes, which go out of scope before
                // the statement is stepped.
                rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Types without a case of their own are bound as their text; one that converts to
                // no text becomes NULL.
                const QString text = value.toString();
                if (text.isEmpty()) {  // Oracle keeps no empty text
                    rc = sqlite3_bind_null(m_stmt, index);
                } else {
                    const QByteArray utf8 = text.toUtf8();
                    rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                                             SQLITE_TRANSIENT, SQLITE_UTF8);
                }
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            throwEngineError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc);
    }

    bool step() override
    {
        if (!m_stmt)
            return false;
        // running counts the read-only steps under way on the connection, and m_running says
        // whether this statement is in the middle of a run. The epoch therefore moves on only for
        // the first step of an outermost run: fetching the second row, or a query run by a
        // function called from this one, stays in the same epoch. The increment happens whenever
        // m_reading is set, which the decrement below relies on.
        if (m_reading && m_reading->running++ == 0 && !m_running)
            ++m_reading->epoch;
        m_running = true;
        const int rc = sqlite3_step(m_stmt);
        if (m_reading)
            --m_reading->running;
        if (rc == SQLITE_ROW)
            return true;
        m_running = false;
        if (rc == SQLITE_DONE) {
            // The engine reports the last INSERT, UPDATE or DELETE of the whole connection, so the
            // count is taken before another statement can run. It has a meaning only when this
            // statement was such a write.
            m_changes = sqlite3_changes64(m_db);
            return false;
        }
        // Copied before the reset, since later calls on the connection may replace the message.
        // The reset ends the failed run, so the statement does not stay active.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(m_stmt);
        throwEngineError(message, rc);
    }

    void reset() override
    {
        // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not
        // bound again is then NULL.
        if (m_stmt) {
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
        m_running = false;
    }

    int columnCount() const override { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }
    QString columnName(int column) const override
    {
        return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
    }
    QString declaredType(int column) const override
    {
        // Null for an expression, which declares no type. The empty string becomes
        // FieldType::Unknown, and Query::rowsRead then infers the type from the values.
        const char *type = sqlite3_column_decltype(m_stmt, column);
        return type ? QString::fromLatin1(type) : QString();
    }
    FieldType storedType(int column) const override
    {
        // This is the type of the value in the current row, which SQLite lets differ from one row
        // to the next; NULL is Unknown.
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER:
            return FieldType::Integer;
        case SQLITE_FLOAT:
            return FieldType::Float;
        case SQLITE_TEXT:
            return FieldType::String;
        case SQLITE_BLOB:
            return FieldType::Blob;
        default:
            return FieldType::Unknown;
        }
    }

    QVariant value(int column, FieldType as) const override
    {
        // The same conversion as the rows a dataset reads.
        CellStore scratch;
        return cellValue(cellAs(storedValue(sqlite3_column_value(m_stmt, column)), as, scratch), as);
    }

    void readCells(Cell *cells, const FieldType *types, int count, CellStore &store) const override
    {
        // One value object per column: cheaper than a sqlite3_column_* call per question.
        for (int c = 0; c < count; ++c)
            cells[c] = cellAs(storedValue(sqlite3_column_value(m_stmt, c)), types[c], store);
    }

    qint64 rowsAffected() const override { return m_changes; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    // Belongs to the connection; null for a statement that prepare made.
    ReadingState *m_reading;
    // True from the first step of a run until it ends, fails or is reset.
    bool m_running = false;
    qint64 m_changes = 0;
};

// What a read-only statement may do: read tables and call functions.
int authorizeReading(void *, int action, const char *, const char *, const char *, const char *)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// Carries SQLITE_AUTH in both uses, so a caller sees the same error whether the authorizer or the
// check of the compiled statement caught the write.
[[noreturn]] void refuseWriting(const QString &engineSql)
{
    throw DatabaseError(u"ORA-01456: may not perform insert/delete/update operation inside a READ ONLY transaction\n"_s
                            + engineSql,
                        SQLITE_AUTH);
}

// ---- user functions through std::function ----------------------------------------------------

struct FunctionBox {
    Connection::ScalarFunction function;
    QVariantList spareArguments;  // a call's argument list, kept for the next call
};

// Copies text and blobs, as the engine's buffers do not outlast the call. A date arrives as a
// plain number of days, since SQLite has no type for it.
QVariant argumentValue(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const int size = sqlite3_value_bytes(v);
        return size == 0 ? QVariant() : QVariant(QString::fromUtf8(text, size));  // Oracle keeps no empty text
    }
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return {};
    }
}

// Follows the rules of SqliteStatement::bind for dates, booleans and empty text, so a routine's
// result compares with stored values of the same kind.
void setResult(sqlite3_context *ctx, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        sqlite3_result_int64(ctx, value.toLongLong());
        return;
    case QMetaType::Bool:
        sqlite3_result_int64(ctx, value.toBool() ? 1 : 0);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(ctx, value.toDouble());
        return;
    case QMetaType::QDateTime:
        sqlite3_result_double(ctx, dateTimeToDays(value.toDateTime()));
        return;
    case QMetaType::QDate:
        sqlite3_result_double(ctx, dateToDays(value.toDate()));
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        sqlite3_result_blob64(ctx, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        if (utf8.isEmpty())
            sqlite3_result_null(ctx);
        else
            sqlite3_result_text64(ctx, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8);
    }
    }
}

void callBoxed(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    auto *box = static_cast<FunctionBox *>(sqlite3_user_data(ctx));
    // A routine is called for each row: its argument list is reused rather than
    // made anew (a call nested in the same routine finds none and makes its own).
    QVariantList args = std::exchange(box->spareArguments, {});
    // Removes the previous call's values but keeps the list's memory.
    args.erase(args.begin(), args.end());
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args.append(argumentValue(argv[i]));
    // Declared outside the try, so the list goes back whether the routine returns or throws.
    const auto keep = qScopeGuard([&] { box->spareArguments = std::move(args); });
    // An exception must not unwind through the engine's C code, so it becomes the error of the
    // running statement, whose step throws it again as a DatabaseError or a busy error.
    // DatabaseError is caught first because it alone brings an engine code.
    try {
        setResult(ctx, box->function(args));
    } catch (const talix::DatabaseError &e) {
        const QByteArray text = e.message().toUtf8();
        // This call also sets the code to SQLITE_ERROR, so the engine's own code has to be set
        // after it.
        sqlite3_result_error(ctx, text.constData(), static_cast<int>(text.size()));
        if (e.engineCode() != 0)
            sqlite3_result_error_code(ctx, e.engineCode());  // a lock met inside the routine stays a lock
    } catch (const talix::Error &e) {
        const QByteArray text = e.message().toUtf8();
        sqlite3_result_error(ctx, text.constData(), static_cast<int>(text.size()));
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace

// ---- connection -------------------------------------------------------------------------------

SqliteConnection::SqliteConnection(sqlite3 *db, bool owned) : m_db(db), m_owned(owned)
{
    installOracleFunctions(m_db, this);
    // Asks hasFunction at the time of the lookup, so routines registered later are found as well.
    m_dialect.setRoutineLookup([this](const QString &name) { return hasFunction(name); });
    // Set before the statements below, so that they already wait for a lock instead of failing at
    // once.
    setBusyTimeout(kBusyTimeoutMs);
    // SQLite keeps this setting per connection and not in the file, so each connection has to turn
    // it on.
    execute(u"PRAGMA foreign_keys = ON"_s);
    execute(u"PRAGMA case_sensitive_like = ON"_s);  // LIKE tells letter case apart, as Oracle's does
    // Oracle's one-row table, for a database that does not bring its own.
    auto hasDual = prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND upper(name) = 'DUAL'"_s);
    if (!hasDual->step()) {
        // A temp table is seen by this connection alone and leaves the database file as it was.
        execute(u"CREATE TEMP TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1))"_s);
        // The condition keeps DUAL at one row when an adopted handle still has the temp table from
        // an earlier SqliteConnection.
        execute(u"INSERT INTO temp.DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM temp.DUAL)"_s);
    }
}

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString &path, const SqliteMemory &memory)
{
    sqlite3 *db = nullptr;
    // A failed open usually still yields a handle, which holds the message and has to be closed;
    // without one, memory ran out, and closing null does nothing. The message is copied before the
    // close.
    const auto refuse = [&](int code) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : u"out of memory"_s;
        sqlite3_close(db);
        throw DatabaseError(u"Não foi possível abrir o banco de dados \""_s + path + u"\": "_s + message, code);
    };
    const QByteArray name = path.toUtf8();
    // A missing file is created, and the path may be a file: URI. NOMUTEX leaves out the engine's
    // own locking, so two threads must not use the connection at the same time.
    const int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK)
        refuse(rc);
    // A file that is not a database shows up at the first read, not at open.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        refuse(sqlite3_errcode(db));
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db, true));
    // A file keeps a write-ahead log: its readers go on with the last committed
    // rows while another station writes, instead of waiting for it to commit.
    // The log goes back into the file when the last connection closes, so a closed
    // database is still one file to copy. One that cannot switch now (read-only,
    // or another connection writing) keeps its journal; memory has none.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // Both are bounds: the engine takes what the file it reads needs, up to them.
    const qint64 cache = memory.pageCacheBytes >= 0 ? memory.pageCacheBytes : SqliteMemory::kCacheBound;
    // A negative size asks for the default bound, while 0 is a real value and turns memory mapping
    // off.
    const qint64 map = memory.memoryMapBytes >= 0 ? memory.memoryMapBytes : SqliteMemory::kMapBound;
    // With a minus sign cache_size counts KiB instead of pages: 8 MiB gives -8192. The minimum of
    // 1 keeps a size under 1 KiB from being rounded down to 0.
    const QByteArray sizes = "PRAGMA cache_size = -" + QByteArray::number(std::max<qint64>(cache / 1024, 1))
        + "; PRAGMA mmap_size = " + QByteArray::number(map);
    sqlite3_exec(db, sizes.constData(), nullptr, nullptr, nullptr);
    return connection;
}

std::unique_ptr<SqliteConnection> SqliteConnection::adopt(sqlite3 *handle)
{
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(handle, false));
    // Whoever owns the handle closes it; the close hooks must run first, or
    // statements prepared here would keep it from closing.
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_CLOSE,
        [](unsigned, void *context, void *, void *) {
            auto *self = static_cast<SqliteConnection *>(context);
            for (auto &hook : self->m_closeHooks)
                hook();
            // Cleared so that the destructor does not run the hooks a second time.
            self->m_closeHooks.clear();
            return 0;
        },
        connection.get());
    return connection;
}

SqliteConnection::~SqliteConnection()
{
    // The hooks run while the handle is still open, so that whoever keeps statements on it can
    // finalize them.
    for (auto &hook : m_closeHooks)
        hook();
    // sqlite3_close_v2 puts off the real closing until the last statement is finalized. An adopted
    // handle stays open, but its trace callback holds a pointer to this object and has to be
    // removed.
    if (m_owned)
        sqlite3_close_v2(m_db);
    else
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

QString SqliteConnection::fileName() const
{
    // An in-memory or temporary database has no file and gives an empty name.
    const char *name = sqlite3_db_filename(m_db, "main");
    return name ? QString::fromUtf8(name) : QString();
}

// Reads the error from the handle, so it must be called straight after the call that failed,
// before another one replaces it.
void SqliteConnection::fail(const QString &what) const
{
    throwEngineError(QString::fromUtf8(sqlite3_errmsg(m_db)) + (what.isEmpty() ? QString() : u"\n"_s + what),
                     sqlite3_extended_errcode(m_db));
}

std::unique_ptr<Statement> SqliteConnection::prepare(const QString &engineSql)
{
    return std::make_unique<SqliteStatement>(m_db, prepareOne(engineSql));
}

std::unique_ptr<Statement> SqliteConnection::prepareReadOnly(const QString &engineSql)
{
    sqlite3_stmt *stmt = nullptr;
    {
        // The authorizer is set only while this one statement is compiled: left on, it would
        // refuse the connection's ordinary writes too. The guard removes it also when prepareOne
        // throws.
        sqlite3_set_authorizer(m_db, authorizeReading, nullptr);
        const auto off = qScopeGuard([this] { sqlite3_set_authorizer(m_db, nullptr, nullptr); });
        try {
            stmt = prepareOne(engineSql);
        } catch (const DatabaseError &e) {
            // Only a denied action is reworded as a read-only refusal; a syntax error or an
            // unknown table passes on as it is.
            if ((e.engineCode() & 0xff) == SQLITE_AUTH)
                refuseWriting(engineSql);
            throw;
        }
    }
    // Checks the compiled statement itself, in addition to the actions the authorizer saw. No
    // object owns stmt yet, so it is finalized before the throw. A null stmt, from SQL with only
    // comments, goes through and has no columns.
    if (stmt && !sqlite3_stmt_readonly(stmt)) {
        sqlite3_finalize(stmt);
        refuseWriting(engineSql);
    }
    return std::make_unique<SqliteStatement>(m_db, stmt, &m_reading);
}

// The caller must finalize the result, which is null when the text holds only blanks or comments.
sqlite3_stmt *SqliteConnection::prepareOne(const QString &engineSql)
{
    const QByteArray utf8 = engineSql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, &tail) != SQLITE_OK)
        fail(engineSql);
    // Only comments may follow the statement.
    if (tail && *tail) {
        // The rest is compiled to see what it is: blanks and comments give SQLITE_OK and a null
        // statement. "SELECT 1; -- end" passes, while "SELECT 1; SELECT 2" is refused, as is a
        // rest that does not compile. tail points into utf8, which has to live until here.
        sqlite3_stmt *rest = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, tail, -1, &rest, nullptr);
        sqlite3_finalize(rest);
        if (rc != SQLITE_OK || rest) {
            sqlite3_finalize(stmt);
            throw DatabaseError(u"Mais de uma instrução SQL num só comando: "_s + engineSql);
        }
    }
    return stmt;
}

void SqliteConnection::execute(const QString &engineSql)
{
    // sqlite3_exec runs the statements in order and stops at the first that fails; outside a
    // transaction the earlier ones stay done. The engine allocates the error text, so it is copied
    // and then freed before the throw.
    char *error = nullptr;
    if (sqlite3_exec(m_db, engineSql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throwEngineError(message, sqlite3_extended_errcode(m_db));
    }
}

bool SqliteConnection::inTransaction() const
{
    // Autocommit is off while a transaction is open. The engine can turn it back on by itself when
    // an error rolls the transaction back, so the answer is asked for each time and not
    // remembered.
    return sqlite3_get_autocommit(m_db) == 0;
}

void SqliteConnection::beginTransaction()
{
    // IMMEDIATE: the write lock now. A transaction that read first could not wait
    // for it later (the engine refuses at once rather than risk a deadlock).
    execute(u"BEGIN IMMEDIATE"_s);
}

void SqliteConnection::setBusyTimeout(int milliseconds)
{
    // Replaces the timeout set before; zero or less makes a locked database fail at once.
    sqlite3_busy_timeout(m_db, milliseconds);
}

// A count of -1 accepts any number of arguments. Registering the same name and count again
// replaces the function, and SQLite then frees the earlier box.
void SqliteConnection::registerFunction(const QString &name, int argumentCount, ScalarFunction function,
                                        bool deterministic)
{
    auto *box = new FunctionBox{std::move(function)};
    // Marks a function whose result depends on its arguments alone: the engine may then call it
    // once and reuse the result within a statement.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    // The engine calls the deleter even when the registration fails, so box must not be deleted
    // here as well.
    const int rc = sqlite3_create_function_v2(m_db, name.toUtf8().constData(), argumentCount, flags, box, callBoxed,
                                              nullptr, nullptr, [](void *p) { delete static_cast<FunctionBox *>(p); });
    if (rc != SQLITE_OK)
        fail(u"function "_s + name);
    // Names are kept in upper case, the form hasFunction looks them up in. The dialect's cache is
    // cleared because its entries may date from before this routine was known.
    m_functions.insert(name.toUpper());
    m_dialect.clearCache();
}

bool SqliteConnection::hasFunction(const QString &name) const
{
    return m_functions.contains(name.toUpper());
}

// Wraps the fixed id in a lookup that gives it for whatever name is asked.
void SqliteConnection::setSessionUser(const QString &name, qint64 id)
{
    setSessionUser(name, [id](const QString &) { return id; });
}

// The lookup is stored and not called here. The epoch moves on because what was read for the
// former user need not hold for the new one.
void SqliteConnection::setSessionUser(const QString &name, UserIdLookup idOf)
{
    m_user = name.toUpper();
    m_userIdOf = std::move(idOf);
    ++m_reading.epoch;
}

void SqliteConnection::setServerTime(const QDateTime &now)
{
    // Keeps the distance from the local clock rather than the time, so that serverTime goes on
    // running: 10:00 set at 09:58 is an offset of 120000 ms, and five minutes later serverTime
    // gives 10:05.
    m_clockOffsetMs = naiveNow().msecsTo(naive(now));
    ++m_reading.epoch;
}

void SqliteConnection::resetServerTime()
{
    m_clockOffsetMs = 0;
    ++m_reading.epoch;
}

quint64 SqliteConnection::readingEpoch() const
{
    // The engine's running total of changed rows shows whether this connection has written since
    // the last call, and however many rows changed, the epoch moves on by one. Writes by other
    // connections are not in the total.
    const qint64 changes = sqlite3_total_changes64(m_db);
    if (changes != m_changesSeen) {
        m_changesSeen = changes;
        ++m_reading.epoch;
    }
    return m_reading.epoch;
}

QDateTime SqliteConnection::serverTime() const
{
    return naiveNow().addMSecs(m_clockOffsetMs);
}

} // namespace talix::db
