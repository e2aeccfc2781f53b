#include "banking/PesquisaCodigo.h"

#include "framework/C_PesquisaGlobal.h"
#include "module/session/Globals.h"
#include "platform/db/Query.h"

namespace banco {

QVariant pesquisaGlobal(const QStringList &sql, int resultField, bool wordSearch)
{
    if (!modulo::F_PesquisaGlobal)
        return {};
    TF_PesquisaGlobal &dialogo = *modulo::F_PesquisaGlobal;
    dialogo.Query->Close();
    dialogo.Query->SQL().SetLines(sql);
    dialogo.ResultField = resultField;
    dialogo.WordSearch = wordSearch;
    return dialogo.Open();
}

} // namespace banco
