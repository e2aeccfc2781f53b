#include "platform/db/EngineErrors.h"

#include <QCoreApplication>

namespace talix::db {

BusyError busyError(int engineCode)
{
    // The context the text was first translated under, so that its translations apply.
    return BusyError(QCoreApplication::translate(
                         "talix::db::SqliteConnection",
                         "O banco de dados está ocupado com o trabalho de outra estação. Tente novamente."),
                     engineCode);
}

} // namespace talix::db
