// The oldest lookup dialog over a statement of the caller's: the value of
// column resultField of the chosen row, null when cancelled or when the
// module has no lookup dialog.
#pragma once

#include <QStringList>
#include <QVariant>

namespace banco {

QVariant pesquisaGlobal(const QStringList &sql, int resultField, bool wordSearch);

} // namespace banco
