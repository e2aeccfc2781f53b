// The statements of a payable title's cost distribution: the shares of one
// title and how they are written, their totals, and the budget items, accounts
// and cost objects a share may name for the session user and the title's company.
#pragma once

#include <QString>
#include <QStringList>

namespace custo_sql {

// The shares of :SEQUENCIAL_TITULO_PAGAR with the names the grid shows.
const QStringList &SqlCustos();
const QStringList &SqlInsereCusto();
const QStringList &SqlAlteraCusto();
const QStringList &SqlExcluiCusto();
// What the stored shares of :SEQUENCIAL_TITULO_PAGAR add up to, and what is left of the value.
const QStringList &SqlTotalCusto();
// The account of :codigo_empenho for :codigo_empresa (unified chart), with its cost objects.
const QStringList &SqlContaContabil();

// The budget items a share may name. `empresa` is the company as a literal
// number or a parameter; `empenho` narrows to one item (a parameter) or is empty.
QString SqlEmpenhos(bool unificado, const QString &empresa, const QString &empenho = {});
// The cost objects a share may name for its budget item: in unified mode those
// of the account when `conta` is given, in the other mode those linked to the
// item and company; `objeto` narrows to one object or is empty.
QString SqlObjetos(bool unificado, const QString &empenho, const QString &empresa, const QString &conta,
                   const QString &objeto = {});
// The accounting histories, for the search.
QString SqlHistoricos();
// The account a share books to: by the budget item's own object (`porObjeto`) or through its link to the company.
QStringList SqlContaDoObjeto(bool porEmpenhoConta);

// The checks before a share is written, in the order they run.
const QStringList &SqlEmpenhoDoUsuario(bool unificado);
const QStringList &SqlObjetoDoUsuario(bool unificado);
const QStringList &SqlEmpenhoDoObjeto(bool unificado);
const QStringList &SqlObjetoConcedido(bool unificado);
const QStringList &SqlGrupoEmpenho();
const QStringList &SqlPrazoEmpresa();
const QStringList &SqlPrazoEmpenho();
const QStringList &SqlObjetoDaConta();
const QStringList &SqlContaVisivel();

} // namespace custo_sql
