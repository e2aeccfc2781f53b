#include "TalixDatabase.h"

#include "DdlText.h"
#include "Errors.h"
#include "Routines.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace talix::database {

const QStringList &schemas()
{
    static const QStringList names = {u"TALIX"_s,     u"TALIX_FIN"_s, u"TALIX_VEN"_s, u"TALIX_MAT"_s,
                                      u"TALIX_FIS"_s, u"TALIX_GER"_s, u"TALIX_RH"_s,  u"TALIX_ACAD"_s};
    return names;
}

void install(db::SqliteConnection &connection)
{
    connection.dialect().setSchemas(schemas());
    registerRoutines(connection);
}

std::unique_ptr<db::SqliteConnection> create(const QString &path)
{
    auto connection = db::SqliteConnection::open(path);
    auto tables = connection->prepare(u"SELECT count(*) FROM sqlite_master WHERE type = 'table'"_s);
    tables->step();
    if (tables->value(0, db::FieldType::Integer).toLongLong() > 0)
        throw Error(u"O arquivo \""_s + path + u"\" já contém um banco de dados"_s);
    tables.reset();
    install(*connection);
    connection->execute(u"DROP TABLE IF EXISTS temp.DUAL"_s);  // the database brings its own
    loadInTransaction(*connection, [&] {
        for (const char *script : ddlScripts())
            connection->execute(QString::fromUtf8(script));
    });
    return connection;
}

void loadInTransaction(db::SqliteConnection &connection, const std::function<void()> &load)
{
    connection.execute(u"BEGIN"_s);
    try {
        connection.execute(u"PRAGMA defer_foreign_keys = ON"_s);
        load();
        connection.execute(u"COMMIT"_s);
    } catch (...) {
        if (connection.inTransaction())
            connection.execute(u"ROLLBACK"_s);
        throw;
    }
}

std::unique_ptr<db::SqliteConnection> open(const QString &path)
{
    if (path != u":memory:"_s && !QFileInfo::exists(path))
        throw Error(u"O banco de dados \""_s + path + u"\" não existe"_s);
    auto connection = db::SqliteConnection::open(path);
    auto check = connection->prepare(u"SELECT count(*) FROM sqlite_master WHERE name = 'TALIX.CONFIG_TALIX'"_s);
    check->step();
    if (check->value(0, db::FieldType::Integer).toLongLong() == 0)
        throw Error(u"\""_s + path + u"\" não é um banco de dados TALIX"_s);
    check.reset();
    install(*connection);
    return connection;
}

void setSessionUser(db::SqliteConnection &connection, const QString &userName)
{
    const QString name = userName.toUpper();
    auto lookup = connection.prepare(u"SELECT CODIGO_USUARIO FROM \"TALIX.USUARIO\" WHERE USERNAME = ?1"_s);
    lookup->bind(1, name);
    const qint64 id = lookup->step() ? lookup->value(0, db::FieldType::Integer).toLongLong() : 0;
    connection.setSessionUser(name, id);
}

} // namespace talix::database
