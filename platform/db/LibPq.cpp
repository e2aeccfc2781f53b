#include "platform/db/LibPq.h"

#include "platform/Errors.h"

#include <QLibrary>

using namespace Qt::StringLiterals;

namespace talix::db {

const LibPq &libpq()
{
    // Kept loaded for the process (destroying a QLibrary does not unload it). A
    // failed load throws out of the initialiser, so the next call tries again.
    static QLibrary library(u"pq"_s, 5);
    static const LibPq api = [] {
        if (!library.load())
            throw Error(u"A biblioteca do PostgreSQL (libpq) não está instalada: "_s + library.errorString());
        LibPq functions;
#define TALIX_LIBPQ_RESOLVE(name)                                                                        \
    functions.name = reinterpret_cast<decltype(functions.name)>(library.resolve(#name));                \
    if (!functions.name)                                                                                 \
        throw Error(u"A biblioteca do PostgreSQL (libpq) não tem "_s + QLatin1StringView(#name));
        TALIX_LIBPQ_FUNCTIONS(TALIX_LIBPQ_RESOLVE)
#undef TALIX_LIBPQ_RESOLVE
        return functions;
    }();
    return api;
}

} // namespace talix::db
