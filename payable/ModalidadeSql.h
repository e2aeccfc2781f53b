// The statements of a payable title's payment modalities: the modality rows
// of one title with the supplier's account they fall back on and the names
// the windows show, and how a row is written.
#pragma once

#include <QStringList>

namespace modalidade_sql {

// The modalities of :SEQUENCIAL_TITULO_PAGAR.
const QStringList &SqlModalidades();
const QStringList &SqlInsereModalidade();
const QStringList &SqlAlteraModalidade();
const QStringList &SqlExcluiModalidade();

} // namespace modalidade_sql
