// The statements of the payable title: the list's query and what writes it.
#pragma once

#include <QStringList>

namespace titulo_pagar {

// Q_TituloPagar as loaded with the list window.
const QStringList &SqlTitulosPagar();

// UpdateSQL1: insert, update and delete of one title.
const QStringList &SqlInsereTitulo();
const QStringList &SqlAlteraTitulo();
const QStringList &SqlExcluiTitulo();

} // namespace titulo_pagar
