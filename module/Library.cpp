// The library's entry points. The windows come with the module frame; until
// then the entry only says so.
#include "TalixModule.h"

#include "db/Driver.h"

#include <cstdio>

namespace {
talix::db::Connection *hostConnection = nullptr;
}

extern "C" {

void DBSync(void *, TalixEngineHandle *handle, void *)
{
    hostConnection = reinterpret_cast<talix::db::Connection *>(handle);
}

void Ex_F_BoletimDevolucaoFinanceira(void *, unsigned char)
{
    std::puts(hostConnection ? "Devolução Financeira: not yet (the window comes with the module frame)"
                             : "Devolução Financeira: not yet, and DBSync was not called");
}

void LibExit(void)
{
    hostConnection = nullptr;
}
}
