-- =============================================================================
-- TALIX stand-in database: schema TALIX_RH (employees)
-- Loaded after talix.sql.
-- =============================================================================

-- One row per employee. The finance rights of a user are columns of the
-- employee whose USERNAME is that database user (upper case, as Oracle's
-- USER). A user without an employee row has none of these rights.
CREATE TABLE "TALIX_RH.FUNCIONARIO" (
  CODIGO_FUNCIONARIO          NUMBER          NOT NULL,
  NOME                        VARCHAR2(100)   NOT NULL,
  USERNAME                    VARCHAR2(30),
  ATIVO                       INTEGER         NOT NULL DEFAULT 1,
  -- 1 = sees every payable title and may change and delete those of a
  -- bulletin reimbursement; 0 = the payable list shows only his own titles
  VISUALIZAR_TITULO_PAGAR     INTEGER         NOT NULL DEFAULT 0,
  -- 1 = may remove receivable discounts of a bulletin
  VISUALIZAR_TITULO_RECEBER   INTEGER         NOT NULL DEFAULT 0,
  -- 1 = may delete occurrences of payable titles
  PERMITE_EXCLUIR_OCORRENCIA  INTEGER         NOT NULL DEFAULT 0,
  -- 1 = may change the cost shares of an approved payable title
  ALTERAR_DISTRIBUICAO        INTEGER         NOT NULL DEFAULT 0,
  -- 1 = may add, change and delete the cost shares of payable titles
  PERMITE_EXCLUIR_DISTRIB_FIN INTEGER         NOT NULL DEFAULT 0,
  CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (CODIGO_FUNCIONARIO),
  CONSTRAINT UK_FUNCIONARIO_USERNAME UNIQUE (USERNAME),
  CONSTRAINT FK_FUNCIONARIO_USUARIO FOREIGN KEY (USERNAME)
    REFERENCES "TALIX.USUARIO" (USERNAME)
);

-- The payment codes of the social-security slip (GPS): CODIGO is the code
-- printed on the slip (2100 companies by CNPJ, 1007 individual contributors,
-- ...), DESCRICAO the official text. A modality of a payable title names its
-- row by ID_PARAMETRO_PAGAMENTO_INSS.
CREATE TABLE "TALIX_RH.PARAMETRO_PAGAMENTO_INSS" (
  ID_PARAMETRO_PAGAMENTO_INSS  NUMBER          NOT NULL,
  CODIGO                       VARCHAR2(6)     NOT NULL,
  DESCRICAO                    VARCHAR2(500)   NOT NULL,
  CONSTRAINT PK_PARAMETRO_PAGAMENTO_INSS PRIMARY KEY (ID_PARAMETRO_PAGAMENTO_INSS),
  CONSTRAINT UK_PARAMETRO_PAGAMENTO_INSS UNIQUE (CODIGO)
);
