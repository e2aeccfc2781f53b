/*
 * Supplies the SQL for the cost lines of a payable title: reading and writing them, the search
 * lists, and the checks on what a user enters. Nothing is run here; callers bind the parameters
 * and execute. Where a function takes a flag, true ties cost objects to budget items through the
 * ledger accounts that accept them, and false uses the table empenho_conta, which links item,
 * company and object directly. Fixed statements are built once and returned by reference; the
 * search lists are put together at each call with the values written into the text.
 */
#include "payable/CustoSql.h"

using namespace Qt::StringLiterals;

namespace custo_sql {

namespace {

// The user's active cost objects with the accounts that accept them and the budget items numbered as those accounts.
QStringList objetosDoUsuarioNasContas(const QString &selecao, const QStringList &condicoes)
{
    // The first line is the caller's select and the conditions come last, so they must start with
    // WHERE. The joins are all inner: an object with no account, or whose account number matches
    // no budget item, gives no row. Rows are per account, so an object accepted by three matching
    // accounts appears three times for the same user.
    return QStringList{selecao,
                       u"    FROM TALIX_GER.Objeto_Custo O "_s,
                       u"    JOIN TALIX_GER.Objeto_Custo_Funcionario C ON O.Codigo_Objeto_Custo = C.Codigo_Objeto_Custo "_s,
                       u"    JOIN TALIX_RH.Funcionario F ON F.Codigo_Funcionario = C.Codigo_Funcionario "_s,
                       u"    JOIN TALIX_FIS.Conta_Contabil_Objeto_Custo E ON O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo "_s,
                       u"    JOIN talix_fis.conta_contabil cc ON E.Codigo_Conta_Contabil = cc.codigo_CONTA_CONTABIL "_s,
                       u"    JOIN talix_ger.empenho EM ON EM.codigo_empenho = cc.conta "_s}
        + condicoes;
}

} // namespace

// The budget item is an inner join, so a cost line needs one to be listed; cost object and history
// are optional and come through left joins. The descriptions are built as code and name, such as
// "(12) Frota" for object 12. DECODE keeps a line without an object from showing empty brackets.
const QStringList &SqlCustos()
{
    static const QStringList sql = {
        u"SELECT /*PRG #4044*/ CUSTO_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR,"_s,
        u"       CUSTO_TITULO_PAGAR.ID_CUSTO_TITULO_PAGAR,"_s,
        u"       CUSTO_TITULO_PAGAR.CODIGO_OBJETO_CUSTO,"_s,
        u"       CUSTO_TITULO_PAGAR.VALOR,"_s,
        u"       CUSTO_TITULO_PAGAR.CODIGO_EMPENHO,"_s,
        u"       CUSTO_TITULO_PAGAR.ORIGEM,"_s,
        u"       CUSTO_TITULO_PAGAR.OBSERVACAO,"_s,
        u"       CUSTO_TITULO_PAGAR.ID_HISTORICO,"_s,
        u"       HISTORICO.CODIGO_HISTORICO,"_s,
        u"       HISTORICO.DESCRICAO DESCRICAO_HISTORICO,"_s,
        u"       DECODE(CUSTO_TITULO_PAGAR.CODIGO_OBJETO_CUSTO,NULL,'','('||TRIM(CUSTO_TITULO_PAGAR.CODIGO_OBJETO_CUSTO)||') '||TRIM(OBJETO_CUSTO.DESCRICAO)) DESCRICAO_OBJETO_CUSTO,"_s,
        u"       '('||TRIM(CUSTO_TITULO_PAGAR.CODIGO_EMPENHO)||') '||TRIM(EMPENHO.DESCRICAO) DESCRICAO_EMPENHO"_s,
        u"  FROM TALIX_FIN.CUSTO_TITULO_PAGAR"_s,
        u"  JOIN TALIX_GER.EMPENHO ON EMPENHO.CODIGO_EMPENHO = CUSTO_TITULO_PAGAR.CODIGO_EMPENHO"_s,
        u"  LEFT JOIN TALIX_GER.OBJETO_CUSTO ON OBJETO_CUSTO.CODIGO_OBJETO_CUSTO = CUSTO_TITULO_PAGAR.CODIGO_OBJETO_CUSTO"_s,
        u"  LEFT JOIN TALIX_FIS.HISTORICO ON HISTORICO.ID_HISTORICO = CUSTO_TITULO_PAGAR.ID_HISTORICO"_s,
        u" WHERE CUSTO_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
        u" ORDER BY CUSTO_TITULO_PAGAR.CODIGO_OBJETO_CUSTO"_s};
    return sql;
}

// An amount left null is stored as 0, since DECODE treats two nulls as equal; 250 is stored as
// 250. The parameter :VALOR appears twice and takes one value by name. The key must be supplied by
// the caller. ORIGEM is not among the columns written.
const QStringList &SqlInsereCusto()
{
    static const QStringList sql = {
        u"insert /*PRG #4044*/ into TALIX_FIN.CUSTO_TITULO_PAGAR"_s,
        u"  (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO)"_s,
        u"values"_s,
        u"  (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, DECODE(:VALOR,NULL,0,:VALOR), :OBSERVACAO, :ID_HISTORICO)"_s};
    return sql;
}

// The row is found by the key it had when read, and the key itself is not changed. ORIGEM is not
// touched, so a line keeps the origin it was stored with.
const QStringList &SqlAlteraCusto()
{
    static const QStringList sql = {u"update /*PRG #4044*/ TALIX_FIN.CUSTO_TITULO_PAGAR"_s,
                                    u"   set SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"_s,
                                    u"       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"_s,
                                    u"       CODIGO_EMPENHO = :CODIGO_EMPENHO,"_s,
                                    u"       VALOR = :VALOR,"_s,
                                    u"       OBSERVACAO = :OBSERVACAO,"_s,
                                    u"       ID_HISTORICO = :ID_HISTORICO"_s,
                                    u" where ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"_s};
    return sql;
}

// Removes one cost line by the key it had when read; the title's other lines stay.
const QStringList &SqlExcluiCusto()
{
    static const QStringList sql = {u"delete /*PRG #4044*/ from TALIX_FIN.CUSTO_TITULO_PAGAR"_s,
                                    u" where ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"_s};
    return sql;
}

// Compares the title's amount with the sum of its cost lines. For a title of 1000 with lines of
// 600 and 250 it gives 850 distributed and 150 still to distribute; with lines adding up to 1100
// the second figure is -100. A title with no cost lines gives no row at all, not a zero, because
// the two tables are joined inside.
const QStringList &SqlTotalCusto()
{
    static const QStringList sql = {
        u"SELECT /*PRG #4044*/ SUM(CUSTO_TITULO_PAGAR.VALOR)  VALOR_DISTRIBUIDO,"_s,
        u"       TITULO_PAGAR.VALOR - (SUM(CUSTO_TITULO_PAGAR.VALOR) ) A_DISTRIBUIR"_s,
        u"  FROM TALIX_FIN.CUSTO_TITULO_PAGAR,"_s,
        u"       TALIX_FIN.TITULO_PAGAR"_s,
        u"WHERE TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
        u"  AND CUSTO_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR"_s,
        u"GROUP BY TITULO_PAGAR.VALOR"_s};
    return sql;
}

// Finds the ledger accounts numbered as the budget item and tells how many cost objects each
// accepts. The object's code is filled only when there is exactly one: with one object its code
// and description come back, while with none or with three both are null, as the CASE has no other
// branch. MAX is there only because the count makes the subquery an aggregate.
const QStringList &SqlContaContabil()
{
    // An account matches when it belongs to the given company or to the company that has it as a
    // branch in filial. Inside that subquery the alias e means filial, not the budget item of the
    // outer query.
    static const QStringList sql = {
        u"SELECT /*PRG #4046*/ Tmp.*,"_s,
        u"       o.descricao"_s,
        u"  FROM (SELECT e.codigo_empenho,"_s,
        u"               c.possui_centro_custo,"_s,
        u"               (SELECT COUNT(1) FROM talix_fis.conta_contabil_objeto_custo co"_s,
        u"                 WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,"_s,
        u"               (SELECT CASE WHEN COUNT(1) = 1 THEN MAX(co.codigo_objeto_custo) END"_s,
        u"                  FROM talix_fis.conta_contabil_objeto_custo co"_s,
        u"                 WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo,"_s,
        u"               c.codigo_conta_contabil,"_s,
        u"               c.conta"_s,
        u"          FROM talix_ger.empenho e, talix_fis.conta_contabil c"_s,
        u"         WHERE e.codigo_empenho = :codigo_empenho"_s,
        u"           AND e.codigo_empenho = c.conta"_s,
        u"           AND ((c.codigo_empresa = :codigo_empresa) OR"_s,
        u"                (c.codigo_empresa IN (SELECT e.codigo_empresa FROM talix_fis.filial e"_s,
        u"                                       WHERE e.codigo_empresa_filial = :codigo_empresa)))) Tmp"_s,
        u"  LEFT JOIN talix_ger.objeto_custo o ON o.codigo_objeto_custo = Tmp.codigo_objeto_custo"_s};
    return sql;
}

// Text of the search list of budget items. Both forms keep active items of the financial type in
// groups 'D' or 'I'. The quoted aliases become the names of the result's columns, and the code's
// alias differs between the forms, so code that reads it by name must know which was used. The
// company is written straight into a comparison and cannot be empty.
QString SqlEmpenhos(bool unificado, const QString &empresa, const QString &empenho)
{
    // With no item the condition is left out and the list is complete; with item 45 it is narrowed
    // to that one. It uses the alias p, so in the first form it has to stay inside the inner
    // select, before the closing ") X".
    const QString umEmpenho = empenho.isEmpty() ? QString() : u"   And p.codigo_empenho = "_s + empenho + u" "_s;
    // Lists items that have a ledger account of the same number in the company, or in the company
    // it is a branch of. Only accounts for which possui_filhos gives 0 count. The list does not
    // depend on the user. Several accounts may match one item, and distinct brings them down to
    // one row.
    if (unificado)
        return u" SELECT X.* FROM( SELECT /*PRG #4046*/ distinct p.descricao \"Descrição\", p.Codigo_Empenho \"Conta Contábil\""
               u"   FROM talix_ger.empenho p, talix_ger.grupo_empenho g, talix_fis.conta_contabil cc"
               u"  WHERE p.codigo_grupo_empenho = g.codigo_grupo_empenho"
               u"    AND p.ativo = 1"
               u"    AND p.tipo_empenho_financeiro = 1"
               u"    AND g.tipo IN ('D','I')"
               u"    AND cc.conta = p.codigo_empenho"
               u"    AND ((cc.codigo_empresa = "_s
            + empresa + u") OR (cc.codigo_empresa IN (SELECT f.codigo_empresa FROM talix_fis.filial f"
                        u"                                 WHERE f.codigo_empresa_filial = "_s
            + empresa + u")))"
                        u"    AND talix_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0 "_s
            + umEmpenho + u") X"_s;
    // Lists the items linked in this company to a cost object granted to the current database
    // user. An item linked to several of the user's objects would be repeated without distinct.
    return u"SELECT /*PRG #4046*/ distinct p.descricao \"Descrição\", E.Codigo_Empenho \"Código Empenho\""
           u"  FROM talix_ger.empenho_conta E, talix_ger.empenho p, talix_ger.grupo_empenho g,"
           u"       talix_ger.objeto_custo_funcionario o, talix_rh.funcionario f"
           u" WHERE E.codigo_empenho = p.codigo_empenho"
           u"   AND E.codigo_empresa = "_s
        + empresa
        + u"   AND o.codigo_objeto_custo = E.codigo_objeto_custo"
          u"   AND o.codigo_funcionario = f.codigo_funcionario"
          u"   AND f.username = user"
          u"   AND p.ativo = 1"
          u"   AND p.tipo_empenho_financeiro = 1"
          u"   AND p.codigo_grupo_empenho = g.codigo_grupo_empenho"
          u"   AND g.tipo IN ('D','I') "_s
        + umEmpenho;
}

// Text of the search list of cost objects: active ones granted to the current database user. Which
// arguments count depends on the form: the first uses the account, and the item only together with
// it, and takes no notice of the company; the second needs both item and company and takes no
// notice of the account.
QString SqlObjetos(bool unificado, const QString &empenho, const QString &empresa, const QString &conta,
                   const QString &objeto)
{
    // An empty object leaves the list whole; a code narrows it to that object, which lets the same
    // text check a single code.
    const QString umObjeto = objeto.isEmpty() ? QString() : u"   and O.Codigo_Objeto_Custo = "_s + objeto + u" "_s;
    if (unificado) {
        QString sql = u"SELECT /*PRG# 4046*/ O.Descricao \"Descrição\", C.Codigo_Objeto_Custo \"Código\""
                      u"  FROM TALIX_GER.Objeto_Custo O,"
                      u"       TALIX_GER.Objeto_Custo_Funcionario C,"
                      u"       TALIX_RH.Funcionario F"
                      u" WHERE O.Codigo_Objeto_Custo = C.Codigo_Objeto_Custo"
                      u"   and F.Codigo_Funcionario  = C.Codigo_Funcionario"
                      u"   and F.Username            = user"
                      u"   and O.Ativo               = 1 "_s
            + umObjeto;
        // Without an account the user's objects are all offered. With one, only those the account
        // accepts remain, and the account must carry the number of the given item. The test uses
        // exists instead of a join so that it cannot repeat an object in the list.
        if (!conta.isEmpty())
            sql += u"  and exists (select 1 from talix_fis.conta_contabil_objeto_custo co, talix_fis.conta_contabil cc,talix_ger.empenho em "
                   u"where co.codigo_objeto_custo = o.codigo_objeto_custo and em.codigo_empenho = cc.conta and co.codigo_conta_contabil = cc.codigo_conta_contabil "
                   u"            and co.codigo_conta_contabil = "_s
                + conta + u" and em.codigo_empenho =  "_s + empenho + u" ) "_s;
        return sql;
    }
    // Here the link is the row of Empenho_Conta for the item and company, so an object granted to
    // the user but not linked there is not listed.
    return u"SELECT /*PRG #4046*/ O.Descricao \"Descrição\", C.Codigo_Objeto_Custo \"Código\""
           u"  FROM TALIX_GER.Objeto_Custo O,"
           u"       TALIX_GER.Objeto_Custo_Funcionario C,"
           u"       TALIX_GER.Empenho_Conta E,"
           u"       TALIX_RH.Funcionario F"
           u" WHERE O.Codigo_Objeto_Custo = C.Codigo_Objeto_Custo"
           u"   and O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo"
           u"   and E.Codigo_Empenho      = "_s
        + empenho + u"   and E.Codigo_Empresa      = "_s + empresa
        + u"   and F.Codigo_Funcionario  = C.Codigo_Funcionario"
          u"   and F.Username            = user"
          u"   and O.Ativo               = 1 "_s
        + umObjeto;
}

// Search list of the standard histories, by description. It has no condition and no parameter: the
// whole table is offered.
QString SqlHistoricos()
{
    return u" SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\""
           u"   FROM talix_fis.historico ORDER BY descricao"_s;
}

// Shows the ledger account of a cost line as number and name, like "3101 - Fretes". In both forms
// the account number is worked out by PROCURA_CONTA_EMPENHO from item, company and object, and the
// parameters have the same names apart from letter case, so the caller can bind them alike.
QStringList SqlContaDoObjeto(bool porEmpenhoConta)
{
    if (!porEmpenhoConta)
        return {u"SELECT /*PRG #4046*/ CC.Conta || ' - ' ||CC.Descricao Conta_Contabil"_s,
                u"  FROM TALIX_FIS.conta_contabil CC"_s,
                u" WHERE CC.Conta = TALIX_FIN.PROCURA_CONTA_EMPENHO(:codigo_empenho,:codigo_empresa,:objeto_custo)"_s};
    // This form also asks that the object be linked to the item in the company. Without such a
    // link it gives no row, even where the function would find an account.
    return {u"SELECT /*PRG #4046*/ CC.Conta || ' - ' ||CC.Descricao Conta_Contabil"_s,
            u"  FROM TALIX_GER.Objeto_Custo O,"_s,
            u"       TALIX_FIS.conta_contabil cc,"_s,
            u"       TALIX_GER.Empenho_Conta E "_s,
            u" WHERE O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo "_s,
            u"  and E.Codigo_Empenho     = :Codigo_Empenho "_s,
            u"  and E.Codigo_Empresa     = :Codigo_Empresa "_s,
            u"  and CC.Conta             = TALIX_FIN.PROCURA_CONTA_EMPENHO(e.codigo_empenho,:codigo_empresa,:objeto_custo)"_s,
            u"  and O.Codigo_Objeto_Custo = :objeto_custo "_s};
}

// Counts the links between the current user and a budget item through the cost objects granted to
// the user. As a count it gives one row in each case, so the test is on the value being 0 and not
// on the result being empty. The first form has only the parameter :Empenho; the second also needs
// :empresa.
const QStringList &SqlEmpenhoDoUsuario(bool unificado)
{
    // The nvl acts here as a plain comparison, because the inner join on the item leaves no null
    // code. The figure counts joined rows: one object accepted by two accounts with the item's
    // number gives 2, so only zero or not zero has a meaning.
    static const QStringList unificada =
        objetosDoUsuarioNasContas(u"  SELECT /*PRG #4044*/ count(1) contador "_s,
                                  {u"   WHERE F.Username            = user "_s, u"    and O.Ativo               = 1 "_s,
                                   u"    AND nvl(EM.Codigo_Empenho,:Empenho) = :Empenho "_s});
    static const QStringList porEmpenho = {u"SELECT /*PRG #4044*/ count(1) contador "_s,
                                           u"  FROM talix_ger.objeto_custo_funcionario o, "_s,
                                           u"       talix_ger.empenho_conta e, "_s,
                                           u"       talix_ger.empenho p, "_s,
                                           u"       talix_rh.funcionario f "_s,
                                           u" WHERE o.codigo_objeto_custo = e.codigo_objeto_custo "_s,
                                           u"   AND e.codigo_empresa = :empresa "_s,
                                           u"   AND e.codigo_empenho = p.codigo_empenho "_s,
                                           u"   AND o.codigo_funcionario = f.codigo_funcionario "_s,
                                           u"   AND f.username = user "_s,
                                           u"   AND e.codigo_empenho = :empenho "_s};
    return unificado ? unificada : porEmpenho;
}

// Same count as SqlEmpenhoDoUsuario, narrowed to one cost object: above zero means that the user
// holds the object and that it goes with the budget item. The second form needs :Codigo_Empresa as
// well, so the parameters must be bound according to the flag.
const QStringList &SqlObjetoDoUsuario(bool unificado)
{
    static const QStringList unificada =
        objetosDoUsuarioNasContas(u"  SELECT /*PRG #4044*/ count(1) contador "_s,
                                  {u"   WHERE O.Codigo_Objeto_Custo = :Objeto "_s, u"    and F.Username            = user "_s,
                                   u"    and O.Ativo               = 1 "_s,
                                   u"    AND nvl(EM.Codigo_Empenho,:Codigo_Empenho) = :Codigo_Empenho "_s});
    static const QStringList porEmpenho = {u"SELECT /*PRG #4044*/ count(1) contador "_s,
                                           u"  FROM TALIX_GER.Objeto_Custo O,"_s,
                                           u"       TALIX_GER.Objeto_Custo_Funcionario C,"_s,
                                           u"       TALIX_RH.Funcionario F,"_s,
                                           u"       talix_ger.Empenho_Conta E"_s,
                                           u" WHERE O.Codigo_Objeto_Custo = C.Codigo_Objeto_Custo"_s,
                                           u"   and O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo"_s,
                                           u"   and F.Codigo_Funcionario  = C.Codigo_Funcionario"_s,
                                           u"   and F.Username            = user"_s,
                                           u"   and O.Codigo_Objeto_Custo = :objeto "_s,
                                           u"   and E.Codigo_Empenho = :Codigo_Empenho "_s,
                                           u"   and E.Codigo_Empresa = :Codigo_Empresa "_s};
    return unificado ? unificada : porEmpenho;
}

// Asks whether a cost object goes with a budget item, whoever the user is. The answer is in the
// presence of a row: none means they are not linked, and there may be more than one, as each link
// gives its own.
const QStringList &SqlEmpenhoDoObjeto(bool unificado)
{
    static const QStringList unificada = {
        u"  SELECT /*PRG #4044*/ 1 "_s,
        u"    FROM TALIX_FIS.Conta_Contabil_Objeto_Custo E, talix_fis.conta_contabil cc,"_s,
        u"         talix_ger.empenho EM "_s,
        u"   WHERE e.Codigo_Objeto_Custo = :objeto_custo "_s,
        u"    AND E.Codigo_Conta_Contabil = cc.codigo_CONTA_CONTABIL  and cc.conta = em.codigo_empenho"_s,
        u"    AND EM.Codigo_Empenho      = :Codigo_Empenho "_s};
    // Besides the link in the company, the item must be active and of the financial type, so an
    // inactive item gives no row even when the link exists.
    static const QStringList porEmpenho = {u"SELECT /*PRG #4044*/ 1"_s,
                                           u"  FROM TALIX_GER.Empenho_Conta EC,"_s,
                                           u"       TALIX_GER.Empenho E"_s,
                                           u" WHERE EC.codigo_empenho         = E.codigo_empenho"_s,
                                           u"   and E.ativo                   = 1"_s,
                                           u"   and E.tipo_empenho_financeiro = 1"_s,
                                           u"   and EC.Codigo_Empenho         = :Codigo_Empenho "_s,
                                           u"   and EC.Codigo_Empresa         = :Codigo_Empresa "_s,
                                           u"   and EC.Codigo_Objeto_Custo    = :objeto_custo "_s};
    return unificado ? unificada : porEmpenho;
}

// Asks whether the user holds the object and it goes with the item, as SqlObjetoDoUsuario does,
// but answers with rows and not with a count. Here an empty result means no, whereas the count
// gives a row holding 0, so the two cannot be exchanged without changing the caller's test.
const QStringList &SqlObjetoConcedido(bool unificado)
{
    static const QStringList unificada =
        objetosDoUsuarioNasContas(u"  SELECT /*PRG #4044*/ 1 "_s,
                                  {u"   WHERE O.Codigo_Objeto_Custo = :Objeto_Custo "_s,
                                   u"    and F.Username            = user "_s,
                                   u"    and O.Ativo               = 1  and EM.codigo_empenho = cc.conta "_s,
                                   u"    AND nvl(EM.Codigo_Empenho,:Codigo_Empenho) = :Codigo_Empenho "_s});
    static const QStringList porEmpenho = {u" SELECT /*PRG #4044*/ 1"_s,
                                           u"   FROM TALIX_GER.Objeto_Custo O, "_s,
                                           u"        TALIX_GER.Objeto_Custo_Funcionario C, "_s,
                                           u"        TALIX_GER.Empenho_Conta E, "_s,
                                           u"        TALIX_RH.Funcionario F  "_s,
                                           u"  WHERE O.Codigo_Objeto_Custo = C.Codigo_Objeto_Custo "_s,
                                           u"    and O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo "_s,
                                           u"    and E.Codigo_Empenho      = :Codigo_Empenho  "_s,
                                           u"    and E.Codigo_Empresa      = :Codigo_Empresa "_s,
                                           u"    and C.Codigo_Objeto_Custo = :objeto_custo "_s,
                                           u"    and F.Codigo_Funcionario  = C.Codigo_Funcionario "_s,
                                           u"    and F.Username            = user "_s};
    return unificado ? unificada : porEmpenho;
}

// Gives the type of the item's group when it is 'D' or 'I'. An empty result covers two cases: the
// item does not exist, or its group is of another type.
const QStringList &SqlGrupoEmpenho()
{
    static const QStringList sql = {
        u"select /*PRG #4044*/ g.tipo from talix_ger.empenho e, talix_ger.grupo_empenho g"_s,
        u" where g.codigo_grupo_empenho = e.codigo_grupo_empenho "_s, u"   and e.codigo_empenho = :codigo_empenho "_s,
        u"   and g.tipo in ('D','I') "_s};
    return sql;
}

// Brings the company's limits together with the days between issue and due date. Both dates are
// cut to the day first: issued on 1 March at 17:00 and due on 31 March at 08:00 gives 30, where
// the plain difference would be a little under. A due date before the issue gives a negative
// number. A company without a row in parametros gives no result.
const QStringList &SqlPrazoEmpresa()
{
    static const QStringList sql = {u"select /*PRG #4044*/ dias_vencimento_futuro_pagar, "_s,
                                    u"       dias_minimo_vencimento, "_s,
                                    u"       (trunc(:data_vencimento) - trunc(:data_emissao)) dias "_s,
                                    u" from talix_fin.parametros "_s, u" where codigo_empresa = :empresa "_s};
    return sql;
}

// Gives the smallest minimum term set for the budget item in the parameters of the title's
// company. With terms of 5 and 3 the answer is 3. With none, min gives null and nvl turns it into
// -1, which keeps "no limit set" apart from a limit of 0. There is one row in each case. The
// company is read from the stored title, so a title not yet written also gives -1.
const QStringList &SqlPrazoEmpenho()
{
    static const QStringList sql = {
        u"select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento from talix_fin.parametros_empenho e, talix_fin.parametros p, talix_fin.titulo_pagar t "_s,
        u" where t.sequencial_titulo_pagar = :sequencial "_s, u"   and p.codigo_empresa = t.codigo_empresa "_s,
        u"   and p.id_parametro = e.id_parametro "_s, u"   and :codigo_empenho = e.codigo_empenho "_s};
    return sql;
}

// Checks one cost object against one ledger account and brings its description: a row only when
// the object is active and the account accepts it. The user is not considered. As the link is
// tested with exists, it does not multiply the row.
const QStringList &SqlObjetoDaConta()
{
    static const QStringList sql = {
        u"SELECT /*PRG #1754*/ O.CODIGO_OBJETO_CUSTO, O.DESCRICAO "_s,
        u"FROM TALIX_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 "_s,
        u"   AND EXISTS (SELECT 1 FROM talix_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = o.codigo_objeto_custo "_s,
        u"                  AND co.codigo_conta_contabil = :codigo_conta_contabil)"_s,
        u"   AND O.codigo_objeto_custo = :codigo_objeto_custo"_s};
    return sql;
}

// Checks one budget item code against the conditions that the first form of SqlEmpenhos uses for
// its list: active, financial type, group 'D' or 'I', an account of that number in the company or
// the one it is a branch of, and possui_filhos equal to 0. Change the two together, or a code
// could be offered in the search and then not be found here. No row means the code does not
// qualify.
const QStringList &SqlContaVisivel()
{
    static const QStringList sql = {
        u" SELECT /*PRG #1754*/ E.CODIGO_EMPENHO "_s,
        u"   FROM TALIX_GER.EMPENHO E, "_s,
        u"        TALIX_GER.GRUPO_EMPENHO G, TALIX_FIS.CONTA_CONTABIL CC "_s,
        u"  WHERE E.CODIGO_GRUPO_EMPENHO    = G.CODIGO_GRUPO_EMPENHO "_s,
        u"    AND E.ATIVO                   = 1 "_s,
        u"    AND E.TIPO_EMPENHO_FINANCEIRO = 1 "_s,
        u"    AND G.TIPO IN ('D','I') "_s,
        u"    AND CC.CONTA = E.CODIGO_EMPENHO "_s,
        u"    AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR      "_s,
        u"           (       CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "_s,
        u"                                        FROM TALIX_FIS.FILIAL F  "_s,
        u"                                       WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) "_s,
        u"       AND TALIX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0       "_s,
        u"    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO "_s};
    return sql;
}

} // namespace custo_sql
