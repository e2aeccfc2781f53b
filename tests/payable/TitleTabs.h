// What the read-only tabs of the payable title detail show, on the payable
// fixture plus these rows (TODAY is the server's day):
//
//   1  paid 30 by a return note; 50 more by an invoice payment awaiting approval
//   2  paid 200 by cheque, the cheque reversed; two settlements undone
//   3  paid in two payments through two accounts, the first conciliated; pays entry note 1001
//   6  two electronic payment orders taken back from the bank; pays a cattle purchase (notes 2001, 2002)
//   8  USD-800: 100 US$, paid 40 in US$ and 10 in €
//   9  AD-900: an advance of 500 that compensated 200 of title 10; 50 given back
//  10  D-1000: paid by the advance; a due date of note 1002, with titles 1 and 2
//  11, 13 converted into 12 (CV-1200)
#pragma once

#include "payable/TituloConsultado.h"
#include "tests/payable/PayableWindows.h"

#include <QLabel>

// Parent rows come before the rows that refer to them: currencies, banks and branches, then
// accounts, titles, bank movements and payments. The figures agree across tables, so change them
// together. Title 3 nets 100 in its first payment and 190 + 15 - 5 = 200 in its second, which
// makes the 300 of note 1001. Title 8 stores 50 as paid, 40 + 10 added without conversion although
// they are in two currencies. Title 12 holds the 120 + 80 = 200 of titles 11 and 13, and title 6
// settles two notes of 300 with 600. Payment 90 stands in the reversal rows alone, not among the
// payments.
inline constexpr const char *kTitleTabRows = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (3, 'EURO', '€');
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil'), (341, 'Itaú');
INSERT INTO "TALIX_FIN.TIPO_BAIXA" (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO)
  VALUES (1, 'PAGAMENTO BANCÁRIO', 'B'), (9, 'COMPENSAÇÃO', 'O');
INSERT INTO "TALIX_FIN.AGENCIA" (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA)
  VALUES (1, 1, '0001', '9'), (2, 341, '1500', NULL);
INSERT INTO "TALIX_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, CODIGO_INDICE)
  VALUES (1, 1, 1, '12345', 1), (2, 2, 1, '67890', 1), (3, 2, 1, '99999', 2), (4, 2, 1, '44444', 3);

INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,
    CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO,
    CODIGO_INDICE, ORIGEM, USUARIO_CRIACAO)
  VALUES (8, 1, 1, 1, 10, 'USD-800', TODAY - 10, TODAY + 10, TODAY + 10, NULL, 100, 50, 2, 'D', 'TALIX'),
         (9, 1, 1, 1, 10, 'AD-900', TODAY - 30, TODAY - 30, TODAY - 30, TODAY - 30, 500, 500, 1, 'A', 'TALIX'),
         (10, 1, 1, 1, 10, 'D-1000', TODAY - 20, TODAY - 5, TODAY - 5, TODAY - 5, 200, 200, 1, 'M', 'TALIX'),
         (11, 1, 1, 1, 11, 'D-1100', TODAY - 40, TODAY - 10, TODAY - 10, TODAY - 6, 120, 120, 1, 'D', 'TALIX'),
         (12, 1, 1, 1, 11, 'CV-1200', TODAY - 6, TODAY + 30, TODAY + 30, NULL, 200, 0, 1, 'O', 'TALIX'),
         (13, 1, 1, 1, 11, 'D-1300', TODAY - 40, TODAY - 10, TODAY - 10, TODAY - 6, 80, 80, 1, 'D', 'TALIX');
UPDATE "TALIX_FIN.TITULO_PAGAR" SET VALOR_PAGO = 30 WHERE SEQUENCIAL_TITULO_PAGAR = 1;

INSERT INTO "TALIX_FIN.MOVIMENTO_BANCARIO" (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO,
    TIPO, VALOR, ESPECIE, DOCUMENTO, SITUACAO)
  VALUES (20, 1, TODAY - 9, 'D', 200, 'CHQ', '850', 'C'), (21, 1, TODAY - 7, 'C', 200, 'EST', '850', 'N'),
         (30, 1, TODAY - 3, 'D', 100, 'TED', '001122', 'C'), (31, 2, TODAY - 2, 'D', 200, 'PIX', 'E2E9', 'N'),
         (80, 3, TODAY - 5, 'D', 40, 'SWIFT', 'FX-1', 'N'), (81, 4, TODAY - 4, 'D', 10, 'SWIFT', 'FX-2', 'N');
INSERT INTO "TALIX_FIN.PAGAMENTO_TITULO" (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,
    SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO, ACRESCIMO1, DESCONTO1, VALOR_LIQUIDO,
    CODIGO_INDICE, VALOR_COTACAO, USUARIO, OBSERVACAO)
  VALUES (1, 3, 30, 1, TODAY - 3, 100, 0, 0, 100, 1, 1, 'TALIX', NULL),
         (2, 3, 31, 1, TODAY - 2, 190, 15, 5, 200, 1, 1, 'ANA', 'Com juros'),
         (3, 8, 80, 1, TODAY - 5, 40, 0, 0, 40, 2, 4.9, 'TALIX', NULL),
         (4, 8, 81, 1, TODAY - 4, 10, 0, 0, 10, 3, 5.5, 'TALIX', NULL),
         (5, 10, NULL, 9, TODAY - 5, 200, 0, 0, 200, 1, 1, 'TALIX', NULL);
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_MOVIMENTO_BANCARIO,
    SEQUENCIAL_MOVIMENTO_ESTORNO, DATA_ESTORNO, USUARIO, MOTIVO) VALUES (1, 20, 21, TODAY - 7, 'TALIX', 'Cheque devolvido');
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO_TITULO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_PAGAMENTO_TITULO,
    SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE, USUARIO)
  VALUES (1, 90, 2, 1, TODAY - 9, 200, 200, 1, 'TALIX');
INSERT INTO "TALIX_FIN.PAGAMENTO_FATURA" (ID_PAGAMENTO_FATURA, NUMERO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA,
    DATA_PAGAMENTO, CODIGO_ESPECIE, NUMERO_TITULO, NOTA_DEVOLUCAO, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO)
  VALUES (1, 501, 1, 1, TODAY - 1, NULL, NULL, 4567, 30, 30, 'ANA');
INSERT INTO "TALIX_GER.PAGAMENTO_FATURA_WF" (ID_PAGAMENTO_FATURA_WF, NUMERO_FATURA, SEQUENCIAL_TITULO_PAGAR, SITUACAO,
    DATA_PAGAMENTO, CODIGO_ESPECIE, NUMERO_TITULO, VALOR_BRUTO, VALOR_LIQUIDO)
  VALUES (1, 502, 1, 'P', TODAY, 'REC', '556', 50, 50), (2, 503, 1, 'R', TODAY, 'REC', '557', 60, 60);
INSERT INTO "TALIX_FIN.HISTORICO_CANCELAMENTO_LIQUIDA" (ID_HIST_CANCELAMENTO_LIQUIDA, TIPO, SEQUENCIAL_TITULO,
    DATA_BAIXA, VALOR_PAGO, USUARIO_BAIXA, DATA_CANCELAMENTO, USUARIO, MOTIVO)
  VALUES (1, 'P', 2, TODAY - 9, 200, 'TALIX', TODAY - 7, 'TALIX', 'Cheque devolvido'),
         (2, 'R', 2, TODAY - 40, 10, NULL, TODAY - 39, 'TALIX', 'Um título a receber'),
         (3, 'P', 2, TODAY - 20, 50, NULL, TODAY - 18, 'ANA', 'Erro de digitação');

INSERT INTO "TALIX_FIN.PAGAMENTO_ELETRONICO" (ID_PAGAMENTO_ELETRONICO, CODIGO_EMPRESA, CODIGO_BANCO, NUMERO_REMESSA, DATA_GERACAO)
  VALUES (1, 1, 341, 17, TODAY - 5);
INSERT INTO "TALIX_FIN.TITULO_PAGAR_MODALIDADE" (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR)
  VALUES (1, 6, 341, '31', 'Pagamento de Títulos', 600);
INSERT INTO "TALIX_FIN.HISTORICO_CANCELAMENTO_PAGFOR" (ID_HIST_CANCELAMENTO_PAGFOR, ID_PAGAMENTO_ELETRONICO,
    SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR, RETORNO, DATA_CANCELAMENTO, USUARIO, MOTIVO)
  VALUES (1, 1, 6, 1, 600, 'E', TODAY - 4, 'TALIX', NULL), (2, 1, 6, 1, 600, 'R', TODAY - 2, 'ANA', 'Boleto vencido');

INSERT INTO "TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO" (ID_PAGAMENTO_ADIANTAMENTO, SEQUENCIAL_TITULO_ADIANTAMENTO,
    SEQUENCIAL_TITULO_PAGAR, TIPO, DATA, VALOR, USUARIO)
  VALUES (1, 9, 10, 'C', TODAY - 5, 200, 'TALIX'), (2, 9, NULL, 'R', TODAY - 3, 50, 'ANA');
INSERT INTO "TALIX_FIN.CONVERSAO_TITULO_PAGAR" (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA_CONVERSAO) VALUES (1, 1, TODAY - 6);
INSERT INTO "TALIX_FIN.ITEM_CONVERSAO_PAGAR" (SEQUENCIAL_CONVERSAO, SEQUENCIAL_ITEM, SEQUENCIAL_TITULO_ORIGEM,
    SEQUENCIAL_TITULO_DESTINO) VALUES (1, 1, 11, NULL), (1, 2, 13, NULL), (1, 3, NULL, 12);

INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
    DATA_EMISSAO, DATA_ENTRADA, SITUACAO, ESPECIE, SERIE, CATEGORIA, VALOR_TOTAL)
  VALUES (1, 1001, 1, 11, TODAY - 32, TODAY - 30, 'F', 'NFE', '1', 'REVENDA', 300),
         (2, 1002, 1, 10, TODAY - 22, TODAY - 21, 'F', 'NFE', '1', 'USO E CONSUMO', 500),
         (3, 2001, 1, 11, TODAY - 16, TODAY - 15, 'F', 'NFP', '2', 'GADO', 300),
         (4, 2002, 1, 11, TODAY - 16, TODAY - 15, 'F', 'NFP', '2', 'GADO', 300);
UPDATE "TALIX_FIN.TITULO_PAGAR" SET SEQUENCIAL_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 3;
INSERT INTO "TALIX_MAT.VENCIMENTOS_NOTA" (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (2, 1), (2, 2), (2, 10);
INSERT INTO "TALIX_MAT.ORDEM_COMPRA" (SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR)
  VALUES (1, 7003, 1, 11), (2, 7001, 1, 11);
INSERT INTO "TALIX_MAT.ORDEM_COMPRA_ENTREGUE" (SEQUENCIAL_ORDEM_COMPRA, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1), (2, 1);
INSERT INTO "TALIX_PEC.ACERTO" (ID_ACERTO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_ACERTO, QUANTIDADE_CABECAS, VALOR_TOTAL)
  VALUES (1, 1, 11, TODAY - 15, 30, 600);
INSERT INTO "TALIX_PEC.ACERTO_NOTA_FISCAL" (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 3), (1, 4);
INSERT INTO "TALIX_PEC.ACERTO_FORMA_PAGAMENTO" (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR, VALOR)
  VALUES (1, 1, 6, 600);
)SQL";

// Fixture that adds the rows above to the base ones and gives tests a filled title and the text of
// a label. Some rows are there to tell a right query from a loose one. The cancellation history
// has three rows with key 2, but one has TIPO 'R' and belongs to a receivable, so filtering by key
// alone gives three instead of two. Purchase order 7003 has key 1 and 7001 has key 2, so sorting
// by key and sorting by number give opposite orders.
class TitleTabs : public PayableWindows {
public:
    // Runs before each test, so a test may change these rows without affecting the next one's
    // starting data, provided the base set-up goes first.
    void SetUp() override
    {
        PayableWindows::SetUp();
        // The rows name titles 1, 2, 3 and 6, suppliers 10 and 11 and currencies 1 and 2 without
        // inserting them, so the base rows must already be loaded. The UPDATE statements for
        // titles 1 and 3 would match nothing, and raise no error, if those titles were absent.
        load(kTitleTabRows);
    }

    // The title as the detail hands it over: today's rate of the dollar is 5.
    TituloConsultado titulo(int key)
    {
        // Runs one query for each column or expression asked for. The text goes into the SQL as it
        // stands, which is what lets a caller pass a difference such as t.valor - t.valor_pago.
        // The joins are inner ones, so a title whose currency or supplier has no row gives no
        // result at all, even for the title's own columns.
        const auto value = [&](const char *expression) {
            return db->scalar(QStringLiteral("select ") + QString::fromLatin1(expression)
                             + QStringLiteral(" from talix_fin.titulo_pagar t"
                                              " join talix_fin.indice i on i.codigo_indice = t.codigo_indice"
                                              " join talix_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor"
                                              " where t.sequencial_titulo_pagar = ")
                             + QString::number(key));
        };
        // The fields are filled in dependency order: the currency code decides the rate, and the
        // rate then multiplies both the full and the open value.
        TituloConsultado t;
        t.sequencial = key;
        t.origem = value("t.origem").toString();
        t.numero = value("t.numero_titulo").toString();
        t.fornecedor = value("f.razao_social").toString();
        // Kept as the QVariant the database returned, while the national currency below is the
        // plain number 1; the rate is chosen by comparing the code as an integer.
        t.codigoIndice = value("t.codigo_indice");
        t.moedaNacional = 1;
        t.cifra = value("i.cifra").toString();
        t.valor = value("t.valor").toDouble();
        // Any currency other than 1 gets the rate 5, the euro included. Among the titles added
        // here only title 8 is in a foreign currency, and it is in dollars.
        t.cotacaoHoje = t.codigoIndice.toInt() == 1 ? 1 : 5;
        // Title 8 is worth 100 in its own currency, so this gives 100 * 5 = 500.
        t.valorTitulo = t.valor * t.cotacaoHoje;
        // Subtracted by the database and still in the title's currency: 100 - 50 = 50 for title 8.
        // A null VALOR_PAGO would make the difference null and read here as 0, which is why the
        // unpaid title 12 stores 0.
        t.valorAberto = value("t.valor - t.valor_pago").toDouble();
        // The open part at today's rate, 50 * 5 = 250 for title 8. The rates stored with its
        // payments, 4.9 and 5.5, play no part here.
        t.valorAtualizado = t.valorAberto * t.cotacaoHoje;
        return t;
    }

    // Looks the label up by its object name inside the given tab, so renaming a label in the form
    // breaks the tests that read it. It needs nothing from the fixture, hence static.
    static QString text(const QWidget &tab, const char *label)
    {
        return talix::test::child<QLabel>(tab, QLatin1StringView(label)).text();
    }
};
