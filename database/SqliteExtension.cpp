// The TALIX functions for the sqlite3 shell: ".load talix" on a TALIX file
// gives Oracle's functions (nvl, decode, to_char, ...), the stored routines
// under their quoted names ("TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV.VALOR_SALDO")
// and talix_sql(), which shows how a statement of the module reads on SQLite.
#include "database/TalixDatabase.h"

#include "platform/Errors.h"
#include "platform/db/OracleDialect.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

int install(sqlite3 *db, char **errorMessage)
{
    try {
        // The shell keeps the handle. The wrapper belongs to talix_sql, which
        // SQLite destroys when the shell closes the handle, so it goes with it.
        std::shared_ptr<talix::db::SqliteConnection> connection = talix::db::SqliteConnection::adopt(db);
        connection->registerFunction(u"talix_sql"_s, 1, [connection](const QVariantList &args) -> QVariant {
            const auto translation = connection->dialect().translate(args.value(0).toString());
            QStringList statements;
            for (const auto &s : translation.statements)
                statements << (s.kind == talix::db::EngineStatement::Commit ? u"COMMIT"_s : s.sql);
            return statements.join(u";\n"_s);
        });
        talix::database::install(*connection);
        return SQLITE_OK;
    } catch (const std::exception &e) {
        *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int sqlite3_talix_init(sqlite3 *db, char **errorMessage, const void *)
{
    return install(db, errorMessage);
}
