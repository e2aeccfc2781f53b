// The payable windows' statements run on the stand-in schema as they stand:
// the title list's joins and sub-selects, the detail's read-only tabs and the
// record rules' reads, over a small fixture of titles that each show one
// situation (paid through two accounts, foreign currency with an exchange
// contract, a customer as creditor with a favoured party, a reversal, an
// advance, a conversion, entry notes and a cattle purchase).
#include "tests/database/OracleQuery.h"
#include "tests/support/EngineTalixDatabase.h"

#include "platform/Errors.h"
#include "platform/db/DateConv.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Bound as :HOJE by titleList(), and the fixture holds a dollar rate of 5.0 for this very day. The
// finance parameters case counts from it too: 16 days left in December, 31 in January, 28 in
// February and 25 in March make the 100 days it expects. Move this date and both the rate and that
// case must follow.
const QDate kToday(2026, 12, 15);  // day 46371

// The amounts in these rows have to agree with each other, because the tests compare them. Title 1
// says it paid 1000 and its payments are 400 and 600; title 10 says 100, which is its one invoice
// payment, while the 50 awaiting approval is left out. User TALIX is granted companies 1 and 2 but
// not 3. A new row for an existing title can change the row counts, the first row or the sums
// expected below, so a new situation is best given a title of its own.
const char *const kFixture = R"SQL(
UPDATE "TALIX.CONFIG_TALIX" SET MOEDA_NACIONAL = 1, MOEDA_ESTRANGEIRA1 = 2, MOEDA_ESTRANGEIRA2 = 3;
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA)
  VALUES (1, 'REAL', 'R$', ',0.00'), (2, 'DÓLAR', 'US$', ',0.00'), (3, 'EURO', '€', ',0.00');
INSERT INTO "TALIX_FIN.COTACAO_INDICE" (CODIGO_INDICE, DATA, VALOR) VALUES (2, to_date('15/12/2026'), 5.0), (2, to_date('09/12/2026'), 4.9);
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)
  VALUES (1, 'Empresa Um', 1), (2, 'Empresa Dois', 1), (3, 'Empresa Três', 1);
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'MARIA');
INSERT INTO "TALIX.EMPRESA_USUARIO" (USUARIO, CODIGO_EMPRESA) VALUES ('TALIX', 1), ('TALIX', 2);
INSERT INTO "TALIX_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR, ALTERAR_DISTRIBUICAO)
  VALUES (1, 'Administrador', 'TALIX', 1, 1), (2, 'Maria', 'MARIA', 0, 0);
INSERT INTO "TALIX_FIN.PARAMETROS" (CODIGO_EMPRESA, ALTERA_TITULO_PAGAR, CODIGO_EMPRESA_LOCAL_TIT_PAGAR,
  DIAS_VENCIMENTO_FUTURO_PAGAR, DIAS_MINIMO_VENCIMENTO) VALUES (1, 0, 2, 90, 3);
INSERT INTO "TALIX_FIN.PARAMETRO_LOCAL_COBRANCA" (CODIGO_EMPRESA, USUARIO, CODIGO_EMPRESA_LOCAL) VALUES (1, 'talix', 2);
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil'), (237, 'Bradesco'), (341, 'Itaú');
INSERT INTO "TALIX_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CNPJ_CPF, ATIVA)
  VALUES (10, 'Fornecedor A', 'J', '11.111.111/0001-11', 1), (11, 'Fornecedor B', 'J', NULL, 0),
         (12, 'Favorecido C', 'F', '123.456.789-09', 1), (13, 'Cliente Sete', 'J', NULL, 1);
INSERT INTO "TALIX_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE, CGC, TIPO_PESSOA,
  SITUACAO, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX)
  VALUES (100, 'Fornecedor A Ltda', 'Forn A', 10, '11.111.111/0001-11', 'J', 'A', 341, '1234', '5', '55555', '1', '02', 'a@b.com'),
         (101, 'Fornecedor B Ltda', 'Forn B', 11, NULL, 'J', 'A', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
         (102, 'Favorecido C', NULL, 12, '123.456.789-09', 'F', 'A', 237, '77', NULL, '888', '2', NULL, NULL);
INSERT INTO "TALIX_FIN.CLIENTE" (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (7, 13, 'Cliente Sete S.A.');
INSERT INTO "TALIX_FIN.CONTA_CORRENTE_ENTIDADE" (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, ID_ENTIDADE_FAVORECIDO,
  TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA)
  VALUES (1, 10, 12, 'F', '123.456.789-09', 1, '3030', '1', '40404', '7');
INSERT INTO "TALIX_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA'), (2, 'NF', 'NOTA FISCAL');
INSERT INTO "TALIX_FIN.ESPECIE_TITULO_USUARIO" (ID_ESPECIE_TITULO, USUARIO) VALUES (1, 'TALIX');
INSERT INTO "TALIX_FIN.TIPO_CONTRATO" (ID_TIPO_CONTRATO, TIPO) VALUES (1, 'FO'), (2, 'XX');
INSERT INTO "TALIX_FIN.CONTRATO" (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) VALUES (1, 1, 101), (2, 1, NULL), (3, 2, 101);
INSERT INTO "TALIX_FIN.TIPO_BAIXA" (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (1, 'PAGAMENTO BANCÁRIO', 'B'), (9, 'COMPENSAÇÃO', 'O');

-- 1 paid through two accounts; 2 in dollars with an exchange contract, partly paid in dollars, awaiting the
-- bank; 3 to a customer with a favoured party, partly paid; 4 of a company the user may not see; 5 paid and
-- reversed; 6 an advance; 7 paid by it; 8 converted into 9; 10 and 11 due dates of one entry note, paid by
-- invoice; 12 pays a cattle purchase.
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA,
  CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, NUMERO_TITULO, DATA_EMISSAO,
  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_PAGO, DATA_BAIXA, SITUACAO_APROVACAO, CODIGO_FAVORECIDO,
  ID_CONTA_CORRENTE_ENTIDADE, ID_CONTRATO, SEQUENCIAL_NOTA_ENTRADA, USUARIO_CRIACAO)
  VALUES (1, 100, NULL, 1, 1, 1, 1, 'M', 'NF-1', to_date('04/11/2026'), to_date('09/12/2026'), to_date('09/12/2026'), 1000, 1000, to_date('09/12/2026'), 'A', 0, NULL, NULL, 1, 'TALIX'),
         (2, 101, NULL, 1, 2, 2, 1, 'T', 'INV-2', to_date('24/11/2026'), to_date('03/01/2027'), to_date('03/01/2027'), 200, 50, NULL, 'A', 0, NULL, 1, NULL, 'MARIA'),
         (3, 100, 7, 1, 1, 1, 2, 'D', 'RC-3', to_date('24/11/2026'), to_date('04/12/2026'), to_date('04/12/2026'), 300, 150, NULL, 'N', 102, 1, NULL, NULL, 'TALIX'),
         (4, 100, NULL, 3, 1, 1, 1, 'D', 'X-4', to_date('24/11/2026'), to_date('24/12/2026'), to_date('24/12/2026'), 10, 0, NULL, 'N', 0, NULL, NULL, NULL, 'TALIX'),
         (5, 100, NULL, 1, 1, 1, 1, 'D', 'D-5', to_date('25/10/2026'), to_date('14/11/2026'), to_date('14/11/2026'), 300, 0, NULL, 'V', 0, NULL, NULL, NULL, 'TALIX'),
         (6, 100, NULL, 1, 1, 1, 1, 'A', 'AD-6', to_date('05/10/2026'), to_date('05/10/2026'), to_date('05/10/2026'), 500, 500, to_date('05/10/2026'), 'A', 0, NULL, NULL, NULL, 'TALIX'),
         (7, 100, NULL, 1, 1, 1, 1, 'D', 'D-7', to_date('04/11/2026'), to_date('24/11/2026'), to_date('24/11/2026'), 200, 200, to_date('24/11/2026'), 'A', 0, NULL, NULL, NULL, 'TALIX'),
         (8, 100, NULL, 1, 1, 1, 1, 'D', 'D-8', to_date('05/10/2026'), to_date('25/10/2026'), to_date('25/10/2026'), 400, 400, to_date('04/11/2026'), 'A', 0, NULL, NULL, NULL, 'TALIX'),
         (9, 100, NULL, 1, 1, 1, 1, 'O', 'CV-9', to_date('04/11/2026'), to_date('13/01/2027'), to_date('13/01/2027'), 400, 0, NULL, 'N', 0, NULL, NULL, NULL, 'TALIX'),
         (10, 100, NULL, 1, 1, 1, 1, 'M', 'NF-2/1', to_date('14/11/2026'), to_date('14/12/2026'), to_date('14/12/2026'), 250, 100, NULL, 'N', 0, NULL, NULL, 2, 'TALIX'),
         (11, 100, NULL, 1, 1, 1, 1, 'M', 'NF-2/2', to_date('14/11/2026'), to_date('13/01/2027'), to_date('13/01/2027'), 80, 80, to_date('04/12/2026'), 'N', 0, NULL, NULL, 2, 'TALIX'),
         (12, 101, NULL, 1, 1, 1, 1, 'D', 'GADO-1', to_date('14/11/2026'), to_date('13/01/2027'), to_date('13/01/2027'), 9000, 0, NULL, 'N', 0, NULL, NULL, NULL, 'TALIX');
INSERT INTO "TALIX_FIN.TITULO_PAGAR_APROVACAO" (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA)
  VALUES (2, 'V', 'MARIA', to_date('04/12/2026 12:00', 'DD/MM/YYYY HH24:MI')),
         (2, 'A', 'TALIX', to_date('05/12/2026 06:00', 'DD/MM/YYYY HH24:MI')), (5, 'V', 'MARIA', to_date('04/11/2026'));
INSERT INTO "TALIX_FIN.CONTRATO_CAMBIO" (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR, NUMERO_CONTRATO, CODIGO_BANCO,
  CODIGO_INDICE, DATA_CONTRATO, VALOR_MOEDA_ESTRANGEIRA, VALOR_CAMBIO) VALUES (1, 2, '2026/0042', 1, 2, to_date('24/11/2026'), 200, 5.5);
INSERT INTO "TALIX_FIN.TITULO_PAGAR_MODALIDADE" (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
  CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR)
  VALUES (1, 2, 341, '01', 'Crédito Conta Corrente', 100), (2, 2, 341, '45', 'PIX Transferência', 100),
         (3, 3, 237, '31', 'Pagamento de Títulos', 300);
INSERT INTO "TALIX_FIN.PAGAMENTO_ELETRONICO" (ID_PAGAMENTO_ELETRONICO, CODIGO_EMPRESA, CODIGO_BANCO, NUMERO_REMESSA, DATA_GERACAO)
  VALUES (1, 1, 341, 17, to_date('14/12/2026')), (2, 1, 237, 9, to_date('09/11/2026'));
INSERT INTO "TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO" (ID_ITEM_PAGAMENTO_ELETRONICO, ID_PAGAMENTO_ELETRONICO,
  SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR, RETORNO)
  VALUES (1, 1, 2, 1, 100, NULL), (2, 1, 2, 2, 100, 'O'), (3, 2, 3, 3, 300, 'R');
INSERT INTO "TALIX_FIN.HISTORICO_CANCELAMENTO_PAGFOR" (ID_HIST_CANCELAMENTO_PAGFOR, ID_PAGAMENTO_ELETRONICO,
  SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR, RETORNO, DATA_CANCELAMENTO, USUARIO)
  VALUES (1, 2, 3, 3, 300, 'E', to_date('10/11/2026'), 'TALIX'), (2, 2, 3, 3, 300, 'R', to_date('12/11/2026'), 'MARIA');

INSERT INTO "TALIX_FIN.AGENCIA" (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA) VALUES (1, 1, '0001', '9'), (2, 341, '1500', NULL);
INSERT INTO "TALIX_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, CODIGO_INDICE)
  VALUES (1, 1, 1, '12345', 1), (2, 2, 1, '67890', 1), (3, 2, 1, '99999', 2);
INSERT INTO "TALIX_FIN.MOVIMENTO_BANCARIO" (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO,
  TIPO, VALOR, ESPECIE, DOCUMENTO, SITUACAO)
  VALUES (1, 1, to_date('04/12/2026'), 'D', 400, 'TED', '001122', 'C'), (2, 2, to_date('09/12/2026'), 'D', 600, 'PIX', 'E2E9', 'N'),
         (3, 1, to_date('14/11/2026'), 'D', 300, 'CHQ', '850', 'C'), (4, 1, to_date('19/11/2026'), 'C', 300, 'EST', '850', 'N'),
         (5, 2, to_date('29/11/2026'), 'D', 150, 'BOL', '34191.79001', 'N'), (6, 3, to_date('09/12/2026'), 'D', 50, 'SWIFT', 'FX-1', 'N');
INSERT INTO "TALIX_FIN.PAGAMENTO_TITULO" (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,
  SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO, ACRESCIMO1, DESCONTO1, VALOR_LIQUIDO,
  CODIGO_INDICE, VALOR_COTACAO)
  VALUES (1, 1, 1, 1, to_date('04/12/2026'), 400, 0, 0, 400, 1, 1), (2, 1, 2, 1, to_date('09/12/2026'), 600, 0, 0, 600, 1, 1),
         (3, 3, 5, 1, to_date('29/11/2026'), 150, 0, 0, 150, 1, 1), (4, 2, 6, 1, to_date('09/12/2026'), 50, 0, 0, 50, 2, 4.9),
         (5, 7, NULL, 9, to_date('24/11/2026'), 200, 0, 0, 200, 1, 1), (6, 8, NULL, 9, to_date('04/11/2026'), 400, 0, 0, 400, 1, 1);
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_MOVIMENTO_BANCARIO,
  SEQUENCIAL_MOVIMENTO_ESTORNO, DATA_ESTORNO, USUARIO) VALUES (1, 3, 4, to_date('19/11/2026'), 'TALIX');
INSERT INTO "TALIX_FIN.ESTORNO_PAGAMENTO_TITULO" (ID_ESTORNO_PAGAMENTO, SEQUENCIAL_PAGAMENTO_TITULO,
  SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE)
  VALUES (1, 90, 5, 1, to_date('14/11/2026'), 300, 300, 1);
INSERT INTO "TALIX_FIN.HISTORICO_CANCELAMENTO_LIQUIDA" (ID_HIST_CANCELAMENTO_LIQUIDA, TIPO, SEQUENCIAL_TITULO,
  DATA_BAIXA, VALOR_PAGO, DATA_CANCELAMENTO, USUARIO, MOTIVO)
  VALUES (1, 'P', 5, to_date('14/11/2026'), 300, to_date('19/11/2026'), 'TALIX', 'Cheque devolvido'), (2, 'R', 5, to_date('05/10/2026'), 10, to_date('06/10/2026'), 'TALIX', NULL);
INSERT INTO "TALIX_FIN.PAGAMENTO_FATURA" (ID_PAGAMENTO_FATURA, NUMERO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO,
  CODIGO_ESPECIE, NUMERO_TITULO, NOTA_DEVOLUCAO, VALOR_BRUTO, VALOR_LIQUIDO)
  VALUES (1, 500, 10, to_date('10/12/2026'), 'REC', '555', NULL, 100, 100), (2, 501, 11, to_date('04/12/2026'), NULL, NULL, 4567, 80, 80);
INSERT INTO "TALIX_GER.PAGAMENTO_FATURA_WF" (ID_PAGAMENTO_FATURA_WF, NUMERO_FATURA, SEQUENCIAL_TITULO_PAGAR, SITUACAO,
  DATA_PAGAMENTO, CODIGO_ESPECIE, NUMERO_TITULO, VALOR_BRUTO, VALOR_LIQUIDO)
  VALUES (1, 502, 10, 'P', to_date('15/12/2026'), 'REC', '556', 50, 50), (2, 503, 10, 'R', to_date('13/12/2026'), 'REC', '557', 50, 50);
INSERT INTO "TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO" (ID_PAGAMENTO_ADIANTAMENTO, SEQUENCIAL_TITULO_ADIANTAMENTO,
  SEQUENCIAL_TITULO_PAGAR, TIPO, DATA, VALOR) VALUES (1, 6, 7, 'C', to_date('24/11/2026'), 200), (2, 6, NULL, 'R', to_date('04/12/2026'), 50);
INSERT INTO "TALIX_FIN.CONVERSAO_TITULO_PAGAR" (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA_CONVERSAO) VALUES (1, 1, to_date('04/11/2026'));
INSERT INTO "TALIX_FIN.ITEM_CONVERSAO_PAGAR" (SEQUENCIAL_CONVERSAO, SEQUENCIAL_ITEM, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)
  VALUES (1, 1, 8, NULL), (1, 2, NULL, 9);

INSERT INTO "TALIX_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
  DATA_EMISSAO, DATA_ENTRADA, SITUACAO, ESPECIE, SERIE, CATEGORIA, VALOR_TOTAL)
  VALUES (1, 1001, 1, 100, to_date('02/11/2026'), to_date('04/11/2026'), 'F', 'NFE', '1', 'REVENDA', 1000),
         (2, 1002, 1, 100, to_date('12/11/2026'), to_date('14/11/2026'), 'F', 'NFE', '1', 'USO E CONSUMO', 330),
         (3, 2001, 1, 101, to_date('12/11/2026'), to_date('14/11/2026'), 'F', 'NFP', '2', 'GADO', 4500), (4, 2002, 1, 101, to_date('12/11/2026'), to_date('14/11/2026'), 'F', 'NFP', '2', 'GADO', 4500);
INSERT INTO "TALIX_MAT.VENCIMENTOS_NOTA" (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (2, 10), (2, 11);
INSERT INTO "TALIX_MAT.ORDEM_COMPRA" (SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR)
  VALUES (1, 7003, 1, 100), (2, 7001, 1, 100);
INSERT INTO "TALIX_MAT.ORDEM_COMPRA_ENTREGUE" (SEQUENCIAL_ORDEM_COMPRA, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1), (2, 1), (2, 2);
INSERT INTO "TALIX_PEC.ACERTO" (ID_ACERTO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_ACERTO, QUANTIDADE_CABECAS, VALOR_TOTAL)
  VALUES (1, 1, 101, to_date('14/11/2026'), 30, 9000);
INSERT INTO "TALIX_PEC.ACERTO_NOTA_FISCAL" (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 3), (1, 4);
INSERT INTO "TALIX_PEC.ACERTO_FORMA_PAGAMENTO" (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR, VALOR)
  VALUES (1, 1, 12, 9000);
INSERT INTO "TALIX_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,
  TIPO_COMPLEMENTO, COMPLEMENTO, ATUALIZA_TITULO) VALUES (1, 'ABATIMENTO', 'A', 'A', 'N', 1, 1), (2, 'AVISO', NULL, NULL, 'T', 1, 0);
INSERT INTO "TALIX_FIN.HISTORICO_OCORRENCIA" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR,
  DATA, USUARIO, COMPLEMENTO, DATA_CRIACAO) VALUES (1, 1, 3, to_date('30/11/2026'), 'TALIX', '12,5', to_date('30/11/2026')), (2, 2, 3, to_date('01/12/2026'), 'TALIX', 'ligar', to_date('01/12/2026'));
INSERT INTO "TALIX_FIN.OCORRENCIA_LOGISTICA" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_LOGISTICA) VALUES (2, 77);
INSERT INTO "TALIX_FIN.TITULO_PAGAR_ANEXOS" (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO)
  VALUES (1, 3, 'Boleto', 'boleto.pdf', X'255044462D');
)SQL";

// The title list's statement: its joins, the permitted companies and the
// columns that read the payable tables (the rest of its select list reads
// the title's own columns).
const char *const kTitleList = R"SQL(
SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_INDICE, T.ORIGEM,
       CASE WHEN (T.CODIGO_INDICE <> (SELECT MOEDA_NACIONAL FROM TALIX.CONFIG_TALIX))
            THEN (T.VALOR * DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, TALIX_FIN.VALOR_INDICE(T.CODIGO_INDICE,:HOJE)), TALIX_FIN.VALOR_INDICE(T.CODIGO_INDICE,:HOJE)))
       ELSE T.VALOR
       END VALOR_TITULO,
       E.CODIGO_ESPECIE, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,
       DECODE(T.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, L.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       DECODE(T.CODIGO_CLIENTE, NULL, T.CODIGO_FORNECEDOR, L.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,
       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,
       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,
       F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR, FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,
       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,
       E.DESCRICAO DESCRICAO_ESPECIE_TITULO, B.NOME NOME_BANCO,
       DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,
       (SELECT MAX(A.USUARIO) FROM TALIX_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V'
           AND A.DATA = (SELECT MAX(A2.DATA) FROM TALIX_FIN.TITULO_PAGAR_APROVACAO A2
                          WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = 'V')) USUARIO_VISTO,
       TO_CHAR((SELECT MAX(A.DATA) FROM TALIX_FIN.TITULO_PAGAR_APROVACAO A
                 WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A'), 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,
       DECODE(T.DATA_BAIXA, NULL, (SELECT DECODE(COUNT(*), 0, 0, 1) FROM TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO IPE
                                    WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL), 0) RETORNO,
       (SELECT COUNT(*) FROM TALIX_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,
       (SELECT COUNT(*) FROM TALIX_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO,
       (SELECT DECODE(COUNT(DISTINCT M.DESCRICAO_MODALIDADE), 0, NULL, 1, MAX(M.DESCRICAO_MODALIDADE), 'DIVERSAS')
          FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,
       PG.CODIGO_BANCO_PAGAMENTO, PG.CODIGO_AGENCIA_PAGAMENTO, PG.NUMERO_CONTA_PAGAMENTO, PG.DOCUMENTO_PAGAMENTO,
       (SELECT COUNT(*) FROM TALIX_FIN.CONTRATO_CAMBIO X WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,
       DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, TALIX_FIN.VALOR_INDICE(T.CODIGO_INDICE,:HOJE)), TALIX_FIN.VALOR_INDICE(T.CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,
       NVL(CCE.CNPJ_CPF_FAVORECIDO, F_FAV_CCE.CGC) CGC_FAVORECIDO,
       NVL(BFAV_CCE.CODIGO_BANCO, BFAV.CODIGO_BANCO) || '-' || NVL(BFAV_CCE.NOME, BFAV.NOME) BANCO_FAV,
       NVL(CCE.AGENCIA, FAVORECIDO.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, FAVORECIDO.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,
       NVL(CCE.CONTA, FAVORECIDO.CONTA_CORRENTE_FORNECEDOR) || '-' || NVL(CCE.DIGITO_CONTA, FAVORECIDO.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,
       NVL(CCE.TIPO_PESSOA_FAVORECIDO, F_FAV_CCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE
  FROM TALIX_FIN.TITULO_PAGAR T
  JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN TALIX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN TALIX_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  JOIN TALIX_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN TALIX_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN TALIX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN TALIX_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  JOIN TALIX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN TALIX_FIN.CONTRATO_CAMBIO CC ON CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN TALIX_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN TALIX_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO
  LEFT JOIN TALIX_FIN.BANCO BFAV ON BFAV.CODIGO_BANCO = FAVORECIDO.CODIGO_BANCO
  LEFT JOIN TALIX_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO
  LEFT JOIN (SELECT PT.SEQUENCIAL_TITULO_PAGAR,
                    DECODE(COUNT(DISTINCT NVL(AG.CODIGO_BANCO, 0)), 1, TO_CHAR(MAX(AG.CODIGO_BANCO)), 'DIVERSOS') CODIGO_BANCO_PAGAMENTO,
                    DECODE(COUNT(DISTINCT NVL(AG.CODIGO_AGENCIA, '0')), 1, MAX(AG.CODIGO_AGENCIA), 'DIVERSAS') CODIGO_AGENCIA_PAGAMENTO,
                    DECODE(COUNT(DISTINCT NVL(CO.NUMERO_CONTA, '0')), 1, MAX(CO.NUMERO_CONTA), 'DIVERSAS') NUMERO_CONTA_PAGAMENTO,
                    DECODE(COUNT(DISTINCT NVL(MB.DOCUMENTO, '0')), 1, MAX('(' || MB.ESPECIE || ') ' || MB.DOCUMENTO), 'DIVERSOS') DOCUMENTO_PAGAMENTO
               FROM TALIX_FIN.PAGAMENTO_TITULO PT
               LEFT JOIN TALIX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO
               LEFT JOIN TALIX_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
               LEFT JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA
              GROUP BY PT.SEQUENCIAL_TITULO_PAGAR) PG ON PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.CODIGO_EMPRESA IN (SELECT * FROM TALIX.EMPRESAS_PERMITIDAS)
   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT * FROM TALIX.EMPRESAS_PERMITIDAS)
)SQL";

// Two of its criteria: the species granted to the user, and the titles
// waiting for the bank's return file.
const char *const kSpeciesCriterion =
    "AND EXISTS (SELECT 1 FROM TALIX_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
    " AND EU.USUARIO = :USUARIO)";
// One unanswered item is enough, whatever the others say: title 2 has an item answered 'O' and one
// with no answer, and is listed. Title 3 has a single item, answered 'R', and is not. The text
// begins with AND and uses the alias T because titleList() puts it straight after the WHERE clause
// of kTitleList. The list's RETORNO column works out the same condition for each title, so the two
// should be changed together.
const char *const kPagForCriterion =
    "AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO IPE"
    " WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)";

// The payment history of one title: payments, invoice payments, invoice
// payments awaiting approval, reversed payments and their reversals.
const char *const kPaymentHistory = R"SQL(
SELECT DATA, TIPO, SITUACAO, CONCILIADO, BANCO, AGENCIA, CONTA, DOCUMENTO, ACRESCIMOS, DESCONTOS, LIQUIDO, BRUTO,
       CIFRA, COTACAO, ESTORNO
  FROM (SELECT PT.DATA_PAGAMENTO DATA, TB.DESCRICAO TIPO, 'Aprovado' SITUACAO, DECODE(MB.SITUACAO, 'C', '*', NULL) CONCILIADO,
               AG.CODIGO_BANCO BANCO, AG.CODIGO_AGENCIA AGENCIA, CO.NUMERO_CONTA CONTA,
               '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO DOCUMENTO, PT.ACRESCIMO1 + PT.ACRESCIMO2 ACRESCIMOS,
               PT.DESCONTO1 + PT.DESCONTO2 DESCONTOS, PT.VALOR_LIQUIDO LIQUIDO, PT.VALOR_BRUTO BRUTO, I.CIFRA,
               PT.VALOR_COTACAO COTACAO, 0 ESTORNO, PT.DATA_CRIACAO
          FROM TALIX_FIN.PAGAMENTO_TITULO PT
          LEFT JOIN TALIX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO
          LEFT JOIN TALIX_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
          LEFT JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA
          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PT.CODIGO_TIPO_BAIXA
          JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = PT.CODIGO_INDICE
         WHERE PT.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/
        UNION ALL
        SELECT PF.DATA_PAGAMENTO, TB.DESCRICAO, 'Aprovado', NULL, NULL, NULL, NULL,
               DECODE(PF.NOTA_DEVOLUCAO, NULL, '(' || PF.CODIGO_ESPECIE || ') ' || PF.NUMERO_TITULO, '(DEV-NF: ' || PF.NOTA_DEVOLUCAO || ')'),
               PF.ACRESCIMO1 + PF.ACRESCIMO2, PF.DESCONTO1 + PF.DESCONTO2, PF.VALOR_LIQUIDO, PF.VALOR_BRUTO, I.CIFRA,
               PF.VALOR_COTACAO, 0, PF.DATA_CRIACAO
          FROM TALIX_FIN.PAGAMENTO_FATURA PF
          JOIN TALIX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA
         WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial
        UNION ALL
        SELECT W.DATA_PAGAMENTO, NULL, 'Aguardando Aprovação', NULL, NULL, NULL, NULL,
               '(' || W.CODIGO_ESPECIE || ') ' || W.NUMERO_TITULO, W.ACRESCIMO1 + W.ACRESCIMO2, W.DESCONTO1 + W.DESCONTO2,
               W.VALOR_LIQUIDO, W.VALOR_BRUTO, NULL, W.VALOR_COTACAO, 0, W.DATA_CRIACAO
          FROM TALIX_GER.PAGAMENTO_FATURA_WF W
         WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial AND W.SITUACAO = 'P'
        UNION ALL
        SELECT EPT.DATA_PAGAMENTO, TB.DESCRICAO, 'Aprovado', NULL, AG.CODIGO_BANCO, AG.CODIGO_AGENCIA, CO.NUMERO_CONTA,
               '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO, EPT.ACRESCIMO1 + EPT.ACRESCIMO2, EPT.DESCONTO1 + EPT.DESCONTO2,
               EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, I.CIFRA, EPT.VALOR_COTACAO, 0, EPT.DATA_CRIACAO
          FROM TALIX_FIN.ESTORNO_PAGAMENTO EP
          JOIN TALIX_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO
          JOIN TALIX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_BANCARIO
          JOIN TALIX_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
          JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA
          LEFT JOIN TALIX_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = EPT.CODIGO_TIPO_BAIXA
          JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = EPT.CODIGO_INDICE
         WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial
        UNION ALL
        SELECT EP.DATA_ESTORNO, 'ESTORNO', 'Aprovado', NULL, AG.CODIGO_BANCO, AG.CODIGO_AGENCIA, CO.NUMERO_CONTA,
               '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO, 0, 0, -EPT.VALOR_LIQUIDO, -EPT.VALOR_BRUTO, I.CIFRA,
               EPT.VALOR_COTACAO, 1, EP.DATA_CRIACAO
          FROM TALIX_FIN.ESTORNO_PAGAMENTO EP
          JOIN TALIX_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO
          JOIN TALIX_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_ESTORNO
          JOIN TALIX_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
          JOIN TALIX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA
          JOIN TALIX_FIN.INDICE I ON I.CODIGO_INDICE = EPT.CODIGO_INDICE
         WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial)
 ORDER BY DATA, DATA_CRIACAO, ESTORNO
)SQL";

// The entry notes a title pays: its own note when the note has no due-date
// rows, the notes of its due-date rows, and the notes of a cattle purchase.
const char *const kEntryNotes = R"SQL(
SELECT N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO, N.CATEGORIA, N.VALOR_TOTAL,
       TALIX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA) ORDENS_COMPRA
  FROM TALIX_MAT.NOTA_ENTRADA N, TALIX_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE
   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM TALIX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
UNION
SELECT N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO, N.CATEGORIA, N.VALOR_TOTAL,
       TALIX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA)
  FROM TALIX_MAT.VENCIMENTOS_NOTA V, TALIX_MAT.NOTA_ENTRADA N
 WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE
   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO, N.CATEGORIA, N.VALOR_TOTAL,
       TALIX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA)
  FROM TALIX_PEC.ACERTO_FORMA_PAGAMENTO AF, TALIX_PEC.ACERTO_NOTA_FISCAL AN, TALIX_PEC.ACERTO A, TALIX_MAT.NOTA_ENTRADA N
 WHERE AF.SEQUENCIAL_TITULO_PAGAR = :CHAVE
   AND A.ID_ACERTO = AF.ID_ACERTO
   AND AN.ID_ACERTO = A.ID_ACERTO
   AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
)SQL";

// A field holds the value: text as text, numbers as numbers, null as NULL.
void expectValue(const talix::db::Field &field, const QVariant &value)
{
    // The null test comes first because an empty QVariant has no type to choose a comparison by.
    // The type of the expected value then decides how the field is read, so a code that the SQL
    // turns into text has to be expected as text: CODIGO_BANCO_PAGAMENTO passes through TO_CHAR
    // and is compared with "341", while CODIGO_BANCO_F is a plain column and is compared with the
    // number 341.
    if (value.isNull())
        EXPECT_TRUE(field.IsNull()) << field.AsString().toStdString();
    else if (value.typeId() == QMetaType::QString)
        EXPECT_EQ(field.AsString(), value.toString());
    else
        EXPECT_NEAR(field.AsFloat(), value.toDouble(), 1e-9) << field.AsString().toStdString();
}

// GoogleTest builds a new object of this class for each test, so the database member is made and
// the fixture rows are loaded again each time. That lets one test delete titles while the others
// still count on the full set. The tests send the windows' SQL through open() and titleList(), and
// use the member itself for direct writes and for values to compare with.
class PayableSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The fixture is UTF-8 and holds accented names such as 'Pagamento de Títulos', which the
        // tests compare with UTF-16 literals. Reading it as Latin-1 would load garbled names, and
        // those comparisons would fail.
        db.load(QString::fromUtf8(kFixture));
    }

    // No connection is passed on: the helper's query runs on the database known by name, which is
    // why this can be static although the rows are loaded through the member. The caller owns the
    // returned query and must keep it while it uses fields taken from it.
    static std::unique_ptr<talix::db::Query> open(const QString &sql, const QVariantMap &params = {})
    {
        return talix::test::openOracle(sql, params);
    }

    // The title list for today and user TALIX, with the criteria lines given.
    std::unique_ptr<talix::db::Query> titleList(const QStringList &criteria)
    {
        // Criteria are added as they stand after the WHERE clause, one to a line, so each must
        // begin with AND and may use the aliases of kTitleList. An empty list of criteria gives
        // the plain list. USUARIO is given each time although only kSpeciesCriterion names it; the
        // helper looks each name up among the query's parameters and passes over those it does not
        // find.
        return open(QString::fromUtf8(kTitleList) + criteria.join(u'\n'),
                    {{u"HOJE"_s, talix::db::naiveDateTime(kToday)}, {u"USUARIO"_s, u"TALIX"_s}});
    }

    // The keys of the titles a list holds, ascending.
    static QString keysOf(talix::db::Query &list)
    {
        // The whole list is walked from its first row, which leaves the cursor past the last one;
        // a caller that goes on reading must place it again, as the title list test does with
        // Locate. Keys are not made unique, so a join that doubled title 1 would show as "1,1,2"
        // and fail the comparison.
        QList<qint64> keys;
        for (list.First(); !list.Eof(); list.Next())
            keys << list.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->AsInteger();
        // The list has no ORDER BY, so its rows may come in any order. Sorting is done on the
        // numbers, before they become text: as text, "10" would come before "2".
        std::sort(keys.begin(), keys.end());
        QStringList text;
        for (qint64 key : keys)
            text << QString::number(key);
        return text.join(u',');
    }

    // Built before SetUp runs and filled there. The tests read single values and counts through
    // it, apart from the query under test, so that an expected total does not come from the same
    // statement as the result.
    talix::test::EngineTalixDatabase db;
};

// Every title of a permitted company is listed once, whatever its payments,
// modalities and approvals; each column that reads the payable tables shows
// the situation its title was made for.
TEST_F(PayableSchema, TheTitleListShowsEachSituation)
{
    // The comparison of keys also guards the joins against doubled rows. Title 1 has two payments
    // but stays one row because the payments are grouped by title before they are joined. Exchange
    // contracts are joined directly, which holds only while a title has at most one. The favoured
    // party's supplier is found by entity, so two suppliers sharing entity 12 in the fixture would
    // list title 3 twice.
    auto list = titleList({});
    EXPECT_EQ(keysOf(*list), u"1,2,3,5,6,7,8,9,10,11,12"_s);  // not 4: company 3 is not the user's

    struct Expected {
        int key;
        const char *column;
        // An empty QVariant means that the column must be NULL, which is not the same as zero or
        // empty text.
        QVariant value;
    };
    // Title 1 was paid from account 1 at bank 1 and account 2 at bank 341, so each DECODE over a
    // distinct count sees 2 and gives its word for several. Title 2 is in currency 2 with origin
    // 'T', so its value is 200 * 5.5 = 1100 by its contract. Its two modalities have different
    // descriptions, hence DIVERSAS. Title 1 has no modality, a count of 0, and so NULL; its
    // RETORNO is 0 because it has a settlement date. Title 5 has no row left among the payments,
    // so the joined bank is NULL.
    const Expected expected[] = {
        {1, "CODIGO_BANCO_PAGAMENTO", u"DIVERSOS"_s},
        {1, "CODIGO_AGENCIA_PAGAMENTO", u"DIVERSAS"_s},
        {1, "NUMERO_CONTA_PAGAMENTO", u"DIVERSAS"_s},
        {1, "DOCUMENTO_PAGAMENTO", u"DIVERSOS"_s},
        {1, "DESCRICAO_MODALIDADE_PAGAMENTO", QVariant()},
        {1, "RETORNO", 0},
        {1, "CODIGO_BANCO_F", 341},
        {1, "CONTA_CORRENTE_F", u"55555"_s},
        {2, "VALOR_CAMBIO", 5.5},  // the exchange contract's rate, not the day's 5.0
        {2, "VALOR_TITULO", 1100},
        {2, "CONTRATO_CAMBIO", 1},
        {2, "RETORNO", 1},  // one item still without the bank's answer
        {2, "DESCRICAO_MODALIDADE_PAGAMENTO", u"DIVERSAS"_s},
        {2, "CODIGO_BANCO_PAGAMENTO", u"341"_s},
        {2, "NUMERO_CONTA_PAGAMENTO", u"99999"_s},
        {2, "DOCUMENTO_PAGAMENTO", u"(SWIFT) FX-1"_s},
        {2, "CIFRA", u"US$"_s},
        {2, "SITUACAO", u"Aprovado"_s},
        {2, "USUARIO_VISTO", u"MARIA"_s},
        {2, "DATA_APROVACAO", u"05/12/2026 06:00:00"_s},
        {2, "EXISTE_APROVACAO", 1},
        {2, "RAZAO_SOCIAL_LOCAL", u"Empresa Dois"_s},
        {3, "RAZAO_SOCIAL_FORNECEDOR", u"Cliente Sete S.A."_s},  // the customer is the creditor
        {3, "CODIGO_CLIENTE_FORNECEDOR", 7},
        {3, "RAZAO_FAVORECIDO", u"Favorecido C"_s},
        {3, "BANCO_FAV", u"1-Banco do Brasil"_s},  // the entity account wins over the supplier's bank
        {3, "CODIGO_AGENCIA_FAV", u"3030-1"_s},
        {3, "CONTA_CORRENTE_FAV", u"40404-7"_s},
        {3, "CGC_FAVORECIDO", u"123.456.789-09"_s},
        {3, "TIPO_PESSOA_FAVORECIDO_CCE", u"F"_s},
        {3, "RETORNO", 0},  // its item was rejected: answered
        {3, "DESCRICAO_MODALIDADE_PAGAMENTO", u"Pagamento de Títulos"_s},
        {3, "CODIGO_AGENCIA_PAGAMENTO", u"1500"_s},
        {3, "DOCUMENTO_PAGAMENTO", u"(BOL) 34191.79001"_s},
        {5, "CODIGO_BANCO_PAGAMENTO", QVariant()},  // its only payment was reversed
        {5, "SITUACAO", u"Vistado"_s},
        {5, "EXISTE_VISTO", 1},
    };
    for (const Expected &e : expected) {
        // The column names repeat from title to title, so a failure needs the key as well to tell
        // which row of the table it belongs to.
        SCOPED_TRACE(std::to_string(e.key) + " " + e.column);
        // Locate moves the cursor to the title, wherever the previous check left it, so the rows
        // of the table may stand in any order. It is an ASSERT because, without the title, the
        // fields read next would be those of another row and the failures after it would mislead.
        ASSERT_TRUE(list->Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, e.key));
        expectValue(*list->FieldByName(QString::fromLatin1(e.column)), e.value);
    }
}

// The first list shows the species criterion alone, the second both criteria joined by their ANDs.
// User TALIX holds a grant for species 1 only, and title 3 is the one permitted title of species
// 2, so it alone drops out. Of the ten titles left, only title 2 has an electronic payment item,
// and one of its two items has no answer yet.
TEST_F(PayableSchema, TheListsCriteriaReadTheGrantedSpeciesAndTheBanksAnswers)
{
    EXPECT_EQ(keysOf(*titleList({kSpeciesCriterion})), u"1,2,5,6,7,8,9,10,11,12"_s);  // NF is not granted
    EXPECT_EQ(keysOf(*titleList({kSpeciesCriterion, kPagForCriterion})), u"2"_s);
}

// The payment history of a title gathers its payments, its invoice payments,
// those still waiting for approval, and each reversed payment with its
// reversal; what was approved adds up to what the title says it paid.
TEST_F(PayableSchema, ThePaymentHistoryGathersEveryKindOfPayment)
{
    // One title and what its history must show. The net sum covers approved rows only, while the
    // row count covers those awaiting approval too, so title 10 has 2 rows but a sum of 100.
    struct Case {
        int key;
        int rows;
        double approvedNet;
        // Null stands for a payment without a bank movement, and the test then looks at BANCO
        // instead. DOCUMENTO would not serve there: it is put together around fixed brackets, and
        // as Oracle joins NULL as empty text, it comes out as "() " and not as NULL.
        const char *firstDocument;
    };
    // Title 5 gives two rows from one reversal: the payment of 300 on 14/11 and its reversal of
    // -300 on 19/11, which add up to 0. Title 10 has an approved invoice payment of 100 and one of
    // 50 with situation 'P'; its other workflow row has 'R' and is filtered out, hence 2 rows and
    // not 3. Title 11 was settled by a return note, so its document shows the note's number in
    // place of species and title number. Title 12 has no payment and checks the empty history.
    const Case cases[] = {
        {1, 2, 1000, "(TED) 001122"},  // two accounts
        {2, 1, 50, "(SWIFT) FX-1"},    // in dollars
        {5, 2, 0, "(CHQ) 850"},        // paid, then reversed
        {7, 1, 200, nullptr},          // compensated by an advance: no movement
        {10, 2, 100, "(REC) 555"},     // by invoice, and one waiting for approval
        {11, 1, 80, "(DEV-NF: 4567)"}, // by a return note
        {12, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        auto history = open(QString::fromUtf8(kPaymentHistory), {{u"sequencial"_s, c.key}});
        // An ASSERT, since the sum and the first document mean nothing when the number of rows is
        // wrong. It ends the whole test, so the cases after the failing one are not tried.
        ASSERT_EQ(history->RecordCount(), c.rows);
        // The sum takes LIQUIDO as it stands, sign included, so a reversal cancels its payment
        // without a special case. Rows awaiting approval are passed over: for title 10 the 50 is
        // skipped and the sum stays 100.
        double approved = 0;
        for (history->First(); !history->Eof(); history->Next())
            if (history->FieldByName(u"SITUACAO"_s)->AsString() == u"Aprovado"_s)
                approved += history->FieldByName(u"LIQUIDO"_s)->AsFloat();
        EXPECT_DOUBLE_EQ(approved, c.approvedNet);
        // The same sum is compared with the title's own VALOR_PAGO, which ties the history to the
        // figure stored on the title. Both are in the title's currency: title 2 shows 50 dollars,
        // not their value in reais. The fixture's amounts are whole numbers, so the sums are exact
        // and the strict comparison of doubles holds.
        EXPECT_DOUBLE_EQ(approved, db.scalar(u"select valor_pago from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s
                                             + QString::number(c.key)).toDouble());
        // An empty history has no first row to read, and its count and zero sum have been checked
        // by now.
        if (c.rows == 0)
            continue;
        // The summing loop left the cursor past the last row, so it has to go back before the
        // first document is read. The statement sorts by payment date: for title 1 the TED of
        // 04/12 comes before the PIX of 09/12, and for title 5 the cheque of 14/11 comes before
        // its reversal of 19/11.
        history->First();
        if (c.firstDocument)
            EXPECT_EQ(history->FieldByName(u"DOCUMENTO"_s)->AsString(), QString::fromUtf8(c.firstDocument));
        else
            EXPECT_TRUE(history->FieldByName(u"BANCO"_s)->IsNull());
    }
    // A query just opened stands on its first row, here the payment of 04/12. Its movement has
    // situation 'C', which the statement turns into the asterisk. The movement of 09/12 has 'N'
    // and would give NULL, so this check relies on the order by date.
    auto paidTwice = open(QString::fromUtf8(kPaymentHistory), {{u"sequencial"_s, 1}});
    EXPECT_EQ(paidTwice->FieldByName(u"CONCILIADO"_s)->AsString(), u"*"_s);  // its movement is conciliated
    auto reversed = open(QString::fromUtf8(kPaymentHistory), {{u"sequencial"_s, 5}});
    // The reversal is dated 19/11, after the payment it undoes, so it is the last row. When both
    // fall on one day the statement goes on to the creation date and then to ESTORNO, where 0 for
    // the payment sorts before 1 for the reversal.
    reversed->Last();
    EXPECT_EQ(reversed->FieldByName(u"ESTORNO"_s)->AsInteger(), 1);
    // The reversal row takes its document from the movement that returned the money, number 4 with
    // species 'EST', and not from the cheque, movement 3. Both carry the number 850, so only the
    // species in brackets tells which movement was joined.
    EXPECT_EQ(reversed->FieldByName(u"DOCUMENTO"_s)->AsString(), u"(EST) 850"_s);
    auto waiting = open(QString::fromUtf8(kPaymentHistory), {{u"sequencial"_s, 10}});
    // The row is looked up by its situation, so the check does not depend on its place among the
    // others. The accented text must match what the statement itself writes for a workflow row
    // with situation 'P'.
    EXPECT_TRUE(waiting->Locate(u"SITUACAO"_s, u"Aguardando Aprovação"_s));
}

// The detail's other read-only tabs and the reads of the record rules, each
// on the title of the fixture that has rows for it.
TEST_F(PayableSchema, TheDetailsTabsAndRecordRulesReadTheirTables)
{
    // Each case is a statement with its parameters, the number of rows it must return and one
    // value of its first row. The value depends on the order of the rows, so a statement of
    // several rows needs an ORDER BY, or a column that is equal in all of them: the two cattle
    // notes come without an order, but both have species 'NFP'.
    struct Case {
        const char *what;
        QString sql;
        QVariantMap params;
        int rows;
        // Null when the statement returns no rows, as there is then no field to compare and the
        // row count says it all.
        const char *column;  // of the first row
        QVariant first;
    };
    // The advance of 500 had 200 set off and 50 paid back, which leaves 250. The cattle notes 2001
    // and 2002 differ in number; with equal columns the UNION would merge them into one row. Title
    // 11 finds its note through the due dates alone, since the first branch drops notes that have
    // such rows. Conversion 1 keeps origin and destination on separate rows, so the join on the
    // origin returns only D-8. The companies are sorted by a text that starts with a bracket,
    // which puts "( 01)" before "<Todas>".
    const Case cases[] = {
        {"entry note of the title", QString::fromUtf8(kEntryNotes), {{u"CHAVE"_s, 1}}, 1, "ORDENS_COMPRA",
         u"7001, 7003"_s},
        {"entry note by due dates", QString::fromUtf8(kEntryNotes), {{u"CHAVE"_s, 11}}, 1, "CATEGORIA", u"USO E CONSUMO"_s},
        {"cattle purchase notes", QString::fromUtf8(kEntryNotes), {{u"CHAVE"_s, 12}}, 2, "ESPECIE", u"NFP"_s},
        {"no entry note", QString::fromUtf8(kEntryNotes), {{u"CHAVE"_s, 3}}, 0, nullptr, {}},
        {"advance balance",
         u"SELECT T.VALOR VALOR_ADIANTAMENTO, NVL(SUM(DECODE(A.TIPO, 'C', A.VALOR)), 0) T_COMPENSADO,"
         u" NVL(SUM(DECODE(A.TIPO, 'R', A.VALOR)), 0) T_RESARCIDO, T.VALOR - NVL(SUM(A.VALOR), 0) SALDO"
         u" FROM TALIX_FIN.TITULO_PAGAR T LEFT JOIN TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A"
         u" ON A.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR"
         u" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE GROUP BY T.VALOR"_s,
         {{u"CHAVE"_s, 6}}, 1, "SALDO", 250},
        {"titles paid with the advance",
         u"SELECT T.NUMERO_TITULO, A.VALOR FROM TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A, TALIX_FIN.TITULO_PAGAR T"
         u" WHERE A.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE AND T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"_s,
         {{u"CHAVE"_s, 6}}, 1, "NUMERO_TITULO", u"D-7"_s},
        {"advances that paid the title",
         u"SELECT AD.NUMERO_TITULO, SUM(A.VALOR) TOTAL_PAGO FROM TALIX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO A,"
         u" TALIX_FIN.TITULO_PAGAR AD WHERE A.SEQUENCIAL_TITULO_PAGAR = :CHAVE"
         u" AND AD.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_ADIANTAMENTO GROUP BY AD.NUMERO_TITULO"_s,
         {{u"CHAVE"_s, 7}}, 1, "TOTAL_PAGO", 200},
        {"electronic payments cancelled",
         u"select h.data_cancelamento, h.usuario, p.numero_remessa, m.descricao_modalidade,"
         u" decode(h.retorno, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') retorno"
         u" from talix_fin.historico_cancelamento_pagfor h"
         u" join talix_fin.pagamento_eletronico p on p.id_pagamento_eletronico = h.id_pagamento_eletronico"
         u" left join talix_fin.titulo_pagar_modalidade m on m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade"
         u" where h.sequencial_titulo_pagar = :sequencial_titulo_pagar order by h.data_cancelamento desc"_s,
         {{u"sequencial_titulo_pagar"_s, 3}}, 2, "RETORNO", u"Rejeitado"_s},
        {"conversion of a title",
         u"SELECT SEQUENCIAL_CONVERSAO FROM TALIX_FIN.ITEM_CONVERSAO_PAGAR"
         u" WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO"_s,
         {{u"SEQUENCIAL_TITULO"_s, 9}}, 1, "SEQUENCIAL_CONVERSAO", 1},
        {"origin titles of a conversion",
         u"SELECT T.NUMERO_TITULO FROM TALIX_FIN.ITEM_CONVERSAO_PAGAR C, TALIX_FIN.TITULO_PAGAR T"
         u" WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_ORIGEM"_s,
         {{u"SEQUENCIAL_CONVERSAO"_s, 1}}, 1, "NUMERO_TITULO", u"D-8"_s},
        {"settlements undone",
         u"select * from talix_fin.historico_cancelamento_liquida where tipo = 'P' and sequencial_titulo = :sequencial"
         u" order by data_cancelamento desc"_s,
         {{u"sequencial"_s, 5}}, 1, "MOTIVO", u"Cheque devolvido"_s},
        {"occurrences",
         u"SELECT H.*, O.descricao descricao_ocorrencia, O.campo_modificacao, O.ID_OCORRENCIA_PAGAR,"
         u" substr(H.observacao, 1, 250) observacao_mostrar, OL.id_ocorrencia_logistica"
         u" FROM talix_fin.ocorrencia_pagar O, talix_fin.historico_ocorrencia H"
         u" LEFT JOIN talix_fin.ocorrencia_logistica OL ON H.id_historico_ocorrencia = OL.id_historico_ocorrencia"
         u" WHERE O.id_ocorrencia_pagar = H.id_ocorrencia_pagar AND H.sequencial_titulo_pagar = :sequencial_titulo_pagar"
         u" ORDER BY H.data_criacao DESC, H.sequencial_titulo_pagar"_s,
         {{u"sequencial_titulo_pagar"_s, 3}}, 2, "ID_OCORRENCIA_LOGISTICA", 77},
        {"abatement of the occurrences",
         u"SELECT SUM(to_number(h.complemento)) complemento FROM talix_fin.historico_ocorrencia h, talix_fin.ocorrencia_pagar o"
         u" WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar AND h.sequencial_titulo_pagar = :sequencial"
         u" AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1"_s,
         {{u"sequencial"_s, 3}}, 1, "COMPLEMENTO", 12.5},
        {"attachments",
         u"SELECT TPA.ID_TITULO_PAGAR_ANEXOS, TPA.SEQUENCIAL_TITULO_PAGAR, TPA.DESCRICAO, TPA.NOME_ARQUIVO"
         u" FROM TALIX_FIN.TITULO_PAGAR_ANEXOS TPA WHERE TPA.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s,
         {{u"SEQUENCIAL_TITULO_PAGAR"_s, 3}}, 1, "NOME_ARQUIVO", u"boleto.pdf"_s},
        {"paying company of the user",
         u"SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social\n  FROM talix_fin.parametro_local_cobranca p,\n"
         u"       talix_fis.empresa e\n WHERE p.codigo_empresa_local = e.codigo_empresa\n   AND p.codigo_empresa = :codigo_empresa\n"
         u"   AND upper(p.usuario) = upper(USER)"_s,
         {{u"codigo_empresa"_s, 1}}, 1, "RAZAO_SOCIAL", u"Empresa Dois"_s},
        {"favoured party's account",
         u"SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA,"
         u" CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO"
         u" FROM TALIX_FIN.CONTA_CORRENTE_ENTIDADE CCE, TALIX_MAT.FORNECEDOR F, TALIX_MAT.FORNECEDOR F2, TALIX_FIN.BANCO B"
         u" WHERE F.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO AND CCE.CODIGO_BANCO = B.CODIGO_BANCO"
         u" AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE"
         u" AND F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"_s,
         {{u"CODIGO_FAVORECIDO"_s, 102}, {u"CODIGO_FORNECEDOR"_s, 100}}, 1, "NOME_BANCO", u"Banco do Brasil"_s},
        {"suppliers that may be picked",
         u"SELECT F.razao_social, F.codigo_fornecedor, F.cgc, F.nome_fantasia FROM TALIX_MAT.FORNECEDOR F"
         u" WHERE F.situacao = 'A' AND F.id_entidade IN (SELECT V.id_entidade FROM talix_ven.v_entidade V)"
         u" ORDER BY F.codigo_fornecedor"_s,
         {}, 2, "CODIGO_FORNECEDOR", 100},  // not B: its entity is inactive
        {"supplier's bank data",
         u"SELECT F.CODIGO_BANCO, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR, F.DIGITO_CONTA_CORRENTE,"
         u" F.TIPO_CHAVE, F.CHAVE_PIX FROM TALIX_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :F"_s,
         {{u"F"_s, 100}}, 1, "CHAVE_PIX", u"a@b.com"_s},
        {"edit mask of a person",
         u"SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA FROM TALIX.CONFIG_TALIX C"_s,
         {{u"TIPO_ENTIDADE"_s, u"F"_s}}, 1, "MASCARA", u"000.000.000-00;0;_"_s},
        {"currency captions",
         u"select (select cifra from talix_fin.indice where codigo_indice = c.moeda_nacional) cifra_nacional,"
         u" (select cifra from talix_fin.indice where codigo_indice = c.moeda_estrangeira2) cifra_estrangeira2,"
         u" c.conta_moeda_internacional,"
         u" (select min(i.cifra) from talix_fin.pagamento_titulo pt, talix_fin.indice i"
         u"   where pt.sequencial_titulo_pagar = :sequencial and i.codigo_indice = pt.codigo_indice"
         u"     and pt.codigo_indice <> c.moeda_nacional) cifra_internacional1"
         u" from talix.config_talix c"_s,
         {{u"sequencial"_s, 2}}, 1, "CIFRA_INTERNACIONAL1", u"US$"_s},
        {"finance parameters",
         u"select dias_vencimento_futuro_pagar, dias_minimo_vencimento, (trunc(:data_vencimento) - trunc(:data_emissao)) dias,"
         u" codigo_empresa_local_tit_pagar, altera_titulo_pagar from talix_fin.parametros where codigo_empresa = :empresa"_s,
         {{u"empresa"_s, 1}, {u"data_vencimento"_s, QDateTime(QDate(2027, 3, 25), QTime(0, 0), Qt::UTC)},
          {u"data_emissao"_s, QDateTime(kToday, QTime(0, 0), Qt::UTC)}}, 1, "DIAS", 100},
        {"rights of the user",
         u"SELECT ALTERAR_DISTRIBUICAO, VISUALIZAR_TITULO_PAGAR FROM TALIX_RH.FUNCIONARIO WHERE USERNAME = trim(USER)"_s,
         {}, 1, "ALTERAR_DISTRIBUICAO", 1},
        {"contract of the supplier",
         u" select id_contrato from talix_fin.contrato C, talix_fin.tipo_contrato T"
         u" where C.id_tipo_contrato = T.id_tipo_contrato and T.tipo in ('FO', 'DP','CG')"
         u" and nvl(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor order by id_contrato"_s,
         {{u"p_fornecedor"_s, 101}}, 2, "ID_CONTRATO", 1},  // its own and the one of any supplier, not the "XX"
        {"titles for the cheque request",
         u"SELECT V_TITULO_PAGAR.*, (V_TITULO_PAGAR.MORA_DIARIA * (TRUNC(SYSDATE) - TRUNC(DATA_VENCIMENTO))) VALOR_MORA,"
         u" (V_TITULO_PAGAR.VALOR * (V_TITULO_PAGAR.DESCONTO/100)) VALOR_DESCONTO"
         u" FROM TALIX_FIN.V_TITULO_PAGAR V_TITULO_PAGAR WHERE (SEQUENCIAL_TITULO_PAGAR IN (3, 2))"
         u" ORDER BY SEQUENCIAL_TITULO_PAGAR DESC"_s,
         {}, 2, "RAZAO_SOCIAL_FORNECEDOR", u"Cliente Sete S.A."_s},
        {"companies to choose",
         u"select /*PRG #4043*/ * from(\nselect codigo_empresa,\n'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
         u"from talix_fis.empresa empresa\nwhere TALIX.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\nunion all\n"
         u"select 0, '<Todas>' from dual \n)order by razao_social "_s,
         {}, 3, "RAZAO_SOCIAL", u"( 01) Empresa Um"_s},
        {"supplier typed",
         u"SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, "
         u"       TALIX_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade "
         u"  FROM talix_mat.fornecedor "
         u" WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' "_s,
         {{u"codigo_fornecedor"_s, 100}}, 1, "SITUACAO", u"A"_s},
        {"creditor of the title",
         u"SELECT /*PRG #4043*/ SUBSTR(TALIX_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR),0,40) favorecido FROM DUAL "_s,
         {{u"SEQUENCIAL_TITULO_PAGAR"_s, 3}}, 1, "FAVORECIDO", u"Cliente Sete S.A."_s},
        {"second foreign currency",
         u"SELECT MOEDA_ESTRANGEIRA2 FROM TALIX.CONFIG_TALIX"_s, {}, 1, "MOEDA_ESTRANGEIRA2", 3},
    };
    for (const Case &c : cases) {
        // The cases share one loop and some share one statement, such as the four on kEntryNotes,
        // so a failure is told apart by this text only.
        SCOPED_TRACE(c.what);
        // Opened within the loop, so each query is closed and freed before the next case runs. A
        // statement that the engine refuses throws from here and ends the test at that case.
        auto q = open(c.sql, c.params);
        // The count is checked before the value because the first row has to exist. For statements
        // that only aggregate it proves little: the sum of the abatements returns one row even
        // when nothing matches, with NULL in it. There the value does the work: '12,5' must be
        // read with a decimal comma to give 12.5, and the text 'ligar' of the other occurrence
        // must be kept out of to_number by the filter on 'N'.
        ASSERT_EQ(q->RecordCount(), c.rows);
        if (c.column)
            expectValue(*q->FieldByName(QString::fromLatin1(c.column)), c.first);
    }
}

// Keys and foreign keys keep the payable rows together: companions go with
// their title, a title that was paid or sent to the bank cannot go, and a
// second exchange contract for one title is refused.
TEST_F(PayableSchema, KeysKeepThePayableRowsTogether)
{
    // True when the engine refuses the statement, for whatever reason: a misspelt column would
    // count as well as a broken key. Each statement passed here should therefore be valid apart
    // from the one rule it breaks. When it is not refused the change stays in the database, so the
    // order of the checks below matters.
    const auto refused = [this](const QString &sql) {
        try {
            db.execute(sql);
            return false;
        } catch (const talix::DatabaseError &) {
            return true;
        }
    };
    // Payments 1 and 2 refer to this title. It has no approvals, modalities or bank items in the
    // fixture, so its payments are what the delete runs into.
    EXPECT_TRUE(refused(u"delete from talix_fin.titulo_pagar where sequencial_titulo_pagar = 1"_s));  // paid
    // Items 1 and 2 of the electronic payment refer to this title, and payment 4 does too. It also
    // has approvals and modalities, but those are companions of the kind that would go with a
    // title.
    EXPECT_TRUE(refused(u"delete from talix_fin.titulo_pagar where sequencial_titulo_pagar = 2"_s));  // at the bank
    // The new row has a contract key of its own, 2, so the clash is on the title and not on the
    // primary key. The title list depends on this rule: it joins the contracts directly, and a
    // second one would list title 2 twice, each time with a different rate.
    EXPECT_TRUE(refused(u"insert into talix_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar,"
                        u" numero_contrato, codigo_indice, data_contrato, valor_moeda_estrangeira, valor_cambio)"
                        u" values (2, 2, 'B', 2, sysdate, 1, 5)"_s));
    // The statements in this test know the answers 'E', 'O', 'R' and 'F', and the column takes
    // NULL while there is none. 'X' is outside that set. The update names no title and so touches
    // all the items, but being refused it leaves them as they were, which the deletes further down
    // count on.
    EXPECT_TRUE(refused(u"update talix_fin.item_pagamento_eletronico set retorno = 'X'"_s));
    // The row is of type 'C', an advance set off against a title, but names no title. The fixture
    // has a row of type 'R', money paid back, that also names none and is accepted, so it is the
    // type that makes the title compulsory.
    EXPECT_TRUE(refused(u"insert into talix_fin.pagamento_tit_com_adiantamento (id_pagamento_adiantamento,"
                        u" sequencial_titulo_adiantamento, tipo, data, valor) values (3, 6, 'C', sysdate, 10)"_s));
    // This title has no payment and no bank item; the row of ACERTO_FORMA_PAGAMENTO that refers to
    // it is what holds it.
    EXPECT_TRUE(refused(u"delete from talix_fin.titulo_pagar where sequencial_titulo_pagar = 12"_s));  // cattle
    // Once its payment and its order at the bank are gone, a title takes its companions with it.
    db.execute(u"delete from talix_fin.pagamento_titulo where sequencial_titulo_pagar = 3"_s);
    // Title 3 has one payment and one bank item, and both have to be gone before the title can go.
    // These deletes are run directly and not through the helper above, so an error here ends the
    // test instead of being taken for an expected refusal.
    db.execute(u"delete from talix_fin.item_pagamento_eletronico where sequencial_titulo_pagar = 3"_s);
    // This must really remove the title, as the counts that follow look at what went with it. It
    // comes last among the writes because the rows it takes away are not put back.
    EXPECT_FALSE(refused(u"delete from talix_fin.titulo_pagar where sequencial_titulo_pagar = 3"_s));
    // The fixture gives title 3 rows in each of these tables: one modality, two occurrences, one
    // attachment and two cancelled bank payments. A count of zero therefore shows that they were
    // removed with the title, and not that they were missing from the start. A table added here
    // needs a row for title 3 in the fixture to prove anything.
    for (const char *companion : {"titulo_pagar_modalidade", "historico_ocorrencia", "titulo_pagar_anexos",
                                  "historico_cancelamento_pagfor"})
        EXPECT_EQ(db.count(u"select * from talix_fin."_s + QString::fromLatin1(companion)
                           + u" where sequencial_titulo_pagar = 3"_s),
                  0)
            << companion;
    // This table has no column for the title: its single row hangs on occurrence 2, which belonged
    // to title 3. It goes only if the removal passes on from the title to the occurrence and from
    // there to this row. The count has no filter, so another row in the fixture for a different
    // title would break it.
    EXPECT_EQ(db.count(u"select * from talix_fin.ocorrencia_logistica"_s), 0);
}

} // namespace
