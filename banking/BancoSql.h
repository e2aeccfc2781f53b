// The statements of the bank registry: the list's query and what writes a bank.
#pragma once

#include <QStringList>

namespace banco {

// Q_Banco as loaded with the list window.
const QStringList &SqlBancos();
// UpdateSQL1: insert, update and delete of one bank.
const QStringList &SqlInsereBanco();
const QStringList &SqlAlteraBanco();
const QStringList &SqlExcluiBanco();

// The join (LEFT JOIN, alias CCE) to the first active account of the entity
// of the supplier aliased F: where a supplier is paid when nothing else says.
QString JuncaoContaAtivaFornecedor();

} // namespace banco
