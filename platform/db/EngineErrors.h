// Refusals that every engine driver says in the same words.
#pragma once

#include "platform/Errors.h"

namespace talix::db {

// Another session held a lock longer than this one would wait (or the engine
// gave up on the two to break a deadlock): said in the user's words.
BusyError busyError(int engineCode);

} // namespace talix::db
