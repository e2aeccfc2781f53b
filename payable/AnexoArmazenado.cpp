/*
 * Reads one stored file by its key and hands its name and bytes to be opened; the statement must
 * return NOME_ARQUIVO and ARQUIVO.
 */
#include "payable/AnexoArmazenado.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/StoredFile.h"

using namespace Qt::StringLiterals;

void AbreAnexo(const QStringList &sql, const char *parametro, const QVariant &chave)
{
    const auto anexo = ConsultaTemporaria(sql, {{parametro, chave}});
    if (anexo->IsEmpty())
        return;
    talix::ui::openStoredFile(anexo->FieldByName(u"NOME_ARQUIVO"_s)->AsString(),
                              anexo->FieldByName(u"ARQUIVO"_s)->AsBytes());
}
