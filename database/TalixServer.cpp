#include "database/TalixServer.h"

#include "database/ServerSchema.h"
#include "database/TalixDatabase.h"
#include "platform/Errors.h"

using namespace Qt::StringLiterals;

namespace talix::database {

bool isServerAddress(const QString &location)
{
    return location.startsWith(u"postgresql://"_s) || location.startsWith(u"postgres://"_s);
}

std::unique_ptr<db::PgConnection> createOnServer(const QString &address)
{
    auto connection = db::PgConnection::open(address);
    createServerDatabase(*connection);
    install(*connection);
    return connection;
}

std::unique_ptr<db::PgConnection> openOnServer(const QString &address)
{
    auto connection = db::PgConnection::open(address);
    if (scalar(*connection, u"SELECT to_regclass('talix.config_talix') IS NULL"_s).toBool())
        throw Error(u"O banco de dados \"%1\" do servidor não é um banco de dados TALIX (talix-db demo cria um)"_s.arg(
            scalar(*connection, u"SELECT current_database()"_s).toString()));
    install(*connection);
    return connection;
}

void install(db::PgConnection &connection)
{
    connection.dialect().setSchemas(schemas());
    // A session that ended leaves its private rows behind; a new one may get its pid.
    connection.execute(u"DELETE FROM talix.talix_session_rows"
                       u" WHERE pid = pg_backend_pid() OR pid NOT IN (SELECT pid FROM pg_catalog.pg_stat_activity);"
                       u" DELETE FROM talix.clausula_in_rows"
                       u" WHERE pid = pg_backend_pid() OR pid NOT IN (SELECT pid FROM pg_catalog.pg_stat_activity)"_s);
    setSessionUser(connection, connection.sessionUser());
}

void setSessionUser(db::PgConnection &connection, const QString &userName)
{
    // The server keeps UID as a session setting, so it is looked up once here
    // and not each time it is read, as on the file.
    const QVariant id = oracleScalar(connection, u"SELECT CODIGO_USUARIO FROM TALIX.USUARIO WHERE USERNAME = :1"_s,
                                     {userName.toUpper()});
    connection.setSessionUser(userName, id.toLongLong());
}

} // namespace talix::database
