// The payable rows of the tests: a few titles around a day (TODAY in the SQL),
// the session user TALIX seeing companies 1 and 2 and the species DUP and TIT.
//
//  key  company  species  supplier  number     due        settled  value  created by
//   1      1     DUP      10 ALFA   NF-100/1   today+5    -        100    TALIX
//   2      1     DUP      10 ALFA   NF-100/2   today-3    -        200    TALIX
//   3      2     TIT      11 BETA   REC-300    today-10   today-2  300    TALIX
//   4      1     NP       10 ALFA   NP-400     today+1    -        400    TALIX   (species not granted)
//   5      3     DUP      11 BETA   OUT-500    today+1    -        500    TALIX   (company not permitted)
//   6      1     DUP      11 BETA   BOL-600    today+2    -        600    TALIX   (waits for the bank's return)
//   7      2     TIT      11 BETA   nf-700     today      -        150    ANA
#pragma once

namespace talix::test {

inline constexpr const char *kPayableRows = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$'), (2, 'DÓLAR', 'US$');
INSERT INTO "TALIX_FIN.COTACAO_INDICE" (CODIGO_INDICE, DATA, VALOR) VALUES (2, TODAY, 5.0);
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)
  VALUES (1, 'EMPRESA UM', 1), (2, 'EMPRESA DOIS', 1), (3, 'EMPRESA TRES', 1);
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX'), (2, 'ANA');
INSERT INTO "TALIX.EMPRESA_USUARIO" (CODIGO_EMPRESA, USUARIO) VALUES (1, 'TALIX'), (2, 'TALIX'), (1, 'ANA'), (2, 'ANA');
INSERT INTO "TALIX_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR)
  VALUES (1, 'Operador', 'TALIX', 1), (2, 'Ana', 'ANA', 0);
INSERT INTO "TALIX_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)
  VALUES (1, 'DUP', 'DUPLICATA'), (2, 'TIT', 'TITULO'), (3, 'NP', 'NOTA PROMISSORIA');
INSERT INTO "TALIX_FIN.ESPECIE_TITULO_USUARIO" (ID_ESPECIE_TITULO, USUARIO)
  VALUES (1, 'TALIX'), (2, 'TALIX'), (1, 'ANA'), (2, 'ANA');
INSERT INTO "TALIX_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (10, 'ALFA COMERCIO', 1), (11, 'BETA SERVICOS', 1);
INSERT INTO "TALIX_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE, SITUACAO)
  VALUES (10, 'ALFA COMERCIO', 'Alfa', 10, 'A'), (11, 'BETA SERVICOS', 'Beta', 11, 'A');
INSERT INTO "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,
    CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_PAGO,
    CODIGO_INDICE, ORIGEM, USUARIO_CRIACAO)
  VALUES (1, 1, 1, 1, 10, 'NF-100/1', TODAY - 20, TODAY + 5, TODAY + 5, NULL, 100, 0, 1, 'D', 'TALIX'),
         (2, 1, 1, 1, 10, 'NF-100/2', TODAY - 20, TODAY - 3, TODAY - 3, NULL, 200, 0, 1, 'D', 'TALIX'),
         (3, 2, 2, 2, 11, 'REC-300', TODAY - 30, TODAY - 10, TODAY - 10, TODAY - 2, 300, 300, 1, 'M', 'TALIX'),
         (4, 1, 1, 3, 10, 'NP-400', TODAY - 5, TODAY + 1, TODAY + 1, NULL, 400, 0, 1, 'D', 'TALIX'),
         (5, 3, 3, 1, 11, 'OUT-500', TODAY - 5, TODAY + 1, TODAY + 1, NULL, 500, 0, 1, 'D', 'TALIX'),
         (6, 1, 1, 1, 11, 'BOL-600', TODAY - 5, TODAY + 2, TODAY + 2, NULL, 600, 0, 1, 'D', 'TALIX'),
         (7, 2, 2, 2, 11, 'nf-700', TODAY - 1, TODAY, TODAY, NULL, 150, 0, 1, 'D', 'ANA');
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 7 WHERE NAME = 'TALIX_FIN.SQ_TITULO_PAGAR';
)SQL";

} // namespace talix::test
