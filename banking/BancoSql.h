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

} // namespace banco
