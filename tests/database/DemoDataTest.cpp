/*
 * Fills test databases with generated data and checks by SQL that the data is varied enough to
 * show and consistent in itself. Lower bounds prove that a situation occurs, while queries that
 * look for contradictions must return no row. The DemoData tests each generate the demo anew for
 * one fixed day and seed; the scale and seed tests build their own databases. Several checks take
 * the next number of a sequence, which uses it up, so they depend on a database that no other test
 * shares.
 */
#include "database/DemoData.h"
#include "tests/support/TalixDatabaseFixture.h"

#include <map>
#include <span>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The SQL below repeats this day as the literal 15/12/2026, so both must change together;
// otherwise the counts of overdue, due and later titles compare against another day than the one
// generated.
const QDate kToday(2026, 12, 15);

// Payable titles whose paid value or settlement date are not what their payments make them.
const char *const kFiguresThatDisagree =
    "select * from talix_fin.titulo_pagar t"
    " where abs(nvl(t.valor_pago, 0) - talix_fin.pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar)) > 0.005"
    "    or decode(t.data_baixa, null, 0, 1) <> decode(sign(t.valor - nvl(t.abatimento, 0)"
    "       - talix_fin.pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, null, null) - 0.005), 1, 0, 1)";

// A situation the demo shows: at least so many rows answer its query.
struct Situation {
    // Printed when the check fails, so it should tell the situation apart from the others in its
    // table.
    const char *what;
    const char *sql;
    // A lower bound, so the demo may gain rows without breaking the test.
    int atLeast;
};

// Uses EXPECT rather than ASSERT, so one run reports every situation that is missing, not just the
// first.
void expectSituations(talix::test::TalixDatabaseFixture &db, std::span<const Situation> situations)
{
    for (const Situation &s : situations)
        EXPECT_GE(db.count(QString::fromUtf8(s.sql)), s.atLeast) << s.what;
}

class DemoData : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so every test pays for a full generation but
    // sees the same data, with sequences nobody has advanced yet.
    void SetUp() override { talix::database::generateDemo(db.connection(), kToday, 7); }

    talix::test::TalixDatabaseFixture db;
};

TEST_F(DemoData, ShowsEverySituationOfTheSettlement)
{
    // Open-ended on purpose: a join or a where can be appended directly while the alias b is in
    // reach. Conditions on saldo need the outer select used below, because a column alias is not
    // visible in the where of the select that defines it.
    const QString bo = u"select b.id_boletim_ocorrencia_dev id,"
                       u" talix_ven.pkg_boletim_ocorrencia_dev.valor_saldo(b.id_boletim_ocorrencia_dev, 'D') saldo,"
                       u" b.* from talix_ven.boletim_ocorrencia_dev b"_s;
    // trunc drops the time of day; without it only bulletins stamped exactly at midnight would
    // match.
    EXPECT_GE(db.count(bo + u" where trunc(b.data) = to_date('15/12/2026', 'DD/MM/YYYY')"_s), 5);
    // The three signs of the balance are asked for separately, so a generator that leaves every
    // bulletin open, or settles them all, fails here.
    EXPECT_GE(db.count(u"select * from ("_s + bo + u") where saldo > 0"_s), 5);
    EXPECT_GE(db.count(u"select * from ("_s + bo + u") where saldo = 0"_s), 2);
    EXPECT_GE(db.count(u"select * from ("_s + bo + u") where saldo < 0"_s), 2);
    EXPECT_GE(db.count(bo + u" where b.nota_entrada = 0"_s), 1);
    EXPECT_GE(db.count(bo + u" join talix_mat.nota_entrada n on n.sequencial_nota_entrada = b.sequencial_nota_entrada"
                         u" where n.situacao <> 'F'"_s), 1);
    EXPECT_GE(db.count(bo + u" where talix_ven.pkg_boletim_ocorrencia_dev.valor_taxa_cambio_bo(b.id_boletim_ocorrencia_dev) <> 1"_s), 1);
    // The join gives one row per order item, so a bulletin can count more than once. That does no
    // harm while the bound is 1, but a higher bound would need a distinct.
    EXPECT_GE(db.count(bo + u" join talix_ven.item_pedido ip on ip.sequencial_pedido = b.sequencial_pedido"
                         u" where ip.desconto_contratual > 0 and ip.quantidade_faturar > 0"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.instrucao_titulo where sequencial_remessa is not null"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.instrucao_titulo where sequencial_remessa is null"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.titulo_receber where codigo_indice = 2"_s), 1);
    EXPECT_GE(db.count(u"select * from talix_fin.item_conversao_receber"_s), 2);
    EXPECT_GE(db.count(u"select * from talix_fin.titulo_pagar where id_boletim_ocorrencia_gnre is not null"_s), 1);
    // Instruction codes with and without commission reversal, and one nobody may use.
    EXPECT_EQ(db.count(u"select * from talix_fin.instrucao_cobranca where campo_modificacao = 'A' and tipo_modificacao = 'A'"
                    u" and gera_estorno_comissao = 0"_s), 1);
    // The pair matters: code 21 must be refused and code 4 allowed, so a function that gives the
    // same answer for every code fails one of the two.
    EXPECT_EQ(db.scalar(u"select talix_fin.pkg_instrucao_cobranca.permissao_usuario(21) from dual"_s).toInt(), 0);
    EXPECT_EQ(db.scalar(u"select talix_fin.pkg_instrucao_cobranca.permissao_usuario(4) from dual"_s).toInt(), 1);
    // Users with and without an employee row; one that may only look.
    EXPECT_EQ(db.count(u"select * from talix.usuario u where not exists"
                    u" (select 1 from talix_rh.funcionario f where f.username = u.username)"_s), 1);
    // An exact count, like the one for users without an employee row: adding another such user to
    // the demo means changing the number here.
    EXPECT_EQ(db.count(u"select * from talix.usuario_permissao where no_update = 1"_s), 1);
}

// The payable list and detail show every rule and colour on the demo data.
TEST_F(DemoData, ShowsEverySituationOfThePayableTitles)
{
    // Each row is a label, a query and the least number of rows it must return. Where the things
    // counted are titles, suppliers or companies rather than rows, the query groups or uses
    // distinct, so that one title with many payments does not pass for several. The last query
    // asks for a note that no file reaches by any route: attached to the note itself, to a title
    // naming the note, to a title in its due-date rows, or to a title of a cattle settlement
    // linked to it.
    const Situation situations[] = {
        {"open and overdue", "select * from talix_fin.titulo_pagar where data_baixa is null"
                             " and data_vencimento < to_date('15/12/2026', 'DD/MM/YYYY')", 3},
        {"open, due today", "select * from talix_fin.titulo_pagar where data_baixa is null"
                            " and trunc(data_vencimento) = to_date('15/12/2026', 'DD/MM/YYYY')", 1},
        {"open, due later", "select * from talix_fin.titulo_pagar where data_baixa is null"
                            " and data_vencimento > to_date('15/12/2026', 'DD/MM/YYYY')", 5},
        {"settled", "select * from talix_fin.titulo_pagar where data_baixa is not null", 5},
        {"pending", "select * from talix_fin.titulo_pagar where situacao_aprovacao = 'N'", 1},
        {"endorsed", "select * from talix_fin.titulo_pagar where situacao_aprovacao = 'V'", 1},
        {"approved", "select * from talix_fin.titulo_pagar where situacao_aprovacao = 'A'", 1},
        {"rejected", "select * from talix_fin.titulo_pagar where situacao_aprovacao = 'R'", 1},
        {"suppliers", "select distinct codigo_fornecedor from talix_fin.titulo_pagar", 8},
        {"companies", "select distinct codigo_empresa from talix_fin.titulo_pagar", 2},
        {"currencies", "select distinct codigo_indice from talix_fin.titulo_pagar", 3},
        {"species", "select distinct sequencial_especie_titulo from talix_fin.titulo_pagar", 5},
        {"paid through several accounts",
         "select pt.sequencial_titulo_pagar from talix_fin.pagamento_titulo pt join talix_fin.movimento_bancario mb"
         " on mb.sequencial_movimento_bancario = pt.sequencial_movimento_bancario group by pt.sequencial_titulo_pagar"
         " having count(distinct mb.sequencial_conta_corrente) > 1", 1},
        {"paid in part", "select * from talix_fin.titulo_pagar where data_baixa is null and valor_pago > 0", 2},
        {"several modalities", "select sequencial_titulo_pagar from talix_fin.titulo_pagar_modalidade"
                               " group by sequencial_titulo_pagar having count(distinct descricao_modalidade) > 1", 1},
        {"waiting for the bank",
         "select * from talix_fin.titulo_pagar t where t.data_baixa is null and exists (select 1"
         " from talix_fin.item_pagamento_eletronico i where i.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
         " and i.retorno is null)", 1},
        {"an order taken back", "select * from talix_fin.historico_cancelamento_pagfor", 1},
        {"exchange contract", "select * from talix_fin.contrato_cambio c join talix_fin.titulo_pagar t"
                              " on t.sequencial_titulo_pagar = c.sequencial_titulo_pagar where t.origem = 'T'", 1},
        {"favoured through an entity account",
         "select * from talix_fin.titulo_pagar t join talix_fin.conta_corrente_entidade c"
         " on c.id_conta_corrente_entidade = t.id_conta_corrente_entidade where t.codigo_favorecido > 0", 1},
        {"occurrences", "select * from talix_fin.historico_ocorrencia", 3},
        {"a reversed payment", "select * from talix_fin.estorno_pagamento_titulo", 1},
        {"a settlement undone", "select * from talix_fin.historico_cancelamento_liquida where tipo = 'P'", 1},
        {"paid by invoice", "select * from talix_fin.pagamento_fatura", 2},
        {"an invoice payment waiting", "select * from talix_ger.pagamento_fatura_wf where situacao = 'P'", 1},
        {"an advance used", "select * from talix_fin.pagamento_tit_com_adiantamento", 2},
        {"a conversion", "select * from talix_fin.item_conversao_pagar", 3},
        {"entry-note installments", "select * from talix_mat.vencimentos_nota", 3},
        {"a cattle purchase", "select * from talix_pec.acerto_forma_pagamento", 2},
        {"a customer as creditor", "select * from talix_fin.titulo_pagar where codigo_cliente is not null", 1},
        {"a blocked supplier", "select * from talix_fin.titulo_pagar"
                               " where talix_mat.situacao_fornecedor(codigo_fornecedor) = 'B'", 1},
        {"an inactive supplier", "select * from talix_fin.titulo_pagar"
                                 " where talix_mat.situacao_fornecedor(codigo_fornecedor) = 'I'", 1},
        {"JOAO's own titles", "select * from talix_fin.titulo_pagar where usuario_criacao = 'JOAO'", 2},
        {"a bulletin's reimbursement", "select * from talix_fin.titulo_pagar"
                                       " where id_boletim_ocorrencia_gnre is not null and codigo_empresa is not null", 1},
        {"an entry note with its own files", "select distinct sequencial_nota_entrada from talix_mat.nota_entrada_anexos", 1},
        {"files of titles of entry notes, by due-date rows and by the title's note",
         "select distinct a.sequencial_titulo_pagar from talix_fin.titulo_pagar_anexos a, talix_fin.titulo_pagar t"
         " where t.sequencial_titulo_pagar = a.sequencial_titulo_pagar and (t.sequencial_nota_entrada is not null"
         " or exists (select 1 from talix_mat.vencimentos_nota v where v.sequencial_titulo_pagar = t.sequencial_titulo_pagar))", 2},
        {"an entry note without files", "select * from talix_mat.nota_entrada n"
         " where not exists (select 1 from talix_mat.nota_entrada_anexos a where a.sequencial_nota_entrada = n.sequencial_nota_entrada)"
         "   and not exists (select 1 from talix_fin.titulo_pagar_anexos a, talix_fin.titulo_pagar t"
         "                    where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
         "                      and (t.sequencial_nota_entrada = n.sequencial_nota_entrada"
         "                       or t.sequencial_titulo_pagar in (select v.sequencial_titulo_pagar from talix_mat.vencimentos_nota v"
         "                                                         where v.sequencial_nota_entrada = n.sequencial_nota_entrada)"
         "                       or t.sequencial_titulo_pagar in (select f.sequencial_titulo_pagar"
         "                                                          from talix_pec.acerto_forma_pagamento f, talix_pec.acerto_nota_fiscal an"
         "                                                         where f.id_acerto = an.id_acerto"
         "                                                           and an.sequencial_nota_entrada = n.sequencial_nota_entrada)))", 1},
    };
    expectSituations(db, situations);

    // JOAO sees only his own titles, and those of species granted to him.
    EXPECT_EQ(db.scalar(u"select visualizar_titulo_pagar from talix_rh.funcionario where username = 'JOAO'"_s).toInt(), 0);
    // Looks for a title JOAO created whose species is not granted to him. The table above already
    // requires at least two titles of his, so the zero cannot come from having none.
    EXPECT_EQ(db.count(u"select * from talix_fin.titulo_pagar t where t.usuario_criacao = 'JOAO' and not exists"
                       u" (select 1 from talix_fin.especie_titulo_usuario e where e.usuario = 'JOAO'"
                       u" and e.id_especie_titulo = t.sequencial_especie_titulo)"_s),
              0);
    // Half a cent absorbs rounding. A title of 100 with an abatement of 10 and 90 settled leaves
    // -0,005, so the sign is not 1 and a settlement date is required; with 89 settled it leaves
    // 0,995 and the date must be null. A paid value that differs from the payments by a whole cent
    // is listed too.
    EXPECT_EQ(db.count(QString::fromUtf8(kFiguresThatDisagree)), 0);
    // Occurrences of 10 and 5 that change the abatement require 15 on the title. The nvl on both
    // sides lets a title without either compare as 0 with 0; a comparison with null would never
    // list it, even with an abatement nobody recorded. The filter on tipo_complemento matters
    // because complemento goes through to_number.
    EXPECT_EQ(db.count(u"select * from talix_fin.titulo_pagar t where nvl(t.abatimento, 0) <> nvl((select"
                       u" sum(to_number(h.complemento)) from talix_fin.historico_ocorrencia h, talix_fin.ocorrencia_pagar o"
                       u" where h.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                       u" and o.id_ocorrencia_pagar = h.id_ocorrencia_pagar and o.tipo_complemento = 'N'"
                       u" and o.campo_modificacao = 'A' and o.tipo_modificacao = 'A' and o.atualiza_titulo = 1), 0)"_s),
              0)
        << "abatements that are not the sum of their occurrences";
    // New keys continue after the demo's.
    EXPECT_EQ(db.scalar(u"select talix_fin.sq_titulo_pagar.nextval from dual"_s).toInt(),
              db.scalar(u"select max(sequencial_titulo_pagar) + 1 from talix_fin.titulo_pagar"_s).toInt());
    // The demo's rows must leave the sequence at their highest key: with 40 as the highest, the
    // next number has to be 41. A lower one would collide on the first file added, a higher one
    // would show a gap.
    EXPECT_EQ(db.scalar(u"select talix_fin.sq_titulo_pagar_anexos.nextval from dual"_s).toInt(),
              db.scalar(u"select max(id_titulo_pagar_anexos) + 1 from talix_fin.titulo_pagar_anexos"_s).toInt());
    // Same rule for the files of entry notes, which have a sequence of their own.
    EXPECT_EQ(db.scalar(u"select talix_mat.sq_nota_entrada_anexos.nextval from dual"_s).toInt(),
              db.scalar(u"select max(id_nota_entrada_anexos) + 1 from talix_mat.nota_entrada_anexos"_s).toInt());
}

// Every receipt layout has something true to print: the companies and suppliers
// with their addresses, titles paid in parts on several days, by cheque, by
// invoice, reversed, and with an abatement.
TEST_F(DemoData, GivesTheReceiptsSomethingToPrint)
{
    // A single company without one of the three fields fails the test, as it would leave a blank
    // in a receipt's heading.
    EXPECT_EQ(db.count(u"select 1 from talix_fis.empresa where cidade is null or endereco is null or inscricao_estadual is null"_s), 0);
    EXPECT_EQ(db.count(u"select 1 from talix_mat.fornecedor where cidade is null"_s), 0);
    // Ends inside its where clause, so a caller can add another condition with "and", as the
    // cheque check does, or wrap the whole as a subquery. Only payment types marked for payables
    // and of kind B, C or D count.
    const QString pagamentos = u"select p.sequencial_titulo_pagar from talix_fin.pagamento_titulo p, talix_fin.tipo_baixa tb"
                               u" where tb.codigo_tipo_baixa = p.codigo_tipo_baixa and tb.pagar = 1 and tb.tipo in ('B', 'C', 'D')"_s;
    // One row per payment goes in, so a group larger than one is a title with several payments.
    // The outer count is then the number of such titles, not of payments.
    EXPECT_GE(db.count(u"select sequencial_titulo_pagar from ("_s + pagamentos
                       + u") group by sequencial_titulo_pagar having count(*) > 1"_s),
              1);
    EXPECT_GE(db.count(pagamentos + u" and tb.tipo = 'C'"_s), 1);
    EXPECT_GE(db.count(u"select 1 from talix_fin.pagamento_fatura"_s), 1);
    EXPECT_GE(db.count(u"select 1 from talix_fin.estorno_pagamento_titulo"_s), 1);
    // Needs an occurrence whose kind changes the abatement and updates the title; one that is
    // merely recorded would not lower the amount.
    EXPECT_GE(db.count(u"select 1 from talix_fin.historico_ocorrencia h, talix_fin.ocorrencia_pagar o"
                       u" where o.id_ocorrencia_pagar = h.id_ocorrencia_pagar and o.campo_modificacao = 'A'"
                       u" and o.atualiza_titulo = 1"_s),
              1);
}

// Both modes of the cost distribution have something true to show: budget items
// linked to companies and objects, accounts with sub-accounts and with one, several
// or no cost objects, split tables that add up to 100 %, entry-note titles whose
// shares came from their note, and titles fully and partly distributed.
TEST_F(DemoData, ShowsTheCostDistributionInBothModes)
{
    // Half a cent separates full from partial: for a title of 100, shares of 33,33 + 33,33 + 33,34
    // are full, while 99,99 is below 99,995 and partial. Titles without any share drop out of both
    // queries through the join, and so do those with too much. The value is in the group by
    // because the having compares against it. Accounts without objects are found by their flag,
    // not by missing links, and must have no sub-accounts either.
    const Situation situations[] = {
        {"budget items of companies and objects", "select distinct codigo_empenho from talix_ger.empenho_conta", 5},
        {"objects granted to MARIA", "select * from talix_ger.objeto_custo_funcionario o, talix_rh.funcionario f"
                                     " where o.codigo_funcionario = f.codigo_funcionario and f.username = 'MARIA'", 2},
        {"synthetic accounts", "select * from talix_fis.conta_contabil c where talix_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 1", 2},
        {"accounts with one object", "select codigo_conta_contabil from talix_fis.conta_contabil_objeto_custo"
                                     " group by codigo_conta_contabil having count(*) = 1", 1},
        {"accounts with several objects", "select codigo_conta_contabil from talix_fis.conta_contabil_objeto_custo"
                                          " group by codigo_conta_contabil having count(*) > 1", 1},
        {"accounts without objects", "select * from talix_fis.conta_contabil c where c.possui_centro_custo = 0"
                                     " and talix_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0", 1},
        {"split tables", "select * from talix_ger.tabela_rateio", 2},
        {"shares from entry notes", "select * from talix_fin.custo_titulo_pagar where origem = 'A'", 2},
        {"titles fully distributed", "select t.sequencial_titulo_pagar from talix_fin.titulo_pagar t, talix_fin.custo_titulo_pagar c"
                                     " where c.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                                     " group by t.sequencial_titulo_pagar, t.valor having abs(sum(c.valor) - t.valor) < 0.005", 3},
        {"titles partly distributed", "select t.sequencial_titulo_pagar from talix_fin.titulo_pagar t, talix_fin.custo_titulo_pagar c"
                                      " where c.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                                      " group by t.sequencial_titulo_pagar, t.valor having sum(c.valor) < t.valor - 0.005", 1},
    };
    expectSituations(db, situations);
    // The split routine refuses a table that does not add up, so every table offered in the demo
    // has to. The tolerance covers the arithmetic only: 33,33 + 33,33 + 33,34 passes, 99,99 does
    // not. A table without items forms no group and is not seen here.
    EXPECT_EQ(db.count(u"select id_tabela_rateio from talix_ger.tabela_rateio_item group by id_tabela_rateio"
                       u" having abs(sum(percentual) - 100) > 0.0001"_s),
              0);
}

// The bank registry has what its windows tell apart: banks with and without
// cheque geometry and payment files, one default barcode type per bank that
// has types, statement texts, products and a bank held by a homologated slip.
TEST_F(DemoData, ShowsTheBankRegistry)
{
    // Kind 0 in config_boleto is a slice of the barcode, any other a slice of the typeable line; a
    // highest kind of 0 therefore means the type has no line slices. A column with more than one
    // row under the same type and kind is put together from several slices. The check for another
    // layout skips banks whose layout is null, because a comparison with null is never true.
    const Situation situations[] = {
        {"banks", "select * from talix_fin.banco", 12},
        {"with cheque geometry", "select * from talix_fin.banco where quantidade_linhas > 0 and linha_valor > 0", 3},
        {"three cheques side by side", "select * from talix_fin.banco where coluna_valor_cheque3 > coluna_valor_cheque2"
                                       " and coluna_valor_cheque2 > coluna_valor", 1},
        {"a two-digit year", "select * from talix_fin.banco where ano_quantidade_casas = 2", 1},
        {"paying electronically", "select * from talix_fin.banco where remessa_pagamento_eletronico is not null", 5},
        {"not paying electronically", "select * from talix_fin.banco where remessa_pagamento_eletronico is null", 3},
        {"another layout", "select * from talix_fin.banco where leiaute_pagfor <> 'CNAB 240'", 1},
        {"with their own account", "select * from talix_fin.banco b join talix_fin.conta_corrente c"
                                   " on c.sequencial_conta_corrente = b.sequencial_conta_corrente and c.nome is not null", 3},
        {"a second barcode type", "select codigo_banco from talix_fin.tipo_codbar group by codigo_banco"
                                  " having count(*) > 1", 2},
        {"a type with barcode slices only", "select id_tipo_codbar from talix_fin.config_boleto"
                                            " group by id_tipo_codbar having max(tipo) = 0", 1},
        {"a column cut in several slices", "select id_tipo_codbar from talix_fin.config_boleto where tipo = 0"
                                           " group by id_tipo_codbar, nome_campo having count(*) > 1", 1},
        {"statement texts of banks", "select distinct codigo_banco from talix_fin.historico_conciliacao_extrato", 3},
        {"a text with credit and debit", "select * from talix_fin.historico_conciliacao_extrato"
                                         " where codigo_historico_bancario is not null"
                                         " and codigo_historico_bancario_deb is not null", 1},
        {"a text found by its start", "select * from talix_fin.historico_conciliacao_extrato"
                                      " where forma_busca_hist_bancario = 1", 1},
        {"products of banks", "select distinct codigo_banco from talix_fin.banco_produto_financeiro", 3},
        {"a product nobody offers", "select * from talix_fin.produto_financeiro p where not exists (select 1"
                                    " from talix_fin.banco_produto_financeiro b"
                                    " where b.id_produto_financeiro = p.id_produto_financeiro)", 1},
    };
    expectSituations(db, situations);

    // With a flag of 0 or 1 the sum is the number of defaults: 0 means none, 2 means two. Banks
    // without any type form no group and are allowed.
    EXPECT_EQ(db.count(u"select codigo_banco from talix_fin.tipo_codbar group by codigo_banco"
                       u" having sum(codigo_barra_padrao) <> 1"_s), 0) << "banks without exactly one default type";
    // The length of a null is null, so banks without this code pass; those that have one need all
    // eight characters.
    EXPECT_EQ(db.count(u"select * from talix_fin.banco where length(codigo_ispb) <> 8"_s), 0);
    // The column name is stored as plain text, which no foreign key can check. The dictionary
    // keeps these names in upper case, so a name in lower case is listed as well.
    EXPECT_EQ(db.count(u"select * from talix_fin.config_boleto c where not exists (select 1 from all_tab_columns a"
                       u" where a.owner = 'TALIX_FIN' and a.table_name = 'TITULO_PAGAR_MODALIDADE'"
                       u" and a.column_name = c.nome_campo)"_s), 0) << "layouts naming no modality column";
    // Positions count from 1, so a slice ends at posicao + tamanho - 1. Starting at 20 with 25
    // characters it ends at 44 and just fits the barcode; starting at 21 it would end at 45 and be
    // listed. The typeable line has 47 positions.
    EXPECT_EQ(db.count(u"select * from talix_fin.config_boleto"
                       u" where posicao + tamanho - 1 > decode(tipo, 0, 44, 47)"_s), 0) << "slices past the end";
    // Statement texts give credit histories of credit kinds and debit ones of debit kinds.
    EXPECT_EQ(db.count(u"select * from talix_fin.historico_conciliacao_extrato h"
                       u" join talix_fin.historico_bancario hb on hb.codigo_historico_bancario = h.codigo_historico_bancario"
                       u" join talix_fin.especie_movimento e on e.codigo_especie_movimento = hb.codigo_especie_movimento"
                       u" where e.tipo <> 'C'"_s), 0);
    // The mirror of the check above, through the debit column. A text that gives only one of the
    // two histories drops out of the other check through the inner join.
    EXPECT_EQ(db.count(u"select * from talix_fin.historico_conciliacao_extrato h"
                       u" join talix_fin.historico_bancario hb on hb.codigo_historico_bancario = h.codigo_historico_bancario_deb"
                       u" join talix_fin.especie_movimento e on e.codigo_especie_movimento = hb.codigo_especie_movimento"
                       u" where e.tipo <> 'D'"_s), 0);
    // Itaú's account issues homologated slips.
    EXPECT_EQ(db.scalar(u"select ag.codigo_banco from talix_fin.homologacao_boleto hb"
                        u" join talix_fin.conta_corrente cc on cc.sequencial_conta_corrente = hb.sequencial_conta_corrente"
                        u" join talix_fin.agencia ag on ag.sequencial_agencia = cc.sequencial_agencia"_s).toInt(), 341);
    // Slices can be added later too, so their sequence must continue right after the demo's last
    // key.
    EXPECT_EQ(db.scalar(u"select talix_fin.sq_config_boleto.nextval from dual"_s).toInt(),
              db.scalar(u"select max(sequencial_config_boleto) + 1 from talix_fin.config_boleto"_s).toInt());
}

// Every type cuts the same columns out of a slip's barcode and out of its
// typeable line: the line carries the barcode's digits in its own order.
TEST_F(DemoData, BarcodeAndTypeableLineLayoutsAgree)
{
    // No character occurs twice, so a cut piece tells exactly which positions it came from. A real
    // barcode repeats digits, and a slice one position off could still look right.
    const QString barcode = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh"_s;  // 44 positions told apart
    // In positions from 1, the line takes barcode 1-4 and 20-24, then 25-34, then 35-44, then 5,
    // then 6-19. The stars at 10, 21 and 32 stand for the check digits that only the line has, so
    // a slice that covers one by mistake yields a star and cannot equal the barcode's piece.
    const QString line = barcode.mid(0, 4) + barcode.mid(19, 5) + u'*' + barcode.mid(24, 10) + u'*'
        + barcode.mid(34, 10) + u'*' + barcode.mid(4, 1) + barcode.mid(5, 14);
    // Stops here if the line is built wrongly, since every position read below would then be
    // shifted.
    ASSERT_EQ(line.size(), 47);

    talix::db::Query q(nullptr);
    // The slices of a column are joined as they arrive, so ordem decides the result; without it
    // the same slices could come out swapped.
    q.SQL().Add(u"select id_tipo_codbar, tipo, nome_campo, posicao, tamanho from talix_fin.config_boleto"
                u" order by id_tipo_codbar, tipo, ordem"_s);
    q.Open();
    std::map<std::pair<qint64, QString>, QString> cut[2];  // by kind: (type, column) -> the slices joined
    for (q.First(); !q.Eof(); q.Next()) {
        // Also the index into cut, which has two places, so the kinds stored must be 0 and 1.
        const int kind = q.FieldByName(u"TIPO"_s)->AsInteger();
        const QString &source = kind == 0 ? barcode : line;
        // posicao counts from 1 and mid from 0. Position 20 with 5 characters gives JKLMN from the
        // barcode, and so does position 5 from the line. A longer column, barcode 20-34, takes one
        // slice there but two from the line, 5-9 and 11-20, to step over the star; appending makes
        // both the same text. The first slice starts from the empty string the map creates.
        cut[kind][{q.FieldByName(u"ID_TIPO_CODBAR"_s)->AsInteger(), q.FieldByName(u"NOME_CAMPO"_s)->AsString()}] +=
            source.mid(q.FieldByName(u"POSICAO"_s)->AsInteger() - 1, q.FieldByName(u"TAMANHO"_s)->AsInteger());
    }
    int compared = 0;
    // Goes through the line's columns, not the barcode's, because a type may have barcode slices
    // only, and the registry test even requires one.
    for (const auto &[key, fromLine] : cut[1]) {
        SCOPED_TRACE(std::to_string(key.first) + " " + key.second.toStdString());
        // Must come before at, which throws when the barcode side lacks the column.
        ASSERT_TRUE(cut[0].count(key));
        EXPECT_EQ(fromLine, cut[0].at(key));
        ++compared;
    }
    // Keeps the test from passing with an empty or nearly empty layout table, where the loop would
    // compare little or nothing.
    EXPECT_GE(compared, 40);
}

// The scale's payable titles come on top of the demo's, spread around today,
// some 40 % open, with payments that agree with them.
TEST(ScaleData, PayableTitlesSpreadAroundTodayWithTheirPayments)
{
    // Built here rather than through the DemoData fixture, because the database is to be filled by
    // generateScale.
    talix::test::TalixDatabaseFixture db;
    talix::database::generateScale(db.connection(), kToday, 0, 7, 0, 600);
    // Takes the 600 highest keys as the generated titles: with 750 as the highest, keys 151 to
    // 750. Titles that came from a bulletin are left out.
    const QString scale = u"select * from talix_fin.titulo_pagar where id_boletim_ocorrencia_gnre is null"
                          u" and sequencial_titulo_pagar > (select max(sequencial_titulo_pagar) - 600"
                          u" from talix_fin.titulo_pagar)"_s;
    // Wraps the selection as a subquery, so a condition can name the columns of the titles without
    // an alias.
    const auto count = [&](const char *condition) {
        return db.count(u"select * from ("_s + scale + u") where "_s + QString::fromLatin1(condition));
    };
    // The condition is true for every row, so this counts the whole selection. A gap in the keys
    // or a bulletin's title among them would give less than 600, and the shares checked below
    // would lose their base.
    ASSERT_EQ(count("1 = 1"), 600);
    // 180 and 300 are 30 % and 50 % of 600, a margin around the intended 40 % (240).
    EXPECT_GT(count("data_baixa is null"), 180);
    EXPECT_LT(count("data_baixa is null"), 300);
    // Subtracting a number from a date moves it by days, so these titles fell due more than 90
    // days before the fixed day.
    EXPECT_GE(count("data_vencimento < to_date('15/12/2026', 'DD/MM/YYYY') - 90"), 100);
    EXPECT_GE(count("data_vencimento > to_date('15/12/2026', 'DD/MM/YYYY') + 30"), 100);
    EXPECT_GE(count("codigo_empresa = 2"), 100);
    EXPECT_GE(db.count(u"select distinct codigo_fornecedor from ("_s + scale + u")"_s), 15);
    // A title with several payments appears once per payment in the join, hence the distinct.
    // Payments without a bank movement do not count.
    EXPECT_GE(db.count(u"select distinct t.sequencial_titulo_pagar from ("_s + scale
                       + u") t join talix_fin.pagamento_titulo p on p.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                         u" where p.sequencial_movimento_bancario is not null"_s),
              300);
    // Covers the whole table, not just the 600, so any other titles in the database have to agree
    // with their payments as well.
    EXPECT_EQ(db.count(QString::fromUtf8(kFiguresThatDisagree)), 0);
}

// The database is local to the lambda and gone when it returns, so two calls in one expectation
// never have two databases open at once.
TEST(DemoDataSeed, SameSeedSameDatabase)
{
    // One database at a time: queries find their database by name.
    const auto digestOf = [](int seed) {
        talix::test::TalixDatabaseFixture db;
        talix::database::generateDemo(db.connection(), kToday, seed);
        // Amounts are weighted with their keys, so the digest notices values that changed places:
        // 10 and 20 on keys 1 and 2 give 50, swapped they give 40. A plain sum would be 30 both
        // times. Customers enter with the length of their name, titles with their value.
        return db.scalar(u"select sum(length(nome_fantazia) * codigo_cliente) + (select sum(valor * sequencial_titulo_receber)"
                         u" from talix_fin.titulo_receber) + (select sum(valor * sequencial_titulo_pagar)"
                         u" from talix_fin.titulo_pagar) from talix_fin.cliente"_s)
            .toDouble();
    };
    // Compares doubles exactly, which holds because equal data goes through the same calculation
    // twice.
    EXPECT_EQ(digestOf(7), digestOf(7));
    // Without this, a generator that ignored its seed would pass the line above.
    EXPECT_NE(digestOf(7), digestOf(8));
}

} // namespace
