#include "database/TalixDatabase.h"

#include "database/DdlText.h"
#include "database/LengthChecks.h"
#include "platform/Errors.h"
#include "database/Routines.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace talix::database {

const QStringList &schemas()
{
    static const QStringList names = {u"TALIX"_s,     u"TALIX_FIN"_s, u"TALIX_VEN"_s, u"TALIX_MAT"_s, u"TALIX_FIS"_s,
                                      u"TALIX_GER"_s, u"TALIX_RH"_s,  u"TALIX_ACAD"_s, u"TALIX_PEC"_s, u"TALIX_PCP"_s};
    return names;
}

namespace {

// The tables private to each session, as in the suite: the host's settings
// rows ('*BDE*<parameter>', read and deleted once by the module) and the key
// lists a report or query joins as an IN list (one row per value under an
// integer key; ID_CLAUSULA_IN only gives the rows a key, a value may repeat).
// Each connection has its own, so two stations on one file never read or
// delete each other's rows, and writing them costs the file nothing.
const char *const kSessionTables = R"SQL(
CREATE TEMP TABLE IF NOT EXISTS "TALIX.TALIX_SESSION" (
  NAME              VARCHAR2(100)   NOT NULL,
  C_VALUE           VARCHAR2(4000),
  N_VALUE           NUMBER,
  CONSTRAINT PK_TALIX_SESSION PRIMARY KEY (NAME)
);
CREATE TEMP TABLE IF NOT EXISTS "TALIX.CLAUSULA_IN" (
  ID_CLAUSULA_IN    INTEGER         PRIMARY KEY,
  CHAVE             INTEGER         NOT NULL,
  NUMERO            NUMBER,
  DATA              DATE,
  CARACTER          VARCHAR2(4000)
);
CREATE INDEX IF NOT EXISTS temp."TALIX.IX_CLAUSULA_IN_CHAVE" ON "TALIX.CLAUSULA_IN" (CHAVE);
)SQL";

} // namespace

void install(db::SqliteConnection &connection)
{
    connection.execute(QString::fromUtf8(kSessionTables));
    connection.dialect().setSchemas(schemas());
    registerRoutines(connection);
    setSessionUser(connection, connection.sessionUser());
}

int schemaVersion()
{
    // The schema's fingerprint: any change to the DDL makes a new one.
    static const int version = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const char *script : ddlScripts())
            hash.addData(QByteArrayView(script));
        const QByteArray digest = hash.result();
        // A positive 31-bit number, as SQLite's user_version holds it.
        return static_cast<int>(qFromBigEndian<quint32>(digest.constData()) & 0x7fffffff);
    }();
    return version;
}

std::unique_ptr<db::SqliteConnection> create(const QString &path)
{
    auto connection = db::SqliteConnection::open(path);
    if (scalar(*connection, u"SELECT count(*) FROM sqlite_master WHERE type = 'table'"_s).toLongLong() > 0)
        throw Error(u"O arquivo \""_s + path + u"\" já contém um banco de dados"_s);
    install(*connection);
    connection->execute(u"DROP TABLE IF EXISTS temp.DUAL"_s);  // the database brings its own
    loadInTransaction(*connection, [&] {
        for (const char *script : ddlScripts())
            connection->execute(QString::fromUtf8(script));
        addLengthChecks(*connection);
        connection->execute(u"PRAGMA user_version = "_s + QString::number(schemaVersion()));
    });
    return connection;
}

void loadInTransaction(db::Connection &connection, const std::function<void()> &load)
{
    connection.execute(u"BEGIN"_s);
    try {
        connection.execute(connection.dialect().target() == db::OracleDialect::Target::Sqlite
                               ? u"PRAGMA defer_foreign_keys = ON"_s
                               : u"SET CONSTRAINTS ALL DEFERRED"_s);
        load();
        connection.execute(u"COMMIT"_s);
    } catch (...) {
        if (connection.inTransaction())
            connection.execute(u"ROLLBACK"_s);
        throw;
    }
}

std::unique_ptr<db::SqliteConnection> open(const QString &path, const db::SqliteMemory &memory)
{
    if (path != u":memory:"_s && !QFileInfo::exists(path))
        throw Error(u"O banco de dados \""_s + path + u"\" não existe"_s);
    auto connection = db::SqliteConnection::open(path, memory);
    if (scalar(*connection, u"SELECT count(*) FROM sqlite_master WHERE name = 'TALIX.CONFIG_TALIX'"_s).toLongLong() == 0)
        throw Error(u"\""_s + path + u"\" não é um banco de dados TALIX"_s);
    // A file made by another version lacks tables or rules the windows rely on.
    if (scalar(*connection, u"PRAGMA user_version"_s).toInt() != schemaVersion())
        throw Error(u"O banco de dados \""_s + path
                    + u"\" foi criado por outra versão do módulo; crie-o novamente (talix-db demo ARQUIVO)"_s);
    install(*connection);
    return connection;
}

void setSessionUser(db::SqliteConnection &connection, const QString &userName)
{
    // Looked up when UID is read, not now: the user's row may be written later
    // (a test's fixture, a user registered while the session runs).
    connection.setSessionUser(userName, [&connection](const QString &name) {
        return scalar(connection, u"SELECT CODIGO_USUARIO FROM \"TALIX.USUARIO\" WHERE USERNAME = ?1"_s, {name},
                      db::FieldType::Integer)
            .toLongLong();
    });
}

void addSessionRow(db::Connection &connection, const QString &name, const QString &value, int order)
{
    OracleStatement(connection, u"INSERT INTO TALIX.TALIX_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:1, :2, :3)"_s)
        .run({name, value, order});
}

OracleStatement::OracleStatement(db::Connection &connection, const QString &oracleSql)
{
    const db::Translation translation = connection.dialect().translate(oracleSql);
    if (translation.statements.size() != 1 || translation.statements.front().kind != db::EngineStatement::Sql)
        throw Error(u"Não é uma só instrução SQL: "_s + oracleSql);
    const db::EngineStatement &engine = translation.statements.front();
    for (const QString &name : engine.parameters) {
        bool number = false;
        m_argumentOf << name.toInt(&number) - 1;
        if (!number || m_argumentOf.back() < 0)
            throw Error(u"Parâmetro :%1 não é uma posição (:1, :2, ...)"_s.arg(name));
    }
    m_statement = connection.prepare(engine.sql);
}

bool OracleStatement::run(const QVariantList &args)
{
    m_statement->reset();
    for (int i = 0; i < m_argumentOf.size(); ++i)
        m_statement->bind(i + 1, args.value(m_argumentOf[i]));
    return m_statement->step();
}

QVariant oracleScalar(db::Connection &connection, const QString &oracleSql, const QVariantList &args)
{
    OracleStatement statement(connection, oracleSql);
    return statement.run(args) ? statement.statement().value(0, db::FieldType::Unknown) : QVariant();
}

void execute(db::Connection &connection, const QString &sql, const QVariantList &args)
{
    auto statement = connection.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        statement->bind(i + 1, args[i]);
    statement->step();
}

QVariant scalar(db::Connection &connection, const QString &sql, const QVariantList &args, db::FieldType type)
{
    auto statement = connection.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        statement->bind(i + 1, args[i]);
    return statement->step() ? statement->value(0, type) : QVariant();
}

} // namespace talix::database
