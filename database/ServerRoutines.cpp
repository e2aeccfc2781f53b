/*
 * Sends the embedded script of stored routines to the server in one call.
 */
#include "database/ServerRoutines.h"

#include "database/ServerScripts.h"

#include <QString>

namespace talix::database {

void installServerRoutines(db::Connection &server)
{
    server.execute(QString::fromUtf8(serverRoutinesScript()));
}

} // namespace talix::database
