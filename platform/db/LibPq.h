// libpq, loaded when the first server connection opens: a workstation on the
// embedded file never pays at start for it and the TLS and Kerberos libraries
// it brings. Its functions are called through libpq().PQname(...).
#pragma once

#include <libpq-fe.h>

namespace talix::db {

#define TALIX_LIBPQ_FUNCTIONS(X)                                                                            \
    X(PQclear) X(PQcmdTuples) X(PQconnectdbParams) X(PQconninfoFree) X(PQconninfoParse) X(PQdescribePrepared) \
    X(PQerrorMessage) X(PQexec) X(PQexecParams) X(PQexecPrepared) X(PQfinish) X(PQfmod) X(PQfname)           \
    X(PQfreemem) X(PQftable) X(PQftype) X(PQgetisnull) X(PQgetlength) X(PQgetvalue) X(PQnfields)             \
    X(PQnparams) X(PQntuples) X(PQprepare) X(PQresultErrorField) X(PQresultStatus) X(PQsetNoticeProcessor)   \
    X(PQstatus) X(PQtransactionStatus)

struct LibPq {
#define TALIX_LIBPQ_MEMBER(name) decltype(&::name) name = nullptr;
    TALIX_LIBPQ_FUNCTIONS(TALIX_LIBPQ_MEMBER)
#undef TALIX_LIBPQ_MEMBER
};

// Loads libpq on the first call; throws talix::Error when it is not installed.
const LibPq &libpq();

} // namespace talix::db
