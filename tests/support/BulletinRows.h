// The rows the bulletin tests stand on: one company, four customers and nine
// bulletins, one for each situation the bulletin windows tell apart, with
// every figure worked out beside its rows. Dates count from a given day.
#pragma once

#include "database/TalixDatabase.h"
#include "platform/db/DateConv.h"

#include <QDate>
#include <QString>

namespace talix::test {

// The bulletins below, by what each shows.
namespace bulletin {
// Customer 1 has two open titles, 111 and 112, with 300,00 + 150,00 = 450,00 between them, enough
// to settle all of this bulletin. Its invoice has the only ITEM_ENTRADA row, so this is the one
// bulletin whose value differs from that of its items: 107,50 against 100,00.
constexpr int kOpen = 1;               // today, customer 1, nothing settled
// The row has NOTA_ENTRADA 0 and a null SEQUENCIAL_NOTA_ENTRADA, and no incoming invoice is
// numbered 2. A query that requires the invoice in its join loses this bulletin.
constexpr int kNoIncomingInvoice = 2;  // today: drawn red, cannot be opened
// Here the invoice exists but has SITUACAO 'A', where the others have 'F'. Customer and order are
// those of bulletin 2, so the two differ in the invoice and not in whom they belong to.
constexpr int kIncomingNotClosed = 3;  // today: cannot be opened
// The bulletin carries its own rate of 5, unlike both quotations. The item is priced in reais, 10
// x 52,50 = 525,00, which gives 105,00 at that rate; a result of 100,00 means that today's
// quotation of 5,25 was used instead. The other bulletins have neither currency nor rate.
constexpr int kForeign = 4;            // today, in dollars
// The agreement stands in DESCONTO_CONTRATUAL of the only ITEM_PEDIDO row. That row is worth 20 x
// 50,00 = 1000,00, the same as title 411, so the order and its title agree.
constexpr int kAgreement = 5;          // today, its order has a commercial agreement
// What tells the two discounts apart is SEQUENCIAL_REMESSA: 1 on the sent one, null on the other.
// This is also the only bulletin counted by weight: its item has PESO 10 and QUANTIDADE 0, so
// multiplying the quantity by the price would give 0 instead of 120,00.
constexpr int kPartlySettled = 6;      // today: one discount sent to the bank, one not
// It shares title 211 with bulletin 8. Removing this discount alone brings the title from 59,00 to
// 104,50, not back to its full 150,00.
constexpr int kSettled = 7;            // 20 days ago, balance 0 by an unsent discount
// A test for a balance equal to zero finds bulletin 7 but misses this one, at -15,50.
constexpr int kOverSettled = 8;        // 30 days ago, balance below 0
// No instruction refers to this bulletin. The payable title points to it through
// ID_BOLETIM_OCORRENCIA_GNRE, so a balance worked out from discounts alone would show 100,00
// instead of 60,00.
constexpr int kReimbursed = 9;         // 10 days ago, partly reimbursed by a payable title
} // namespace bulletin

// Instruction codes: a discount that reverses the commission, one of the GNRE
// side that does not, one nobody here may use, and the agreement cancellation.
constexpr int kAbatimento = 4;
// The only one of the four with GERA_ESTORNO_COMISSAO 0. The user TALIX may use it, but no
// discount loaded here does: all four have code 4.
constexpr int kAbatimentoGnre = 20;
// The restriction is the lack of a row: INSTRUCAO_COBRANCA_USUARIO lists 4, 20 and 30 for TALIX
// and nothing for 21. Adding that row would lift it.
constexpr int kAbatimentoRestrito = 21;
// The PARAMETROS row of company 1 names the same code as its cancellation instruction, and it is
// the only one of the four with GERA_REMESSA 0. The SQL below writes these numbers out itself, so
// a code changed here must be changed there too.
constexpr int kCancelaAcordo = 30;

// TODAY is not a name the engine knows: datedFrom must replace it before the text is executed.
// Rows come after the ones they refer to, and new rows should keep that order. The discounts have
// their ids written by hand, so LAST_VALUE of their sequence must follow the highest, now 4, or
// numbers drawn later could meet existing rows. COMPLEMENTO of a discount is text with a decimal
// comma, '45,50', while the other amounts are plain numbers. A changed figure also changes the
// sums noted beside the rows.
inline constexpr char kBulletinRows[] = R"SQL(
-- Company 1 keeps its books in reais; the dollar is quoted today and yesterday.
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA)
  VALUES (1, 'REAL', 'R$', ',0.00'), (2, 'DÓLAR AMERICANO', 'US$', ',0.00');
INSERT INTO "TALIX_FIN.COTACAO_INDICE" (CODIGO_INDICE, DATA, VALOR) VALUES (2, TODAY, 5.25), (2, TODAY - 1, 5.1);
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)
  VALUES (1, 'Talix Distribuidora de Alimentos Ltda', 1);
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME) VALUES (237, 'Banco Bradesco S.A.'), (341, 'Itaú Unibanco S.A.');

-- TALIX may remove discounts (its employee row says so); VISITANTE has no employee row.
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME, NOME)
  VALUES (1, 'TALIX', 'Administrador TALIX'), (4, 'VISITANTE', 'Consulta');
INSERT INTO "TALIX_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR,
                                    VISUALIZAR_TITULO_RECEBER, PERMITE_EXCLUIR_OCORRENCIA)
  VALUES (1, 'Administrador TALIX', 'TALIX', 1, 1, 1);
INSERT INTO "TALIX_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,
                                            GERA_ESTORNO_COMISSAO, GERA_REMESSA, TIPO_COMPLEMENTO, COMPLEMENTO)
  VALUES (4, 'CONCESSÃO DE ABATIMENTO - DEVOLUÇÃO', 'A', 'A', 1, 1, 'V', 1),
         (20, 'ABATIMENTO DEVOLUÇÃO GNRE', 'A', 'A', 0, 1, 'V', 1),
         (21, 'ABATIMENTO ESPECIAL (DIRETORIA)', 'A', 'A', 1, 1, 'V', 1),
         (30, 'CANC REF A ACORDO COMERCIAL', 'A', 'A', 1, 0, 'V', 1);
INSERT INTO "TALIX_FIN.INSTRUCAO_COBRANCA_USUARIO" (CODIGO_INSTRUCAO_COBRANCA, USUARIO)
  VALUES (4, 'TALIX'), (20, 'TALIX'), (30, 'TALIX');
INSERT INTO "TALIX_VEN.PARAMETROS" (CODIGO_EMPRESA, INSTRUCAO_COB_CANCELAMENTO) VALUES (1, 30);

INSERT INTO "TALIX_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)
  VALUES (1, 'Queijo muçarela', 'KG'), (2, 'Leite UHT 1 l', 'UN');
INSERT INTO "TALIX_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA)
  VALUES (1, 'Mercado Bom Preço Ltda', 'Bom Preço'), (2, 'Supermercados Serra Azul S.A.', 'Serra Azul'),
         (3, 'Comercial Rio Claro Importadora Ltda', 'Rio Claro Import'), (4, 'Empório Vila Rica Ltda', 'Vila Rica');

-- One order of each customer (11 of customer 1, 21 of customer 2, ...), invoiced (5011, 5021, ...);
-- order 41 has a commercial agreement of 10%.
INSERT INTO "TALIX_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO, DATA_FATURAMENTO)
  VALUES (11, 1, 1, TODAY - 32, TODAY - 30), (21, 1, 2, TODAY - 62, TODAY - 60),
         (31, 1, 3, TODAY - 32, TODAY - 30), (41, 1, 4, TODAY - 32, TODAY - 30);
INSERT INTO "TALIX_VEN.ITEM_PEDIDO" (SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO, QUANTIDADE,
                                     QUANTIDADE_FATURAR, VALOR_UNITARIO, DESCONTO_CONTRATUAL)
  VALUES (41, 1, 2, 20, 20, 50, 10);
INSERT INTO "TALIX_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,
                                    CODIGO_EMPRESA, DATA_EMISSAO)
  VALUES (11, 5011, 11, 1, 1, TODAY - 30), (21, 5021, 21, 2, 1, TODAY - 60),
         (31, 5031, 31, 3, 1, TODAY - 30), (41, 5041, 41, 4, 1, TODAY - 30);

-- The invoices' receivable titles, all open; 311 is in dollars. Open values, after the
-- discounts below: 111 300,00; 112 200,00 - 50,00 = 150,00; 211 150,00 - 2 x 45,50 = 59,00;
-- 311 500,00; 411 1000,00.
INSERT INTO "TALIX_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, NUMERO_TITULO_BANCO,
                                        CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR,
                                        CODIGO_INDICE, CODIGO_BANCO)
  VALUES (111, '5011/1', '0000900111', 1, 1, TODAY - 30, TODAY + 30, 300, 1, 341),
         (112, '5011/2', '0000900112', 1, 1, TODAY - 30, TODAY + 60, 200, 1, 237),
         (211, '5021/1', '0000900211', 1, 2, TODAY - 60, TODAY + 10, 150, 1, 341),
         (311, '5031/1', '0000900311', 1, 3, TODAY - 30, TODAY + 30, 500, 2, 341),
         (411, '5041/1', '0000900411', 1, 4, TODAY - 30, TODAY + 30, 1000, 1, 341);
INSERT INTO "TALIX_FIN.RELACIONAMENTO_TITULO_RECEBER" (ID_RELACIONAMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER,
                                                       SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO)
  VALUES (111, 111, 11, 11), (112, 112, 11, 11), (211, 211, 21, 21), (311, 311, 31, 31), (411, 411, 41, 41);

-- The incoming invoices the goods came back by, entered the day before their bulletin;
-- invoice 3 is not closed. Invoice 1 adds 5,00 ICMS-ST and 2,50 accessory expenses.
INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, DATA_EMISSAO,
                                      DATA_ENTRADA, SITUACAO)
  VALUES (1, 50001, 1, TODAY - 3, TODAY - 1, 'F'), (3, 50003, 1, TODAY - 3, TODAY - 1, 'A'),
         (4, 50004, 1, TODAY - 3, TODAY - 1, 'F'), (5, 50005, 1, TODAY - 3, TODAY - 1, 'F'),
         (6, 50006, 1, TODAY - 3, TODAY - 1, 'F'), (7, 50007, 1, TODAY - 23, TODAY - 21, 'F'),
         (8, 50008, 1, TODAY - 33, TODAY - 31, 'F'), (9, 50009, 1, TODAY - 13, TODAY - 11, 'F');
INSERT INTO "TALIX_MAT.ITEM_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM, VALOR_ICMS_ST, DESPESAS_ACESSORIAS)
  VALUES (1, 1, 5, 2.5);

-- The bulletins and their values (items, plus the incoming invoice's taxes, divided by the rate):
--   1  today, customer 1: 4 x 25,00 + 5,00 + 2,50 = 107,50
--   2  today, customer 2, no incoming invoice: 2 x 10,00 = 20,00
--   3  today, customer 2: 3 x 10,00 = 30,00
--   4  today, customer 3, in dollars at 5,00: 10 x (52,50 / 5) = 105,00
--   5  today, customer 4: 8 x 25,00 = 200,00
--   6  today, customer 1: 10 kg x 12,00 = 120,00
--   7  20 days ago, customer 2: 2 x 22,75 = 45,50
--   8  30 days ago, customer 2: 1 x 30,00 = 30,00
--   9  10 days ago, customer 2: 5 x 20,00 = 100,00
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (ID_BOLETIM_OCORRENCIA_DEV, DATA, SEQUENCIAL_PEDIDO, NOTA_ENTRADA,
                                                SEQUENCIAL_NOTA_ENTRADA, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_INDICE,
                                                TAXA_CAMBIO)
  VALUES (1, TODAY, 11, 50001, 1, 1, 1, NULL, NULL), (2, TODAY, 21, 0, NULL, 2, 1, NULL, NULL),
         (3, TODAY, 21, 50003, 3, 2, 1, NULL, NULL), (4, TODAY, 31, 50004, 4, 3, 1, 2, 5),
         (5, TODAY, 41, 50005, 5, 4, 1, NULL, NULL), (6, TODAY, 11, 50006, 6, 1, 1, NULL, NULL),
         (7, TODAY - 20, 21, 50007, 7, 2, 1, NULL, NULL), (8, TODAY - 30, 21, 50008, 8, 2, 1, NULL, NULL),
         (9, TODAY - 10, 21, 50009, 9, 2, 1, NULL, NULL);
INSERT INTO "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM, SEQUENCIAL_PRODUTO,
                                                     SEQUENCIAL_PEDIDO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE,
                                                     VALOR_UNITARIO)
  VALUES (1, 1, 2, 11, 'UN', 0, 4, 25), (2, 1, 2, 21, 'UN', 0, 2, 10), (3, 1, 2, 21, 'UN', 0, 3, 10),
         (4, 1, 2, 31, 'UN', 0, 10, 52.5), (5, 1, 2, 41, 'UN', 0, 8, 25), (6, 1, 1, 11, NULL, 10, 0, 12),
         (7, 1, 2, 21, 'UN', 0, 2, 22.75), (8, 1, 2, 21, 'UN', 0, 1, 30), (9, 1, 2, 21, 'UN', 0, 5, 20);

-- What is settled, and the balances:
--   6  on title 112: 30,00 sent to the bank yesterday, 20,00 not sent: 120,00 - 50,00 = 70,00
--   7  on title 211: 45,50 not sent: 0,00
--   8  on title 211: 45,50 sent: 30,00 - 45,50 = -15,50
--   9  40,00 reimbursed by payable title 1: 100,00 - 40,00 = 60,00
-- and 107,50, 20,00, 30,00, 105,00 and 200,00 for the untouched 1 to 5.
INSERT INTO "TALIX_FIN.INSTRUCAO_TITULO" (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,
                                          SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO,
                                          ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_REMESSA)
  VALUES (1, 4, 112, TODAY - 1, 1, '30,00', 6, 1), (2, 4, 112, TODAY, 1, '20,00', 6, NULL),
         (3, 4, 211, TODAY - 19, 1, '45,50', 7, NULL), (4, 4, 211, TODAY - 29, 1, '45,50', 8, 2);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 4 WHERE NAME = 'TALIX_FIN.SQ_INSTRUCAO_TITULO';
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, VALOR, ID_BOLETIM_OCORRENCIA_GNRE, DATA_EMISSAO,
                                      DATA_VENCIMENTO)
  VALUES (1, 40, 9, TODAY - 9, TODAY + 1);
)SQL";

// Engine SQL whose dates are written from TODAY (TODAY - 1 is yesterday), for that day.
inline QString datedFrom(const QString &today, const char *sql)
{
    // A plain replacement that minds upper and lower case: with today "100", "TODAY - 30" becomes
    // "100 - 30" and the engine does the subtraction, while "today" in the SQL comments stays. It
    // would also change TODAY inside a longer name or a quoted text. Reading as UTF-8 keeps
    // accents such as the one in 'DÓLAR'.
    return QString::fromUtf8(sql).replace(QStringLiteral("TODAY"), today);
}

inline QString datedFrom(QDate today, const char *sql)
{
    // The day number goes on as text, which picks the overload above, so the replacement is done
    // in one place.
    return datedFrom(QString::number(db::dateToDays(today)), sql);
}

// Loads the bulletin rows, dated from `today`, in one transaction.
inline void loadBulletinRows(db::SqliteConnection &connection, QDate today)
{
    // The given day moves all the dates together: with the 31st of a month as today, bulletin 7
    // falls on the 11th and bulletin 8 on the 1st. The ids are fixed numbers, so the rows are
    // meant to be loaded once into a database that does not hold them yet.
    database::loadInTransaction(connection, [&] { connection.execute(datedFrom(today, kBulletinRows)); });
}

} // namespace talix::test
