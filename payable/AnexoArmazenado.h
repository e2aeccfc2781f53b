// Opening a file a payable window lists: one row of the database that holds
// its name (NOME_ARQUIVO) and its bytes (ARQUIVO), read by its key and opened
// through the session's private folder.
#pragma once

#include <QStringList>
#include <QVariant>

// Reads the row of the statement with the key bound to the parameter and opens
// its file; nothing when the row is gone. A file that cannot be written or
// opened is an error with the reason.
void AbreAnexo(const QStringList &sql, const char *parametro, const QVariant &chave);
